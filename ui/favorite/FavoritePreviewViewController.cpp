/*
 * Shows one stored question at a time with its options, both answer lines and a button to its
 * Bible passage. The opener fills the statics ItemDatas and CurrentIndex first, because
 * OnInitialize draws from them straight away. Previous and next only move CurrentIndex and then
 * call UpdateUI, which redraws the whole view from the selected entry.
 */
#include "ui/favorite/FavoritePreviewViewController.h"

#include "engine/GameObject.h"
#include "engine/ui/ScreenTemplate.h"
#include "framework/localization/LocalizationText.h"
#include "ui/bible/BibleContentViewController.h"
#include "ui/game/OptionButton.h"

namespace Orvane::UI::Favorite {

// The second argument of each read is the fallback for a setting the template leaves out.
void FavoritePreviewSettings::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild&) {
    auto* values = node.AddComponent<FavoritePreviewSettings>();
    values->correctAnswerColor = s.Colour("correctAnswerColor", Engine::Color(0.1f, 0.55f, 0.25f, 1));
    values->wrongAnswerColor = s.Colour("wrongAnswerColor", Engine::Color(0.8f, 0.2f, 0.2f, 1));
    values->optionTextSize = s.Int("optionTextSize", 40);
}

}  // namespace Orvane::UI::Favorite

namespace Orvane::UI::View {

void FavoritePreviewViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    ViewElementController::BindTemplate(binding);
    auto* values = binding.Require<Favorite::FavoritePreviewSettings>("InteractableArea");
    correctAnswerColor = values->correctAnswerColor;
    wrongAnswerColor = values->wrongAnswerColor;
    optionTextSize = values->optionTextSize;
    textLevel = Engine::WeakRef<Engine::UI::Text>(binding.Require<Engine::UI::Text>("InteractableArea/QuestionArea/TextLevel"));
    textQuestion = Engine::WeakRef<Engine::UI::Text>(binding.Require<Engine::UI::Text>("InteractableArea/QuestionArea/TextQuestion"));
    correctAnswerText = Engine::WeakRef<Engine::UI::Text>(binding.Require<Engine::UI::Text>("TextCorrect"));
    wrongAnswerText = Engine::WeakRef<Engine::UI::Text>(binding.Require<Engine::UI::Text>("TextWrong"));
    // Buttons and texts are appended in the same order, so index i means the same option in both
    // lists. UpdateUI indexes 0 to 3 without a size check and relies on these four entries.
    for (int i = 0; i < 4; ++i) {
        const std::string name = "InteractableArea/Option" + std::to_string(i);
        optionButtons.emplace_back(binding.Require<Engine::UI::RectTransform>(name)->Owner());
        optionTexts.emplace_back(binding.Require<Engine::UI::Text>(name + "/Text"));
    }
    viewSourceButton = Engine::WeakRef<Engine::UI::CanvasGroup>(binding.Require<Engine::UI::CanvasGroup>("ButtonViewSource"));
    binding.Handler("OnClickPrevious", [this] { OnClickPrevious(); });
    binding.Handler("OnClickNext", [this] { OnClickNext(); });
    binding.Handler("OnClickViewSource", [this] { OnClickViewSource(); });
}

void FavoritePreviewViewController::OnInitialize() {
    ViewElementController::OnInitialize();
    UpdateUI();
}

// Sets each part whether or not the entry has data for it, since the same nodes showed the
// previous question. An empty list leaves the view untouched, and an index out of range falls back
// to the first entry.
void FavoritePreviewViewController::UpdateUI() {
    if (ItemDatas.empty()) return;
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(ItemDatas.size())) CurrentIndex = 0;
    const Favorite::FavoriteItemData& data = ItemDatas[CurrentIndex];
    if (auto* level = textLevel.Get())
        if (auto* localized = level->Owner()->GetComponent<GameFramework::Localization::LocalizationText>())
            localized->SetInsertValues({Favorite::FavoriteTexts::Level(data)});
    textQuestion->SetText(data.question ? Game::QuestionAreaBase::Replace(data.question->Text()) : "");
    const auto* options = data.question ? &data.question->Options() : nullptr;
    for (int i = 0; i < 4; ++i) {
        // An option counts as present only if the question exists, the list is long enough and the
        // slot is not null. With three options, the fourth button is hidden.
        const bool has = options && i < static_cast<int>(options->size()) && (*options)[i];
        if (auto* button = optionButtons[i].Get()) button->SetActive(has);
        if (auto* text = optionTexts[i].Get()) text->SetText(has ? (*options)[i]->Joined() : "");
    }
    // An empty string means there is nothing to tell, for example when no answer was selected, and
    // it hides the whole line below.
    const std::string correct = Favorite::FavoriteTexts::CorrectAnswer(data, correctAnswerColor, optionTextSize);
    const std::string wrong = Favorite::FavoriteTexts::YourAnswer(data, wrongAnswerColor, optionTextSize);
    correctAnswerText->SetText(correct);
    correctAnswerText->Owner()->SetActive(!correct.empty());
    wrongAnswerText->SetText(wrong);
    wrongAnswerText->Owner()->SetActive(!wrong.empty());
    if (auto* group = viewSourceButton.Get()) {
        const bool source = data.bibleSource.has_value();
        // The button is hidden by its alpha, so its input has to be switched off separately or it
        // could still be pressed unseen.
        group->SetAlpha(source ? 1.0f : 0.0f);
        group->SetInteractable(source);
        group->SetBlocksRaycasts(source);
    }
}

// Wraps at the start: with three entries, index 0 goes to 2 and index 2 goes to 1.
void FavoritePreviewViewController::OnClickPrevious() {
    if (ItemDatas.empty()) return;
    CurrentIndex = CurrentIndex <= 0 ? static_cast<int>(ItemDatas.size()) - 1 : CurrentIndex - 1;
    UpdateUI();
}

// Wraps at the end: with three entries, index 2 goes to 0.
void FavoritePreviewViewController::OnClickNext() {
    if (ItemDatas.empty()) return;
    CurrentIndex = CurrentIndex + 1 >= static_cast<int>(ItemDatas.size()) ? 0 : CurrentIndex + 1;
    UpdateUI();
}

// The range test also covers an empty list, for which UpdateUI returns before it corrects the
// index. A passage opens only when both the source and the question are there.
void FavoritePreviewViewController::OnClickViewSource() {
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(ItemDatas.size())) return;
    const auto& data = ItemDatas[CurrentIndex];
    if (!data.bibleSource || !data.question) return;
    BibleContentViewController::OpenPassage(ViewType::FavoritePreview, data.question, *data.bibleSource, data.showAnswer, true);
}

}  // namespace Orvane::UI::View
