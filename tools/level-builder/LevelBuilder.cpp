#include "tools/level-builder/LevelBuilder.h"

#include "tools/level-builder/FactQuestions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

namespace Orvane::Tools {

namespace {

constexpr int kQuestionsPerLevel = 3;
constexpr int kPerChapterLimit = 6;  // questions from one Bible chapter
constexpr int kPerAnswerLimit = 3;   // times one word may be the answer
constexpr int kPerWrongOptionLimit = 8;  // times one word may be a wrong option
constexpr int kPerBookMinimum = 3;   // verse questions from each book at least
constexpr double kPsalmsShare = 0.08;  // of all questions, at most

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

int LevelBuilder::PsalmsBook(const BibleText& bible) {
    constexpr int kPsalms = 18;  // the nineteenth book of the Old Testament in every Bible here
    for (std::size_t b = 0; b < bible.books.size(); ++b)
        if (bible.books[b].testament == 0 && bible.books[b].index == kPsalms) return static_cast<int>(b);
    return -1;
}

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
        if (item.contains("evidence")) {
            if (!item["evidence"].is_string()) {
                error = where + "\"evidence\" is not a text";
                return std::nullopt;
            }
            q.evidence = item["evidence"].get<std::string>();
        }
        if (item.contains("summary")) {
            if (!item["summary"].is_boolean()) {
                error = where + "\"summary\" is not true or false";
                return std::nullopt;
            }
            q.summary = item["summary"].get<bool>();
        }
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
                                                             const std::vector<QuizQuestion>& facts,
                                                             const Settings& settings, std::string& error) {
    const std::size_t total = static_cast<std::size_t>(settings.levelCount) * kQuestionsPerLevel;
    QuestionMaker maker(bible, lists);
    Rng rng(settings.seed);

    std::vector<QuizQuestion> opening;  // hand-written, in file order
    std::set<BibleText::Verse> used;
    std::map<std::pair<int, int>, int> perChapter;
    std::map<std::string, int> perAnswer;
    std::vector<int> perBook(bible.books.size(), 0);
    auto answersFit = [&](const QuizQuestion& q) {
        for (const auto& part : q.options[0])
            if (perAnswer[Text::Lower(part)] >= kPerAnswerLimit) return false;
        return true;
    };
    // Wrong options of verse questions are drawn at once, each word at most eight times.
    std::map<std::string, int> wrongUses;
    // Where a few words could stand in for most answers (Vietnamese), the least used of a
    // pool go first, so that no word is seen as a wrong option far more often than the answers.
    const bool spreadWrong = lists.language == "Vietnamese";
    auto underLimit = [&](const std::string& word) {
        const int uses = wrongUses[Text::Lower(word)];
        return uses >= kPerWrongOptionLimit ? std::numeric_limits<double>::infinity() : spreadWrong ? uses : 0.0;
    };
    auto countWrong = [&](const QuizQuestion& q, int by) {
        for (std::size_t k = 1; k < q.options.size(); ++k)
            for (const auto& part : q.options[k]) wrongUses[Text::Lower(part)] += by;
    };
    if (lists.language == "Vietnamese")
        maker.SetSpentAnswers([&](const std::string& lower) { return perAnswer[lower] >= kPerAnswerLimit; });
    auto drawWrong = [&](QuizQuestion& q) {
        if (!QuestionMaker::ChooseWrongOptions(q, underLimit)) return false;
        countWrong(q, 1);
        return true;
    };
    auto take = [&](const QuizQuestion& q) {
        used.insert(q.verse);
        ++perChapter[{q.verse.book, q.verse.chapter}];
        ++perBook[q.verse.book];
        for (const auto& part : q.options[0]) ++perAnswer[Text::Lower(part)];
    };

    for (std::size_t i = 0; i < handWritten.size(); ++i) {
        auto problems = Check(handWritten[i], bible);
        // A question without blanks states a fact: its passage must hold the answer, as for
        // the fact files.
        if (problems.empty() && CountBlanks(handWritten[i].text) == 0) {
            FactQuestion fact;
            fact.source = handWritten[i].reference;
            fact.text = handWritten[i].text;
            fact.evidence = handWritten[i].evidence;
            fact.summary = handWritten[i].summary;
            for (const auto& option : handWritten[i].options) fact.options.push_back(option.front());
            problems = fact.Check(bible);
        }
        if (!problems.empty()) {
            error += (error.empty() ? "" : "; ") + ("hand-written question " + std::to_string(i + 1) + " " + problems.front());
            continue;
        }
        opening.push_back(handWritten[i]);
        if (auto verse = bible.Find(handWritten[i].reference)) used.insert(*verse);
    }
    if (!error.empty()) return std::nullopt;
    if (opening.size() > total) opening.resize(total);

    // Fact questions, easy to hard, the two testaments' files mixed within each difficulty;
    // one to a level, two where there are more facts than levels.
    const std::size_t firstLevel = (opening.size() + kQuestionsPerLevel - 1) / kQuestionsPerLevel;
    const std::size_t freeLevels = static_cast<std::size_t>(settings.levelCount) - std::min<std::size_t>(firstLevel, settings.levelCount);
    std::vector<QuizQuestion> factQueue;
    {
        std::vector<std::pair<double, std::size_t>> order;
        for (std::size_t i = 0; i < facts.size(); ++i) order.emplace_back(facts[i].difficulty + rng.Unit() * 0.9, i);
        std::stable_sort(order.begin(), order.end());
        for (const auto& [key, i] : order) factQueue.push_back(facts[i]);
        if (factQueue.size() > 2 * freeLevels) factQueue.resize(2 * freeLevels);
        for (auto& q : factQueue) {
            auto problems = Check(q, bible);
            if (!problems.empty()) {
                error = "fact question " + q.factId + " " + problems.front();
                return std::nullopt;
            }
        }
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
            // A chosen word without three fair wrong options gives way to another blank.
            if (passage.words.empty() || !maker.TryMake(*verse, blanks, rng, {}, q, why)) continue;
        }
        if (!answersFit(q) || !drawWrong(q)) continue;
        take(q);
        known.push_back(std::move(q));
    }

