#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/content/Question.h"
#include "engine/Object.h"
#include "engine/ui/TemplateReader.h"
#include "records/ContrastTypes.h"
#include "ui/result/QuestionPages.h"

namespace Orvane::UI::Result {

// One page of the failed screen: the question with its gaps left open ("TextQuestion") and the
// way to its passage: "ButtonView" (free, with its "Shine"), "ButtonVideo" (after a rewarded
// video) or, for a question without a readable passage, "TextQuestionMark".
class FailedQuestionPanel : public Engine::Component {
public:
    enum class Control { None, View, Video, QuestionMark };
    // What the page offers for a question with or without a passage, by the player's
    // Bible-location group.
    static Control ControlFor(bool hasPassage, Strategy::Contrast::LocateBible::LocateBibleType type);
    // The question with every placeholder "{n}" shown as a blank.
    static std::string BlankedText(const std::string& text);

    FailedQuestionPanel() = default;
    FailedQuestionPanel(const FailedQuestionPanel& other) : Component(other) {}

    void SetQuestion(const Orvane::Game::CommonQuestion& question, Control control);
    Engine::GameObject* ButtonView() const;
    Engine::GameObject* ButtonVideo() const;
};

// The failed screen's question pages, on the node of their QuestionPages: the questions the
// player reached, opened at the one missed, each with its way to the passage. A passage bought
// with a video opens on the page whose video was started.
class FailedBiblePanel : public Engine::Component {
public:
    FailedBiblePanel() = default;
    FailedBiblePanel(const FailedBiblePanel& other) : Component(other) {}

    struct Hooks {
        // Whether question `index` has a readable passage.
        std::function<bool(int)> hasPassage;
        // Opens the passage of question `index`.
        std::function<void(int)> showPassage;
        // Plays the passage video; the callback runs once it was watched to the end.
        std::function<void(std::function<void()>)> playVideo;
    };
    // Pages for the first `count` of `questions` (at least one, at most all), turned to
    // `failedIndex` one frame later, without sliding.
    void SetQuestions(std::vector<std::shared_ptr<Orvane::Game::CommonQuestion>> questions, int count, int failedIndex,
                      Strategy::Contrast::LocateBible::LocateBibleType type, Hooks hooks);
    QuestionPages* Pages() const { return GetComponent<QuestionPages>(); }
    int VideoIndex() const { return videoIndex; }
    void OnClickView(int index);
    void OnClickVideo(int index);

protected:
    void Update() override;

private:
    std::vector<std::shared_ptr<Orvane::Game::CommonQuestion>> questions;
    Hooks hooks;
    int videoIndex = -1;
    int pendingPage = -1;
};

}  // namespace Orvane::UI::Result
