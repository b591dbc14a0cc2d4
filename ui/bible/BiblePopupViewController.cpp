#include "ui/bible/BiblePopupViewController.h"

#include "app/SystemManager.h"
#include "core/GameSystemManager.h"
#include "engine/GameObject.h"
#include "engine/ui/ScreenTemplate.h"
#include "ui/game/OptionButton.h"

namespace Orvane::UI::View {

void BiblePopupViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    // The reference label is optional, so its absence is accepted here and checked again in
    // GenerateUI; the other nodes are required.
    if (Engine::GameObject* node = binding.Find("TextSource"))
        textSource = Engine::WeakRef<Engine::UI::Text>(node->GetComponent<Engine::UI::Text>());
    textQuestion = Engine::WeakRef<Engine::UI::Text>(binding.Require<Engine::UI::Text>("TextQuestion"));
    textAnswer = Engine::WeakRef<Engine::UI::Text>(binding.Require<Engine::UI::Text>("TextAnswer"));
    content = Engine::WeakRef<BibleContent::ScrollPanelViewItem>(binding.Require<BibleContent::ScrollPanelViewItem>("Verses"));
    preVerseItem = Engine::WeakRef<Engine::GameObject>(binding.Require<BibleContent::VerseItem>("VerseItem")->Owner());
}

void BiblePopupViewController::OnInitialize() {
    PopupViewController::OnInitialize();
    GenerateUI();
}

void BiblePopupViewController::GenerateUI() {
    if (CurrentQuesion) {
        if (auto* source = textSource.Get()) source->SetText(std::string(CurrentQuesion->Image()));
        textQuestion->SetText(Game::QuestionAreaBase::Replace(CurrentQuesion->Text()));
        auto answer = CurrentQuesion->FindAnswer();
        textAnswer->SetText(ShowAnswer && answer ? answer->Joined() : "???");
    }
    verses = {};
    const Bible::BibleCollection* collection = nullptr;
    auto* games = SystemManager::GameSystem();
    if (!games || !games->Level().TryGetBibleCollection(collection) || !collection || !BibleSource) return;
    data.GenerateDatas(collection, BibleSource);
    // Every marked verse from the first verse's chapter on, until a chapter ends the passage.
    const int first = data.GetViewIndex(BibleSource->sources[0]);
    // An end that lies before the start is raised to the start, so the passage's first chapter is
    // still searched.
    const int last = std::max(first, data.GetViewIndex(BibleSource->sources[1]));
    for (int page = first; page <= last && page < data.PageCount(); ++page)
        for (const auto& verse : data.GetPage(page)->verseItemDatas)
            if (verse.isHighlight) verses.verseItemDatas.push_back({verse.verseIndex, verse.verse, verse.content, false});
    // The template row comes first, because UpdateData measures the verses with it and the list
    // takes its row count from those heights.
    content->SetPreVerseItem(preVerseItem.Get());
    // The list keeps this pointer and writes heights and scroll position through it, so the page
    // is a member and not a local.
    content->UpdateData(&verses);
}

}  // namespace Orvane::UI::View
