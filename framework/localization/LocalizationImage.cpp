/*
 * Keeps a UI image in step with the current language. Awake settles the key, OnEnable subscribes
 * to language changes, and each trigger ends in Refresh, which looks the key up in the
 * LocalizationSystem and applies the picture and size. Refresh does nothing while the component is
 * inactive, so changes made then appear at the next enable.
 */
#include "framework/localization/LocalizationImage.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"

namespace GameFramework::Localization {
namespace {
// "Path/Atlas.png#Title" and "Path/Title.png" both name the sprite "Title".
std::string SpriteNameOf(const std::string& resource) {
    std::string name = resource;
    // The part after '#' is returned untouched, so dots in an atlas sprite's name survive.
    if (auto hash = name.rfind('#'); hash != std::string::npos) return name.substr(hash + 1);
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    // The folder is already gone, so a dot in a folder name is not mistaken for the extension. A
    // leading dot does not count as one.
    if (auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    return name;
}
}  // namespace

void LocalizationImage::SetKey(std::string value) {
    if (value == key) return;
    key = std::move(value);
    Refresh();
}

Engine::UI::Image* LocalizationImage::Image() const { return Owner() ? Owner()->GetComponent<Engine::UI::Image>() : nullptr; }

void LocalizationImage::Awake() {
    // An explicit key wins, then the name of the sprite given at creation, then the name derived
    // from the UI image.
    if (!key.empty()) return;
    if (!sprite.name.empty()) {
        key = sprite.name;
    } else if (auto* image = Image(); image && !image->SpriteName().empty()) {
        key = SpriteNameOf(image->SpriteName());
    }
}

void LocalizationImage::OnEnable() {
    if (auto* system = LocalizationSystem::Instance()) {
        // The handler captures this, so OnDisable drops the subscription. With no system yet,
        // nothing is subscribed until the next enable.
        languageChanged = system->OnLanguageChanged().Subscribe([this](LocalizationSystem&, const LanguageInfo&) { Refresh(); });
    }
    // The language may have changed while this was disabled and not listening.
    Refresh();
}

void LocalizationImage::OnDisable() { languageChanged.Unsubscribe(); }

void LocalizationImage::Refresh() {
    if (!IsActiveAndEnabledInScene()) return;
    auto* system = LocalizationSystem::Instance();
    // A failed lookup empties its output, so a local receives it and the member keeps the last
    // sprite found.
    Localization::Sprite found;
    if (!system || !system->TryGetSprite(key, found)) {
        const std::string owner = Owner() ? Owner()->Name() : std::string("?");
        Engine::Log::Error("Localization image missing. (" + owner + ", key \"" + key + "\")");
        return;
    }
    sprite = std::move(found);
    auto* image = Image();
    if (!image) return;
    if (!sprite.resource.empty()) image->SetSpriteName(sprite.resource);
    // A sprite without a positive width and height leaves the rectangle's size alone.
    if (auto* rect = Engine::UI::RectTransform::Of(Owner()); rect && sprite.width > 0 && sprite.height > 0) {
        rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, static_cast<float>(sprite.width));
        rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, static_cast<float>(sprite.height));
    }
}

using Engine::GameObject;

void LocalizationImage::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    node.AddComponent<LocalizationImage>(s.String("key"));
}

}  // namespace GameFramework::Localization
