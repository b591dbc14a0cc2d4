/*
 * Starts the game on a resource folder that lacks chosen screen templates and checks how it
 * reports the gap. RunWithout builds the folder from links and runs the game on it, and Count then
 * tells how often a message was printed. A missing Loading or Home template must end the game with
 * exit code 1, while a missing Pause template must leave it playing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "headless/HeadlessGame.h"

namespace {
namespace fs = std::filesystem;

// The packaged game with some screen templates taken out: a resource folder of links to the
// build's and the source tree's resources, less the templates named.
class MissingTemplate : public OrvaneTest::HeadlessGame {
protected:
    int RunWithout(const std::set<std::string>& views, const std::string& args) {
        const fs::path resources = dir / "resources";
        for (const fs::path& root : {fs::path(ORVANE_TEST_BINARY_DIR) / "resources", fs::path(ORVANE_SOURCE_DIR) / "resources"}) {
            if (!fs::is_directory(root)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(root)) {
                if (!entry.is_regular_file()) continue;
                const fs::path relative = fs::relative(entry.path(), root);
                // Going up two levels from Orvane/Prefabs/View/Normal/Pause.json gives
                // Orvane/Prefabs/View, so a named view is left out of every theme folder, not just
                // Normal.
                const bool view = relative.parent_path().parent_path() == fs::path("Orvane/Prefabs/View");
                if (view && views.contains(relative.stem().string())) continue;
                const fs::path link = resources / relative;
                // Without this check create_symlink would throw on a file that both roots hold.
                if (fs::exists(link)) continue;  // the build's resources come first
                fs::create_directories(link.parent_path());
                fs::create_symlink(entry.path(), link);
            }
        }
        return Run("--resources resources " + args);
    }

    int Count(const std::string& part) const {
        int n = 0;
        for (std::size_t at = output.find(part); at != std::string::npos; at = output.find(part, at + 1)) ++n;
        return n;
    }
};

TEST_F(MissingTemplate, WithoutItsLoadingOrHomeScreenTheGameStopsWithAReasonNamingTheFile) {
    for (const std::string view : {"Loading", "Home"}) {
        // The Loading pass links Home.json. Left in place, that link would still supply the
        // template the Home pass means to take away.
        fs::remove_all(dir / "resources");
        EXPECT_EQ(RunWithout({view}, "--frames 120"), 1) << output;
        const std::string file = "Orvane/Prefabs/View/Normal/" + view + ".json";
        EXPECT_EQ(Count("No screen template for view " + view + ": " + file + " is missing"), 1) << output;
        EXPECT_EQ(Count("The game cannot start: its " + view + " screen (" + file + ") is missing or damaged"), 1) << output;
    }
    // The folder is not cleared here: existing links are skipped and only the absent Home.json is
    // added. Exit code 0 then shows that the missing template alone caused the failures above.
    EXPECT_EQ(RunWithout({}, "--frames 120"), 0) << "the same folder with every template starts: " << output;
}

TEST_F(MissingTemplate, AViewWithoutATemplateIsNotEnteredAndSaysSoOnce) {
    // Pause is tapped twice so that a message printed on each attempt would be counted as 2. The
    // answer afterwards shows that the game still takes play.
    WriteScript(std::string("wait 6\n") + OrvaneTest::CloseGuide +
                "expect-view Game\n"
                "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/ButtonPause\nwait 1\n"
                "expect-view Game\n"
                "tap Canvas/GameLayer/ViewLayer/Game/InteractableArea/ButtonPause\nwait 1\n"
                "expect-view Game\n"
                "answer right\nwait 2\n"
                "quit\n");
    ASSERT_EQ(RunWithout({"Pause"}, "--seed 3 --script script.txt"), 0) << output;
    EXPECT_EQ(Count("No screen template for view Pause: Orvane/Prefabs/View/Normal/Pause.json is missing; staying on view Game"),
              1)
        << output;
}

}  // namespace
