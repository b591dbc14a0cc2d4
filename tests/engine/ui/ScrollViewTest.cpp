#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/ScrollView.h"

using namespace Engine;
using namespace Engine::UI;

namespace {
// A 200 x 200 viewport over content three times as long on the scrolled axis, starting at the
// top (vertical) or the left (horizontal) edge.
class ScrollTest : public WidgetTest {
protected:
    void Make(bool vertical, ScrollView::MovementType movement) {
        this->vertical = vertical;
        view = Sized("View", nullptr, {200, 200});
        Vector2 edge = vertical ? Vector2(0.5f, 1) : Vector2(0, 0.5f);
        content = Sized("Content", view->Owner(), vertical ? Vector2(200, 600) : Vector2(600, 200), edge);
        content->SetAnchors(edge, edge);
        scroll = view->Owner()->AddComponent<ScrollView>();
        scroll->SetContent(content);
        scroll->SetHorizontal(!vertical);
        scroll->SetVertical(vertical);
        scroll->SetMovement(movement);
    }
    // Along the scrolled axis: positive moves the content up (vertical) or right (horizontal).
    Vector2 Along(float amount) const { return vertical ? Vector2(0, amount) : Vector2(amount, 0); }
    float Offset() const { return vertical ? content->AnchoredPosition().y : content->AnchoredPosition().x; }
    float Normalized() const { return vertical ? scroll->VerticalNormalizedPosition() : scroll->HorizontalNormalizedPosition(); }

    // A drag from the centre by `amount`, in `steps` frames.
    void Drag(float amount, int steps = 1, bool release = true) {
        PointerEventData data;
        data.position = {0, 0};
        scroll->OnBeginDrag(data);
        for (int i = 1; i <= steps; ++i) {
            data.position = Along(amount * i / steps);
            scroll->OnDrag(data);
            Application::RunFrame();
        }
        if (release) scroll->OnEndDrag(data);
    }

    bool vertical = true;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollView* scroll = nullptr;
};

// Moving the content towards its far end: up for a vertical list, left for a horizontal one.
float TowardsEnd(bool vertical, float amount) { return vertical ? amount : -amount; }
}  // namespace

TEST_F(ScrollTest, ClampedMovementStopsAtBothEdges) {
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        Application::Reset();
        Make(vertical, ScrollView::MovementType::Clamped);
        float start = vertical ? 1.0f : 0.0f;
        EXPECT_NEAR(Normalized(), start, 1e-4);

        Drag(TowardsEnd(vertical, 1000));
        EXPECT_NEAR(std::abs(Offset()), 400, 0.01f);
        EXPECT_NEAR(Normalized(), 1 - start, 1e-4);

        Drag(TowardsEnd(vertical, -1500));
        EXPECT_NEAR(Offset(), 0, 0.01f);
        // The content stays put afterwards: no drift from leftover speed.
        Application::RunFrames(30);
        EXPECT_NEAR(Offset(), 0, 0.01f);
        EXPECT_NEAR(Normalized(), start, 1e-4);
    }
}

TEST_F(ScrollTest, ElasticPullGivesWithResistanceAndSpringsBack) {
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        Application::Reset();
        Make(vertical, ScrollView::MovementType::Elastic);
        // Pull 150 past the start edge and hold.
        Drag(TowardsEnd(vertical, -150), 1, false);
        float pulled = std::abs(Offset());
        EXPECT_GT(pulled, 10);
        EXPECT_LT(pulled, 150);
        // Held: it does not move back while dragged.
        Application::RunFrames(10);
        EXPECT_NEAR(std::abs(Offset()), pulled, 0.01f);

        PointerEventData data;
        scroll->OnEndDrag(data);
        Application::RunFrames(6);
        EXPECT_LT(std::abs(Offset()), pulled);
        EXPECT_GT(std::abs(Offset()), 0.5f);
        Application::RunFrames(60);
        EXPECT_NEAR(Offset(), 0, 0.5f);
        EXPECT_EQ(scroll->Velocity(), Vector2());
    }
}

TEST_F(ScrollTest, FlingKeepsMovingSlowsDownAndStopsAtTheEdge) {
    Make(true, ScrollView::MovementType::Clamped);
    // 60 units a frame for 3 frames: about 3600 units a second at release.
    Drag(180, 3);
    float released = Offset();
    EXPECT_GT(scroll->Velocity().y, 1000);
    Application::RunFrame();
    EXPECT_GT(Offset(), released);
    Application::RunFrames(300);
    EXPECT_NEAR(Offset(), 400, 0.01f);
    EXPECT_EQ(scroll->Velocity(), Vector2());

    // Without inertia the content stops where the drag ends.
    scroll->SetInertia(false);
    Drag(-120, 3);
    float stopped = Offset();
    Application::RunFrames(30);
    EXPECT_NEAR(Offset(), stopped, 0.01f);
}

TEST_F(ScrollTest, NormalizedPositionMovesTheContentAndIsReported) {
    Make(true, ScrollView::MovementType::Elastic);
    std::vector<float> reported;
    auto sub = scroll->OnValueChanged().Subscribe([&](Vector2 v) { reported.push_back(v.y); });
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->AnchoredPosition().y, 300, 0.01f);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.25f, 1e-4);
    Application::RunFrame();
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 0.25f, 1e-4);

    // Content smaller than the view cannot scroll away from its edge.
    content->SetSizeDelta({200, 120});
    content->SetAnchoredPosition({0, 50});
    Application::RunFrames(60);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollTest, WheelScrollsTowardsTheTopAndStaysInside) {
    Make(true, ScrollView::MovementType::Clamped);
    scroll->SetVerticalNormalizedPosition(0);
    PointerEventData data;
    data.scrollDelta = {0, 1};
    scroll->OnScroll(data);
    EXPECT_NEAR(content->AnchoredPosition().y, 400 - scroll->ScrollSensitivity(), 0.01f);
    data.scrollDelta = {0, 100};
    scroll->OnScroll(data);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01f);
}

TEST_F(ScrollTest, ACopyScrollsItsOwnContent) {
    Make(true, ScrollView::MovementType::Clamped);
    GameObject* copy = Instantiate(*view->Owner());
    auto* copied = copy->GetComponent<ScrollView>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Content(), RectTransform::Of(copy->FindChild("Content")));
    EXPECT_EQ(copied->Movement(), ScrollView::MovementType::Clamped);
    EXPECT_FALSE(copied->Horizontal());
    copied->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(copied->Content()->AnchoredPosition().y, 400, 0.01f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01f);
}