    // Verses from the whole Bible. Every book gets a share: a few questions at least, more for
    // better-known books, the Psalms capped; within a book the best-reading verses first.
    const std::size_t verseSlots = total - opening.size() - factQueue.size();
    // A few more than the levels take, so that the last levels too can avoid a repeated answer.
    constexpr std::size_t kSpare = 24;
    const std::size_t need = (verseSlots > known.size() ? verseSlots - known.size() : 0) + kSpare;
    const int psalms = PsalmsBook(bible);
    const int psalmsLimit = static_cast<int>(kPsalmsShare * static_cast<double>(total));
    std::vector<std::vector<std::pair<double, BibleText::Verse>>> candidates(bible.books.size());
    for (int b = 0; b < static_cast<int>(bible.books.size()); ++b) {
        for (int c = 0; c < static_cast<int>(bible.books[b].chapters.size()); ++c) {
            for (int v = 0; v < static_cast<int>(bible.books[b].chapters[c].size()); ++v) {
                BibleText::Verse verse{b, c, v};
                double quality = maker.VerseQuality(verse);
                if (quality < 0 || used.count(verse)) continue;
                candidates[b].push_back({quality + rng.Unit(), verse});
            }
        }
        std::stable_sort(candidates[b].begin(), candidates[b].end(),
                         [](const auto& x, const auto& y) { return x.first > y.first; });
    }
    std::vector<double> weight(bible.books.size());
    double weightSum = 0;
    for (std::size_t b = 0; b < weight.size(); ++b) {
        double familiar = 1.0 - maker.BookFamiliarity(static_cast<int>(b));
        weight[b] = 0.15 + 2.0 * familiar * familiar;
        weightSum += weight[b];
    }
    const double spread = std::max(0.0, static_cast<double>(need) - kPerBookMinimum * static_cast<double>(weight.size()));
    std::vector<int> target(bible.books.size());
    for (std::size_t b = 0; b < target.size(); ++b) {
        target[b] = kPerBookMinimum + static_cast<int>(spread * weight[b] / weightSum);
        if (static_cast<int>(b) == psalms) target[b] = std::min(target[b], psalmsLimit - perBook[b]);
    }
    std::vector<std::size_t> next(bible.books.size(), 0);
    std::vector<QuizQuestion> generated;
    // Takes the next fitting verse of a book; false when the book has none left.
    int chapterLimit = kPerChapterLimit;
    std::set<BibleText::Verse> failed;
    auto takeFrom = [&](std::size_t b) {
        while (next[b] < candidates[b].size()) {
            const auto& verse = candidates[b][next[b]++].second;
            if (used.count(verse) || failed.count(verse)) continue;
            if (perChapter[{verse.book, verse.chapter}] >= chapterLimit) continue;
            QuizQuestion q;
            std::string why;
            // Another blank of the verse when the first choice's answer is used up.
            bool made = false;
            for (int attempt = 0; attempt < 6 && !made; ++attempt) {
                if (!maker.TryMake(verse, 1, rng, {}, q, why)) break;
                made = answersFit(q) && drawWrong(q);
            }
            if (!made) {
                failed.insert(verse);
                continue;
            }
            take(q);
            generated.push_back(std::move(q));
            return true;
        }
        return false;
    };
    // Round by round, so that the answer limit does not starve the books read last.
    for (bool progress = true; progress && generated.size() < need;) {
        progress = false;
        for (std::size_t b = 0; b < target.size() && generated.size() < need; ++b) {
            if (perBook[b] < target[b] && takeFrom(b)) progress = true;
        }
    }
    // Books short of verses leave room that the others fill, the best-known first, with
    // more questions from one chapter where need be.
    std::vector<std::size_t> byWeight(target.size());
    for (std::size_t b = 0; b < byWeight.size(); ++b) byWeight[b] = b;
    std::stable_sort(byWeight.begin(), byWeight.end(), [&](std::size_t x, std::size_t y) { return weight[x] > weight[y]; });
    // Last of all, wrong options used a little less like the answer.
    for (bool progress = true, relaxed = false;
         generated.size() < need && (progress || chapterLimit < 6 * kPerChapterLimit || !relaxed);) {
        if (!progress) {
            if (chapterLimit < 6 * kPerChapterLimit) {
                chapterLimit += kPerChapterLimit;
            } else {
                relaxed = true;
                maker.Relax();
                failed.clear();
            }
            std::fill(next.begin(), next.end(), 0);
        }
        progress = false;
        for (std::size_t b : byWeight) {
            if (generated.size() >= need) break;
            if (static_cast<int>(b) == psalms && perBook[b] >= psalmsLimit) continue;
            if (takeFrom(b)) progress = true;
        }
    }
    if (generated.size() + kSpare < need) {
        error = "the Bible gave only " + std::to_string(known.size() + generated.size()) + " verse questions for " +
                std::to_string(known.size() + need - kSpare);
        return std::nullopt;
    }

