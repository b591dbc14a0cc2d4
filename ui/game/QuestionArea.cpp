/*
 * Draws the badged question card and reads both card variants from a screen template. UpdateUI
 * picks a transition by state: Normal cross-fades to the current question and fades the badge out,
 * while a result fills the badge and drops it in. Both transitions use the same two badge tweens,
 * so each stops them before starting its own. The template reader adds the variant's component
 * first, then fills the settings common to both through a base pointer.
 */
#include "ui/game/QuestionArea.h"

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "ui/view/Localized.h"

namespace Orvane::UI::Game::New {
using Engine::Tween::Ease;

// The tween handles are not in this list, so a copy starts with empty ones and shares no running
// fade with its source. The references point into the source's tree until OnCopied maps them.
QuestionArea::QuestionArea(const QuestionArea& other)
    : QuestionAreaBase(other),
      correctGroup(other.correctGroup),
      correctText(other.correctText),
      correctImage(other.correctImage),
      correctBackground(other.correctBackground),
      correctSprites(other.correctSprites),
      correctBackgroundSprites(other.correctBackgroundSprites),
      correctShadowColors(other.correctShadowColors) {}

void QuestionArea::OnCopied(const Engine::CloneMap& map) {
    QuestionAreaBase::OnCopied(map);
    correctGroup = map.Map(correctGroup.Get());
    correctText = map.Map(correctText.Get());
    correctImage = map.Map(correctImage.Get());
    correctBackground = map.Map(correctBackground.Get());
}

void QuestionArea::OnDestroy() {
    textOut.Kill(true);  // destroys the fading copy
    for (auto* tween : {&textIn, &badgeFade, &badgeScale}) KillTween(*tween);
    QuestionAreaBase::OnDestroy();
}

void QuestionArea::UpdateUI(bool immediate) {
    ShowFavorite();
    if (CurrentState() == State::Normal) ShowNextQuestion(immediate);
    else ShowResult(immediate);
}

// The order matters: finishing textOut first removes a copy left from the previous change, and the
// new copy is taken before ShowQuestion writes, so it still holds the old text.
void QuestionArea::ShowNextQuestion(bool immediate) {
    Engine::UI::Text* content = textContent.Get();
    textOut.Kill(true);
    KillTween(textIn);
    // The copy keeps showing the previous question while the new one fades in over it.
    Engine::GameObject* copy = nullptr;
    if (content && !immediate && content->Owner()->Parent()) {
        Engine::GameObject* original = content->Owner();
        copy = Engine::Instantiate(*original, original->Parent());
        if (copy) copy->SetSiblingIndex(original->SiblingIndex());
    }
    if (ShowQuestion()) SetTextContentSize(questionFontSize.largest, questionFontSize.smallest);
    if (content) {
        const float alpha = content->GetColor().a;
        content->SetAlpha(0);
        textIn = Engine::UI::TweenAlpha(content, alpha, 0.25f).SetEase(Ease::InCubic);
        if (auto* old = copy ? copy->GetComponent<Engine::UI::Text>() : nullptr) {
            // Held weakly, since the copy may be destroyed along with its parent before the
            // quarter second is over.
            Engine::WeakRef<Engine::GameObject> weak(copy);
            textOut = Engine::UI::TweenAlpha(old, 0.0f, 0.25f).SetEase(Ease::OutCubic).OnComplete([weak] {
                if (weak) Engine::Destroy(weak.Get());
            });
        } else if (copy) {
            // Without a Text there is no fade whose end would destroy the copy, so it goes at
            // once.
            Engine::Destroy(copy);
        }
    }
    // The badge of the last answer fades away.
    KillTween(badgeFade);
    KillTween(badgeScale);
    if (auto* group = correctGroup.Get()) {
        // A drop cut short by the next question can leave the scale between 3 and 1, so the badge
        // returns to its resting size before it fades.
        if (auto* rect = Engine::UI::RectTransform::Of(group->Owner())) rect->SetLocalScale(1.0f);
        group->SetAlpha(1);
        badgeFade = Engine::UI::TweenAlpha(group, 0.0f, 1.0f).SetEase(Ease::OutCubic);
    }
    // textOut needs no completion here: an immediate change made no copy, and an earlier fade was
    // finished at the top.
    if (immediate) {
        textIn.Complete();
        badgeFade.Complete();
    }
}

// Valid picks entry 0 of each pair and Invalid entry 1. The question text is left as it is.
void QuestionArea::ShowResult(bool immediate) {
    const std::size_t i = CurrentState() == State::Valid ? 0 : 1;
    if (auto* text = correctText.Get()) {
        text->SetText(Localized(i == 0 ? "Correct" : "Wrong"));
        text->SetOutline(text->OutlineWidth(), correctShadowColors[i]);
    }
    // An empty name keeps the picture the image already has. The icon is resized to its sprite;
    // the background below is not.
    if (auto* image = correctImage.Get(); image && !correctSprites[i].empty()) {
        image->SetSpriteName(correctSprites[i]);
        image->SetNativeSize();
    }
    if (auto* image = correctBackground.Get(); image && !correctBackgroundSprites[i].empty())
        image->SetSpriteName(correctBackgroundSprites[i]);
    KillTween(badgeFade);
    KillTween(badgeScale);
    auto* group = correctGroup.Get();
    // The text and pictures are set by now, so without a group just the animation is skipped.
    if (!group) return;
    group->SetAlpha(0);
    badgeFade = Engine::UI::TweenAlpha(group, 1.0f, 0.075f).SetEase(Ease::OutCubic);
    if (auto* rect = Engine::UI::RectTransform::Of(group->Owner())) {
        rect->SetLocalScale(3.0f);
        badgeScale = Engine::UI::TweenScale(rect, 1.0f, 0.075f).SetEase(Ease::InCubic);
    }
    if (immediate) {
        badgeFade.Complete();
        badgeScale.Complete();
    }
}

}  // namespace Orvane::UI::Game::New

