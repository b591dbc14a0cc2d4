/*
 * Script commands that tap a UI node, print the UI tree and save a screenshot, and the node paths
 * that the first two share. Paths are built by walking up from a node and resolved by walking down
 * from the scene roots, with the same rule for siblings of equal name, so a path printed by the
 * dump can be given to a tap. Both commands first bring the layout up to date, since they depend
 * on node rectangles. A tap drives the event system and runs whole application frames.
 */
#include "engine/ui/UIScript.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/headless/Script.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace Engine::UI {
namespace {
// Counts the siblings of the same name that come before the object: the third "Item" becomes
// "Item[2]", the first stays "Item". It is a template so that it takes both a node's children and
// the scene roots.
template <class List>
std::string Segment(const List& siblings, const GameObject* object) {
    int earlier = 0;
    for (const auto& s : siblings) {
        if (s.get() == object) break;
        if (s->Name() == object->Name()) ++earlier;
    }
    return earlier == 0 ? object->Name() : object->Name() + "[" + std::to_string(earlier) + "]";
}

// "Name" or "Name[k]": the k-th sibling of that name.
template <class List>
GameObject* Pick(const List& siblings, std::string_view segment) {
    std::string_view name = segment;
    int index = 0;
    if (!segment.empty() && segment.back() == ']') {
        std::size_t open = segment.rfind('[');
        if (open != std::string_view::npos && open + 2 < segment.size() + 1) {
            // For "Item[2]" the bracket is at 4 and the size is 7, so one character is taken from
            // 5: "2".
            std::string_view digits = segment.substr(open + 1, segment.size() - open - 2);
            // At most six digits, so std::stoi below cannot overflow. Empty or non-numeric
            // brackets leave the whole segment as the name.
            bool numeric = !digits.empty() && digits.size() < 7;
            for (char c : digits) numeric = numeric && c >= '0' && c <= '9';
            if (numeric) {
                name = segment.substr(0, open);
                index = std::stoi(std::string(digits));
            }
        }
    }
    for (const auto& s : siblings)
        if (s->Name() == name && index-- == 0) return s.get();
    // A name that itself ends in brackets.
    if (name != segment)
        for (const auto& s : siblings)
            if (s->Name() == segment) return s.get();
    return nullptr;
}

std::string Format(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", v);
    return buffer;
}

// Escapes line breaks and quotes so that a text with several lines still takes one line of the
// dump.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '"') out += "\\\"";
        else out += c;
    }
    return out + "\"";
}

// Writes the node's line, then its children one level deeper. Inactive nodes are marked and still
// descended into; a node without a RectTransform gets no rectangle.
void DumpNode(const GameObject* node, int depth, float height, std::ostringstream& out) {
    out << std::string(depth * 2, ' ') << NodePath(node);
    std::string parts;
    auto add = [&](const std::string& part) { parts += (parts.empty() ? "" : ", ") + part; };
    if (!node->ActiveSelf()) add("inactive");
    if (auto* canvas = node->GetComponent<Canvas>()) add("Canvas order=" + std::to_string(canvas->SortingOrder()));
    if (auto* group = node->GetComponent<CanvasGroup>()) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "CanvasGroup alpha=%.2f%s%s", group->Alpha(), group->Interactable() ? "" : " not-interactable",
                      group->BlocksRaycasts() ? "" : " not-blocking");
        add(buffer);
    }
    if (auto* image = node->GetComponent<Image>()) add(image->SpriteName().empty() ? "Image" : "Image " + image->SpriteName());
    if (auto* text = node->GetComponent<Text>()) add("Text " + Quote(text->GetText()));
    if (auto* button = node->GetComponent<Button>()) add(button->Interactable() ? "Button" : "Button not-interactable");
    if (!parts.empty()) out << "  [" << parts << "]";
    if (auto* rt = RectTransform::Of(node)) {
        Rect r = DrawContext::PixelBounds(*rt, height);
        out << "  (" << Format(r.x) << "," << Format(r.y) << " " << Format(r.width) << "x" << Format(r.height) << ")";
    }
    out << "\n";
    for (const auto& child : node->Children()) DumpNode(child.get(), depth + 1, height, out);
}

void PrepareUI() {
    Vector2 size = Screen::Size();
    // The root canvases are fitted first because the layout works inside their size. With no
    // screen size yet they keep the size they have.
    if (size.x > 0 && size.y > 0) CanvasSystem::FitRoots(size);
    CanvasSystem::UpdateLayout();
}

// The height of UI world space (for pixel positions).
float WorldHeight() {
    Vector2 size = Screen::Size();
    if (size.y > 0) return size.y;
    // Without a screen size, the first root canvas that has a rectangle gives the height: 1080
    // units at a scale of 0.5 make 540. The result is 0 when there is none.
    for (Canvas* layer : CanvasSystem::Layers())
        if (layer->IsRootCanvas())
            if (auto* rt = RectTransform::Of(layer->Owner())) return rt->GetRect().height * rt->LocalScale().y;
    return 0;
}