    // Easy to hard by measured difficulty, with a little shuffle. Later questions more often
    // get a second blank, one never easier than the first.
    for (auto& q : generated) q.difficulty += rng.Unit() * 0.05;
    std::stable_sort(generated.begin(), generated.end(),
                     [](const QuizQuestion& a, const QuizQuestion& b) { return a.difficulty < b.difficulty; });
    for (std::size_t i = 0; i < generated.size(); ++i) {
        double x = static_cast<double>(i) / static_cast<double>(generated.size());
        double twoBlanks = std::max(0.0, (x - 0.4) / 0.6) * 0.3;
        if (rng.Unit() >= twoBlanks) continue;
        QuizQuestion two;
        std::string why;
        const std::string first = generated[i].options[0][0];
        if (!maker.TryMake(generated[i].verse, 2, rng, {}, two, why, first)) continue;
        bool fits = true;
        for (const auto& part : two.options[0])
            if (Text::Lower(part) != Text::Lower(first) && perAnswer[Text::Lower(part)] >= kPerAnswerLimit) fits = false;
        if (!fits) continue;
        countWrong(generated[i], -1);
        if (!drawWrong(two)) {
            countWrong(generated[i], 1);
            continue;
        }
        for (const auto& part : two.options[0])
            if (Text::Lower(part) != Text::Lower(first)) ++perAnswer[Text::Lower(part)];
        generated[i] = std::move(two);
    }
    std::stable_sort(generated.begin(), generated.end(),
                     [](const QuizQuestion& a, const QuizQuestion& b) { return a.difficulty < b.difficulty; });

