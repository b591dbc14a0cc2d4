/*
 * Shows a Bible verse and animates each change of it. Follow subscribes to the quotes manager and
 * sets the current verse without animation; later verses arrive through QuoteChanged, which fades
 * a copy of the label out while the label itself fades in with the new text. The tween handles and
 * the weak reference to the copy let a new verse or OnDestroy stop what is still running.
 */
#include "ui/home/BibleQuotes.h"

#include <cmath>
#include <numbers>

#include "app/SystemManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "strategy/StrategyManager.h"

namespace Orvane::UI::Home {
using Engine::Tween::Ease;

// A cloned component starts with the references of its source, so they are mapped to the clone's
// own parts. The copy constructor leaves out the tweens and the subscription, so a clone needs its
// own Follow.
void BibleQuotes::OnCopied(const Engine::CloneMap& map) {
    text = map.Map(text.Get());
    shiny = map.Map(shiny.Get());
}

void BibleQuotes::Follow() {
    auto* strategy = SystemManager::Strategy();
    if (!strategy) return;
    auto& quotes = strategy->BibleQuotes();
    // The callback holds a bare this, which is why OnDestroy drops the subscription.
    quoteChanged = quotes.OnQuoteChanged().Subscribe([this](const std::string& quote) { QuoteChanged(quote); });
    if (auto* label = text.Get()) label->SetText(quotes.GetCurrentQuote());
}

void BibleQuotes::QuoteChanged(const std::string& quote) {
    Engine::UI::Text* label = text.Get();
    if (!label) return;
    // A verse may arrive while the last change still runs. Both tweens are stopped first, or the
    // old reveal would go on driving the alpha of the same label.
    copyFade.Kill(true);
    KillTween(sequence);
    // The copy keeps the old verse in place while it fades out.
    Engine::GameObject* original = label->Owner();
    // The copy must be made before SetText below, while the label still holds the old verse. A
    // label without a parent gets no copy, and the new verse just fades in.
    Engine::GameObject* old = original->Parent() ? Engine::Instantiate(*original, original->Parent()) : nullptr;
    if (old) {
        old->SetSiblingIndex(original->SiblingIndex());
        copy = Engine::WeakRef<Engine::GameObject>(old);
        if (auto* oldText = old->GetComponent<Engine::UI::Text>()) {
            Engine::WeakRef<Engine::GameObject> weak(old);
            copyFade = Engine::UI::TweenAlpha(oldText, 0.0f, 1.0f).SetEase(Ease::OutCubic).OnComplete([weak] {
                if (weak) Engine::Destroy(weak.Get());
            });
        }
    }
    label->SetText(quote);
    label->SetAlpha(0);
    auto reveal = Engine::UI::TweenAlpha(label, 1.0f, 1.0f).SetEase(Ease::InCubic);
    auto all = Engine::Tween::Sequence();
    all.Append(reveal);
    if (auto* group = shiny.Get()) {
        auto* shine = Engine::UI::RectTransform::Of(group->Owner());
        auto* area = Engine::UI::RectTransform::Of(Owner());
        if (shine && area) {
            Engine::WeakRef<Engine::UI::CanvasGroup> weakGroup(group);
            Engine::WeakRef<Engine::UI::RectTransform> weakShine(shine);
            const float width = area->GetRect().width;
            group->SetAlpha(0);
            // The shine sweeps from the left edge to the right, brightest half way.
            all.Join(Engine::Tween::Value(0.15f, 1.0f, 1.0f, [weakGroup, weakShine, width](float t) {
                    // With a width of 400, t = 0.15 gives x = -140 and alpha about 0.45, t = 0.5
                    // gives x = 0 and alpha 1, and t = 1 gives x = 200 and alpha about 0.
                    if (auto* s = weakShine.Get()) s->SetAnchoredPosition(Engine::Vector2((t - 0.5f) * width, s->AnchoredPosition().y));
                    if (auto* g = weakGroup.Get()) g->SetAlpha(std::sin(t * std::numbers::pi_v<float>));
                }).SetEase(Ease::InOutSine));
        }
    }
    sequence = all;
}

void BibleQuotes::OnDestroy() {
    quoteChanged = {};
    KillTween(sequence);
    copyFade.Kill(false);
    // The copy is a separate object beside the label and its fade has just been killed, so it is
    // destroyed here and not left to the fade's completion.
    if (copy) Engine::Destroy(copy.Get());
    GameFrameworkBehaviour::OnDestroy();
}

void BibleQuotes::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    using Engine::GameObject;
    auto* quotes = node.AddComponent<BibleQuotes>();
    build.Reference(s, "text", node, [quotes, &build](GameObject& target) {
        quotes->text = target.GetComponent<Engine::UI::Text>();
        if (!quotes->text) build.Fail("bibleQuotes: the text '" + target.Name() + "' has no text");
    });
    // The shine is optional in a template, unlike the text; QuoteChanged skips the sweep when it
    // is unset.
    if (s.Has("shiny"))
        build.Reference(s, "shiny", node, [quotes, &build](GameObject& target) {
            quotes->shiny = target.GetComponent<Engine::UI::CanvasGroup>();
            if (!quotes->shiny) build.Fail("bibleQuotes: the shine '" + target.Name() + "' has no canvasGroup");
        });
}

}  // namespace Orvane::UI::Home
