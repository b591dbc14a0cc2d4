#pragma once

#include <memory>
#include <optional>

#include "core/bible/BibleSource.h"
#include "core/content/Question.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ui/bible/BibleContentData.h"
#include "ui/bible/ScrollPanelViewItem.h"
#include "ui/view/PopupViewController.h"

namespace Orvane::UI::View {

// The passage of a question over the game: its reference, the question, its answer or "???",
// and every verse of the passage (across chapters too). Set BibleSource, CurrentQuesion and
// ShowAnswer before entering the view.
class BiblePopupViewController : public PopupViewController {
public:
    BiblePopupViewController() = default;
    BiblePopupViewController(const BiblePopupViewController& other) : PopupViewController(other) {}

    static inline std::optional<Bible::BibleSource> BibleSource;
    static inline std::shared_ptr<::Orvane::Game::CommonQuestion> CurrentQuesion;
    static inline bool ShowAnswer = false;

    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    const BibleContent::PageData& Verses() const { return verses; }

protected:
    void OnInitialize() override;

private:
    void GenerateUI();

    Engine::WeakRef<Engine::UI::Text> textSource, textQuestion, textAnswer;
    Engine::WeakRef<BibleContent::ScrollPanelViewItem> content;
    Engine::WeakRef<Engine::GameObject> preVerseItem;
    BibleContent::BibleContentData data;
    BibleContent::PageData verses;
};

}  // namespace Orvane::UI::View
