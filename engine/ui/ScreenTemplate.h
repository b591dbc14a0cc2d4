#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine::UI {

// One node of a screen template: its name, whether it starts active, its rect transform
// settings, its components (each a JSON object with a "type") and its children.
struct TemplateNode {
    std::string name;
    bool active = true;
    nlohmann::json rect = nlohmann::json::object();
    std::vector<nlohmann::json> components;
    std::vector<TemplateNode> children;
};

// A screen as data: a tree of UI nodes, the name of the controller class put on the root, and
// the view settings (an object the view system reads). Schema in README ("Screen templates").
struct ScreenTemplate {
    // Where the template came from (for log lines).
    std::string source;
    std::string controller;
    nlohmann::json view = nlohmann::json::object();
    TemplateNode root;
};

class TemplateBuild;

// The settings object of one component (or of a rect). Each read checks the value's type and
// marks the key as used; Finish rejects keys nothing read, so a misspelt key is an error.
class TemplateSettings {
public:
    TemplateSettings(const nlohmann::json& object, std::string what, const TemplateBuild& build);

    bool Has(std::string_view key) const;
    float Float(std::string_view key, float fallback);
    int Int(std::string_view key, int fallback);
    bool Bool(std::string_view key, bool fallback);
    std::string String(std::string_view key, std::string fallback = {});
    // [x, y].
    Vector2 Vec2(std::string_view key, Vector2 fallback);
    // A number (uniform), [x, y] (z = 1) or [x, y, z].
    Vector3 Scale(std::string_view key, Vector3 fallback);
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] in 0..1.
    Color Colour(std::string_view key, Color fallback);
    // A number (all sides) or [left, top, right, bottom].
    Insets Edges(std::string_view key, Insets fallback);
    std::vector<std::string> Strings(std::string_view key);
    // The value as it stands (null when absent), marked used.
    const nlohmann::json& Raw(std::string_view key);
    // One of the named members of an enumeration.
    template <typename E>
    E Enum(std::string_view key, E fallback, std::initializer_list<std::pair<std::string_view, E>> names) {
        if (!Has(key)) return fallback;
        std::string value = String(key);
        for (const auto& [name, member] : names)
            if (name == value) return member;
        std::string known;
        for (const auto& [name, member] : names) known += (known.empty() ? "" : ", ") + std::string(name);
        Fail(std::string(key), "must be one of " + known + ", not '" + value + "'");
        return fallback;
    }
    // Rejects keys that were not read.
    void Finish() const;

    [[noreturn]] void Fail(const std::string& key, const std::string& problem) const;

private:
    const nlohmann::json& Get(std::string_view key);

    const nlohmann::json& object;
    std::string what;
    const TemplateBuild& build;
    std::set<std::string, std::less<>> used;
};

// The state of one build: the template, the node being read (for messages), references to
// resolve once the whole tree exists, and the click handlers to connect once the controller
// has registered its own.
class TemplateBuild {
public:
    using Connect = std::function<void(std::function<void()>)>;

    explicit TemplateBuild(const ScreenTemplate& screen) : screen(screen) {}

    const ScreenTemplate& Template() const { return screen; }
    // The "/"-path of the node being read, from the root.
    const std::string& NodePath() const { return nodePath; }
    // Rejects the template with this message (the builder logs it and removes the tree).
    [[noreturn]] void Fail(const std::string& message) const;
    // A node by "/"-path from `from` ("." is `from` itself, ".." its parent, never above the
    // template's root); rejects the template when it is missing.
    GameObject& Find(GameObject& from, std::string_view path) const;
    // Runs after every node and component exists (references between nodes).
    void AfterTree(std::function<void()> step);
    // Hands `assign` the node at the path in the setting `key` ("." by default: `from`
    // itself) once the whole tree exists.
    template <typename F>
    void Reference(TemplateSettings& settings, std::string_view key, GameObject& from, F assign) {
        std::string path = settings.String(key, ".");
        GameObject* node = &from;
        AfterTree([this, node, path, assign] { assign(Find(*node, path)); });
    }
    // Sets `out` to the component T of the node at the path in `key` (the node itself when T is
    // GameObject) once the tree exists; rejects the template when that node lacks the component.
    template <typename T>
    void ReferenceTo(TemplateSettings& settings, std::string_view key, GameObject& from, WeakRef<T>& out) {
        Reference(settings, key, from, [this, &out, key = std::string(key)](GameObject& target) {
            if constexpr (std::is_same_v<T, GameObject>) {
                out = WeakRef<T>(&target);
            } else {
                T* component = target.GetComponent<T>();
                if (!component) Fail("the node of '" + key + "' lacks the component it needs");
                out = WeakRef<T>(component);
            }
        });
    }
    // Asks for the controller's handler `name`; `connect` receives it.
    void Handler(std::string name, Connect connect);

private:
    friend class ScreenTemplates;
    struct PendingHandler {
        std::string name;
        std::string nodePath;
        Connect connect;
    };