    // Three to a level: the hand-written questions open, the facts spread evenly through the
    // rest; the verse questions in order, from different books and with different answers
    // within a level where the next few questions allow it.
    std::vector<QuizQuestion> pending = std::move(known);
    pending.insert(pending.end(), std::make_move_iterator(generated.begin()), std::make_move_iterator(generated.end()));
    std::vector<bool> placed(pending.size(), false);
    std::size_t first = 0;
    std::vector<QuizQuestion> out = std::move(opening);
    std::vector<std::vector<std::size_t>> factsOfLevel(settings.levelCount);
    for (std::size_t j = 0; j < factQueue.size(); ++j)
        factsOfLevel[firstLevel + j * freeLevels / factQueue.size()].push_back(j);
    for (std::size_t level = out.size() / kQuestionsPerLevel; level < static_cast<std::size_t>(settings.levelCount); ++level) {
        std::vector<QuizQuestion> questions;
        while (out.size() > level * kQuestionsPerLevel) {  // the end of the opening
            questions.push_back(std::move(out.back()));
            out.pop_back();
        }
        std::reverse(questions.begin(), questions.end());
        const std::size_t fromOpening = questions.size();
        for (std::size_t j : factsOfLevel[level]) questions.push_back(factQueue[j]);
        while (questions.size() < kQuestionsPerLevel && first < pending.size()) {
            // Another verse question of the level from the same book (strict) or with the same answer.
            auto clashes = [&](const QuizQuestion& q, bool strict) {
                for (const auto& other : questions) {
                    if (other.pools.empty()) continue;
                    if (strict && other.verse.book == q.verse.book) return true;
                    for (const auto& a : other.options[0])
                        for (const auto& b : q.options[0])
                            if (Text::Lower(a) == Text::Lower(b)) return true;
                }
                return false;
            };
            std::size_t pick = pending.size();
            // The next few first; further on only to avoid a repeated answer.
            for (std::size_t window : {std::size_t{24}, pending.size()}) {
                for (bool strict : {true, false}) {
                    if (window > 24 && strict) continue;
                    for (std::size_t i = first; i < pending.size() && i < first + window && pick == pending.size(); ++i)
                        if (!placed[i] && !clashes(pending[i], strict)) pick = i;
                }
                if (pick != pending.size()) break;
            }
            if (pick == pending.size()) pick = first;
            placed[pick] = true;
            questions.push_back(std::move(pending[pick]));
            while (first < pending.size() && placed[first]) ++first;
        }
        // A fact question takes a seeded place within its level.
        if (questions.size() > fromOpening + 1) {
            std::vector<QuizQuestion> rest(std::make_move_iterator(questions.begin() + fromOpening),
                                           std::make_move_iterator(questions.end()));
            questions.resize(fromOpening);
            rng.Shuffle(rest);
            for (auto& q : rest) questions.push_back(std::move(q));
        }
        for (auto& q : questions) out.push_back(std::move(q));
    }
    out.resize(std::min(out.size(), total) - std::min(out.size(), total) % kQuestionsPerLevel);

    AssignWrongOptions(out, lists.language == "Vietnamese");

    for (std::size_t i = 0; i < out.size(); ++i) {
        auto problems = Check(out[i], bible);
        if (!problems.empty()) {
            error = "question " + std::to_string(i + 1) + " (" + out[i].reference + ") " + problems.front();
            return std::nullopt;
        }
    }
    return out;
}

