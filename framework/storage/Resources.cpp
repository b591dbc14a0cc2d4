/*
 * Fills a text asset or a screen template from text the engine loads by path. Both loaders leave
 * the output untouched when they return false, and TryLoadResource then resets it.
 */
#include "framework/storage/Resources.h"

#include "engine/Resources.h"
#include "framework/localization/LocalizationTemplates.h"

namespace GameFramework::Storage {

bool ResourceLoader<TextAsset>::TryLoad(const std::string& path, TextAsset& asset) {
    auto text = Engine::Resources::LoadText(path);
    if (!text) return false;
    auto slash = path.rfind(Resources::ResourceSeparator);
    // Configs/Level gives the name Level; a path without a slash is its own name.
    asset.name = slash == std::string::npos ? path : path.substr(slash + 1);
    asset.text = std::move(*text);
    return true;
}

bool ResourceLoader<Engine::UI::ScreenTemplate>::TryLoad(const std::string& path, Engine::UI::ScreenTemplate& screen) {
    auto text = Engine::Resources::LoadText(path);
    if (!text) return false;
    // The framework's own component types must be known before a template names them.
    Localization::RegisterTemplateComponents();
    auto parsed = Engine::UI::ScreenTemplates::Parse(*text, path);
    if (!parsed) return false;
    screen = std::move(*parsed);
    return true;
}

}  // namespace GameFramework::Storage
