/*
 * Fills the failed screen's pages with blanked questions and connects their controls to the
 * question's passage. SetQuestions stores the list and hooks, has QuestionPages build the pages,
 * then pairs page i with question i, and ControlFor picks what that page offers. The turn to the
 * missed page waits in pendingPage until Update carries it out. Clicks leave through the hooks,
 * and a started video keeps its page in videoIndex.
 */
#include "ui/result/FailedBiblePanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvane::UI::Result {
namespace {
using Strategy::Contrast::LocateBible::LocateBibleType;

void OnClick(Engine::GameObject* node, std::function<void()> action) {
    if (auto* button = node ? node->GetComponent<Engine::UI::Button>() : nullptr) button->OnClick().Add(std::move(action));
}
}  // namespace

FailedQuestionPanel::Control FailedQuestionPanel::ControlFor(bool hasPassage, LocateBibleType type) {
    if (!hasPassage) return Control::QuestionMark;
    switch (type) {
        case LocateBibleType::VideoFull:
        case LocateBibleType::VideoPopup: return Control::Video;
        case LocateBibleType::AllFull:
        case LocateBibleType::FullPopup: return Control::View;
        // Normal offers no control even when there is a passage. With no default label, a compiler
        // can warn about an enumerator that is not handled here.
        case LocateBibleType::Normal: break;
    }
    return Control::None;
}

std::string FailedQuestionPanel::BlankedText(const std::string& text) {
    return QuestionTexts::ReplacePlaceholders(text, [](int) { return std::string("____"); });
}

Engine::GameObject* FailedQuestionPanel::ButtonView() const { return Owner()->FindChild("ButtonView"); }
Engine::GameObject* FailedQuestionPanel::ButtonVideo() const { return Owner()->FindChild("ButtonVideo"); }

void FailedQuestionPanel::SetQuestion(const Orvane::Game::CommonQuestion& question, Control control) {
    if (auto* node = Owner()->FindChild("TextQuestion"))
        if (auto* text = node->GetComponent<Engine::UI::Text>()) text->SetText(BlankedText(std::string(question.Text())));
    // All three nodes are set on each call, so at most one shows and None hides them all.
    if (auto* view = ButtonView()) view->SetActive(control == Control::View);
    if (auto* video = ButtonVideo()) video->SetActive(control == Control::Video);
    if (auto* mark = Owner()->FindChild("TextQuestionMark")) mark->SetActive(control == Control::QuestionMark);
}

void FailedBiblePanel::SetQuestions(std::vector<std::shared_ptr<Orvane::Game::CommonQuestion>> list, int count, int failedIndex,
                                    LocateBibleType type, Hooks value) {
    questions = std::move(list);
    hooks = std::move(value);
    videoIndex = -1;
    QuestionPages* pages = Pages();
    if (!pages) return;
    // With 3 questions, a count of 0 becomes 1 and 9 becomes 3. The inner max keeps the upper
    // bound at 1 for an empty list, since clamp needs low <= high.
    count = std::clamp(count, 1, std::max(1, static_cast<int>(questions.size())));
    const std::vector<Engine::GameObject*> made = pages->Build(count);
    for (int i = 0; i < static_cast<int>(made.size()) && i < static_cast<int>(questions.size()); ++i) {
        auto* panel = made[static_cast<std::size_t>(i)]->GetComponent<FailedQuestionPanel>();
        // A null question leaves its page as copied from the template, without click handlers.
        if (!panel || !questions[static_cast<std::size_t>(i)]) continue;
        const bool passage = hooks.hasPassage && hooks.hasPassage(i);
        panel->SetQuestion(*questions[static_cast<std::size_t>(i)], FailedQuestionPanel::ControlFor(passage, type));
        OnClick(panel->ButtonView(), [this, i] { OnClickView(i); });
        OnClick(panel->ButtonVideo(), [this, i] { OnClickVideo(i); });
    }
    pendingPage = std::clamp(failedIndex, 0, pages->Count() - 1);
}

void FailedBiblePanel::Update() {
    // One frame after opening, once the pages have their width.
    if (pendingPage < 0) return;
    if (QuestionPages* pages = Pages()) pages->ToPage(pendingPage, false);
    pendingPage = -1;
}

void FailedBiblePanel::OnClickView(int index) {
    if (hooks.showPassage) hooks.showPassage(index);
}

void FailedBiblePanel::OnClickVideo(int index) {
    if (!hooks.playVideo) return;
    videoIndex = index;
    // The callback reads videoIndex when the video ends, not when it starts. SetQuestions resets
    // it to -1, so a video finishing after that opens nothing.
    hooks.playVideo([this] {
        if (videoIndex >= 0 && hooks.showPassage) hooks.showPassage(videoIndex);
    });
}

}  // namespace Orvane::UI::Result
