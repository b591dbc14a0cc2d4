/*
 * Turns JSON text into a ScreenTemplate and that into a live tree of GameObjects. Parse checks the
 * document's shape and the component type names; setting values are checked later, when Build
 * reads them through TemplateSettings. Build creates the nodes depth first, runs the queued
 * AfterTree steps, binds the controller, connects handlers, reads the view settings and then
 * applies the root's active flag. Faults travel as exceptions, which Parse and Build catch, log
 * and turn into an empty result. Component readers, controller factories and the view reader sit
 * in one shared registry.
 */
#include "engine/ui/ScreenTemplate.h"


#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/TypeName.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// The built-in component types (TemplateComponents.cpp).
void RegisterBuiltInTemplateComponents();

namespace {
using json = nlohmann::json;

// A rejected template; the builder turns it into one log line.
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// std::less<> lets the maps be searched with a string_view. An empty viewReader means Build leaves
// the view settings alone.
struct Registry {
    std::map<std::string, ScreenTemplates::ComponentReader, std::less<>> components;
    std::map<std::string, ScreenTemplates::ControllerFactory, std::less<>> controllers;
    ScreenTemplates::ComponentReader viewReader;
};

// Adds the built-in types on first use, so a registration made through the public methods comes
// after them and replaces a built-in of the same name.
Registry& Types() {
    static Registry registry;
    static bool builtIn = false;
    if (!builtIn) {
        // Set before the call: a built-in registered through RegisterComponent enters Types()
        // again, and with the flag still false that would recurse without end.
        builtIn = true;
        RegisterBuiltInTemplateComponents();
    }
    return registry;
}

std::string Join(const std::string& path, const std::string& name) { return path.empty() ? name : path + "/" + name; }

// Fills node from value and recurses into its children. The root has depth 0, so a node at depth
// 64 is accepted and one at 65 is rejected. Rect and component settings are only stored here;
// their values are checked when Build reads them.
void ParseNode(const json& value, TemplateNode& node, const std::string& parentPath, int depth) {
    auto fail = [&](const std::string& problem) {
        throw TemplateError("node '" + Join(parentPath, node.name.empty() ? "?" : node.name) + "': " + problem);
    };
    if (!value.is_object()) throw TemplateError("a node under '" + parentPath + "' is not an object");
    if (depth > ScreenTemplates::MaxDepth) throw TemplateError("nodes nest deeper than " + std::to_string(ScreenTemplates::MaxDepth));
    auto name = value.find("name");
    if (name == value.end() || !name->is_string() || name->get<std::string>().empty())
        throw TemplateError("a node under '" + (parentPath.empty() ? std::string("the root") : parentPath) +
                            "' has no \"name\"");
    // Read ahead of the loop because items() visits the keys in sorted order: "children" comes
    // before "name", yet child paths and error messages need the name.
    node.name = name->get<std::string>();
    if (node.name.find('/') != std::string::npos) fail("a name may not contain '/'");
    for (const auto& [key, member] : value.items()) {
        if (key == "name") continue;
        if (key == "active") {
            if (!member.is_boolean()) fail("\"active\" must be true or false");
            node.active = member.get<bool>();
        } else if (key == "rect") {
            if (!member.is_object()) fail("\"rect\" must be an object");
            node.rect = member;
        } else if (key == "components") {
            if (!member.is_array()) fail("\"components\" must be an array");
            for (const auto& component : member) {
                if (!component.is_object()) fail("every component must be an object");
                auto type = component.find("type");
                if (type == component.end() || !type->is_string()) fail("a component has no \"type\"");
                // Asks the registry as it stands now, so a type has to be registered before the
                // template is parsed.
                if (!ScreenTemplates::HasComponent(type->get<std::string>()))
                    fail("unknown component type '" + type->get<std::string>() + "'");
                node.components.push_back(component);
            }
        } else if (key == "children") {
            if (!member.is_array()) fail("\"children\" must be an array");
            for (const auto& child : member) {
                node.children.emplace_back();
                // The reference to back() stays valid during the call, because the recursion
                // appends to the child's own children and not to this vector.
                ParseNode(child, node.children.back(), Join(parentPath, node.name), depth + 1);
            }
        } else {
            fail("unknown key \"" + key + "\"");
        }
    }
}

// Goes from broad keys to narrow ones, so later keys refine earlier ones, and an absent key keeps
// the current value. With "stretch" true and "anchorMax" [1, 0.5], the anchors end as (0, 0) and
// (1, 0.5).
void ReadRect(const TemplateNode& node, RectTransform& rt, TemplateBuild& build) {
    TemplateSettings s(node.rect, "rect", build);
    if (s.Bool("stretch", false)) {
        rt.SetAnchors({0, 0}, {1, 1});
        rt.SetSizeDelta({0, 0});
    }
    if (s.Has("anchor")) {
        Vector2 anchor = s.Vec2("anchor", {});
        rt.SetAnchors(anchor, anchor);
    }
    rt.SetAnchorMin(s.Vec2("anchorMin", rt.AnchorMin()));
    rt.SetAnchorMax(s.Vec2("anchorMax", rt.AnchorMax()));
    rt.SetPivot(s.Vec2("pivot", rt.Pivot()));
    rt.SetSizeDelta(s.Vec2("sizeDelta", rt.SizeDelta()));
    rt.SetAnchoredPosition(s.Vec2("anchoredPosition", rt.AnchoredPosition()));
    rt.SetLocalScale(s.Scale("scale", rt.LocalScale()));
    rt.SetLocalRotation(s.Float("rotation", rt.LocalRotation()));
    s.Finish();
}

// Sets up the rect transform first, since component readers may rely on it, then the components in
// listed order, then the children. path is the build's own nodePath passed by reference, so Fail
// and Handler see the node being built.
void BuildNode(const TemplateNode& node, GameObject& object, TemplateBuild& build, std::string& path) {
    auto* rt = object.GetComponent<RectTransform>();
    if (!rt) rt = object.AddComponent<RectTransform>();
    ReadRect(node, *rt, build);
    for (const auto& component : node.components) {
        std::string type = component.at("type").get<std::string>();
        auto reader = Types().components.find(type);
        // Parse has made this check already, but a ScreenTemplate can also be filled in by code
        // and reach Build without it.
        if (reader == Types().components.end()) build.Fail("unknown component type '" + type + "'");
        // A copy without "type", which has been used here; left in, Finish would reject it as a
        // key the reader did not read.
        json settings = component;
        settings.erase("type");
        // Lives for this one component and refers to the local copy, so a reader must copy out
        // what an AfterTree step needs instead of capturing s.
        TemplateSettings s(settings, type, build);
        reader->second(s, object, build);
        s.Finish();
    }
    for (const auto& child : node.children) {
        GameObject* childObject = GameObject::Create(child.name, &object);
        if (!child.active) childObject->SetActive(false);
        // Put back after the child, so that the next sibling becomes "Root/B" and not "Root/A/B".
        std::string saved = path;
        path = Join(path, child.name);
        BuildNode(child, *childObject, build, path);
        path = saved;
    }
}

// Tests a node before its children and finishes one child's subtree before the next, so among
// duplicate names the first in that order wins.
GameObject* FindByName(GameObject& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (const auto& child : node.Children())
        if (GameObject* found = FindByName(*child, name)) return found;
    return nullptr;
}
}  // namespace

