/*
 * Reads handwritten quiz facts from JSON, holds them against a Bible and turns them into quiz
 * questions. Parse settles the shape of each entry, and Check relies on it, indexing four options
 * without looking. Check resolves the source through PassageText and searches the passage in lower
 * case. ToQuiz copies fields and tests nothing, so Check has to be asked beforehand. Faulty
 * entries are reported as messages and do not stop the rest.
 */
#include "tools/level-builder/FactQuestions.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "tools/common/Text.h"

namespace Orvane::Tools {

// Parse accepts only these kinds, and its rejection message spells out the same list by hand, so a
// new kind has to be added in both places.
const std::vector<std::string>& FactQuestion::Kinds() {
    static const std::vector<std::string> kinds{"who",      "where",   "what",     "how-many", "which-book",
                                                "who-said", "relation", "event",   "parable"};
    return kinds;
}

// Cuts off the end of a range, resolves the rest with Find and walks on verse by verse. "John
// 3:16-18" looks up "John 3:16" and joins the verses at positions 15 to 17.
std::optional<std::string> PassageText(const BibleText& bible, const std::string& reference) {
    std::string first = reference;
    int lastVerse = -1;
    auto colon = reference.rfind(':');
    auto dash = reference.rfind('-');
    // Only a dash after the colon marks a range, so a hyphen in a book's name does not.
    if (colon != std::string::npos && dash != std::string::npos && dash > colon) {
        std::string last = reference.substr(dash + 1);
        // Digits only, and at most three, keep stoi from throwing.
        if (last.empty() || last.size() > 3 || last.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        first = reference.substr(0, dash);
        lastVerse = std::stoi(last) - 1;
    }
    auto start = bible.Find(first);
    if (!start) return std::nullopt;
    BibleText::Verse end = *start;
    if (lastVerse >= 0) end.verse = lastVerse;
    if (end.verse < start->verse) return std::nullopt;
    std::string text;
    for (BibleText::Verse v = *start; v.verse <= end.verse; ++v.verse) {
        // A range that runs past the end of the chapter fails as a whole; it is not cut short.
        const std::string* verse = bible.Text(v);
        if (!verse || verse->empty()) return std::nullopt;
        if (!text.empty()) text += ' ';
        text += *verse;
    }
    return text;
}

std::optional<std::vector<FactQuestion>> FactQuestion::Parse(const std::string& json,
                                                             std::vector<std::string>& rejected, std::string& error) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
    // tests.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        error = "fact questions are not a JSON array";
        return std::nullopt;
    }
    std::vector<FactQuestion> facts;
    std::set<std::string> ids;
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const auto& item = doc[i];
        FactQuestion f;
        f.line = static_cast<int>(i + 1);
        std::string where = "entry " + std::to_string(i + 1);
        if (item.is_object() && item.contains("id") && item["id"].is_string()) {
            f.id = item["id"].get<std::string>();
            where = f.id;
        }
        // Copies a field only if it is a string, and reports failure for an empty one as well.
        auto text = [&](const char* name, std::string& into) {
            if (!item.is_object() || !item.contains(name) || !item[name].is_string()) return false;
            into = item[name].get<std::string>();
            return !into.empty();
        };
        std::string problem;
        // The first fault found is the one reported, and the order matters: an entry that is not
        // an object has no id and stops here, so the later branches may look up its fields. The id
        // is recorded before the other tests, so it counts as used even if its entry is then
        // rejected.
        if (f.id.empty()) problem = "has no \"id\"";
        else if (!ids.insert(f.id).second) problem = "repeats an id of an earlier entry";
        else if (!text("kind", f.kind) || std::find(Kinds().begin(), Kinds().end(), f.kind) == Kinds().end())
            problem = "has no known \"kind\" (who, where, what, how-many, which-book, who-said, relation, event, parable)";
        else if (!item.contains("difficulty") || !item["difficulty"].is_number_integer() ||
                 item["difficulty"].get<int>() < 1 || item["difficulty"].get<int>() > 3)
            problem = "needs \"difficulty\" 1, 2 or 3";
        else if (!text("source", f.source)) problem = "has no \"source\"";
        else if (!text("text", f.text)) problem = "has no \"text\"";
        else if (!item.contains("options") || !item["options"].is_array() || item["options"].size() != 4 ||
                 !std::all_of(item["options"].begin(), item["options"].end(),
                              [](const auto& o) { return o.is_string() && !o.template get<std::string>().empty(); }))
            problem = "needs four non-empty \"options\", the answer first";
        else if (item.contains("evidence") && !text("evidence", f.evidence)) problem = "has an empty \"evidence\"";
        else if (item.contains("summary") && !item["summary"].is_boolean()) problem = "has a \"summary\" that is not true or false";
        if (!problem.empty()) {
            rejected.push_back(where + " " + problem);
            continue;
        }
        f.difficulty = item["difficulty"].get<int>();
        for (const auto& o : item["options"]) f.options.push_back(o.get<std::string>());
        f.summary = item.contains("summary") && item["summary"].get<bool>();
        facts.push_back(std::move(f));
    }
    return facts;
}

