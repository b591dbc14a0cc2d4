/*
 * Shows a level's total score and grade letter, with a pop-up that breaks the total into five
 * lines. RatingWidget looks its nodes up once in Bind, and SetScore, SetPopupParent and ShowPopup
 * call it first, so they also work ahead of OnInitialize. SetScore passes each line a label key
 * and two numbers; each ScoreWidget then finds its own text nodes and colours the value. The
 * pop-up can be moved out of the widget's subtree, so it is held by a weak reference and destroyed
 * separately in OnDestroy. One tween handle drives its scale both ways.
 */
#include "ui/result/RatingWidget.h"

#include <cstdio>
#include <tuple>

#include "app/SystemManager.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenTemplate.h"
#include "engine/ui/UITweens.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/tools/EnumName.h"
#include "strategy/rating/RatingLevel.h"
#include "ui/UISystemManager.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::Result {
namespace {
using Engine::Tween::Ease;

bool TryLocalized(const std::string& key, std::string& text) {
    auto* localization = GameFramework::Localization::LocalizationSystem::Instance();
    return localization && localization->TryGetText(key, text);
}

// Returns six hex digits without the leading "#", which ValueText adds. The buffer has room for
// the digits and the terminator; white gives FFFFFF.
std::string RgbHex(Engine::Color c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", Engine::Color::ToByte(c.r), Engine::Color::ToByte(c.g), Engine::Color::ToByte(c.b));
    return buffer;
}

// The first node named `name` below `owner`, at any depth.
Engine::GameObject* FindBelow(Engine::GameObject* owner, std::string_view name) {
    if (!owner) return nullptr;
    // Depth-first in child order: a child's whole subtree is searched before its next sibling.
    // When a name occurs twice, the order of the nodes in the template decides which one is found.
    for (const auto& child : owner->Children()) {
        if (child->Name() == name) return child.get();
        if (Engine::GameObject* found = FindBelow(child.get(), name)) return found;
    }
    return nullptr;
}

template <typename T>
Engine::WeakRef<T> Child(Engine::GameObject* owner, std::string_view name) {
    Engine::GameObject* node = FindBelow(owner, name);
    return Engine::WeakRef<T>(node ? node->GetComponent<T>() : nullptr);
}
}  // namespace

void ScoreWidget::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild&) {
    auto* widget = node.AddComponent<ScoreWidget>();
    widget->colors[0] = s.Colour("earnedColor", Engine::Color::White());
    widget->colors[1] = s.Colour("fullColor", Engine::Color::White());
}

// With 30 of 50, "30" is wrapped in the earned colour and "/50" in the other, so the slash belongs
// to the second part.
std::string ScoreWidget::ValueText(Engine::Color earned, Engine::Color rest, int score, int full) {
    return "<color=#" + RgbHex(earned) + ">" + std::to_string(score) + "</color><color=#" + RgbHex(rest) + ">/" +
           std::to_string(full) + "</color>";
}

void ScoreWidget::SetScore(const std::string& key, int score, int full) {
    std::string label;
    // A key with no text leaves the label as the template wrote it; the value below is still set.
    if (auto* text = Child<Engine::UI::Text>(Owner(), "TextScore").Get(); text && TryLocalized(key, label)) text->SetText(label + ":");
    if (auto* text = Child<Engine::UI::Text>(Owner(), "TextValue").Get()) {
        // Without rich text the colour tags from ValueText would show as plain characters.
        text->SetRichText(true);
        text->SetText(ValueText(colors[0], colors[1], score, full));
    }
}