namespace Orvane::UI::Game {

using Engine::GameObject;

void QuestionAreaBase::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    // "variant": "classic" (default) or "new" (cross-fading texts and a result badge).
    const std::string variant = s.String("variant", "classic");
    Game::QuestionAreaBase* area = nullptr;
    if (variant == "new") {
        auto* badged = node.AddComponent<Game::New::QuestionArea>();
        std::vector<std::string> badges = s.Strings("correctSprites"), backs = s.Strings("correctBackgroundSprites");
        // Shorter lists are accepted: with one name in correctSprites, entry 1 stays empty and
        // ShowResult leaves the icon's picture alone for a wrong answer. Names past the second are
        // ignored.
        for (std::size_t i = 0; i < 2; ++i) {
            if (i < badges.size()) badged->correctSprites[i] = badges[i];
            if (i < backs.size()) badged->correctBackgroundSprites[i] = backs[i];
        }
        badged->correctShadowColors[0] = s.Colour("correctShadowColor", badged->correctShadowColors[0]);
        badged->correctShadowColors[1] = s.Colour("wrongShadowColor", badged->correctShadowColors[1]);
        // One node serves twice: its CanvasGroup carries the animation and its Image is the
        // badge's background. Here a missing group fails the build, a missing image does not.
        build.Reference(s, "correctGroup", node, [badged, &build](GameObject& target) {
            badged->correctGroup = target.GetComponent<Engine::UI::CanvasGroup>();
            if (!badged->correctGroup) build.Fail("questionArea: the badge '" + target.Name() + "' has no canvasGroup");
            badged->correctBackground = target.GetComponent<Engine::UI::Image>();
        });
        build.Reference(s, "correctText", node, [badged](GameObject& target) { badged->correctText = target.GetComponent<Engine::UI::Text>(); });
        build.Reference(s, "correctImage", node, [badged](GameObject& target) { badged->correctImage = target.GetComponent<Engine::UI::Image>(); });
        area = badged;
    } else if (variant == "classic") {
        area = node.AddComponent<Game::QuestionAreaBase>();
    } else {
        // The return is needed because area is still null and is used below without a test.
        build.Fail("questionArea: no variant '" + variant + "'");
        return;
    }
    std::vector<std::string> sprites = s.Strings("sprites");
    for (std::size_t i = 0; i < sprites.size() && i < area->sprites.size(); ++i) area->sprites[i] = sprites[i];
    area->background = node.GetComponent<Engine::UI::Image>();
    // The fallbacks come from the component just added, so without settings the new card gets 45
    // and 40, the classic one 60 and 40.
    area->questionFontSize = {s.Int("questionFontSize", area->questionFontSize.largest),
                              s.Int("questionMinFontSize", area->questionFontSize.smallest)};
    area->resultFontSize = {s.Int("resultFontSize", area->resultFontSize.largest),
                            s.Int("resultMinFontSize", area->resultFontSize.smallest)};
    build.Reference(s, "index", node, [area](GameObject& target) { area->textIndex = target.GetComponent<Engine::UI::Text>(); });
    build.Reference(s, "content", node, [area](GameObject& target) { area->textContent = target.GetComponent<Engine::UI::Text>(); });
    build.Reference(s, "reference", node, [area](GameObject& target) { area->textReference = target.GetComponent<Engine::UI::Text>(); });
    if (s.Has("favorite"))
        build.Reference(s, "favorite", node, [area](GameObject& target) { area->favoriteButton = target.GetComponent<Game::FavoriteButton>(); });
}

}  // namespace Orvane::UI::Game
