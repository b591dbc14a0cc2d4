/*
 * Shows one guide step by moving the parts it is about out of their screen into the guide's own
 * content, placing the message box beside them, and moving them back afterwards. The step's type
 * is read once on initialization and then selects the message, the box's place and the game signal
 * that closes the guide. LiftParts records each part's home in lifted, which PlaceBox measures
 * from and ReturnParts empties. Parts go back once the guide is hidden, on destruction, or when
 * Update finds a home gone.
 */
#include "ui/guide/GuideViewController.h"

#include "app/SystemManager.h"
#include "core/GameSystemManager.h"
#include "core/game/GameManager.h"
#include "engine/GameObject.h"
#include "strategy/StrategyManager.h"
#include "ui/view/Localized.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {
namespace {
using GuideType = Strategy::Guide::GuideType;

Orvane::Game::GameManager* Manager() {
    auto* game = SystemManager::GameSystem();
    return game ? &game->Game() : nullptr;
}
}  // namespace

// The English sentence is itself the key handed to ShowLocalized, so rewording one changes what is
// looked up. The empty string covers values outside the enumeration.
const char* GuideViewController::MessageKey(Strategy::Guide::GuideType type) {
    switch (type) {
        case GuideType::AddTimeItem: return "Add 20s if you want more time.";
        case GuideType::HintItem: return "Try use ERASER to help you remove a wrong option.";
        case GuideType::HintAnswerItem: return "Use \"hint\" to get the correct answer.";
        case GuideType::Time: return "Try to find the correct option before the countdown ends.";
        case GuideType::Question: return "You will complete this level by completing 3 questions.";
        case GuideType::QuestionAndOptions: return "Find the right option based on the question.";
        case GuideType::DailyChallenge: return "Daily Challenge Test1 Guide";
        case GuideType::BibleTip: return "Click the button to view the original Bible corresponding to the topic";
    }
    return "";
}

// The number is added to the box's anchored y by PlaceBox, after the box has been moved to a part.
GuideViewController::BoxPlace GuideViewController::Place(Strategy::Guide::GuideType type) {
    switch (type) {
        case GuideType::AddTimeItem:
        case GuideType::HintItem:
        case GuideType::HintAnswerItem: return {true, true, false, 268};
        case GuideType::Time: return {true, false, false, -400};
        case GuideType::Question: return {true, false, false, -300};
        case GuideType::QuestionAndOptions: return {false, false, false, -325};
        case GuideType::DailyChallenge: return {false, false, false, -375};
        case GuideType::BibleTip: return {false, false, true, -268};
    }
    return {};
}

void GuideViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    Engine::GameObject* content = binding.Find("GuideContent");
    if (!content) binding.Require<Engine::UI::RectTransform>("GuideContent");
    guideContent = Engine::WeakRef<Engine::GameObject>(content);
    contentGroup = Engine::WeakRef<Engine::UI::CanvasGroup>(content ? content->GetComponent<Engine::UI::CanvasGroup>() : nullptr);
    messageBox = Engine::WeakRef<Engine::GameObject>(binding.Find("MessageBox"));
    textMessage = binding.Require<Engine::UI::Text>("TextMessage");
    binding.Handler("OnClickClose", [this] { Close(); });
}

void GuideViewController::OnInitialize() {
    ViewElementController::OnInitialize();
    auto* strategy = SystemManager::Strategy();
    if (strategy) guideType = strategy->Guide().CurrentGuideType();
    ShowLocalized(textMessage.Get(), MessageKey(guideType));
    // The action a step is about ends it.
    if (Orvane::Game::GameManager* game = Manager()) {
        // Builds one handler per type. All four are subscribed whatever the step, and the
        // comparison lets just the matching one close it. Time, Question and DailyChallenge have
        // no signal here.
        auto endOn = [this](GuideType type) {
            return [this, type] {
                if (guideType == type) Close();
            };
        };
        signalSubscriptions.push_back(game->OnClickAddTime().Subscribe(endOn(GuideType::AddTimeItem)));
        signalSubscriptions.push_back(game->OnClickHint().Subscribe(endOn(GuideType::HintItem)));
        signalSubscriptions.push_back(game->OnClickHintAnswer().Subscribe(endOn(GuideType::HintAnswerItem)));
        signalSubscriptions.push_back(game->OnClickBibleSource().Subscribe(endOn(GuideType::BibleTip)));
        nextQuestionSubscription = game->OnNextQuestion().Subscribe([this](bool) {
            if (guideType != GuideType::QuestionAndOptions) return;
            // The step found for the next question is swallowed once.
            if (auto* s = SystemManager::Strategy()) s->Guide().SetCancelNextGuide(true);
            Close();
        });
    }
}

void GuideViewController::OnVisibleShowing() {
    ViewElementController::OnVisibleShowing();
    // Lifting comes first, because PlaceBox measures from the lifted parts.
    LiftParts();
    PlaceBox();
    // The lifted parts take touches only once the guide is fully up.
    if (auto* group = contentGroup.Get()) group->SetBlocksRaycasts(false);
}

