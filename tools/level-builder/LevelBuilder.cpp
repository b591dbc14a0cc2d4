#include "tools/level-builder/LevelBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

namespace Orvane::Tools {

namespace {

constexpr int kQuestionsPerLevel = 3;
constexpr int kPerChapterLimit = 4;  // questions from one Bible chapter
constexpr int kPerAnswerLimit = 3;   // times one word may be the answer

std::string Quote(const std::string& field) {
    std::string out = "\"";
    for (char c : field) {
        if (c == '"') out += "\"\"";
        else out += c;
    }
    return out + "\"";
}

std::string JoinParts(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += '|';
        for (char c : parts[i]) {
            if (c == '|') out += '\\';
            out += c;
        }
    }
    return out;
}

// A reference to one verse or to verses of one chapter ("Book 3:16" or "Book 3:16-18")
// whose text is there (some Bibles leave a verse empty where their numbering differs).
bool Resolves(const std::string& reference, const BibleText& bible) {
    auto dash = reference.rfind('-');
    auto colon = reference.rfind(':');
    if (dash != std::string::npos && colon != std::string::npos && dash > colon) {
        std::string first = reference.substr(0, dash);
        std::string lastVerse = reference.substr(dash + 1);
        auto start = bible.Find(first);
        if (!start || lastVerse.empty() || lastVerse.find_first_not_of("0123456789") != std::string::npos) return false;
        BibleText::Verse end = *start;
        end.verse = std::stoi(lastVerse) - 1;
        return bible.Text(end) != nullptr && end.verse >= start->verse && !bible.Text(*start)->empty();
    }
    auto verse = bible.Find(reference);
    return verse && !bible.Text(*verse)->empty();
}

}  // namespace

std::optional<std::vector<QuizQuestion>> LevelBuilder::ParseHandWritten(const std::string& json, std::string& error) {
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        error = "hand-written questions are not a JSON array";
        return std::nullopt;
    }
    std::vector<QuizQuestion> questions;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const auto& item = doc[i];
        std::string where = "question " + std::to_string(i + 1) + ": ";
        if (!item.is_object() || !item.contains("source") || !item["source"].is_string() || !item.contains("text") ||
            !item["text"].is_string() || !item.contains("options") || !item["options"].is_array()) {
            error = where + "needs \"source\", \"text\" and \"options\"";
            return std::nullopt;
        }
        QuizQuestion q;
        q.reference = item["source"].get<std::string>();
        q.text = item["text"].get<std::string>();
        for (const auto& option : item["options"]) {
            std::vector<std::string> parts;
            if (option.is_string()) {
                parts.push_back(option.get<std::string>());
            } else if (option.is_array() && std::all_of(option.begin(), option.end(),
                                                        [](const auto& p) { return p.is_string(); })) {
                for (const auto& p : option) parts.push_back(p.get<std::string>());
            } else {
                error = where + "an option is neither text nor a list of texts";
                return std::nullopt;
            }
            q.options.push_back(std::move(parts));
        }
        questions.push_back(std::move(q));
    }
    return questions;
}

std::vector<std::string> LevelBuilder::Check(const QuizQuestion& q, const BibleText& bible) {
    std::vector<std::string> problems;
    if (q.options.size() != 4) problems.push_back("has " + std::to_string(q.options.size()) + " options, not 4");
    std::set<std::vector<std::string>> distinct(q.options.begin(), q.options.end());
    if (distinct.size() != q.options.size()) problems.push_back("has options that are the same");
    int blanks = CountBlanks(q.text);
    if (blanks < 0) problems.push_back("has malformed blanks");
    std::size_t parts = static_cast<std::size_t>(std::max(blanks, 1));
    for (const auto& option : q.options) {
        if (option.size() != parts) {
            problems.push_back("has an option with " + std::to_string(option.size()) + " parts for " +
                               std::to_string(parts));
            break;
        }
        for (const auto& part : option) {
            if (part.empty()) problems.push_back("has an empty option part");
        }
    }
    if (q.text.empty()) problems.push_back("has no text");
    if (!Resolves(q.reference, bible)) problems.push_back("has a reference that does not resolve: " + q.reference);
    return problems;
}

