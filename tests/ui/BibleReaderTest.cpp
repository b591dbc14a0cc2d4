/*
 * Checks the two parts under the Bible reader without opening a screen. BibleContentData flattens
 * testaments, books and chapters into one run of pages, one per chapter, and marks the verses of a
 * passage. VerticalScrollRectController places only the rows that meet the viewport; it asks an
 * item manager for row heights and objects and hands back those that scroll out. The list tests
 * supply a manager that counts and logs these calls, so that reuse and refilling can be measured.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../framework/ui/UiTestSupport.h"
#include "support/TreeFromText.h"
#include "core/bible/BibleReader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "ui/bible/BibleContentData.h"
#include "ui/widget/VerticalScrollRectController.h"

namespace {
using Orvane::Bible::BibleSource;
using Orvane::UI::BibleContent::BibleContentData;
using Source = BibleSource::Source;

// Two testaments; the first book has chapters of 3 and 2 verses.
std::unique_ptr<Orvane::Bible::BibleCollection> SmallBible() {
    // Gives five pages: Genesis 1 and 2 are 0 and 1, Exodus 1 is 2, John 1 and 2 are 3 and 4. The
    // page numbers expected below rest on this order.
    return Orvane::Bible::BibleReader::Parse(R"({"testaments": [
        {"name": "Old", "books": [
            {"name": "Genesis", "chapters": [{"verses": ["g1", "g2", "g3"]}, {"verses": ["g4", "g5"]}]},
            {"name": "Exodus", "chapters": [{"verses": ["e1"]}]}]},
        {"name": "New", "books": [
            {"name": "John", "chapters": [{"verses": ["j1", "j2"]}, {"verses": ["j3"]}]}]}]})");
}

// Marked verses of every page, in reading order, as "page:verse".
std::vector<std::string> Marked(BibleContentData& data) {
    // The page number stays zero-based while the verse is counted from 1, so "1:2" is the second
    // verse of Genesis 2.
    std::vector<std::string> marked;
    for (int page = 0; page < data.PageCount(); ++page)
        for (const auto& verse : data.GetPage(page)->verseItemDatas)
            if (verse.isHighlight) marked.push_back(std::to_string(page) + ":" + std::to_string(verse.verseIndex + 1));
    return marked;
}

TEST(BibleContentDataTest, PagesRunThroughTheWholeBibleAndWrapAtBothEnds) {
    auto bible = SmallBible();
    BibleContentData data;
    data.GenerateDatas(bible.get(), std::nullopt);
    ASSERT_EQ(data.PageCount(), 5);
    EXPECT_EQ(data.GetViewIndex(-1), 4) << "before the first chapter comes the last";
    EXPECT_EQ(data.GetViewIndex(5), 0) << "after the last chapter comes the first";
    EXPECT_EQ(data.GetViewIndex(Source{1, 0, 1, 0}), 4);
    EXPECT_EQ(data.GetViewIndex(Source{0, 0, 1, 1}), 1);
    // A verse the Bible does not have opens the first page.
    for (Source missing : {Source{2, 0, 0, 0}, Source{0, 5, 0, 0}, Source{0, 0, 2, 0}, Source{0, 0, 1, 2}, Source{-1, 0, 0, 0}})
        EXPECT_EQ(data.GetViewIndex(missing), 0);
    // A page maps back to the first verse of its chapter, and a page past the end gives a default
    // Source.
    EXPECT_EQ(data.GetSource(3), (Source{1, 0, 0, 0}));
    EXPECT_EQ(data.GetSource(9), Source{});
    const auto& page = data.GetPage(1)->verseItemDatas;
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[1].verse, "Genesis 2:2");
    EXPECT_EQ(page[1].content, "g5");
    // No passage was given, so nothing may be marked.
    EXPECT_TRUE(Marked(data).empty());
}

// The passage includes both its ends and may cross chapters, books and testaments. From {0, 0, 0,
// 2} to {0, 0, 1, 0} it takes the last verse of page 0 and the first of page 1.
TEST(BibleContentDataTest, APassageIsMarkedFromItsFirstVerseThroughItsLast) {
    auto bible = SmallBible();
    struct Case {
        const char* what;
        BibleSource passage;
        std::vector<std::string> marked;
    } cases[] = {
        {"within a chapter", {{0, 0, 0, 1}, {0, 0, 0, 2}}, {"0:2", "0:3"}},
        {"one verse", {{0, 0, 0, 1}, {0, 0, 0, 1}}, {"0:2"}},
        {"across a chapter end", {{0, 0, 0, 2}, {0, 0, 1, 0}}, {"0:3", "1:1"}},
        {"across a testament end", {{0, 1, 0, 0}, {1, 0, 0, 0}}, {"2:1", "3:1"}},
        // An end before the start marks the start alone, not the rest of the Bible.
        {"end before start", {{0, 0, 1, 1}, {0, 0, 0, 0}}, {"1:2"}},
    };
    for (const auto& c : cases) {
        BibleContentData data;
        data.GenerateDatas(bible.get(), c.passage);
        EXPECT_EQ(Marked(data), c.marked) << c.what;
    }
}

// A null Bible is allowed: the lookup by place still answers 0, but GetPage(0) is then null, so
// callers must check the page before using it.
TEST(BibleContentDataTest, WithoutABibleThereAreNoPages) {
    BibleContentData data;
    data.GenerateDatas(nullptr, std::nullopt);
    EXPECT_EQ(data.PageCount(), 0);
    EXPECT_EQ(data.GetPage(0), nullptr);
    EXPECT_EQ(data.GetViewIndex(Source{0, 0, 0, 0}), 0);
}

// Rows of given heights; records which rows are placed.
class Rows : public Orvane::UI::IScrollItemManager {
public:
    // The content object is only borrowed; new rows become its children.
    explicit Rows(Engine::GameObject* content) : content(content) {}
    std::vector<float> heights;
    // Counts rows created, not rows handed out, so a reused row leaves it unchanged.
    int made = 0;
    // Logs each fill by index, repeats included, which lets a test tell a refill from a row left
    // alone.
    std::vector<int> filled;

    int ScrollItemCount() const override { return static_cast<int>(heights.size()); }
    float ScrollItemHeight(int index) const override { return heights[index]; }
    Engine::UI::RectTransform* ExtractScrollItem() override {
        // A returned row is handed out again before a new one is made.
        if (!idle.empty()) {
            auto* row = idle.back();
            idle.pop_back();
            return row;
        }
        ++made;
        auto* row = Engine::GameObject::Create("Row", content)->AddComponent<Engine::UI::RectTransform>();
        // Anchored and pivoted at the top edge, a row's y is its distance below the top of the
        // content, as a negative number.
        row->SetAnchors({0, 1}, {1, 1});
        row->SetPivot({0.5f, 1});
        return row;
    }
    void RecycleScrollItem(Engine::UI::RectTransform* row) override { idle.push_back(row); }
    void SetScrollItemIndex(Engine::UI::RectTransform*, int index) override { filled.push_back(index); }

private:
    Engine::GameObject* content;
    std::vector<Engine::UI::RectTransform*> idle;
};

class VerticalListTest : public ::UiTest::UiTest {
protected:
    void SetUp() override {
        ::UiTest::UiTest::SetUp();
        // The viewport is 250 high. With rows of 100, a top padding of 10 and spacing of 5, the
        // top of row i is at 10 + 105 * i.
        root = TestSupport::TreeFromText(R"({"name": "List", "rect": {"anchor": [0.5, 0.5], "sizeDelta": [400, 250]},
            "components": [{"type": "scrollView", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": false},
                           {"type": "verticalScrollRect", "topPadding": 10, "spacing": 5, "bottomPadding": 20}],
            "children": [{"name": "Viewport", "rect": {"stretch": true}, "children": [
                {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]}}]}]})");
        ASSERT_NE(root, nullptr);
        list = root->GetComponent<Orvane::UI::VerticalScrollRectController>();
        rows = std::make_unique<Rows>(root->FindChild("Viewport/Content"));
        list->SetItemManager(rows.get());
    }
    // The list holds a plain pointer to the manager, so it is detached while the rows and the
    // scene objects still exist.
    void TearDown() override {
        list->SetItemManager(nullptr);
        Engine::Scene::Clear();
        ::UiTest::UiTest::TearDown();
    }
    std::vector<int> Placed() const {
        std::vector<int> placed;
        for (const auto& [index, row] : list->Items()) placed.push_back(index);
        return placed;
    }

    Engine::GameObject* root = nullptr;
    Orvane::UI::VerticalScrollRectController* list = nullptr;
    std::unique_ptr<Rows> rows;
};

TEST_F(VerticalListTest, OnlyTheRowsThatMeetTheViewAreDrawnAndTheirObjectsAreReused) {
    rows->heights.assign(100, 100);
    list->UpdateItems(false);
    // Tops at 10, 115, 220 (the view ends at 250); the fourth starts at 325.
    EXPECT_EQ(Placed(), (std::vector<int>{0, 1, 2}));
    // 10 + 10000 + 495 + 20 = 10525: a hundred rows have 99 gaps between them.
    EXPECT_FLOAT_EQ(list->ContentHeight(), 10 + 100 * 100 + 99 * 5 + 20);
    EXPECT_FLOAT_EQ(list->PlacedItem(1)->AnchoredPosition().y, -115);
    // The view now covers 5000 to 5250. Row 46 ends at 4940 and row 50 starts at 5260, both
    // outside; row 47 spans 4945 to 5045 and row 49 starts at 5155.
    list->SetOffset(5000);
    EXPECT_EQ(Placed(), (std::vector<int>{47, 48, 49}));
    EXPECT_EQ(rows->made, 3) << "rows that left the view are reused";
    // Remembers the count so far, since scrolling has already filled rows.
    const auto fills = rows->filled.size();
    list->UpdateItems(false);
    EXPECT_EQ(rows->filled.size(), fills) << "placed rows are filled again only when asked";
    list->UpdateItems(true);
    EXPECT_EQ(rows->filled.size(), fills + 3);
}

// Ten rows make a content height of 1075 and a last offset of 825. With nine the height is 970, so
// the offset must drop to 720 or the view would end in empty space.
TEST_F(VerticalListTest, RemovingRowsAtTheEndPullsTheContentBackWithoutEmptySpace) {
    rows->heights.assign(10, 100);
    list->UpdateItems(false);
    const float end = list->ContentHeight() - list->ViewportHeight();
    list->SetOffset(end);
    rows->heights.pop_back();
    // The list learns of changed heights only when told to update, so this call has to follow each
    // change to the rows.
    list->UpdateScrollRect(true);
    EXPECT_FLOAT_EQ(list->Offset(), list->ContentHeight() - list->ViewportHeight());
    EXPECT_LT(list->Offset(), end);
    // With no rows the content is shorter than the view, and the offset must stop at 0 instead of
    // going negative.
    rows->heights.clear();
    list->UpdateScrollRect(true);
    EXPECT_FLOAT_EQ(list->Offset(), 0);
    EXPECT_TRUE(Placed().empty());
}

}  // namespace
