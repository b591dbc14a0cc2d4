/*
 * Answers one question right and one wrong in a scripted game and reads from the tree dumps which
 * options carry a visible mark. One dump is taken before answering and one a few frames after each
 * answer, while the marks are still up.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "headless/HeadlessGame.h"

namespace {

// Right and wrong differ by more than colour: an answered option shows a check or a cross.
class AnswerMark : public OrvaneTest::HeadlessGame {};

TEST_F(AnswerMark, ARightAnswerShowsACheckAndAWrongOneACrossWhileOthersShowNone) {
    WriteScript(std::string("wait 6\n") + OrvaneTest::CloseGuide + "expect-view Game\n"
                "dump-tree before.txt\n"
                "key 1\nframes 5\ndump-tree right.txt\nwait 3\n"
                "answer wrong\nframes 5\ndump-tree wrong.txt\nquit\n");
    ASSERT_EQ(Run("--seed 3 --script script.txt"), 0) << output;
    auto read = [&](const char* name) {
        std::ifstream file(dir / name);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    };
    // Returns the rest of the dump line from the option's Mark node, or an empty string if the
    // node is absent. An empty line fails the checks that look for "inactive" or an icon, so a
    // missing node does not pass as a hidden one.
    auto markLine = [](const std::string& tree, int option) {
        std::string key = "InteractableArea/Option" + std::to_string(option) + "/Mark  [";
        auto at = tree.find(key);
        return at == std::string::npos ? std::string() : tree.substr(at, tree.find('\n', at) - at);
    };
    std::string before = read("before.txt"), right = read("right.txt"), wrong = read("wrong.txt");
    for (int i = 0; i < 4; ++i) EXPECT_NE(markLine(before, i).find("inactive"), std::string::npos) << markLine(before, i);
    EXPECT_NE(markLine(right, 0).find("IconCheck"), std::string::npos) << markLine(right, 0);
    EXPECT_EQ(markLine(right, 0).find("inactive"), std::string::npos) << markLine(right, 0);
    EXPECT_NE(markLine(right, 1).find("inactive"), std::string::npos) << "an option not picked shows no mark";
    // The script leaves the choice of wrong option to the game, so the test counts active crosses
    // over all four instead of naming an index.
    int crosses = 0;
    for (int i = 0; i < 4; ++i) {
        std::string line = markLine(wrong, i);
        if (line.find("IconCross") != std::string::npos && line.find("inactive") == std::string::npos) ++crosses;
    }
    EXPECT_EQ(crosses, 1) << wrong;
}

}  // namespace
