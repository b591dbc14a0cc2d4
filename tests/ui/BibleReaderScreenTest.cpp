/*
 * Drives the Bible reader and the passage popup through the view system, as the game does, and
 * reads the results from the controllers and their object trees. What a view should show is put in
 * static members of its controller before EnterView, and frames are then run so that the view can
 * open. Positions are zero-based and run testament, book, chapter, verse, so {1, 0, 2, 14} is John
 * 3:15. The reader joins all chapters into one ring of pages, while the popup lists just the
 * verses of its passage.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PlayFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "ui/bible/BibleContentViewController.h"
#include "ui/bible/BibleListViewController.h"
#include "ui/bible/BiblePopupViewController.h"
#include "ui/view/ViewElementSystem.h"

namespace {
using Orvane::UI::View::ViewType;
namespace View = Orvane::UI::View;
using Source = Orvane::Bible::BibleSource::Source;

// The reader over the packaged templates and a Bible of Genesis (2 chapters) and John (3).
class BibleReaderScreen : public OrvaneTest::PlayFixture {
protected:
    // The chapter lengths matter to the tests. Genesis 1 has 30 verses so that a passage can cross
    // its end after two of them, and John 3 has 16 so that the marked passage ends on its last
    // verse.
    std::string BibleJson() const override {
        auto chapter = [](const std::string& book, int count) {
            std::string verses;
            // The comma goes before each verse but the first, which keeps the array valid JSON.
            for (int v = 1; v <= count; ++v)
                verses += std::string(v > 1 ? "," : "") + "\"" + book + " verse " + std::to_string(v) + " with some words to wrap\"";
            return "{\"verses\": [" + verses + "]}";
        };
        return R"({"testaments": [{"name": "Old", "books": [{"name": "Genesis", "chapters": [)" + chapter("g", 30) + "," +
               chapter("g", 3) + R"(]}]}, {"name": "New", "books": [{"name": "John", "chapters": [)" + chapter("j", 4) + "," +
               chapter("j", 4) + "," + chapter("j", 16) + "]}]}]}";
    }
    // Turns seconds into a number of frames and runs them, so tests wait in game time.
    static void Run(float seconds) { Engine::Application::RunFrames(Engine::Application::FramesFor(seconds)); }
    // Gives null when the current view is not the reader, so tests assert on the result before
    // using it.
    static View::BibleContentViewController* Reader() {
        return dynamic_cast<View::BibleContentViewController*>(View().CurrentViewElementController());
    }
    // Opens the reader for plain reading at the given place. The passage is cleared first because
    // it is static and one set by an earlier test would still apply.
    View::BibleContentViewController* OpenBook(Source at) {
        View::BibleContentViewController::FromView = ViewType::BibleList;
        View::BibleContentViewController::SetBibleSource(std::nullopt);
        View::BibleContentViewController::TargetVerseIndex = at;
        View().EnterView(ViewType::BibleContent, true, "");
        Run(1.5f);
        return Reader();
    }
};

// The pages are Genesis 1 and 2, then John 1 to 3. One step back from the first lands on John 3,
// and two steps forward pass Genesis 1 and reach Genesis 2.
TEST_F(BibleReaderScreen, PagesTurnWithoutEndAndTheTitleFollows) {
    auto* reader = OpenBook({0, 0, 0, 0});
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->Title(), "Genesis 1");
    EXPECT_TRUE(reader->InteractableAreaEnabled()) << "touches come back after the opening";
    reader->PreviousView();
    Run(1);
    EXPECT_EQ(reader->Title(), "John 3") << "before the first chapter of the Bible comes the last";
    reader->NextView();
    Run(1);
    reader->NextView();
    Run(1);
    EXPECT_EQ(reader->Title(), "Genesis 2");
    int shown = 0;
    // Counts active buttons, not existing ones, because John, shown just before, has three
    // chapters and a button left over from it must be hidden.
    for (int i = 0; i < reader->ChapterButtonCount(); ++i) shown += reader->ChapterButton(i)->ActiveSelf();
    EXPECT_EQ(shown, 2) << "the picker lists the book's chapters";
}

TEST_F(BibleReaderScreen, APassageOpensAtItsVerseMarkedWithTheQuestionAndTheBackButtonHidden) {
    // John 3:15-16, the last two verses of the chapter, at indexes 14 and 15.
    const Orvane::Bible::BibleSource passage({1, 0, 2, 14}, {1, 0, 2, 15});
    auto question = std::make_shared<Orvane::Game::CommonQuestion>();
    question->SetText("For God so {0} the world");
    question->SetOptions({std::make_shared<Orvane::Game::Option>(true, std::vector<std::string>{"loved"})});
    View::BibleContentViewController::OpenPassage(ViewType::Game, question, passage, false, false);
    Run(1.5f);
    auto* reader = Reader();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->Title(), "John 3");
    EXPECT_FALSE(reader->Settings()->ShowBackButton());
    Engine::GameObject* area = reader->Owner()->FindChild("InteractableArea/ContentArea/QuestionArea");
    ASSERT_TRUE(area && area->ActiveSelf());
    EXPECT_EQ(area->FindChild("TextQuestion")->GetComponent<Engine::UI::Text>()->GetText(), "For God so ____ the world");
    EXPECT_FALSE(area->FindChild("TextAnswer")->ActiveSelf()) << "the answer stays hidden";
    // PageView(1) holds the chapter being read. Index 13 is checked as well, to show that the
    // marking starts no earlier than the passage.
    const auto* page = reader->PageView(1)->Data();
    ASSERT_EQ(page->verseItemDatas.size(), 16u);
    EXPECT_FALSE(page->verseItemDatas[13].isHighlight);
    EXPECT_TRUE(page->verseItemDatas[14].isHighlight);
    EXPECT_TRUE(page->verseItemDatas[15].isHighlight);
    // Near the page's end the next page's button glows.
    EXPECT_FALSE(reader->IsLightShow());
    auto* list = reader->PageView(1)->List();
    // The content height lies beyond the last useful offset, which is less by the height of the
    // viewport, so this asks for the very end of the page. VerticalPosition is near 0 there.
    list->SetOffset(list->ContentHeight());
    Run(0.1f);
    EXPECT_LT(reader->PageView(1)->VerticalPosition(), 0.1f);
    EXPECT_TRUE(reader->IsLightShow());
}

TEST_F(BibleReaderScreen, TheChapterPickerOpensAtTheCurrentChapterAndAChapterOpensItsPage) {
    // Starts at Genesis 2 so that pressing the button for chapter 1 has to change the page.
    auto* reader = OpenBook({0, 0, 1, 0});
    ASSERT_NE(reader, nullptr);
    reader->OnClickButtonExpand();
    Run(1);
    EXPECT_TRUE(reader->IsExpand());
    auto* list = reader->Owner()->FindChild("InteractableArea/NavigationList/List/Viewport/Content");
    ASSERT_NE(list, nullptr);
    Engine::GameObject* first = reader->ChapterButton(0);
    ASSERT_NE(first, nullptr);
    // Pressing the button itself also tests that it is wired to the reader.
    first->GetComponent<Engine::UI::Button>()->Press();
    Run(1);
    EXPECT_EQ(reader->Title(), "Genesis 1");
    EXPECT_FALSE(reader->IsExpand()) << "a new page closes the picker";
}

TEST_F(BibleReaderScreen, ThePopupListsEveryVerseOfAPassageAcrossAChapterEndAndHidesTheAnswer) {
    // Genesis 1:29 to 2:2. Chapter 1 ends at verse 30, so two verses come from each chapter.
    View::BiblePopupViewController::BibleSource = Orvane::Bible::BibleSource({0, 0, 0, 28}, {0, 0, 1, 1});
    auto question = std::make_shared<Orvane::Game::CommonQuestion>();
    question->SetImage("Genesis 1:29-2:2");
    question->SetText("In the {0}");
    question->SetOptions({std::make_shared<Orvane::Game::Option>(true, std::vector<std::string>{"beginning"})});
    View::BiblePopupViewController::CurrentQuesion = question;
    View::BiblePopupViewController::ShowAnswer = false;
    View().EnterView(ViewType::BiblePopup, true, "");
    Run(1);
    auto* popup = dynamic_cast<View::BiblePopupViewController*>(View().CurrentViewElementController());
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> verses;
    for (const auto& verse : popup->Verses().verseItemDatas) verses.push_back(verse.verse);
    EXPECT_EQ(verses, (std::vector<std::string>{"Genesis 1:29", "Genesis 1:30", "Genesis 2:1", "Genesis 2:2"}));
    EXPECT_EQ(popup->Owner()->FindChild("Box/TextAnswer")->GetComponent<Engine::UI::Text>()->GetText(), "???");
    EXPECT_EQ(popup->Owner()->FindChild("Box/Ribbon/TextSource")->GetComponent<Engine::UI::Text>()->GetText(), "Genesis 1:29-2:2");
}

}  // namespace
