/*
 * Checks the strip of question pages shown on a result screen, from the placeholder text helpers
 * up to swiping, growing and the failed-level panel. The text tests call static functions and need
 * no scene. The fixture tests build a small object tree from JSON, let the strip copy its hidden
 * template page, and then read positions, texts and active flags back from the tree. Moving pages
 * takes time and removed objects wait in a destroy queue, so a test must advance the clock or
 * process that queue before it looks at the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../framework/ui/UiTestSupport.h"
#include "support/TreeFromText.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/result/FailedBiblePanel.h"
#include "ui/result/QuestionPages.h"

namespace {
using Orvane::UI::Result::FailedBiblePanel;
using Orvane::UI::Result::FailedQuestionPanel;
using Orvane::UI::Result::QuestionPages;
using Orvane::UI::Result::QuestionPanel;
using Orvane::UI::Result::QuestionTexts;
using LocateBibleType = Orvane::Strategy::Contrast::LocateBible::LocateBibleType;
using Control = FailedQuestionPanel::Control;

// A placeholder is a run of digits between two braces; the number inside is handed to the
// callback, and its return value replaces the braces and digits. In "{{0}}" the inner pair matches
// and the outer braces stay as text, giving "{<0>}". A letter, an empty pair or a missing closing
// brace leaves the text as it was.
TEST(QuestionTexts, OnlyBracedDigitsArePlaceholdersAndEachTakesItsItem) {
    struct Case {
        std::string text;
        bool placeholder;
        std::string filled;
    };
    // Wrapping the number in angle brackets makes the index visible in the result, so a swapped or
    // wrongly parsed index shows up. The eleven-digit case does not fit an int and reaches the
    // callback as -1, so a callback has to cope with a negative index.
    const auto fill = [](int n) { return "<" + std::to_string(n) + ">"; };
    for (const Case& c : std::vector<Case>{{"Who built the ark?", false, "Who built the ark?"},
                                           {"In {0} days", true, "In <0> days"},
                                           {"{1} and {0}", true, "<1> and <0>"},
                                           {"{12}.", true, "<12>."},
                                           {"{x} {} {0", false, "{x} {} {0"},
                                           {"{{0}}", true, "{<0>}"},
                                           {"{99999999999}", true, "<-1>"},
                                           {"", false, ""}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QuestionTexts::HasPlaceholder(c.text), c.placeholder);
        EXPECT_EQ(QuestionTexts::ReplacePlaceholders(c.text, fill), c.filled);
    }
    // The failed page must not give the answer away, so both gaps become the same four underscores
    // whatever their index.
    EXPECT_EQ(FailedQuestionPanel::BlankedText("{0} built the ark of {1}"), "____ built the ark of ____");
    // The alpha byte 0x40 is dropped: the text has six digits, not eight.
    EXPECT_EQ(QuestionTexts::Hex(Engine::Color::FromRgba8(0x2E, 0x8B, 0x2E, 0x40)), "#2E8B2E");
}

// Whether a passage exists is decided first: without one the result is the question mark for all
// five types. With a passage, the two video types give the video button, the two types from
// AllFull on give the view button, and Normal gives no control.
TEST(QuestionTexts, AFailedPageOffersThePassageByItsPlayersGroupAndMarksAQuestionWithoutOne) {
    struct Case {
        LocateBibleType type;
        Control withPassage;
    };
    for (const Case& c : std::vector<Case>{{LocateBibleType::Normal, Control::None},
                                           {LocateBibleType::VideoFull, Control::Video},
                                           {LocateBibleType::VideoPopup, Control::Video},
                                           {LocateBibleType::AllFull, Control::View},
                                           {LocateBibleType::FullPopup, Control::View}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(FailedQuestionPanel::ControlFor(true, c.type), c.withPassage);
        EXPECT_EQ(FailedQuestionPanel::ControlFor(false, c.type), Control::QuestionMark);
    }
}

// Builds a question with two options and puts the wrong one first. Code that took the first option
// instead of the one flagged as the answer would show "Moses" and fail the text checks.
std::shared_ptr<Orvane::Game::CommonQuestion> Question(std::string text, std::vector<std::string> answer) {
    auto question = std::make_shared<Orvane::Game::CommonQuestion>();
    question->SetText(std::move(text));
    auto right = std::make_shared<Orvane::Game::Option>();
    right->SetIsAnswer(true);
    right->SetItems(std::move(answer));
    auto wrong = std::make_shared<Orvane::Game::Option>();
    wrong->SetItems({"Moses"});
    question->SetOptions({wrong, right});
    return question;
}

// Pages 600 wide inside a 700-wide strip with the turn buttons at its sides.
class QuestionPagesTest : public ::UiTest::UiTest {
protected:
    // Takes the JSON of one template page and sets it in as the sole child of Content. The
    // function returns void because the ASSERT macros leave it with a plain return.
    void Make(const std::string& page) {
        // Content is anchored to the viewport's left edge with its pivot on the left, so its x is
        // 0 while the first page shows and falls by one page width, 600, for each page turned. The
        // strip itself is 700 wide, which keeps the page width distinct from the strip width in
        // the checks.
        root = TestSupport::TreeFromText(R"({"name": "QuestionPages", "rect": {"anchor": [0.5, 0.5], "sizeDelta": [700, 300]},
            "components": [{"type": "questionPages", "dotOn": "#FF0000", "dotOff": "#0000FF", "dotSpacing": 30}, {"type": "failedBiblePanel"}],
            "children": [
              {"name": "Viewport", "rect": {"anchor": [0.5, 0.5], "sizeDelta": [600, 300]}, "children": [
                {"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]},
                 "children": [)" + page + R"(]}]},
              {"name": "ButtonPrevious", "rect": {"anchor": [0, 0.5], "sizeDelta": [40, 40]}, "components": [{"type": "image"}, {"type": "button"}]},
              {"name": "ButtonNext", "rect": {"anchor": [1, 0.5], "sizeDelta": [40, 40]}, "components": [{"type": "image"}, {"type": "button"}]},
              {"name": "Dots", "rect": {"anchor": [0.5, 0], "sizeDelta": [600, 20]}, "children": [
                {"name": "Dot", "rect": {"anchor": [0.5, 0.5], "sizeDelta": [10, 10]}, "components": [{"type": "image"}]}]}]})");
        ASSERT_NE(root, nullptr);
        pages = root->GetComponent<QuestionPages>();
        ASSERT_NE(pages, nullptr);
    }
    void TearDown() override {
        // Clears the tree before the base class tears down its own state; root and pages point
        // into that tree and must not be used afterwards.
        Engine::Scene::Clear();
        ::UiTest::UiTest::TearDown();
    }
    bool Interactable(const char* name) const { return root->FindChild(name)->GetComponent<Engine::UI::Button>()->Interactable(); }
    // Reads the scroll position: 0 for the first page, -600 for the second, -1200 for the third.
    float ContentX() const { return Engine::UI::RectTransform::Of(root->FindChild("Viewport/Content"))->AnchoredPosition().x; }
    // A finger from the strip's centre, `dx` sideways.
    void Swipe(float dx) {
        // Plays one whole gesture in the order begin, drag, drag, end. For dx = -120 the finger is
        // reported at 0, -60 and -120. The second of waiting that follows lets the content settle,
        // so callers can compare resting positions.
        Engine::UI::PointerEventData data;
        data.position = {0, 0};
        pages->OnBeginDrag(data);
        data.position = {dx / 2, 0};
        pages->OnDrag(data);
        data.position = {dx, 0};
        pages->OnDrag(data);
        pages->OnEndDrag(data);
        ::UiTest::Advance(1);
    }
    std::string Text(const std::string& path) const { return root->FindChild(path)->GetComponent<Engine::UI::Text>()->GetText(); }

    // The question text has rich text switched on because the answers are written into it with
    // colour tags. The separate Answer box serves questions that have no gaps.
    static constexpr const char* WinPage = R"({"name": "Page", "components": [{"type": "questionPanel", "answerColor": "#00FF00"}], "children": [
        {"name": "TextQuestion", "components": [{"type": "text", "richText": true}]},
        {"name": "Answer", "children": [{"name": "TextAnswer", "components": [{"type": "text"}]}]}]})";
    // Holds all three controls a failed page can offer; the panel activates the one that fits the
    // question and the tests read which is active.
    static constexpr const char* FailedPage = R"({"name": "Page", "components": [{"type": "failedQuestionPanel"}], "children": [
        {"name": "TextQuestion", "components": [{"type": "text"}]},
        {"name": "ButtonView", "rect": {"sizeDelta": [200, 50]}, "components": [{"type": "image"}, {"type": "button"}]},
        {"name": "ButtonVideo", "rect": {"sizeDelta": [200, 50]}, "components": [{"type": "image"}, {"type": "button"}]},
        {"name": "TextQuestionMark", "components": [{"type": "text", "text": "?"}]}]})";

    Engine::GameObject* root = nullptr;
    QuestionPages* pages = nullptr;
};

TEST_F(QuestionPagesTest, PagesSitSideBySideAndTheTurnButtonsStopAtTheEnds) {
    Make(WinPage);
    // The returned list holds the copies, not the template, so three pages are expected although
    // Content then has the template as a further child.
    ASSERT_EQ(pages->Build(3).size(), 3u);
    EXPECT_FALSE(root->FindChild("Viewport/Content/Page")->ActiveSelf()) << "the template stays hidden";
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(Engine::UI::RectTransform::Of(pages->Page(i))->AnchoredPosition().x, 600.0f * static_cast<float>(i));
    EXPECT_TRUE(root->FindChild("Dots")->ActiveSelf());
    EXPECT_FALSE(Interactable("ButtonPrevious"));
    EXPECT_TRUE(Interactable("ButtonNext"));
    // Three turns from page 0 ask for page 3, which does not exist. The last call has to leave the
    // strip on page 2, with the content at 2 * -600 = -1200.
    pages->Next();
    pages->Next();
    pages->Next();
    ::UiTest::Advance(1);
    EXPECT_EQ(pages->Current(), 2);
    EXPECT_FLOAT_EQ(ContentX(), -1200);
    EXPECT_TRUE(Interactable("ButtonPrevious"));
    EXPECT_FALSE(Interactable("ButtonNext"));
    // The lit colour is pure red and the unlit one pure blue, so the red channel alone tells them
    // apart: 1 for the current dot, 0 for another.
    EXPECT_EQ(root->FindChild("Dots/Dot2")->GetComponent<Engine::UI::Image>()->GetColor().r, 1.0f) << "the current page's dot is lit";
    EXPECT_EQ(root->FindChild("Dots/Dot0")->GetComponent<Engine::UI::Image>()->GetColor().r, 0.0f);

    // A new set of pages starts over; one page has no dots and no turns.
    pages->Build(1);
    ::Engine::Scene::ProcessDestroyQueue();
    // The old copies leave the tree when the destroy queue is processed, which is why the lookup
    // of Page2 comes after that step.
    EXPECT_EQ(pages->Count(), 1);
    EXPECT_EQ(root->FindChild("Viewport/Content/Page2"), nullptr);
    EXPECT_FALSE(root->FindChild("Dots")->ActiveSelf());
    EXPECT_FALSE(Interactable("ButtonPrevious"));
    EXPECT_FALSE(Interactable("ButtonNext"));
    EXPECT_EQ(pages->Build(0).size(), 1u) << "a level without questions still has its page";
}

// Negative dx moves the finger left and brings the following page. A drag of 60 falls short of the
// share and slides back, while 500 is far past it and still turns a single page.
TEST_F(QuestionPagesTest, ASwipeTurnsOnePageOnlyPastItsShareAndNeverBeyondTheEnds) {
    Make(WinPage);
    pages->Build(3);
    std::vector<int> changes;
    auto subscription = pages->OnPageChanged().Subscribe([&](int page) { changes.push_back(page); });
    // The cases run on from each other without a reset, so each expected page depends on the one
    // before. The second -500 starts on the last page and stays there; the second 400 does the
    // same on page 0.
    struct Case {
        float dx;
        int page;
    };
    // The share is 15 % of 600: 90 units.
    for (const Case& c : std::vector<Case>{{-60, 0}, {60, 0}, {-120, 1}, {-500, 2}, {-500, 2}, {100, 1}, {400, 0}, {400, 0}}) {
        SCOPED_TRACE(c.dx);
        Swipe(c.dx);
        EXPECT_EQ(pages->Current(), c.page);
        EXPECT_FLOAT_EQ(ContentX(), -600.0f * static_cast<float>(c.page)) << "the content comes to rest on the page";
    }
    // Eight swipes give four notices: sliding back, or pushing against an end, reports nothing.
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1, 0}));
}

// The question text decides the layout. With placeholders the answer items go into the gaps in the
// answer colour and the Answer box is hidden; without them the text stays as written and the items
// are joined by a comma in the box.
TEST_F(QuestionPagesTest, AWinPageWritesTheAnswerIntoTheGapsOrUnderTheQuestion) {
    Make(WinPage);
    const auto made = pages->Build(2);
    // Item 0 fills {0} and item 1 fills {1}, so "six" and "rest" land in the order of their
    // indices.
    made[0]->GetComponent<QuestionPanel>()->SetQuestion(*Question("In {0} days, then {1}", {"six", "rest"}));
    made[1]->GetComponent<QuestionPanel>()->SetQuestion(*Question("Who built the ark?", {"Noah", "his sons"}));
    EXPECT_EQ(Text("Viewport/Content/Page0/TextQuestion"), "In <color=#00FF00>six</color> days, then <color=#00FF00>rest</color>");
    EXPECT_FALSE(root->FindChild("Viewport/Content/Page0/Answer")->ActiveSelf());
    EXPECT_EQ(Text("Viewport/Content/Page1/TextQuestion"), "Who built the ark?");
    EXPECT_EQ(Text("Viewport/Content/Page1/Answer/TextAnswer"), "Noah,his sons");
    EXPECT_TRUE(root->FindChild("Viewport/Content/Page1/Answer")->ActiveSelf());
}

// A favourites row: the pages, their mask and the boxes holding them grow at the bottom; on each
// page the question and its answer stay where they were and the Bible button takes the new row.
TEST_F(QuestionPagesTest, AFavouritesRowGrowsThePagesAndTheirBoxesDownwardsAndGivesItToTheBibleButton) {
    // The pivots are uneven on purpose of the measurement: growing a box moves both edges around
    // its pivot. The sheet's pivot lies at 0.2 of its height, so 60 more units would push the top
    // up by 48 and the bottom down by 12. To hold the top still, the sheet has to move down by 48
    // as well.
    Engine::GameObject* panel = TestSupport::TreeFromText(R"({"name": "Panel", "rect": {"anchor": [0.5, 0.5], "anchoredPosition": [0, 200], "sizeDelta": [800, 500]}, "children": [
        {"name": "Level", "rect": {"anchor": [0.5, 0.5], "anchoredPosition": [0, 200], "sizeDelta": [400, 60]}},
        {"name": "Sheet", "rect": {"anchor": [0.5, 0.5], "pivot": [0.5, 0.2], "anchoredPosition": [0, -20], "sizeDelta": [720, 320]}, "children": [
          {"name": "QuestionPages", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -20]}, "components": [{"type": "questionPages", "favoriteRow": 60}],
           "children": [
            {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, -20], "anchoredPosition": [0, 10]}, "children": [
              {"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [0, 0]}, "children": [
                {"name": "Page", "rect": {"stretch": true}, "components": [{"type": "questionPanel"}], "children": [
                  {"name": "TextQuestion", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.25], "sizeDelta": [0, -60], "anchoredPosition": [0, 15]},
                   "components": [{"type": "text"}]},
                  {"name": "Answer", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 60]}, "children": [
                    {"name": "TextAnswer", "rect": {"stretch": true}, "components": [{"type": "text"}]}]},
                  {"name": "Title", "rect": {"anchor": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [200, 30]}},
                  {"name": "ButtonBibleSource", "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0], "sizeDelta": [200, 54]}}]}]}]},
            {"name": "Dots", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 20]}}]}]}]})");
    ASSERT_NE(panel, nullptr);
    auto* list = panel->FindChild("Sheet/QuestionPages")->GetComponent<QuestionPages>();
    ASSERT_NE(list, nullptr);
    // The row height comes from the JSON field; the test then passes the same 60 to AddBottomRow
    // itself.
    EXPECT_FLOAT_EQ(list->FavoriteRow(), 60);
    // Top and bottom edge in world space.
    const auto edges = [](Engine::GameObject* node) {
        // World corners are compared because anchored positions change when a parent grows, even
        // if the node stays where it was on screen.
        const auto corners = Engine::UI::RectTransform::Of(node)->WorldCorners();
        return std::pair{corners[1].y, corners[0].y};
    };
    const auto measure = [&] {
        // Pages are built anew for each measurement, so the copies follow the template's present
        // layout. Processing the destroy queue then removes the earlier copies, and the path to
        // Page1 finds the new one.
        list->Build(2);
        ::Engine::Scene::ProcessDestroyQueue();
        std::vector<std::pair<float, float>> all;
        // The empty path stands for the panel itself. The order here must match the case table
        // below, which is compared by index.
        for (const char* path : {"", "Level", "Sheet", "Sheet/QuestionPages", "Sheet/QuestionPages/Dots", "Sheet/QuestionPages/Viewport", "Sheet/QuestionPages/Viewport/Content/Page1",
                                 "Sheet/QuestionPages/Viewport/Content/Page1/TextQuestion", "Sheet/QuestionPages/Viewport/Content/Page1/Answer",
                                 "Sheet/QuestionPages/Viewport/Content/Page1/Title", "Sheet/QuestionPages/Viewport/Content/Page1/ButtonBibleSource"})
            all.push_back(edges(*path ? panel->FindChild(path) : panel));
        return all;
    };
    const auto plain = measure();
    list->AddBottomRow(60, panel);
    const auto grown = measure();
    struct Case {
        const char* name;
        float top, bottom;  // how far each edge moved
    };
    // Boxes that grow keep their top and lower their bottom by 60. The dots and the Bible button
    // keep their height and move down whole, so both edges change. Level hangs on the panel's
    // centre and would sink with it if its position were not corrected.
    const std::vector<Case> cases{{"panel", 0, -60},   {"level", 0, 0},    {"sheet", 0, -60}, {"pages", 0, -60},
                                  {"dots", -60, -60},  {"mask", 0, -60},   {"page", 0, -60},  {"question", 0, 0},
                                  {"answer", 0, 0},    {"title", 0, 0},    {"Bible button", -60, -60}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_NEAR(grown[i].first - plain[i].first, cases[i].top, 0.01f);
        EXPECT_NEAR(grown[i].second - plain[i].second, cases[i].bottom, 0.01f);
    }
    // The second argument names the outermost box that grows. Index 2 is the sheet, which drops by
    // another 60, and index 0 is the panel, which must not change this time.
    list->AddBottomRow(60, panel->FindChild("Sheet"));
    const auto twice = measure();
    EXPECT_NEAR(twice[2].second - grown[2].second, -60, 0.01f) << "a second row, up to the sheet only";
    EXPECT_NEAR(twice[0].second - grown[0].second, 0, 0.01f);
    Engine::Destroy(panel);
}

TEST_F(QuestionPagesTest, TheFailedPagesShowTheQuestionsReachedOpenAtTheMissedOneAndAVideoOpensItsOwnPage) {
    Make(FailedPage);
    auto* panel = root->GetComponent<FailedBiblePanel>();
    std::vector<int> opened;
    // The hook stores the callback instead of calling it, so the test decides when the video ends.
    // The hooks capture these locals by reference, which is fine while the panel is used within
    // this test.
    std::function<void()> finishVideo;
    FailedBiblePanel::Hooks hooks;
    hooks.hasPassage = [](int index) { return index != 1; };
    hooks.showPassage = [&](int index) { opened.push_back(index); };
    hooks.playVideo = [&](std::function<void()> onFinish) { finishVideo = std::move(onFinish); };
    // The numbers after the list are the count of questions reached and the index of the missed
    // one: 3 of the 4 questions get a page, and the strip should open at page 2.
    panel->SetQuestions({Question("{0} built the ark", {"Noah"}), Question("Q1", {"a"}), Question("Q2", {"b"}), Question("Q3", {"c"})}, 3, 2,
                        LocateBibleType::VideoFull, hooks);
    EXPECT_EQ(pages->Count(), 3) << "only the questions reached";
    EXPECT_EQ(Text("Viewport/Content/Page0/TextQuestion"), "____ built the ark");
    EXPECT_TRUE(root->FindChild("Viewport/Content/Page0/ButtonVideo")->ActiveSelf());
    EXPECT_FALSE(root->FindChild("Viewport/Content/Page0/ButtonView")->ActiveSelf());
    // Question 1 has no passage according to the hook, so the question mark replaces the video
    // button that the type would otherwise give.
    EXPECT_TRUE(root->FindChild("Viewport/Content/Page1/TextQuestionMark")->ActiveSelf());
    EXPECT_FALSE(root->FindChild("Viewport/Content/Page1/ButtonVideo")->ActiveSelf());
    EXPECT_EQ(pages->Current(), 0) << "the jump waits a frame";
    // One frame is run by hand without advancing the clock. A sliding strip would still be on its
    // way, so finding the content at -1200 right afterwards shows that it jumped.
    Engine::Scene::RunStarts();
    Engine::Scene::RunUpdates();
    Engine::Scene::ProcessDestroyQueue();
    EXPECT_EQ(pages->Current(), 2);
    EXPECT_FLOAT_EQ(ContentX(), -1200) << "without sliding";

    // The video of page 0 opens page 0 once it was watched, whatever page shows by then.
    panel->OnClickVideo(0);
    pages->ToPage(2, false);
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(finishVideo);
    finishVideo();
    EXPECT_EQ(opened, (std::vector<int>{0}));
    EXPECT_EQ(panel->VideoIndex(), 0);

    // A count past the questions keeps to them; a missed index past the pages keeps to the last.
    panel->SetQuestions({Question("Q0", {"a"}), Question("Q1", {"a"})}, 7, 9, LocateBibleType::AllFull, hooks);
    Engine::Scene::RunStarts();
    Engine::Scene::RunUpdates();
    Engine::Scene::ProcessDestroyQueue();
    EXPECT_EQ(pages->Count(), 2);
    EXPECT_EQ(pages->Current(), 1);
    EXPECT_TRUE(root->FindChild("Viewport/Content/Page0/ButtonView")->ActiveSelf());
}

}  // namespace
