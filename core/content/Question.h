#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvane::Game {

// A text of the content: a view into the text of its level file (which the arena the
// question or option lives in keeps), or a string of its own for one made elsewhere. Copies
// share an own string, so their views stay good.
class ContentText {
public:
    ContentText() = default;
    ContentText(std::string owned) : owned(std::make_shared<const std::string>(std::move(owned))), view(*this->owned) {}
    ContentText(const char* owned) : ContentText(std::string(owned)) {}
    // A view into text the object holding it keeps alive (see ContentArena).
    static ContentText Viewing(std::string_view text) {
        ContentText viewing;
        viewing.view = text;
        return viewing;
    }

    std::string_view View() const { return view; }

private:
    std::shared_ptr<const std::string> owned;
    std::string_view view;
};

// One choice of a question: its parts (one part unless the question has blanks).
class Option {
public:
    Option() = default;
    Option(bool isAnswer, std::vector<std::string> items) : isAnswer(isAnswer) { SetItems(std::move(items)); }
    // The parts as the level file writes them, split by Utility::Split when asked for.
    Option(bool isAnswer, ContentText field) : isAnswer(isAnswer), field(std::move(field)) {}

    bool IsAnswer() const { return isAnswer; }
    void SetIsAnswer(bool value) { isAnswer = value; }
    std::vector<std::string> Items() const;
    void SetItems(std::vector<std::string> value) { items = std::make_shared<const std::vector<std::string>>(std::move(value)); }
    // The parts joined with "," as the option is shown.
    std::string Joined() const;

private:
    bool isAnswer = false;
    ContentText field;
    std::shared_ptr<const std::vector<std::string>> items;  // the parts, when not read from a field
};

// Base of every question.
class Question {
public:
    virtual ~Question() = default;
};

class CommonQuestion : public Question {
public:
    bool Fixed() const { return fixed; }
    void SetFixed(bool value) { fixed = value; }
    bool Tip() const { return tip; }
    void SetTip(bool value) { tip = value; }
    // The Bible reference, e.g. "John 3:16".
    std::string_view Image() const { return image.View(); }
    void SetImage(ContentText value) { image = std::move(value); }
    int Difficulty() const { return difficulty; }
    void SetDifficulty(int value) { difficulty = value; }
    // The question; blank n is written "{n}" and filled by part n of an option.
    std::string_view Text() const { return text.View(); }
    void SetText(ContentText value) { text = std::move(value); }
    // Shared with shuffled copies; in file order the first one is the answer.
    const std::vector<std::shared_ptr<Option>>& Options() const { return options; }
    void SetOptions(std::vector<std::shared_ptr<Option>> value) { options = std::move(value); }
    const std::vector<std::string>& Tags() const { return tags; }
    void SetTags(std::vector<std::string> value) { tags = std::move(value); }
    const std::string& Message() const { return message; }
    void SetMessage(std::string value) { message = std::move(value); }

    // The first option marked as the answer, or null.
    std::shared_ptr<Option> FindAnswer() const;

private:
    bool fixed = false;
    bool tip = false;
    ContentText image;
    int difficulty = -1;
    ContentText text;
    std::vector<std::shared_ptr<Option>> options;
    std::vector<std::string> tags;
    std::string message;
};

// The questions the level file reader makes.
class BibleQuestion : public CommonQuestion {};

}  // namespace Orvane::Game