void LevelBuilder::AssignWrongOptions(std::vector<QuizQuestion>& questions, bool spareLaterAnswers) {
    auto key = [](const std::vector<std::string>& parts) {
        std::string k;
        for (const auto& p : parts) k += (k.empty() ? "" : "|") + Text::Lower(p);
        return k;
    };
    // Uses of each word as a verse question's wrong option in the whole collection; a change
    // keeps every word within the limit, as the drawn options already are.
    std::map<std::string, int> wrongUses;
    auto countWrong = [&](const QuizQuestion& q, int by) {
        if (q.pools.empty()) return;
        for (std::size_t k = 1; k < q.options.size(); ++k)
            for (const auto& part : q.options[k]) wrongUses[Text::Lower(part)] += by;
    };
    for (const auto& q : questions) countWrong(q, 1);
    // Verse answers still to come in play order, by word.
    std::map<std::string, int> laterAnswers;
    if (spareLaterAnswers)
        for (const auto& q : questions)
            if (!q.pools.empty())
                for (const auto& part : q.options[0]) ++laterAnswers[Text::Lower(part)];
    // Times each option has been seen as a wrong option so far, in play order.
    std::map<std::string, int> seen;
    for (auto& q : questions) {
        if (!q.pools.empty()) {
            const int answerSeen = seen[key(q.options[0])];
            const bool single = q.pools.size() == 1;
            countWrong(q, -1);
            QuestionMaker::ChooseWrongOptions(q, [&](const std::string& word) {
                const std::string lower = Text::Lower(word);
                if (wrongUses[lower] >= kPerWrongOptionLimit) return std::numeric_limits<double>::infinity();
                const double later = laterAnswers.count(lower) && laterAnswers[lower] > 0 ? 1.5 : 0.0;
                if (!single) return later;
                // The answer must not stand out as the option least (or most) seen as wrong:
                // options seen as often as it, else a little more often.
                const int d = seen[lower] - answerSeen;
                return later + (d < 0 ? 0.5 - d : static_cast<double>(d));
            });
            for (const auto& part : q.options[0])
                if (auto it = laterAnswers.find(Text::Lower(part)); it != laterAnswers.end()) --it->second;
            countWrong(q, 1);
        }
        for (std::size_t k = 1; k < q.options.size(); ++k) ++seen[key(q.options[k])];
    }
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

std::vector<int> LevelBuilder::DailyIndexes(int questionCount, std::uint64_t seed) {
    using Plan = DailyPlan;
    std::vector<int> out;
    const int levels = questionCount / kQuestionsPerLevel;
    std::vector<bool> used(static_cast<std::size_t>(std::max(questionCount, 0)), false);
    Rng rng(seed);
    // Unused questions of levels [from, to), shuffled.
    auto unused = [&](int from, int to) {
        std::vector<int> found;
        for (int i = std::max(from, 0) * kQuestionsPerLevel; i < std::min(to, levels) * kQuestionsPerLevel; ++i)
            if (!used[i]) found.push_back(i);
        rng.Shuffle(found);
        return found;
    };
    for (int day = 0;; ++day) {
        const int passed = Plan::ExpectedPassedLevels(day);
        auto behind = unused(0, std::min(passed, Plan::kLastEasyLevel));
        auto next = unused(passed, passed + Plan::kAheadLevels);
        // Beyond the easy levels, the nearest first.
        auto beyond = unused(std::max(passed, Plan::kLastEasyLevel), levels);
        std::sort(beyond.begin(), beyond.end());
        if (beyond.size() > 90) beyond.resize(90);
        rng.Shuffle(beyond);

        std::vector<int> challenge;
        auto draw = [&](std::vector<int>& from, int count) {
            for (int i : from) {
                if (count == 0) break;
                if (std::find(challenge.begin(), challenge.end(), i) != challenge.end()) continue;
                challenge.push_back(i);
                --count;
            }
        };
        draw(beyond, Plan::kBeyondPerChallenge);
        draw(next, Plan::kPerChallenge - Plan::kPassedPerChallenge - static_cast<int>(challenge.size()));
        if (static_cast<int>(behind.size()) < Plan::kPerChallenge - static_cast<int>(challenge.size())) break;
        draw(behind, Plan::kPerChallenge - static_cast<int>(challenge.size()));
        std::sort(challenge.begin(), challenge.end());
        for (int i : challenge) {
            used[i] = true;
            out.push_back(i);
        }
    }
    return out;
}

}  // namespace Orvane::Tools
