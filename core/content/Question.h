#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orvane::Game {

// One choice of a question: its parts (one part unless the question has blanks).
class Option {
public:
    Option() = default;
    Option(bool isAnswer, std::vector<std::string> items) : isAnswer(isAnswer), items(std::move(items)) {}

    bool IsAnswer() const { return isAnswer; }
    void SetIsAnswer(bool value) { isAnswer = value; }
    const std::vector<std::string>& Items() const { return items; }
    void SetItems(std::vector<std::string> value) { items = std::move(value); }
    // The parts joined with "," as the option is shown.
    std::string Joined() const;

private:
    bool isAnswer = false;
    std::vector<std::string> items;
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
    const std::string& Image() const { return image; }
    void SetImage(std::string value) { image = std::move(value); }
    int Difficulty() const { return difficulty; }
    void SetDifficulty(int value) { difficulty = value; }
    // The question; blank n is written "{n}" and filled by part n of an option.
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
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
    std::string image;
    int difficulty = -1;
    std::string text;
    std::vector<std::shared_ptr<Option>> options;
    std::vector<std::string> tags;
    std::string message;
};

// The questions the level file reader makes.
class BibleQuestion : public CommonQuestion {};

}  // namespace Orvane::Game
