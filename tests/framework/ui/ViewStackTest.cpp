/*
 * Tests a stack of views in which a Cover view hides what lies below it and a Float view leaves it
 * visible. Views are made with MakeView, entered and quit through the system, and then judged by
 * their states, by the shared journal of hooks and by the list of announced changes. Passing true
 * to the system finishes the animations within the call; with false the tests move time on with
 * Advance. Views that have been quit are destroyed through the scene's queue, which the tests work
 * off after their last look at those views.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/Scene.h"
#include "framework/ui/view/ViewElementSystem.h"

namespace {
using namespace GameFramework::UI;
using namespace GameFramework::UI::View;
using ::UiTest::Advance;
using ::UiTest::JournalView;

class ViewStackTest : public ::UiTest::UiTest {
protected:
    void SetUp() override {
        ::UiTest::UiTest::SetUp();
        system = std::make_unique<ViewElementSystem>();
        // Subscribed after the system is built, so the root is not in the list. An entry reads
        // previous>current, for example "root>A".
        changed = system->OnViewChanged().Subscribe([this](ViewElementSystem*, const ViewElementSystem::ViewChangedArgs& e) {
            changes.push_back(Name(e.previous.get()) + ">" + Name(e.current.get()));
        });
    }
    JournalView* Make(const std::string& name, ViewElementType type) {
        JournalView* view = ::UiTest::MakeView(name, type, &journal);
        views.push_back(view);
        // Drops the entries written by the initialisation, but also everything earlier views have
        // noted, so entries a test still needs must be read before the next Make.
        journal.clear();
        return view;
    }
    std::string Name(const IViewElement* view) const {
        // Goes through plain pointers to all views made so far, so it must not run once one of
        // them has been removed by the destroy queue. Whatever matches none of them is taken to be
        // the root.
        for (JournalView* v : views)
            if (v->ViewElement() == view) return v->Owner()->Name();
        return "root";
    }
    static VisibleElementState StateOf(JournalView* view) { return view->VisibleElement()->VisibleState(); }
    static ViewElementState ViewStateOf(JournalView* view) { return view->ViewElement()->ViewElementState(); }

    std::unique_ptr<ViewElementSystem> system;
    std::vector<JournalView*> views;
    std::vector<std::string> journal;
    std::vector<std::string> changes;
    // Declared last and so destroyed first, before the list its handler fills and before the
    // system it listens to.
    Engine::Event<ViewElementSystem*, const ViewElementSystem::ViewChangedArgs&>::Subscription changed;
};

TEST_F(ViewStackTest, StartsWithOnlyTheEmptyRoot) {
    ASSERT_NE(system->CurrentView(), nullptr);
    EXPECT_TRUE(system->CurrentView()->Settings()->IsEmpty());
    // The root counts as a Cover, the type at which a walk down the stack ends.
    EXPECT_EQ(system->CurrentView()->Settings()->ViewElementType(), ViewElementType::Cover);
    std::shared_ptr<IViewElement> quit;
    // The root cannot be quit: the call fails, the out parameter stays null and no change is
    // announced.
    EXPECT_FALSE(system->TryQuitView(quit, true));
    EXPECT_EQ(quit, nullptr);
    // The count includes the root, so a stack with one entered view has 2.
    EXPECT_EQ(system->Count(), 1u);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ViewStackTest, EveryPushAndPopAfterTheRootIsAnnounced) {
    JournalView* a = Make("A", ViewElementType::Cover);
    system->EnterView(a->SharedViewElement(), true);
    JournalView* b = Make("B", ViewElementType::Float);
    system->EnterView(b->SharedViewElement(), true);
    std::shared_ptr<IViewElement> quit;
    ASSERT_TRUE(system->TryQuitView(quit, true));
    EXPECT_EQ(quit, b->SharedViewElement());
    EXPECT_EQ(changes, (std::vector<std::string>{"root>A", "A>B", "B>A"}));
}

TEST_F(ViewStackTest, AFloatViewLeavesTheCoverShownAndQuittingItShowsTheCoverAgain) {
    JournalView* a = Make("A", ViewElementType::Cover);
    system->EnterView(a->SharedViewElement(), false);
    Advance(0.3f);
    JournalView* b = Make("B", ViewElementType::Float);
    journal.clear();
    system->EnterView(b->SharedViewElement(), false);
    Advance(0.3f);
    EXPECT_EQ(StateOf(a), VisibleElementState::Shown);
    // Being covered by a Float view changes the view state alone; the visible state remains Shown.
    EXPECT_EQ(ViewStateOf(a), ViewElementState::Background);
    EXPECT_EQ(StateOf(b), VisibleElementState::Shown);
    EXPECT_EQ(system->CurrentView(), b->ViewElement());

    journal.clear();
    std::shared_ptr<IViewElement> quit;
    ASSERT_TRUE(system->TryQuitView(quit, false));
    Advance(0.3f);
    EXPECT_EQ(ViewStateOf(a), ViewElementState::Active);
    EXPECT_EQ(StateOf(a), VisibleElementState::Shown);
    // The cover view plays its show animation again (its input is off until it is shown); the
    // float view hides and goes.
    auto at = [this](const std::string& line) { return std::find(journal.begin(), journal.end(), line) - journal.begin(); };
    // The helper gives the index of an entry, or the journal's size if it is missing, so the left
    // side of each comparison has to be present for the check to hold.
    EXPECT_LT(at("B:Hiding"), at("A:Showing"));
    EXPECT_LT(at("A:Showing"), at("A:Active"));
    // The cover becomes active as soon as it starts to show again, before its fade is over.
    EXPECT_LT(at("A:Active"), at("A:Shown"));
    EXPECT_LT(at("B:Hid"), at("B:Destroy"));
    // A missing entry would pass as the right side above, so this makes sure B:Destroy is really
    // there.
    EXPECT_LT(at("B:Destroy"), static_cast<long>(journal.size()));
    Engine::Scene::ProcessDestroyQueue();
}

TEST_F(ViewStackTest, ACoverOverCoverAndFloatHidesBothAndQuittingWalksBackDownToTheCover) {
    JournalView* a = Make("A", ViewElementType::Cover);
    JournalView* b = Make("B", ViewElementType::Float);
    JournalView* c = Make("C", ViewElementType::Cover);
    // Entered in the order A, B, C: A at the bottom, B floating over it, and C covering both.
    system->EnterView(a->SharedViewElement(), true);
    system->EnterView(b->SharedViewElement(), true);
    journal.clear();
    system->EnterView(c->SharedViewElement(), true);
    EXPECT_EQ(StateOf(a), VisibleElementState::Hid);
    EXPECT_EQ(StateOf(b), VisibleElementState::Hid);
    EXPECT_EQ(StateOf(c), VisibleElementState::Shown);
    // Hidden top to bottom before the new view is pushed.
    std::vector<std::string> hiding;
    for (const auto& line : journal)
        if (line.ends_with(":Hiding")) hiding.push_back(line);
    // The walk starts at the top and goes on through the Float view B until it has hidden the
    // Cover view A.
    EXPECT_EQ(hiding, (std::vector<std::string>{"B:Hiding", "A:Hiding"}));

    journal.clear();
    std::shared_ptr<IViewElement> quit;
    ASSERT_TRUE(system->TryQuitView(quit, true));
    EXPECT_EQ(StateOf(a), VisibleElementState::Shown);
    EXPECT_EQ(StateOf(b), VisibleElementState::Shown);
    // After the quit B is on top again and therefore active, while A is visible beneath it in the
    // background.
    EXPECT_EQ(ViewStateOf(b), ViewElementState::Active);
    EXPECT_EQ(ViewStateOf(a), ViewElementState::Background);
    std::vector<std::string> showing;
    for (const auto& line : journal)
        if (line.ends_with(":Showing")) showing.push_back(line);
    // Coming back also runs from the top down, so B starts to show before A.
    EXPECT_EQ(showing, (std::vector<std::string>{"B:Showing", "A:Showing"}));
    EXPECT_EQ(StateOf(c), VisibleElementState::Destroy);
    Engine::Scene::ProcessDestroyQueue();
}

TEST_F(ViewStackTest, TheWalkStopsAtTheFirstCover) {
    JournalView* a = Make("A", ViewElementType::Cover);
    JournalView* b = Make("B", ViewElementType::Cover);
    JournalView* c = Make("C", ViewElementType::Float);
    system->EnterView(a->SharedViewElement(), true);
    system->EnterView(b->SharedViewElement(), true);
    system->EnterView(c->SharedViewElement(), true);
    journal.clear();
    std::shared_ptr<IViewElement> quit;
    ASSERT_TRUE(system->TryQuitView(quit, true));
    EXPECT_EQ(StateOf(b), VisibleElementState::Shown);
    // A was hidden when B covered it. Quitting C shows B again, and as B is a Cover the walk ends
    // there.
    EXPECT_EQ(StateOf(a), VisibleElementState::Hid);
    // Checking the state alone would miss a view that was shown and hidden again, so the journal
    // must hold no entry of A at all.
    for (const auto& line : journal) EXPECT_FALSE(line.starts_with("A:")) << line;
}

TEST_F(ViewStackTest, ChangeViewQuitsTheTopThenEnters) {
    JournalView* a = Make("A", ViewElementType::Cover);
    JournalView* b = Make("B", ViewElementType::Cover);
    system->EnterView(a->SharedViewElement(), true);
    system->ChangeView(b->SharedViewElement(), true);
    // The root and B; A was replaced and not covered.
    EXPECT_EQ(system->Count(), 2u);
    EXPECT_EQ(system->CurrentView(), b->ViewElement());
    EXPECT_EQ(StateOf(a), VisibleElementState::Destroy);
    // The quit is complete before the new view is entered, so the root is current for a moment and
    // is announced as such.
    EXPECT_EQ(changes, (std::vector<std::string>{"root>A", "A>root", "root>B"}));
    Engine::Scene::ProcessDestroyQueue();
}

TEST_F(ViewStackTest, ChangeViewOnTheEmptyStackOnlyEnters) {
    JournalView* a = Make("A", ViewElementType::Cover);
    system->ChangeView(a->SharedViewElement(), true);
    EXPECT_EQ(system->Count(), 2u);
    // With just the root on the stack there is nothing to quit, so a single change is announced.
    EXPECT_EQ(changes, std::vector<std::string>{"root>A"});
}

TEST_F(ViewStackTest, AQuitViewIsDestroyedAfterItsHideAnimation) {
    JournalView* a = Make("A", ViewElementType::Cover);
    JournalView* b = Make("B", ViewElementType::Cover);
    // Taken before the quit, so the removal of the object can be observed without touching a dead
    // pointer.
    Engine::WeakRef<Engine::GameObject> objectB(b->Owner());
    system->EnterView(a->SharedViewElement(), true);
    system->EnterView(b->SharedViewElement(), true);
    std::shared_ptr<IViewElement> quit;
    // With false the view leaves the stack while its hide animation still has to run, hence the
    // Hiding state right after the call.
    system->TryQuitView(quit, false);
    EXPECT_EQ(StateOf(b), VisibleElementState::Hiding);
    Advance(0.3f);
    // From here on the plain pointer b must not be used; the last check goes through the shared
    // view element instead.
    Engine::Scene::ProcessDestroyQueue();
    EXPECT_FALSE(objectB.IsAlive());
    // The view held by the caller stays safe to ask.
    EXPECT_EQ(quit->VisibleElement()->VisibleState(), VisibleElementState::Destroy);
}

}  // namespace