std::vector<std::string> FactQuestion::Check(const BibleText& bible) const {
    std::vector<std::string> problems;
    std::set<std::string> distinct;
    for (const auto& o : options) distinct.insert(Text::Lower(o));
    // Options are compared in lower case, so two that differ only in capitals count as the same.
    if (distinct.size() != options.size()) problems.push_back("has two options that are the same");
    for (const std::string& field : {text, options[0], options[1], options[2], options[3]}) {
        if (field.find_first_of("{}|\n\r") != std::string::npos) {
            problems.push_back("holds a brace, a bar or a line break, which the level table cannot carry");
            break;
        }
    }
    auto passage = PassageText(bible, source);
    if (!passage) {
        problems.push_back("has a source that does not resolve in this Bible: \"" + source + "\"");
        // The remaining tests need the passage or a valid source, so they end here.
        return problems;
    }
    // A verse seldom names its own book, so the answer is compared with the source up to its last
    // space: "1 Samuel 3:4" asks for exactly "1 Samuel". The passage and spelling tests are passed
    // over.
    if (kind == "which-book") {
        auto space = source.rfind(' ');
        if (space == std::string::npos || source.substr(0, space) != options[0])
            problems.push_back("answers \"" + options[0] + "\", not the book of its source \"" + source + "\"");
        return problems;
    }
    // A summary's answer need not stand in the passage; this also skips the spelling test below.
    if (summary) return problems;
    const std::string lowerPassage = Text::Lower(*passage);
    if (!evidence.empty()) {
        // The evidence must run on exactly as in the passage apart from case, punctuation
        // included. It may cross from one verse into the next, which are joined by a single space.
        if (lowerPassage.find(Text::Lower(evidence)) == std::string::npos)
            problems.push_back("has evidence \"" + evidence + "\" that is not in " + source);
    } else if (lowerPassage.find(Text::Lower(options[0])) == std::string::npos) {
        problems.push_back("has an answer \"" + options[0] + "\" that is not in " + source +
                           " (give \"evidence\" from the passage, or \"summary\": true)");
    }
    // Names are written as this Bible writes them (the source button shows its text): a name
    // the Bible writes only with other accents is misspelt ("Noe" for "Noé"); words the Bible
    // never uses are the option writer's own.
    for (std::size_t k = 0; k < options.size(); ++k) {
        for (const auto& token : Text::Tokenize(options[k])) {
            std::string spelling = bible.SpellingOf(token.word);
            // Passes over words the Bible writes as given or not at all, those that differ only in
            // case, and those whose Bible spelling is in lower case and so no name. "Noe" beside a
            // Bible's "Noé" gets through all three and is reported.
            if (spelling.empty() || Text::Lower(spelling) == token.lower || Text::CaseOf(spelling) == Text::Case::Lower)
                continue;
            problems.push_back("spells \"" + token.word + "\" of option " + std::to_string(k + 1) +
                               " where this Bible writes \"" + spelling + "\"");
            // One message per option is enough; the next option is still examined.
            break;
        }
    }
    return problems;
}

// The options keep their order, so the answer stays first. Kind, evidence, summary and line are
// not carried over.
QuizQuestion FactQuestion::ToQuiz() const {
    QuizQuestion q;
    q.reference = source;
    q.text = text;
    for (const auto& o : options) q.options.push_back({o});
    q.factId = id;
    q.difficulty = difficulty;
    return q;
}

}  // namespace Orvane::Tools