// ---- settings

TemplateSettings::TemplateSettings(const json& object, std::string what, const TemplateBuild& build)
    : object(object), what(std::move(what)), build(build) {}

void TemplateSettings::Fail(const std::string& key, const std::string& problem) const {
    build.Fail(what + " \"" + key + "\" " + problem);
}

bool TemplateSettings::Has(std::string_view key) const { return object.is_object() && object.contains(key); }

// An absent key and an explicit null both come back as null, which the typed reads answer with
// their fallback. Only a key that is present gets marked as used.
const json& TemplateSettings::Get(std::string_view key) {
    static const json none;
    if (!Has(key)) return none;
    used.emplace(key);
    return object.find(key).value();
}

const json& TemplateSettings::Raw(std::string_view key) { return Get(key); }

float TemplateSettings::Float(std::string_view key, float fallback) {
    const json& v = Get(key);
    if (v.is_null()) return fallback;
    if (!v.is_number()) Fail(std::string(key), "must be a number");
    return v.get<float>();
}

// Accepts only numbers the parser stored as integers, so 2 passes and 2.0 does not. The range is
// tested on the 64-bit value, before the cast to int could cut it off.
int TemplateSettings::Int(std::string_view key, int fallback) {
    const json& v = Get(key);
    if (v.is_null()) return fallback;
    if (!v.is_number_integer()) Fail(std::string(key), "must be a whole number");
    auto value = v.get<long long>();
    if (value < -1000000000LL || value > 1000000000LL) Fail(std::string(key), "is out of range");
    return static_cast<int>(value);
}

bool TemplateSettings::Bool(std::string_view key, bool fallback) {
    const json& v = Get(key);
    if (v.is_null()) return fallback;
    if (!v.is_boolean()) Fail(std::string(key), "must be true or false");
    return v.get<bool>();
}

