/*
 * Turns the JSON "view" object of a screen template into typed settings and stops at the first bad
 * entry. TryRead starts from the defaults, matches each key to an enum table, the view type parser
 * or a boolean member, then insists that a view type was given. The settings also keep a weak link
 * back to the controller that uses them.
 */
#include "ui/view/ViewElementSettings.h"

#include <string_view>

#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {
namespace {

// Looks the string up in a table of names by exact, case-sensitive match: "Float" is found,
// "float" is not. On failure `out` keeps its value.
template <typename E, std::size_t N>
bool ReadEnum(const nlohmann::json& value, const std::pair<std::string_view, E> (&names)[N], E& out) {
    if (!value.is_string()) return false;
    for (const auto& [name, member] : names) {
        if (name == value.get<std::string>()) {
            out = member;
            return true;
        }
    }
    return false;
}

constexpr std::pair<std::string_view, GameFramework::UI::View::ViewElementType> elementTypes[] = {
    {"Cover", GameFramework::UI::View::ViewElementType::Cover}, {"Float", GameFramework::UI::View::ViewElementType::Float}};
constexpr std::pair<std::string_view, ViewLayer> layers[] = {
    {"GameViewLayer", ViewLayer::GameViewLayer}, {"PopupLayer", ViewLayer::PopupLayer}, {"GuideLayer", ViewLayer::GuideLayer}};
constexpr std::pair<std::string_view, BackgroundType> backgrounds[] = {{"Loading", BackgroundType::Loading},
                                                                       {"Game", BackgroundType::Game}};

}  // namespace

bool ViewElementSettings::TryRead(const nlohmann::json& view, ViewElementSettings& settings, std::string& error) {
    // Starting from defaults means an omitted key has a known value even when the caller reuses
    // the object. After a failure it may hold the entries read before the bad one.
    settings = ViewElementSettings();
    if (!view.is_object()) {
        error = "the view settings are not an object";
        return false;
    }
    bool hasType = false;
    for (const auto& [key, value] : view.items()) {
        bool ok = true;
        if (key == "viewElementType") {
            ok = ReadEnum(value, elementTypes, settings.viewElementType);
        } else if (key == "viewType") {
            ok = value.is_string() && TryParseViewType(value.get<std::string>(), settings.viewType);
            hasType = ok;
        } else if (key == "viewLayer") {
            ok = ReadEnum(value, layers, settings.viewLayer);
        } else if (key == "backgroundType") {
            ok = ReadEnum(value, backgrounds, settings.backgroundType);
        } else {
            // Picks the member a boolean key writes to, so the seven flags share one type check
            // below. A null result means the key matches nothing, and a misspelt key is refused
            // instead of being ignored.
            bool* flag = key == "enableEscapeKeyDown"        ? &settings.enableEscapeKeyDown
                         : key == "changeBackground"         ? &settings.changeBackground
                         : key == "changeFloatButton"        ? &settings.changeFloatButton
                         : key == "showShopButton"           ? &settings.showShopButton
                         : key == "showBackButton"           ? &settings.showBackButton
                         : key == "changeFloatButtonRaycast" ? &settings.changeFloatButtonRaycast
                         : key == "shopButtonRaycast"        ? &settings.shopButtonRaycast
                                                             : nullptr;
            if (!flag) {
                error = "unknown view setting \"" + key + "\"";
                return false;
            }
            // Only JSON true and false pass; 1 or "true" is a bad value.
            ok = value.is_boolean();
            if (ok) *flag = value.get<bool>();
        }
        if (!ok) {
            error = "bad value of view setting \"" + key + "\"";
            return false;
        }
    }
    // The default type is Loading, so without this check a template that names no type would pass
    // for the Loading screen.
    if (!hasType) {
        error = "the view settings name no \"viewType\"";
        return false;
    }
    return true;
}

void ViewElementSettings::SetViewElementController(View::ViewElementController* controller) {
    // The controller holds these settings by shared pointer, so the link back is weak and does not
    // own it.
    viewElementController = Engine::WeakRef<View::ViewElementController>(controller);
}

}  // namespace Orvane::UI::View
