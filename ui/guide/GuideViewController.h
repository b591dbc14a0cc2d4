#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "records/GuideData.h"
#include "ui/view/ViewElementController.h"

namespace Orvane::UI::View {

// One guide step over the game screen: the parts it is about are lifted out of the screen
// into the guide's content, above its dimmer, with a message box beside them; they go back
// when the step ends. The step ends on OK, the back key, or the action it shows (a tap on
// the lifted item, source button or option). The guide holds the lifted parts weakly: when
// the game screen is rebuilt or closes meanwhile, parts whose parent is gone are destroyed
// and the guide closes.
// Nodes "GuideContent" (a canvas group), "MessageBox" with "TextMessage"; handler
// "OnClickClose".
class GuideViewController : public ViewElementController {
public:
    GuideViewController() = default;
    GuideViewController(const GuideViewController& other) : ViewElementController(other) {}

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickClose() { Close(); }
    // The message key of a step.
    static const char* MessageKey(Strategy::Guide::GuideType type);
    // Where the message box goes from the highlighted parts: measured from the first part
    // (else the last), this far up (down when negative); `centre` puts it in the middle.
    struct BoxPlace {
        bool fromFirst = true;
        bool keepX = true;
        bool centre = false;
        float offset = 0;
    };
    static BoxPlace Place(Strategy::Guide::GuideType type);
    Strategy::Guide::GuideType CurrentType() const { return guideType; }
    // Parts lifted into the guide now.
    int LiftedCount() const;

protected:
    void OnInitialize() override;
    void OnVisibleShowing() override;
    void OnVisibleShown() override;
    void OnVisibleHiding() override;
    void OnVisibleHid() override;
    void Update() override;
    void OnDestroy() override;
    void OnEscapeKeyDown() override { Close(); }
    const char* MainButtonName() const override { return "ButtonClose"; }

private:
    struct Lifted {
        Engine::WeakRef<Engine::GameObject> part;
        Engine::WeakRef<Engine::GameObject> parent;
        int siblingIndex = 0;
        Engine::Tween::Vector2 anchoredPosition;
    };

    void Close();
    void LiftParts();
    // Gives every lifted part back to its parent; parts whose parent is gone are destroyed.
    // False when a parent was gone.
    bool ReturnParts();
    void PlaceBox();

    Strategy::Guide::GuideType guideType = Strategy::Guide::GuideType::QuestionAndOptions;
    Engine::WeakRef<Engine::GameObject> guideContent;
    Engine::WeakRef<Engine::UI::CanvasGroup> contentGroup;
    Engine::WeakRef<Engine::GameObject> messageBox;
    Engine::WeakRef<Engine::UI::Text> textMessage;
    std::vector<Lifted> lifted;
    bool lifting = false;
    bool closing = false;
    std::vector<Engine::Event<>::Subscription> signalSubscriptions;
    Engine::Event<bool>::Subscription nextQuestionSubscription;
};

}  // namespace Orvane::UI::View