std::string TemplateSettings::String(std::string_view key, std::string fallback) {
    const json& v = Get(key);
    if (v.is_null()) return fallback;
    if (!v.is_string()) Fail(std::string(key), "must be a text");
    return v.get<std::string>();
}

std::vector<std::string> TemplateSettings::Strings(std::string_view key) {
    const json& v = Get(key);
    std::vector<std::string> values;
    if (v.is_null()) return values;
    if (!v.is_array()) Fail(std::string(key), "must be an array of texts");
    for (const auto& item : v) {
        if (!item.is_string()) Fail(std::string(key), "must be an array of texts");
        values.push_back(item.get<std::string>());
    }
    return values;
}

Vector2 TemplateSettings::Vec2(std::string_view key, Vector2 fallback) {
    const json& v = Get(key);
    if (v.is_null()) return fallback;
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        Fail(std::string(key), "must be [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

// 2 gives (2, 2, 2), while [2, 3] gives (2, 3, 1), leaving z unscaled.
Vector3 TemplateSettings::Scale(std::string_view key, Vector3 fallback) {
    const json& v = Get(key);
    if (v.is_null()) return fallback;
    if (v.is_number()) return {v.get<float>(), v.get<float>(), v.get<float>()};
    bool numbers = v.is_array() && (v.size() == 2 || v.size() == 3);
    for (std::size_t i = 0; numbers && i < v.size(); ++i) numbers = v[i].is_number();
    if (!numbers) Fail(std::string(key), "must be a number, [x, y] or [x, y, z]");
    return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 1.0f};
}

Color TemplateSettings::Colour(std::string_view key, Color fallback) {
    const json& v = Get(key);
    if (v.is_null()) return fallback;
    if (v.is_string()) {
        // Text that FromHex cannot read falls through to the Fail at the end, as does an array
        // with a wrong element.
        if (auto colour = Color::FromHex(v.get<std::string>())) return *colour;
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        bool numbers = true;
        for (const auto& c : v) numbers = numbers && c.is_number();
        if (numbers) return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
    }
    Fail(std::string(key), "must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

Insets TemplateSettings::Edges(std::string_view key, Insets fallback) {
    const json& v = Get(key);
    if (v.is_null()) return fallback;
    if (v.is_number()) {
        float all = v.get<float>();
        return {all, all, all, all};
    }
    bool numbers = v.is_array() && v.size() == 4;
    for (std::size_t i = 0; numbers && i < 4; ++i) numbers = v[i].is_number();
    if (!numbers) Fail(std::string(key), "must be a number or [left, top, right, bottom]");
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

// Has to run after the last read: it compares the object's keys with those Get recorded, so a key
// that a reader skips on some branch is also reported as unknown.
void TemplateSettings::Finish() const {
    if (!object.is_object()) return;
    for (const auto& [key, value] : object.items())
        if (!used.contains(key)) build.Fail(what + " has an unknown key \"" + key + "\"");
}

// ---- build and binding

void TemplateBuild::Fail(const std::string& message) const {
    throw TemplateError(nodePath.empty() ? message : "node '" + nodePath + "': " + message);
}

// Walks the path one part at a time and stops as soon as a part is not found. Empty parts and "."
// stay on the current node, so "" gives from itself and "a//b" equals "a/b". For "../Bar" it goes
// up to the parent, then looks for its child Bar.
GameObject& TemplateBuild::Find(GameObject& from, std::string_view path) const {
    GameObject* node = &from;
    std::size_t start = 0;
    while (node && start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string_view part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == "..") {
            if (node == root) Fail("'" + std::string(path) + "' leads out of the template");
            node = node->Parent();
        }
        else if (!part.empty() && part != ".")
            node = node->FindChild(part);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (!node) Fail("no node '" + std::string(path) + "' from '" + from.Name() + "'");
    return *node;
}

// Steps run in the order they were queued. Build walks the list with a range-for, so a step must
// not queue another one: push_back could invalidate the loop's iterators.
void TemplateBuild::AfterTree(std::function<void()> step) { afterTree.push_back(std::move(step)); }

// Keeps the current path with the request, because nodePath has moved on by the time the handlers
// are connected.
void TemplateBuild::Handler(std::string name, Connect connect) {
    handlers.push_back({std::move(name), nodePath, std::move(connect)});
}

GameObject* TemplateBinding::Find(std::string_view name) const {
    if (name.find('/') != std::string_view::npos) return root.FindChild(name);
    return FindByName(root, name);
}

void TemplateBinding::MissingComponent(std::string_view node, const std::type_info& type) const {
    build.Fail("the controller needs a " + ReadableTypeName(type) + " on node '" + std::string(node) + "'");
}

// ---- templates

std::optional<ScreenTemplate> ScreenTemplates::Parse(std::string_view text, std::string_view source) {
    ScreenTemplate screen;
    screen.source = source;
    try {
        json document = json::parse(text, nullptr, false);
        if (document.is_discarded()) throw TemplateError("malformed JSON");
        if (!document.is_object()) throw TemplateError("the template must be a JSON object");
        bool hasRoot = false;
        for (const auto& [key, value] : document.items()) {
            if (key == "controller") {
                if (!value.is_string()) throw TemplateError("\"controller\" must be a text");
                // Build looks this name up, so a template may be parsed before its controller is
                // registered.
                screen.controller = value.get<std::string>();
            } else if (key == "view") {
                if (!value.is_object()) throw TemplateError("\"view\" must be an object");
                screen.view = value;
            } else if (key == "root") {
                hasRoot = true;
                ParseNode(value, screen.root, "", 0);
            } else {
                throw TemplateError("unknown key \"" + key + "\"");
            }
        }
        if (!hasRoot) throw TemplateError("no \"root\" node");
    } catch (const std::exception& e) {
        Log::Error("Screen template " + std::string(source) + " rejected: " + e.what());
        return std::nullopt;
    }
    return screen;
}

// root is declared outside the try so that the catch can destroy a partly built tree. The build
// and its queued functions last only for this call, so a lambda that captures the build must not
// be kept longer.
GameObject* ScreenTemplates::Build(const ScreenTemplate& screen, GameObject* parent) {
    TemplateBuild build(screen);
    GameObject* root = nullptr;
    try {
        ControllerFactory factory;
        if (!screen.controller.empty()) {
            auto found = Types().controllers.find(screen.controller);
            if (found == Types().controllers.end()) throw TemplateError("unknown controller class '" + screen.controller + "'");
            factory = found->second;
        }
        // Built inactive: nothing wakes until the controller is bound.
        root = GameObject::Create(screen.root.name, parent);
        root->SetActive(false);
        build.root = root;
        build.nodePath = screen.root.name;
        BuildNode(screen.root, *root, build, build.nodePath);
        // nodePath is back at the root's name here, so a failing step is reported under the root
        // and not under the node that queued it.
        for (auto& step : build.afterTree) step();
        build.nodePath.clear();

        TemplateBinding binding(*root, build);
        if (factory) {
            Component* controller = factory(*root);
            // A factory may return null or a component without this interface; the cast then gives
            // null and no handlers get registered.
            if (auto* bindable = dynamic_cast<ITemplateController*>(controller)) bindable->BindTemplate(binding);
        }
        for (auto& pending : build.handlers) {
            auto handler = binding.Handlers().find(pending.name);
            if (handler == binding.Handlers().end()) {
                build.nodePath = pending.nodePath;
                build.Fail("handler '" + pending.name + "' is not registered by " +
                           (screen.controller.empty() ? std::string("any controller (the template names none)")
                                                      : "controller '" + screen.controller + "'"));
            }
            pending.connect(handler->second);
        }
        build.nodePath.clear();
        // With a reader set, view keys it did not read reject the template; without one they go
        // unchecked.
        if (auto& reader = Types().viewReader) {
            TemplateSettings settings(screen.view, "view", build);
            reader(settings, *root, build);
            settings.Finish();
        }
        // Follows the template's own flag, so a root with "active" false ends up built and bound
        // but still inactive.
        root->SetActive(screen.root.active);
        return root;
    } catch (const std::exception& e) {
        Log::Error("Screen template " + screen.source + " rejected: " + e.what());
        if (root) DestroyImmediate(root);
        return nullptr;
    }
}

void ScreenTemplates::RegisterComponent(std::string type, ComponentReader reader) {
    Types().components[std::move(type)] = std::move(reader);
}

bool ScreenTemplates::HasComponent(std::string_view type) { return Types().components.contains(type); }

void ScreenTemplates::RegisterController(std::string name, ControllerFactory factory) {
    // Replaces an earlier factory of the same name; a Build already under way keeps the copy it
    // took.
    Types().controllers[std::move(name)] = std::move(factory);
}

bool ScreenTemplates::HasController(std::string_view name) { return Types().controllers.contains(name); }

void ScreenTemplates::SetViewReader(ComponentReader reader) { Types().viewReader = std::move(reader); }

}  // namespace Engine::UI