void RatingWidget::Bind() {
    // The search runs once, even if a node was not found. It has to happen before SetPopupParent
    // moves the pop-up, because FindBelow only sees nodes under the owner.
    if (bound) return;
    bound = true;
    // The score lines inside the pop-up also have a "TextScore" node, so the widget's own one must
    // come before "ImagePopup" in the tree to be found here.
    textScore = Child<Engine::UI::Text>(Owner(), "TextScore");
    textRatingLevel = Child<Engine::UI::Text>(Owner(), "TextRatingLevel");
    imagePopup = Engine::WeakRef<Engine::UI::RectTransform>(Engine::UI::RectTransform::Of(FindBelow(Owner(), "ImagePopup")));
    static constexpr std::array<std::string_view, 5> lines{"BasicScore", "ItemScore", "OneTimeScore", "TimeScore", "WinningStreakScore"};
    Engine::GameObject* popup = imagePopup ? imagePopup->Owner() : nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) scoreWidgets[i] = Child<ScoreWidget>(popup, lines[i]);
}

void RatingWidget::OnInitialize() {
    GameFrameworkBehaviour::OnInitialize();
    Bind();
    // Starts at scale zero, so the pop-up stays invisible until ShowPopup grows it.
    if (auto* popup = imagePopup.Get()) popup->SetLocalScale(0);
}

void RatingWidget::SetScore(const Strategy::Rating::RatingScore& score) {
    Bind();
    std::string label;
    if (auto* text = textScore.Get(); text && TryLocalized("Score", label)) text->SetText(label + ":" + std::to_string(score.TotalScore()));
    // An F keeps what the grade showed before.
    const auto level = score.RatingLevel();
    // The grade shows from the first grade above F on.
    if (auto* text = textRatingLevel.Get(); text && level != Strategy::Rating::RatingLevel::F) {
        text->SetText(FrameworkTools::EnumName(level));
        if (Engine::GameObject* grade = text->Owner()->Parent()) grade->SetActive(true);
    }
    // Same order as the names in Bind: row i fills scoreWidgets[i], so a change to one list must
    // be made in the other.
    const std::array<std::tuple<const char*, int, int>, 5> rows{{
        {"Basic Score", score.BasicScore(), score.FullBasicScore()},
        {"No Props Used", score.ItemScore(), score.FullItemScore()},
        {"One-time Pass", score.OneTimeScore(), score.FullOneTimeScore()},
        {"Perfect Time", score.TimeScore(), score.FullTimeScore()},
        {"Winning Streak", score.WinningStreakScore(), score.FullWinningStreakScore()},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (auto* widget = scoreWidgets[i].Get()) widget->SetScore(std::get<0>(rows[i]), std::get<1>(rows[i]), std::get<2>(rows[i]));
}

void RatingWidget::SetPopupParent(Engine::GameObject* parent) {
    Bind();
    if (auto* popup = imagePopup.Get(); popup && parent) {
        // The position is read before the change of parent and written back after it, so the
        // pop-up stays where the template placed it.
        const Engine::Vector2 at = popup->Position();
        popup->Owner()->SetParent(parent);
        popup->SetPosition(at);
    }
}

void RatingWidget::ShowPopup(bool show) {
    Bind();
    isPopupShow = show;
    // Stops a scale still running the other way; otherwise two tweens would write the same scale
    // after a quick open and close.
    KillTween(sequence);
    if (auto* popup = imagePopup.Get())
        sequence = Engine::UI::TweenScale(popup, show ? 1.0f : 0.0f, PopupTime).SetEase(show ? Ease::OutBack : Ease::InBack);
}

void RatingWidget::OnClickTip() {
    if (auto* ui = SystemManager::UI(); ui && ui->View()) ui->View()->EnterView(View::ViewType::RatingTip, false, "");
}

void RatingWidget::Update() {
    // Any press anywhere closes the breakdown.
    if (isPopupShow && Engine::UI::EventSystem::Pointer().pressed) ShowPopup(false);
}

void RatingWidget::OnDestroy() {
    KillTween(sequence);
    // The pop-up may live under another parent: it goes with its widget.
    if (auto* popup = imagePopup.Get(); popup && popup->Owner() && !popup->Owner()->IsDestroyed() && popup->Owner()->Parent() != Owner())
        Engine::Destroy(popup->Owner());
    GameFrameworkBehaviour::OnDestroy();
}

}  // namespace Orvane::UI::Result