std::optional<std::vector<QuizQuestion>> LevelBuilder::Build(const BibleText& bible, const WordLists& lists,
                                                             const std::vector<QuizQuestion>& handWritten,
                                                             const Settings& settings, std::string& error) {
    const std::size_t total = static_cast<std::size_t>(settings.levelCount) * kQuestionsPerLevel;
    QuestionMaker maker(bible, lists);
    Rng rng(settings.seed);

    std::vector<QuizQuestion> out;
    std::set<BibleText::Verse> used;
    std::map<std::pair<int, int>, int> perChapter;
    std::map<std::string, int> perAnswer;
    auto take = [&](const QuizQuestion& q) {
        used.insert(q.verse);
        ++perChapter[{q.verse.book, q.verse.chapter}];
        for (const auto& part : q.options[0]) ++perAnswer[Text::Lower(part)];
    };

    for (std::size_t i = 0; i < handWritten.size(); ++i) {
        auto problems = Check(handWritten[i], bible);
        if (!problems.empty()) {
            error = "hand-written question " + std::to_string(i + 1) + " " + problems.front();
            return std::nullopt;
        }
        out.push_back(handWritten[i]);
        if (auto verse = bible.Find(handWritten[i].reference)) used.insert(*verse);
    }

    // Well-known passages, in the order listed.
    std::vector<QuizQuestion> known;
    for (const auto& passage : lists.passages) {
        auto verse = bible.Find(passage.reference);
        if (!verse) {
            error = "Passages.txt:" + std::to_string(passage.line) + ": no verse " + passage.reference;
            return std::nullopt;
        }
        if (used.count(*verse)) continue;
        QuizQuestion q;
        std::string why;
        int blanks = passage.words.empty() ? 1 : static_cast<int>(passage.words.size());
        if (!maker.TryMake(*verse, blanks, rng, passage.words, q, why)) {
            if (!passage.words.empty()) {
                error = "Passages.txt:" + std::to_string(passage.line) + ": " + passage.reference + ": " + why;
                return std::nullopt;
            }
            continue;
        }
        take(q);
        known.push_back(std::move(q));
    }

    // Verses from the whole Bible: the best-reading verses of the best-known books first.
    struct Candidate {
        double score;
        BibleText::Verse verse;
    };
    std::vector<Candidate> candidates;
    for (int b = 0; b < static_cast<int>(bible.books.size()); ++b) {
        for (int c = 0; c < static_cast<int>(bible.books[b].chapters.size()); ++c) {
            for (int v = 0; v < static_cast<int>(bible.books[b].chapters[c].size()); ++v) {
                BibleText::Verse verse{b, c, v};
                double quality = maker.VerseQuality(verse);
                if (quality < 0 || used.count(verse)) continue;
                candidates.push_back({quality + 1.5 * (1.0 - maker.BookFamiliarity(b)) + rng.Unit(), verse});
            }
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });

    std::size_t need = total > out.size() + known.size() ? total - out.size() - known.size() : 0;
    std::vector<QuizQuestion> generated;
    for (const auto& candidate : candidates) {
        if (generated.size() >= need) break;
        if (perChapter[{candidate.verse.book, candidate.verse.chapter}] >= kPerChapterLimit) continue;
        QuizQuestion q;
        std::string why;
        if (!maker.TryMake(candidate.verse, 1, rng, {}, q, why)) continue;
        if (perAnswer[Text::Lower(q.options[0][0])] >= kPerAnswerLimit) continue;
        take(q);
        generated.push_back(std::move(q));
    }
    if (generated.size() < need) {
        error = "the Bible gave only " + std::to_string(out.size() + known.size() + generated.size()) +
                " questions for " + std::to_string(total);
        return std::nullopt;
    }

    // Easy to hard, with a little shuffle so that books mix; later questions more often
    // have two blanks.
    for (auto& q : generated) q.difficulty += rng.Unit() * 0.08;
    std::stable_sort(generated.begin(), generated.end(),
                     [](const QuizQuestion& a, const QuizQuestion& b) { return a.difficulty < b.difficulty; });
    for (std::size_t i = 0; i < generated.size(); ++i) {
        double x = static_cast<double>(i) / static_cast<double>(generated.size());
        double twoBlanks = std::max(0.0, (x - 0.25) / 0.75) * 0.5;
        if (rng.Unit() >= twoBlanks) continue;
        QuizQuestion two;
        std::string why;
        if (maker.TryMake(generated[i].verse, 2, rng, {}, two, why)) generated[i] = std::move(two);
    }

    // Three to a level, from different books where the next few questions allow it.
    std::vector<QuizQuestion> pending = std::move(known);
    pending.insert(pending.end(), std::make_move_iterator(generated.begin()),
                   std::make_move_iterator(generated.end()));
    std::vector<bool> placed(pending.size(), false);
    std::size_t first = 0;
    std::vector<int> levelBooks;
    std::size_t inLevel = out.size() % kQuestionsPerLevel;
    while (first < pending.size()) {
        if (inLevel == 0) levelBooks.clear();
        std::size_t pick = first;
        for (std::size_t i = first; i < pending.size() && i < first + 12; ++i) {
            if (placed[i]) continue;
            if (std::find(levelBooks.begin(), levelBooks.end(), pending[i].verse.book) == levelBooks.end()) {
                pick = i;
                break;
            }
        }
        placed[pick] = true;
        levelBooks.push_back(pending[pick].verse.book);
        out.push_back(std::move(pending[pick]));
        inLevel = (inLevel + 1) % kQuestionsPerLevel;
        while (first < pending.size() && placed[first]) ++first;
    }
    if (out.size() > total) out.resize(total - total % kQuestionsPerLevel);
    out.resize(out.size() - out.size() % kQuestionsPerLevel);

    for (std::size_t i = 0; i < out.size(); ++i) {
        auto problems = Check(out[i], bible);
        if (!problems.empty()) {
            error = "question " + std::to_string(i + 1) + " (" + out[i].reference + ") " + problems.front();
            return std::nullopt;
        }
    }
    return out;
}