// Taps the centre of the node's rectangle. A path that finds no node, or a node that is not live,
// not a UI node or without size, fails the call before any input is sent.
void Tap(ScriptCall& call) {
    if (!call.ExpectArgs(1, 1)) return;
    const std::string& path = call.Arg(0);
    PrepareUI();
    GameObject* node = FindNode(path);
    if (!node) return call.Fail("tap: no node '" + path + "'");
    if (!node->IsLive()) return call.Fail("tap: node '" + path + "' is not active");
    RectTransform* rt = RectTransform::Of(node);
    if (!rt) return call.Fail("tap: node '" + path + "' is not a UI node");
    Rect r = rt->GetRect();
    if (r.IsEmpty()) return call.Fail("tap: node '" + path + "' has no size");
    Vector2 world = rt->TransformPoint(r.Center());
    GameObject* hit = EventSystem::HitObject(world);
    // A hit on a descendant counts as a hit on the node, such as the label of a button. Anything
    // else only logs a warning, and the tap goes ahead as a real touch would.
    if (hit != node && !(hit && hit->IsDescendantOf(node)))
        Log::Warning("tap " + path + ": the touch lands on " + (hit ? NodePath(hit) : std::string("nothing")));
    // Press in one frame, release in the next, as a finger would.
    Vector2 size = Screen::Size();
    if (size.y > 0) {
        // Queued positions have y down from the top: on a screen 720 high, world y 700 becomes 20.
        // The point is worked out once, so the release lands where the press did even if the node
        // moves or disappears in between.
        Vector2 pixel(world.x, size.y - world.y);
        EventSystem::Queue(EventSystem::Action::Down, pixel);
        Application::RunFrame();
        EventSystem::Queue(EventSystem::Action::Up, pixel);
        Application::RunFrame();
    } else {
        // With no screen size there are no pixels to convert to, so the event system gets the
        // world point directly.
        EventSystem::PointerDown(world);
        Application::RunFrame();
        EventSystem::PointerUp(world);
        Application::RunFrame();
    }
}

void Dump(ScriptCall& call) {
    if (!call.ExpectArgs(0, 1)) return;
    PrepareUI();
    std::string tree = DumpTree();
    if (call.Args().empty()) {
        std::fwrite(tree.data(), 1, tree.size(), stdout);
        std::fflush(stdout);
        return;
    }
    // Binary mode keeps the line ends as written on every platform.
    std::ofstream file(call.Arg(0), std::ios::binary | std::ios::trunc);
    // Writing to a file that failed to open fails as well, so one test covers both cases.
    if (!(file << tree)) call.Fail("dump-tree: cannot write '" + call.Arg(0) + "'");
}

void Shot(ScriptCall& call) {
    if (!call.ExpectArgs(1, 1)) return;
    if (!Screen::SaveScreenshot(call.Arg(0))) call.Fail("screenshot: cannot write '" + call.Arg(0) + "'");
}
}  // namespace

std::string NodePath(const GameObject* object) {
    if (!object) return {};
    std::string path;
    for (const GameObject* o = object; o; o = o->Parent()) {
        // A root has no parent to list its siblings, so it is numbered among the scene's roots.
        std::string segment = o->Parent() ? Segment(o->Parent()->Children(), o) : Segment(Scene::Roots(), o);
        path = path.empty() ? segment : segment + "/" + path;
    }
    return path;
}

GameObject* FindNode(std::string_view path) {
    GameObject* node = nullptr;
    std::size_t start = 0;
    // The test is <= so that a path ending in '/' yields one more, empty segment and is rejected,
    // as is an empty path. After the last real segment start is size + 1, which ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty()) return nullptr;
        node = node ? Pick(node->Children(), segment) : Pick(Scene::Roots(), segment);
        if (!node) return nullptr;
        start = end + 1;
    }
    return node;
}

// Does not update the layout itself, so a caller that needs current rectangles runs the layout
// first, as the dump command does.
std::string DumpTree() {
    std::ostringstream out;
    float height = WorldHeight();
    for (const auto& root : Scene::Roots()) {
        // Every tree that holds a root canvas, from the canvas down.
        for (Canvas* canvas : root->GetComponentsInChildren<Canvas>(true))
            if (canvas->IsRootCanvas()) DumpNode(canvas->Owner(), 0, height, out);
    }
    return out.str();
}

void RegisterScriptCommands() {
    ScriptCommands::Register("tap", Tap);
    ScriptCommands::Register("dump-tree", Dump);
    ScriptCommands::Register("screenshot", Shot);
}

}  // namespace Engine::UI