void GuideViewController::OnVisibleShown() {
    ViewElementController::OnVisibleShown();
    // A guide closed while still appearing must not become touchable again, hence the test of
    // closing.
    if (auto* group = contentGroup.Get(); group && !closing) group->SetBlocksRaycasts(true);
}

void GuideViewController::OnVisibleHiding() {
    ViewElementController::OnVisibleHiding();
    if (auto* group = contentGroup.Get()) group->SetBlocksRaycasts(false);
    if (Engine::GameObject* box = messageBox.Get()) box->SetActive(false);
}

void GuideViewController::OnVisibleHid() {
    ViewElementController::OnVisibleHid();
    // The parts stay in the guide through the hiding and go home when it has ended.
    ReturnParts();
}

void GuideViewController::OnDestroy() {
    // Covers a guide destroyed without being hidden, whose lifted parts would otherwise go down
    // with its content. After a normal hide the list is empty and this does nothing.
    ReturnParts();
    signalSubscriptions.clear();
    nextQuestionSubscription = {};
    ViewElementController::OnDestroy();
}

void GuideViewController::LiftParts() {
    // A second lift would record the guide's own content as the parts' home.
    if (lifting) return;
    lifting = true;
    auto* strategy = SystemManager::Strategy();
    Engine::GameObject* content = guideContent.Get();
    if (!strategy || !content) return;
    for (const auto& weak : strategy->Guide().GuideTransforms()) {
        Engine::GameObject* part = weak.Get();
        auto* rect = Engine::UI::RectTransform::Of(part);
        if (!part || !rect || !part->Parent()) continue;
        // Recorded before SetParent, which changes the parent and sibling index and gives the
        // anchored position a new reference.
        Lifted entry{weak, Engine::WeakRef<Engine::GameObject>(part->Parent()), part->SiblingIndex(), rect->AnchoredPosition()};
        // Taken before the move and written back after it, so the part does not shift on screen.
        const Engine::Vector2 at = rect->Position();
        part->SetParent(content);
        rect->SetPosition(at);
        lifted.push_back(entry);
    }
}

// Returns false if a part had lost its home. Parts that are themselves gone are skipped and do not
// affect the result.
bool GuideViewController::ReturnParts() {
    bool allThere = true;
    for (auto& entry : lifted) {
        Engine::GameObject* part = entry.part.Get();
        if (!part) continue;
        Engine::GameObject* parent = entry.parent.Get();
        if (!parent || parent->IsDestroyed()) {
            // Its screen is gone: the part goes with it.
            Engine::Destroy(part);
            allThere = false;
            continue;
        }
        part->SetParent(parent, entry.siblingIndex);
        // An anchored position is relative to the parent, so it is restored after the part is back
        // under it.
        if (auto* rect = Engine::UI::RectTransform::Of(part)) rect->SetAnchoredPosition(entry.anchoredPosition);
    }
    lifted.clear();
    return allThere;
}

int GuideViewController::LiftedCount() const {
    int count = 0;
    for (const auto& entry : lifted)
        if (entry.part) ++count;
    return count;
}

void GuideViewController::Update() {
    ViewElementController::Update();
    // The game screen was rebuilt or closed under the guide: nothing is left to guide.
    for (const auto& entry : lifted) {
        if (entry.part && (!entry.parent || entry.parent->IsDestroyed())) {
            // ReturnParts clears the list this loop is walking, so the function must return
            // without another step.
            ReturnParts();
            Close();
            return;
        }
    }
}

void GuideViewController::PlaceBox() {
    auto* box = Engine::UI::RectTransform::Of(messageBox.Get());
    if (!box) return;
    std::vector<Engine::UI::RectTransform*> parts;
    for (const auto& entry : lifted)
        if (auto* rect = Engine::UI::RectTransform::Of(entry.part.Get())) parts.push_back(rect);
    // Without a part the box stays where the design put it.
    if (parts.empty()) return;
    const BoxPlace place = Place(guideType);
    // Parts keep the order in which the strategy listed them, less those that no longer exist.
    Engine::UI::RectTransform* from = place.fromFirst ? parts.front() : parts.back();
    const Engine::Vector2 target = from->Position();
    // The box first lands on the part in shared coordinates, then the offset is applied in its own
    // anchored ones: for Time, an anchored y of 120 becomes -280. Centring comes last and
    // overrides the x chosen here.
    box->SetPosition({place.keepX ? box->Position().x : target.x, target.y});
    Engine::Vector2 at = box->AnchoredPosition();
    at.y += place.offset;
    if (place.centre) at.x = 0;
    box->SetAnchoredPosition(at);
}

void GuideViewController::Close() {
    // A click, a game signal and Update can all lead here; the flag makes the view quit once.
    if (closing) return;
    closing = true;
    if (auto* group = contentGroup.Get()) group->SetBlocksRaycasts(false);
    if (auto* system = ViewElementSystem()) system->TryQuitView(false);
}

}  // namespace Orvane::UI::View
