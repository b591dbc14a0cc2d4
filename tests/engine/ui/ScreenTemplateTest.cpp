/*
 * Turns JSON screen descriptions into live object trees and checks the result, the binding to a
 * controller and the rejection of bad input. Text passes through ScreenTemplates::Parse and then
 * Build, which creates the nodes, lets the controller look up nodes and register handlers, and
 * hands the view block to a reader if one is set. Controllers are looked up by registered name, so
 * registration has to come before a build. The later tests load templates from disk and drive a
 * built scroll list with pointer input.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/storage/Resources.h"

using namespace Engine;
using namespace Engine::UI;

namespace {
// A controller as a screen would write one: it finds its title and registers its handlers.
class ProbeController : public Component, public ITemplateController {
public:
    // Require makes the build fail when the node or its component is absent, which the rejection
    // cases below rely on. It finds Title by bare name although the node sits under Box. A handler
    // that no node uses is accepted without a log line.
    void BindTemplate(TemplateBinding& binding) override {
        title = binding.Require<Text>("Title");
        list = binding.Find("Box/List");
        binding.Handler("OnClickClose", [this] { ++closes; });
        binding.Handler("OnClickUnused", [] {});
    }
    // Keeps what the title was at wake-up, so a test can tell whether binding ran before Awake; in
    // the other order this would stay null.
    void Awake() override { titleAtAwake = title; }

    Text* title = nullptr;
    Text* titleAtAwake = nullptr;
    // These two are not set by BindTemplate; the view reader installed in one of the tests fills
    // them.
    std::string layer;
    bool escape = false;
    GameObject* list = nullptr;
    int closes = 0;
};

// A valid template that several tests share, one of them after misspelling a key in a copy. It
// covers a controller, view settings, nested nodes, an inactive node and a component that refers
// to a node further down the tree.
const char* const Popup = R"({
  "controller": "ProbeController",
  "view": {"viewElementType": "Float", "viewLayer": "PopupLayer", "enableEscapeKeyDown": true},
  "root": {
    "name": "Popup",
    "rect": {"stretch": true},
    "components": [{"type": "canvasGroup", "alpha": 0.5, "blocksRaycasts": false}],
    "children": [
      {"name": "Box", "rect": {"sizeDelta": [600, 400], "anchoredPosition": [0, 40], "scale": 0.01},
       "components": [{"type": "image", "color": "#FF000080", "imageType": "Sliced", "border": [8, 8, 8, 8]}],
       "children": [
         {"name": "Title", "components": [{"type": "text", "text": "Hello", "fontSize": 48, "horizontalAlignment": "Center"}]},
         {"name": "Close", "components": [{"type": "image"}, {"type": "button", "onClick": "OnClickClose"}]},
         {"name": "List", "active": false,
          "components": [{"type": "scrollView", "content": "Viewport/Content", "movementType": "Clamped"}],
          "children": [
            {"name": "Viewport", "rect": {"stretch": true}, "components": [{"type": "rectMask"}],
             "children": [{"name": "Content", "components": [
               {"type": "verticalLayout", "spacing": 4, "padding": [1, 2, 3, 4], "childAlignment": "UpperCenter"},
               {"type": "contentSizeFitter", "verticalFit": "PreferredSize"}]}]}
          ]}
       ]}
    ]
  }
})";

class TemplateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ScreenTemplates::RegisterController<ProbeController>("ProbeController");
    }
    void TearDown() override {
        // The reader is held statically, so an empty one is put back; otherwise one test's reader
        // would run in the builds of the next.
        ScreenTemplates::SetViewReader({});
        EngineTest::TearDown();
    }
    // Returns null whether parsing or building fails, so one check covers faults found at either
    // stage.
    GameObject* BuildText(const std::string& text) {
        auto parsed = ScreenTemplates::Parse(text, "Probe.json");
        return parsed ? ScreenTemplates::Build(*parsed) : nullptr;
    }
};
}  // namespace

TEST_F(TemplateTest, FixtureBuildsTheTreeAndBindsTheController) {
    auto parsed = ScreenTemplates::Parse(Popup, "Popup.json");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->controller, "ProbeController");
    EXPECT_EQ(parsed->view.at("viewLayer"), "PopupLayer");

    GameObject* root = ScreenTemplates::Build(*parsed);
    ASSERT_NE(root, nullptr);
    // A good template builds silently, even with the unused handler and with view settings that no
    // reader consumes.
    EXPECT_TRUE(logged.empty());
    EXPECT_TRUE(root->IsLive());
    EXPECT_EQ(root->Name(), "Popup");
    EXPECT_EQ(RectTransform::Of(root)->AnchorMax(), Vector2(1, 1));
    EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_FALSE(root->GetComponent<CanvasGroup>()->BlocksRaycasts());

    GameObject* box = root->FindChild("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(RectTransform::Of(box)->SizeDelta(), Vector2(600, 400));
    // A single number for scale applies to all three axes.
    EXPECT_EQ(RectTransform::Of(box)->LocalScale(), Vector3(0.01f, 0.01f, 0.01f));
    auto* image = box->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Type(), ImageType::Sliced);
    // The last two hex digits of #FF000080 are the alpha: 0x80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(image->GetColor().a, 128 / 255.0f, 1e-4);
    std::vector<std::string> names;
    for (const auto& child : box->Children()) names.push_back(child->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Title", "Close", "List"}));

    // The controller sits on the root, found its nodes before it woke, and its handler runs
    // on a click.
    auto* controller = root->GetComponent<ProbeController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->title, root->FindChild("Box/Title")->GetComponent<Text>());
    EXPECT_EQ(controller->titleAtAwake, controller->title);
    EXPECT_EQ(controller->title->GetText(), "Hello");
    // Press fires the click callbacks without any pointer input, so this checks the handler wiring
    // alone.
    root->FindChild("Box/Close")->GetComponent<Button>()->Press();
    EXPECT_EQ(controller->closes, 1);

    // Inactive nodes stay inactive; references between nodes are resolved.
    GameObject* list = root->FindChild("Box/List");
    EXPECT_EQ(controller->list, list);
    EXPECT_FALSE(list->ActiveSelf());
    auto* scroll = list->GetComponent<ScrollView>();
    // The path is resolved from the node that carries the scroll view, so Viewport/Content means
    // Box/List/Viewport/Content. The target is a descendant, and being inside an inactive node
    // does not hide it.
    EXPECT_EQ(scroll->Content(), RectTransform::Of(root->FindChild("Box/List/Viewport/Content")));
    EXPECT_EQ(scroll->Movement(), ScrollView::MovementType::Clamped);
    EXPECT_NE(root->FindChild("Box/List/Viewport")->GetComponent<RectMask>(), nullptr);
    auto* layout = root->FindChild("Box/List/Viewport/Content")->GetComponent<VerticalLayoutGroup>();
    EXPECT_EQ(layout->Padding(), (Insets{1, 2, 3, 4}));
    EXPECT_EQ(layout->Alignment(), ChildAlignment::UpperCenter);

    // Every build is a fresh tree with its own controller.
    GameObject* second = ScreenTemplates::Build(*parsed);
    ASSERT_NE(second, nullptr);
    second->FindChild("Box/Close")->GetComponent<Button>()->Press();
    // The first count stays at 1 because each handler captures its own controller, not one shared
    // by the template.
    EXPECT_EQ(controller->closes, 1);
    EXPECT_EQ(second->GetComponent<ProbeController>()->closes, 1);
}

TEST_F(TemplateTest, BadTemplatesAreRejectedWithALogLineAndLeaveNothing) {
    // Wraps the given children in an otherwise valid template. Title is included because
    // ProbeController requires it; without it a case could be rejected for that reason instead of
    // its own. The comma is added only when there are children, to keep the JSON well formed.
    auto node = [](const std::string& children, const std::string& controller = "ProbeController") {
        return R"({"controller": ")" + controller + R"(", "root": {"name": "Root", "children": [)" +
               R"({"name": "Title", "components": [{"type": "text"}]})" + (children.empty() ? "" : ", ") + children +
               "]}}";
    };
    // The last field is a fragment the log line must contain, not the whole line.
    struct Case {
        const char* name;
        std::string text;
        const char* logged;
    };
    // The cases run from broken text, through wrong keys and values, to faults that show up only
    // once handlers, references and the controller's needs are resolved. Those that bypass the
    // helper need a root or controller it would not produce.
    const std::vector<Case> cases = {
        {"malformed JSON", R"({"root": {"name": "Root")", "malformed JSON"},
        {"not an object", "[1, 2]", "must be a JSON object"},
        {"no root", R"({"controller": "ProbeController"})", "no \"root\" node"},
        {"unknown top-level key", R"({"root": {"name": "A"}, "theme": 1})", "unknown key \"theme\""},
        {"nameless node", node(R"({"components": []})"), "has no \"name\""},
        {"unknown component", node(R"({"name": "Sky", "components": [{"type": "sparkle"}]})"),
         "node 'Root/Sky': unknown component type 'sparkle'"},
        {"unknown node key", node(R"({"name": "Sky", "colour": "#fff"})"), "unknown key \"colour\""},
        {"misspelt setting", node(R"({"name": "Sky", "components": [{"type": "image", "colour": "#fff"}]})"),
         "image has an unknown key \"colour\""},
        {"wrong value type", node(R"({"name": "Veil", "components": [{"type": "canvasGroup", "alpha": "high"}]})"),
         "node 'Root/Veil': canvasGroup \"alpha\" must be a number"},
        {"bad enumeration", node(R"({"name": "Pic", "components": [{"type": "image", "imageType": "Tiled"}]})"),
         "must be one of Simple, Sliced, Filled"},
        {"bad rect", node(R"({"name": "Pic", "rect": {"pivot": [0.5]}})"), "rect \"pivot\" must be [x, y]"},
        {"missing handler", node(R"({"name": "Go", "components": [{"type": "button", "onClick": "OnClickGo"}]})"),
         "node 'Root/Go': handler 'OnClickGo' is not registered by controller 'ProbeController'"},
        {"handler without controller",
         R"({"root": {"name": "Root", "children": [{"name": "Go", "components": [{"type": "button", "onClick": "OnClickGo"}]}]}})",
         "the template names none"},
        {"unknown controller", node("", "GhostController"), "unknown controller class 'GhostController'"},
        {"missing reference", node(R"({"name": "List", "components": [{"type": "scrollView", "content": "Nope"}]})"),
         "no node 'Nope' from 'List'"},
        {"reference out of the tree", node(R"({"name": "List", "components": [{"type": "scrollView", "content": "../../X"}]})"),
         "'../../X' leads out of the template"},
        {"node the controller needs", R"({"controller": "ProbeController", "root": {"name": "Root"}})",
         "the controller needs a node 'Title'"},
        {"component the controller needs",
         R"({"controller": "ProbeController", "root": {"name": "Root", "children": [{"name": "Title"}]}})",
         "Engine::UI::Text on node 'Title'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log gathers lines across cases, so it is emptied before each build to make the count
        // below belong to this case.
        logged.clear();
        EXPECT_EQ(BuildText(c.text), nullptr);
        // Exactly one line is expected, so the first fault ends the work. This is an ASSERT
        // because the next checks index the first entry.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("Probe.json"), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find(c.logged), std::string::npos) << logged[0];
        // Even a fault found late, while the controller binds, must leave no partly built tree in
        // the scene.
        EXPECT_TRUE(Scene::Roots().empty());
    }

    std::string deep = R"({"root": )";
    // Opens MaxDepth + 2 nested nodes, since i runs from 0 to MaxDepth + 1 inclusive; a limit of 3
    // would give 5. The second loop closes the same number, so the JSON is well formed and depth
    // is the only fault.
    for (int i = 0; i <= ScreenTemplates::MaxDepth + 1; ++i) deep += R"({"name": "N", "children": [)";
    for (int i = 0; i <= ScreenTemplates::MaxDepth + 1; ++i) deep += "]}";
    deep += "}";
    logged.clear();
    EXPECT_EQ(BuildText(deep), nullptr);
    EXPECT_TRUE(Logged("nest deeper than"));
}

TEST_F(TemplateTest, TheViewReaderHandsTheSettingsToTheBoundController) {
    enum class Layer { GameViewLayer, PopupLayer };
    // Runs after the controller has been bound, so it can be fetched from the root. The keys read
    // here are the ones the view block may hold.
    ScreenTemplates::SetViewReader([](TemplateSettings& s, GameObject& root, TemplateBuild&) {
        auto* controller = root.GetComponent<ProbeController>();
        Layer layer = s.Enum("viewLayer", Layer::GameViewLayer, {{"GameViewLayer", Layer::GameViewLayer}, {"PopupLayer", Layer::PopupLayer}});
        controller->layer = layer == Layer::PopupLayer ? "popup" : "game";
        controller->escape = s.Bool("enableEscapeKeyDown", false);
        // The value is dropped, but asking for it marks the key as known; a key the reader never
        // asks for gets the template rejected, as the misspelt one below shows.
        s.String("viewElementType");
    });
    GameObject* root = BuildText(Popup);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<ProbeController>()->layer, "popup");
    EXPECT_TRUE(root->GetComponent<ProbeController>()->escape);

    std::string misspelt = Popup;
    // 19 is the length of enableEscapeKeyDown, so only the key itself is replaced and its quotes
    // stay.
    misspelt.replace(misspelt.find("enableEscapeKeyDown"), 19, "enableEscapeKey");
    EXPECT_EQ(BuildText(misspelt), nullptr);
    EXPECT_TRUE(Logged("Probe.json rejected: view has an unknown key \"enableEscapeKey\""));
    // The one root left is the popup built first; the rejected build added none.
    EXPECT_EQ(Scene::Roots().size(), 1u);
}

TEST_F(TemplateTest, TemplatesLoadByPathThroughTheResourceLoader) {
    namespace fs = std::filesystem;
    // The roots are global, so they are remembered here and put back at the end. The test uses
    // EXPECT throughout, so a failed check still reaches that cleanup.
    auto saved = Resources::Roots();
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("orvane-templates-" + std::to_string(::getpid()));
    fs::create_directories(root / "Orvane/Prefabs/View/Normal");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(root / "Orvane/Prefabs/View/Normal/Popup.json") << Popup;
    std::ofstream(root / "Orvane/Prefabs/View/Normal/Broken.json") << R"({"root": {"name": )";
    Resources::ClearRoots();
    Resources::AddRoot(root.string());

    using GameFramework::Storage::Resources;
    ScreenTemplate screen;
    EXPECT_TRUE(Resources::TryLoadResource(screen, {"Orvane", "Prefabs", "View", "Normal", "Popup"}));
    EXPECT_EQ(screen.root.name, "Popup");
    EXPECT_NE(ScreenTemplates::Build(screen), nullptr);

    // A damaged file counts as missing, with a log line naming it.
    EXPECT_FALSE(Resources::TryLoadResource(screen, {"Orvane", "Prefabs", "View", "Normal", "Broken"}));
    // The variable still held the popup from the first load, so an empty name shows that a failed
    // load clears it.
    EXPECT_TRUE(screen.root.name.empty());
    EXPECT_TRUE(Logged("Orvane/Prefabs/View/Normal/Broken"));
    EXPECT_FALSE(Resources::TryLoadResource(screen, {"Orvane", "Prefabs", "View", "Normal", "Missing"}));

    // Spelled out in full because the using declaration above makes plain Resources mean the
    // storage loader in this function.
    Engine::Resources::ClearRoots();
    for (const auto& r : saved) Engine::Resources::AddRoot(r);
    fs::remove_all(root);
}

namespace {
// One handler serves every item, so the counter tells that some item was clicked, not which one.
class ListController : public Component, public ITemplateController {
public:
    void BindTemplate(TemplateBinding& binding) override {
        content = binding.Require<RectTransform>("Content");
        binding.Handler("OnClickItem", [this] { ++clicks; });
    }
    RectTransform* content = nullptr;
    int clicks = 0;
};
}  // namespace

TEST_F(TemplateTest, ABuiltScrollListScrollsUnderADragAndClicksOnATap) {
    ScreenTemplates::RegisterController<ListController>("ListController");
    std::string items;
    for (int i = 0; i < 8; ++i)
        items += std::string(i ? "," : "") + R"({"name": "Item)" + std::to_string(i) +
                 R"(", "rect": {"sizeDelta": [0, 100]}, "components": [{"type": "image"}, {"type": "button", "onClick": "OnClickItem"}]})";
    // Content is anchored and pivoted at the top of the viewport, so it grows downwards and its
    // anchored y rises as the list is scrolled. Its own height is 0; the size fitter supplies it
    // from the items.
    std::string text = R"({"controller": "ListController", "root": {"name": "List", "rect": {"stretch": true},
      "components": [{"type": "scrollView", "content": "Viewport/Content", "movementType": "Clamped"}],
      "children": [{"name": "Viewport", "rect": {"stretch": true},
        "components": [{"type": "image", "color": "#202020"}, {"type": "rectMask"}],
        "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
          "components": [{"type": "verticalLayout", "childControlWidth": true, "spacing": 10},
                         {"type": "contentSizeFitter", "verticalFit": "PreferredSize"}],
          "children": [)" + items + "]}]}]}}";
    auto screen = ScreenTemplates::Parse(text, "List.json");
    ASSERT_TRUE(screen.has_value());
    auto* canvas = RectTransform::Create("Canvas");
    canvas->Owner()->AddComponent<Canvas>()->FitScreen({400, 400});
    GameObject* list = ScreenTemplates::Build(*screen, canvas->Owner());
    ASSERT_NE(list, nullptr);
    auto* controller = list->GetComponent<ListController>();
    // The content has no useful height until layout has run, so this must come before the size is
    // read.
    CanvasSystem::UpdateLayout();
    EXPECT_NEAR(controller->content->Size().y, 8 * 100 + 7 * 10, 0.01f);

    // Pressed on the first item and dragged up: the list moves, the item is not clicked.
    EventSystem::SetDragThreshold(10);
    EventSystem::PointerDown({200, 350});
    // Five moves of 30 take the pointer from 350 to 500, past the viewport's top edge at 400, and
    // the drag still holds. A frame runs after each move so that the movement is spread over time.
    for (int k = 1; k <= 5; ++k) {
        EventSystem::PointerMove({200, 350 + 30.0f * k});
        Application::RunFrame();
    }
    EventSystem::PointerUp({200, 500});
    EXPECT_EQ(controller->clicks, 0);
    // The pointer travels 150 in all, but the first 30 go into starting the drag; the content
    // follows from y 380 to 500, which is 120.
    EXPECT_NEAR(controller->content->AnchoredPosition().y, 120, 0.01f);
    // Let go, it glides on and stops at the list's end at the latest.
    Application::RunFrames(120);
    float glided = controller->content->AnchoredPosition().y;
    EXPECT_GT(glided, 120);
    // The end of the list is at 870 - 400 = 470, content height less viewport height; the rest is
    // rounding room.
    EXPECT_LE(glided, 470.01f);

    // A tap is a click on the item under it.
    EventSystem::PointerDown({200, 200});
    EventSystem::PointerUp({200, 200});
    EXPECT_EQ(controller->clicks, 1);
    // Pointer state and the drag threshold are reached through static calls, so they are reset
    // rather than left for the next test.
    EventSystem::Reset();
}
