/*
 * Runs headless script commands against a small canvas and checks their effect on the UI, their
 * error texts and the files they write. The fixture registers the commands and builds three
 * buttons; a test then passes script text to RunScript, which returns an empty string on success.
 * Presses land in a shared list in order of arrival, so a test can tell which buttons were hit and
 * when.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../render/RenderTestSupport.h"
#include "UiFixture.h"
#include "engine/headless/Script.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIScript.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

class UiScript : public UiEngineTest {
protected:
    void SetUp() override {
        UiEngineTest::SetUp();
        ScriptCommands::RegisterBuiltins();
        RegisterScriptCommands();
        EventSystem::Install();
        AttachOffscreen(270, 480);
        auto* root = RectTransform::Create("Canvas");
        root->Owner()->AddComponent<CanvasScaler>();
        root->Owner()->AddComponent<Canvas>();
        auto* panel = Node("Panel", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        for (int i = 0; i < 3; ++i) {
            // Centres lie at 300, 0 and -300 and the height is 120, so 180 units stay free between
            // neighbours and a tap at one centre cannot reach another.
            auto* item = Box("Item", panel, {300, 120}, {0, 300.0f - 300 * i}, Color::FromRgba8(90, 120, 200));
            auto* button = item->Owner()->AddComponent<Button>();
            button->OnClick().Add([this, i] { taps.push_back(i); });
            auto* label = Node("Label", item->GetRectTransform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
            label->Owner()->AddComponent<Text>()->SetText("Option " + std::to_string(i + 1));
        }
    }
    // The "parse " prefix keeps a parse failure apart from an error raised while the script runs.
    static std::string RunScript(const std::string& text) {
        std::vector<ScriptLine> lines;
        std::string error;
        if (!HeadlessScript::TryParse(text, lines, error)) return "parse " + error;
        if (!HeadlessScript::Run(lines, "s.txt", error)) return error;
        return "";
    }

    std::vector<int> taps;
};

TEST_F(UiScript, TapPressesTheNodeAtItsPathAsDumpTreePrintsIt) {
    // Siblings that share a name are told apart by a zero-based index; the bare name means the
    // first.
    EXPECT_EQ(NodePath(FindNode("Canvas/Panel/Item[2]/Label")), "Canvas/Panel/Item[2]/Label");
    EXPECT_EQ(FindNode("Canvas/Panel/Item")->SiblingIndex(), 0);
    std::string tree = DumpTree();
    EXPECT_NE(tree.find("Canvas/Panel/Item[1]  [Image, Button]"), std::string::npos) << tree;
    EXPECT_NE(tree.find("Canvas/Panel/Item[2]/Label  [Text \"Option 3\"]"), std::string::npos) << tree;

    // The last tap aims at a label, yet the button on its parent item is pressed and records 1.
    EXPECT_EQ(RunScript("tap Canvas/Panel/Item[2]\ntap Canvas/Panel/Item\ntap Canvas/Panel/Item[1]/Label\n"), "");
    EXPECT_EQ(taps, (std::vector<int>{2, 0, 1}));
}

TEST_F(UiScript, TapOnAMissingOrHiddenNodeEndsTheRunNamingTheLine) {
    // The label below it counts as inactive too, though its own flag is not touched.
    FindNode("Canvas/Panel/Item[1]")->SetActive(false);
    struct Case {
        const char* script;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"frames 1\n# comment\ntap Canvas/Panel/Nothing\ntap Canvas/Panel/Item\n", "s.txt:3: tap: no node 'Canvas/Panel/Nothing'"},
        {"tap Canvas/Panel/Item[1]\n", "s.txt:1: tap: node 'Canvas/Panel/Item[1]' is not active"},
        {"tap Canvas/Panel/Item[1]/Label\n", "s.txt:1: tap: node 'Canvas/Panel/Item[1]/Label' is not active"},
        {"tap Canvas/Panel/Item[7]\n", "s.txt:1: tap: no node 'Canvas/Panel/Item[7]'"},
        {"tap\n", "s.txt:1: tap takes 1 argument, not 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(RunScript(c.script), c.error) << c.script;
    EXPECT_TRUE(taps.empty());
}

TEST_F(UiScript, ACoveredNodeGetsNoTapAndTheLogSaysWhatWasHit) {
    // Added after Panel, so it lies on top. It is see-through but still takes the touch, and the
    // script reports no error.
    auto* cover = Box("Cover", RectTransform::Of(FindNode("Canvas")), {1080, 1920}, {}, Color(0, 0, 0, 0.3f));
    EXPECT_EQ(RunScript("tap Canvas/Panel/Item\n"), "");
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(Logged("the touch lands on Canvas/Cover"));
    cover->Owner()->SetActive(false);
    EXPECT_EQ(RunScript("tap Canvas/Panel/Item\n"), "");
    EXPECT_EQ(taps, std::vector<int>{0});
}

TEST_F(UiScript, DumpTreeAndScreenshotWriteTheirFiles) {
    auto dir = RenderTest::TempDir("ui-script");
    std::string tree = (dir / "tree.txt").string(), shot = (dir / "shot.png").string();
    EXPECT_EQ(RunScript("dump-tree \"" + tree + "\"\nscreenshot \"" + shot + "\"\n"), "");
    std::ifstream in(tree);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Canvas  [Canvas order=0]  (0,0 270x480)"), std::string::npos) << text.str();
    EXPECT_GT(std::filesystem::file_size(shot), 500u);
    // A result of 0 from rfind at position 0 means the message starts with this text; the rest is
    // not compared.
    EXPECT_EQ(RunScript("screenshot \"" + (dir / "no/such/dir/x.png").string() + "\"\n").rfind("s.txt:1: screenshot: cannot write", 0), 0u);
}

}  // namespace
