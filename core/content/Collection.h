#pragma once

#include <memory>
#include <vector>

#include "core/content/Question.h"

namespace Orvane::Game {

// A run of questions (three in a level file).
class Level {
public:
    const std::vector<std::shared_ptr<Question>>& Questions() const { return questions; }
    std::vector<std::shared_ptr<Question>>& Questions() { return questions; }

private:
    std::vector<std::shared_ptr<Question>> questions;
};

// A group of levels; every chapter but the last is full.
class Chapter {
public:
    const std::vector<Level>& Levels() const { return levels; }
    std::vector<Level>& Levels() { return levels; }

private:
    std::vector<Level> levels;
};

// The quiz content of one language.
class Collection {
public:
    const std::vector<Chapter>& Chapters() const { return chapters; }
    std::vector<Chapter>& Chapters() { return chapters; }

    int LevelCount() const;
    int QuestionCount() const;

private:
    std::vector<Chapter> chapters;
};

}  // namespace Orvane::Game