    const ScreenTemplate& screen;
    GameObject* root = nullptr;
    std::string nodePath;
    std::vector<std::function<void()>> afterTree;
    std::vector<PendingHandler> handlers;
};

// What a controller sees while it binds to a freshly built screen: its nodes by name and the
// table of its click handlers.
class TemplateBinding {
public:
    TemplateBinding(GameObject& root, const TemplateBuild& build) : root(root), build(build) {}

    GameObject& Root() const { return root; }
    // A node by "/"-path from the root, or by plain name anywhere below it (depth first, the
    // root included); empty when there is none.
    GameObject* Find(std::string_view name) const;
    // The component T on the node `name`; a missing node or component rejects the template.
    template <typename T>
    T* Require(std::string_view name) const {
        GameObject* node = Find(name);
        if (!node) build.Fail("the controller needs a node '" + std::string(name) + "'");
        T* component = node->GetComponent<T>();
        if (!component) MissingComponent(name, typeid(T));
        return component;
    }
    // Registers a click handler by name ("OnClickClose").
    void Handler(std::string name, std::function<void()> action) { handlers[std::move(name)] = std::move(action); }
    // Rejects the template.
    [[noreturn]] void Fail(const std::string& message) const { build.Fail(message); }

    const std::unordered_map<std::string, std::function<void()>>& Handlers() const { return handlers; }

private:
    [[noreturn]] void MissingComponent(std::string_view node, const std::type_info& type) const;

    GameObject& root;
    const TemplateBuild& build;
    std::unordered_map<std::string, std::function<void()>> handlers;
};

// Implemented by controller classes named in templates: find the nodes, register the handlers.
class ITemplateController {
public:
    virtual ~ITemplateController() = default;
    virtual void BindTemplate(TemplateBinding& binding) = 0;
};

// Reads screen templates and builds live node trees from them.
class ScreenTemplates {
public:
    // Reads a component's settings onto a node (rect transform already there).
    using ComponentReader = std::function<void(TemplateSettings& settings, GameObject& node, TemplateBuild& build)>;
    // Adds the controller component to the root node.
    using ControllerFactory = std::function<Component*(GameObject& root)>;

    // Reads a template; malformed JSON, an unknown key or component type, or a bad node shape
    // gives empty and a log line naming `source`.
    static std::optional<ScreenTemplate> Parse(std::string_view text, std::string_view source);
    // Builds the template's tree under `parent` (or at the scene root), puts the controller on
    // its root and binds it, then activates the tree (its components wake). Any fault (bad
    // value, missing reference, unknown controller, unregistered handler) logs one line, leaves
    // nothing behind and returns empty.
    static GameObject* Build(const ScreenTemplate& screen, GameObject* parent = nullptr);

    // Component types by name; built-in types are there from the start. A later registration
    // of a name replaces the earlier one.
    static void RegisterComponent(std::string type, ComponentReader reader);
    // A component type that takes no settings.
    template <typename T>
    static void RegisterComponent(std::string type) {
        RegisterComponent(std::move(type), [](TemplateSettings&, GameObject& node, TemplateBuild&) { node.AddComponent<T>(); });
    }
    static bool HasComponent(std::string_view type);
    static void RegisterController(std::string name, ControllerFactory factory);
    template <typename T>
    static void RegisterController(std::string name) {
        RegisterController(std::move(name), [](GameObject& root) -> Component* { return root.AddComponent<T>(); });
    }
    static bool HasController(std::string_view name);
    // Reads the "view" object onto the built root once the controller is bound (the view
    // system sets it: settings go to the controller); its faults reject the template like any
    // other. Without a reader the object is left to whoever reads ScreenTemplate::view.
    static void SetViewReader(ComponentReader reader);

    // Deepest nesting a template may have.
    static constexpr int MaxDepth = 64;
};

}  // namespace Engine::UI
