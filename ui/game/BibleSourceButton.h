#pragma once

#include <memory>
#include <optional>

#include "core/bible/BibleSource.h"
#include "core/content/Question.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::Game {

// The button under the question that opens its Bible passage, shown once the timer has run
// long enough. A free face ("Free" node) or a video face ("Video" node); it opens the passage
// when free, otherwise after a rewarded video.
class BibleSourceButton : public GameFramework::GameFrameworkBehaviour {
public:
    BibleSourceButton() = default;
    BibleSourceButton(const BibleSourceButton& other) : GameFrameworkBehaviour(other) {}

    bool IsEnable() const { return isEnable; }
    void SetIsEnable(bool value) { isEnable = value; }
    bool IsCanShow() const { return isCanShow; }
    void SetIsCanShow(bool value) { isCanShow = value; }
    bool IsFree() const { return isFree; }
    void SetIsFree(bool value) { isFree = value; }
    bool IsShow() const { return isEnable && isCanShow; }
    const std::shared_ptr<Orvane::Game::CommonQuestion>& Question() const { return question; }
    void SetQuestion(std::shared_ptr<Orvane::Game::CommonQuestion> value) { question = std::move(value); }
    const std::optional<Bible::BibleSource>& Source() const { return bibleSource; }
    void SetBibleSource(std::optional<Bible::BibleSource> value) { bibleSource = std::move(value); }

    // The tap (handler "OnClickBibleSource" of the game screen).
    void Click();
    void UpdateUI(bool immediate);
    void UpdateState(bool immediate);
    void OnVideoFinish() { ShowBibleSource(); }
    void ShowBibleSource();

protected:
    void OnInitialize() override;

private:
    bool isEnable = false;
    bool isCanShow = false;
    bool isFree = false;
    std::shared_ptr<Orvane::Game::CommonQuestion> question;
    std::optional<Bible::BibleSource> bibleSource;
    Engine::WeakRef<Engine::UI::CanvasGroup> group;
    Engine::WeakRef<Engine::GameObject> freeGroup, videoGroup;
};

}  // namespace Orvane::UI::Game