std::string LevelBuilder::WriteTable(const std::vector<QuizQuestion>& questions) {
    std::string out = "Level,Source,Question,Answer,Option1,Option2,Option3\n";
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const auto& q = questions[i];
        out += std::to_string(i / kQuestionsPerLevel + 1);
        out += ',' + Quote(q.reference) + ',' + Quote(q.text);
        for (const auto& option : q.options) out += ',' + Quote(JoinParts(option));
        out += '\n';
    }
    return out;
}

std::vector<int> LevelBuilder::DailyIndexes(int questionCount, int challenges, std::uint64_t seed) {
    constexpr int kPerChallenge = 10;
    std::vector<int> out;
    if (questionCount < kPerChallenge || challenges <= 0) return out;
    Rng rng(seed);
    std::vector<std::vector<int>> tenths(kPerChallenge);
    for (int s = 0; s < kPerChallenge; ++s) {
        int begin = static_cast<int>(static_cast<long long>(questionCount) * s / kPerChallenge);
        int end = static_cast<int>(static_cast<long long>(questionCount) * (s + 1) / kPerChallenge);
        for (int i = begin; i < end; ++i) tenths[s].push_back(i);
        rng.Shuffle(tenths[s]);
    }
    for (int c = 0; c < challenges; ++c) {
        for (int s = 0; s < kPerChallenge; ++s) out.push_back(tenths[s][c % tenths[s].size()]);
    }
    return out;
}

}  // namespace Orvane::Tools
