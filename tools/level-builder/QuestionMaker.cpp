#include "tools/level-builder/QuestionMaker.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "tools/common/WordForms.h"
#include "tools/common/WordFormsGerman.h"
#include "tools/common/WordFormsItalian.h"
#include "tools/common/WordFormsPolish.h"
#include "tools/common/WordFormsRussian.h"

namespace Orvane::Tools {

namespace {

const std::string kMountains = "mountains";  // the name kind that stands after "mount"
constexpr std::size_t kMinWords = 7;
constexpr std::size_t kMaxWords = 40;
constexpr std::size_t kRussianMaxLetters = 210;  // characters of a Russian verse the question card holds
constexpr std::size_t kStemLength = 4;  // words sharing this many first letters count as one word
constexpr std::size_t kContextWords = 150;  // most frequent words used to describe a word's neighbours
constexpr double kMinScore = 0.12;       // of a stand-in's likeness in use to the answer
constexpr double kMinSimilarity = 0.35;  // of the neighbour profiles of a stand-in and the answer
// Words joined by these ("envying and strife", "sorrow or sighing") are mostly near in
// meaning, so one would be read as fitting for the other.
const std::set<std::string> kJoiningWords{"and", "or", "nor", "y", "e", "o", "ó", "ni", "và", "hoặc"};
constexpr int kMinAnswerCount = 5;       // occurrences of an ordinary word blanked by choice of the builder
constexpr double kRelativeScore = 0.7;   // of the best candidate's likeness
// Vietnamese has fewer words, most of them stand-ins for many answers: a wider pool lets the
// wrong options spread over more of them.
constexpr double kVietnameseRelativeScore = 0.55;
constexpr double kShapeWeight = 2.5;     // of a difference in how often a word stands before a word or a pause

std::uint64_t Hash(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
    std::uint64_t h = 1469598103934665603ull;
    for (const std::string* w : {&a, &b, &c, &d}) {
        for (unsigned char ch : *w) h = (h ^ ch) * 1099511628211ull;
        h = (h ^ 0x1F) * 1099511628211ull;
    }
    return h;
}

std::uint64_t Hash(const std::string& a, const std::string& b, const std::string& c) {
    return Hash(a, b, c, std::string(1, '\x1e'));
}

std::uint64_t Hash(const std::string& a, const std::string& b) {
    std::uint64_t h = 1099511628211ull;
    for (const std::string* w : {&a, &b}) {
        for (unsigned char ch : *w) h = (h ^ ch) * 1099511628211ull;
        h = (h ^ 0x1F) * 1099511628211ull;
    }
    return h;
}

// Words of one stem ("love", "loved") or where one ends with the other ("ware", "beware")
// are too alike to stand for one another.
bool IsVowel(char32_t c) { return std::u32string_view(U"aeiouyáéíóú").find(c) != std::u32string_view::npos; }

// A letter with its accent dropped ("í" -> "i"), so that "príncipes" and "principales" share
// a stem.
char32_t Fold(char32_t c) {
    switch (c) {
        case U'á': return U'a';
        case U'é': return U'e';
        case U'í': return U'i';
        case U'ó': return U'o';
        case U'ú':
        case U'ü': return U'u';
        default: return c;
    }
}

// True when a[from..] and b[from..] hold the same `count` letters, accents aside.
bool SameLetters(const std::u32string& a, std::size_t aFrom, const std::u32string& b, std::size_t bFrom, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (Fold(a[aFrom + i]) != Fold(b[bFrom + i])) return false;
    return true;
}

bool SameStem(const std::u32string& a, const std::u32string& b) {
    std::size_t n = std::min({kStemLength, a.size(), b.size()});
    if (SameLetters(a, 0, b, 0, n)) return true;
    // Forms that differ in one vowel ("fall", "fell"; "know", "knew"; "sing", "sang").
    if (a.size() == b.size()) {
        std::size_t differ = 0, at = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (Fold(a[i]) != Fold(b[i])) ++differ, at = i;
        if (differ == 1 && IsVowel(a[at]) && IsVowel(b[at])) return true;
    }
    const std::u32string& shorter = a.size() < b.size() ? a : b;
    const std::u32string& longer = a.size() < b.size() ? b : a;
    return shorter.size() >= 3 && SameLetters(longer, longer.size() - shorter.size(), shorter, 0, shorter.size());
}

bool SameStem(const std::string& a, const std::string& b) { return SameStem(Text::Decode(a), Text::Decode(b)); }

// The first letters of a word, which its inflected forms share ("ходил", "ходили": "ходи").
std::string LeadingLetters(const std::string& lower) { return Text::Prefix(lower, 4); }

// True when the token starts a sentence (first of the verse or after . ? !).
bool StartsSentence(const std::string& verse, const Text::Token& token) {
    for (std::size_t i = token.begin; i > 0; --i) {
        char c = verse[i - 1];
        if (c == '.' || c == '?' || c == '!') return true;
        if (c == ' ' || c == '"' || c == '\'' || c == '(' || static_cast<unsigned char>(c) >= 0x80) continue;
        return false;
    }
    return true;
}

}  // namespace

void HashSet::insert(std::uint64_t h) {
    if (h == 0) {
        hasZero = true;
        return;
    }
    if ((size + 1) * 2 > slots.size()) Grow();
    std::size_t mask = slots.size() - 1;
    for (std::size_t i = (h * 0x9E3779B97F4A7C15ull) >> 20 & mask;; i = (i + 1) & mask) {
        if (slots[i] == h) return;
        if (slots[i] == 0) {
            slots[i] = h;
            ++size;
            return;
        }
    }
}

bool HashSet::count(std::uint64_t h) const {
    if (h == 0) return hasZero;
    if (slots.empty()) return false;
    std::size_t mask = slots.size() - 1;
    for (std::size_t i = (h * 0x9E3779B97F4A7C15ull) >> 20 & mask;; i = (i + 1) & mask) {
        if (slots[i] == h) return true;
        if (slots[i] == 0) return false;
    }
}

void HashSet::Grow() {
    std::vector<std::uint64_t> old = std::move(slots);
    slots.assign(old.empty() ? 1024 : old.size() * 2, 0);
    size = 0;
    for (std::uint64_t h : old)
        if (h) insert(h);
}

int CountBlanks(const std::string& text) {
    std::set<int> seen;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}') return -1;
        if (text[i] != '{') continue;
        std::size_t close = text.find('}', i);
        if (close == std::string::npos || close == i + 1 || close - i > 3) return -1;
        int n = 0;
        for (std::size_t k = i + 1; k < close; ++k) {
            if (text[k] < '0' || text[k] > '9') return -1;
            n = n * 10 + (text[k] - '0');
        }
        seen.insert(n);
        i = close;
    }
    int expected = 0;
    for (int n : seen) {
        if (n != expected++) return -1;
    }
    return static_cast<int>(seen.size());
}

QuestionMaker::QuestionMaker(const BibleText& bible, const WordLists& lists)
    : bible(bible), lists(lists), use(lists.usage) {
    if (lists.language == "Vietnamese") {
        std::vector<const std::string*> texts;
        for (const auto& book : bible.books)
            for (const auto& chapter : book.chapters)
                for (const auto& verse : chapter) texts.push_back(&verse);
        vietnamese.emplace(texts, lists.stopwords);
    }
    if (lists.language == "Korean") {
        std::set<std::string> names;
        for (const auto& [name, kind] : lists.nameKinds) names.insert(name);
        korean.emplace(bible, names);
        minCloseness = KoreanWords::kMinCloseness;
    }
    german = lists.language == "German";
    if (german) {
        for (const auto& [name, kind] : lists.nameKinds) nameLowers.insert(Text::Lower(name));
    }
    std::vector<std::vector<Text::Token>> verses;
    // In Russian a word hangs on the same content word in many forms ("ходил пред Богом",
    // "ходили пред Богом"): its other forms count as read there too.
    const bool inflected = Inflected();
    for (const auto& book : bible.books) {
        const bool old = book.testament == 0;
        for (const auto& chapter : book.chapters) {
            for (const auto& verse : chapter) {
                auto tokens = Words(verse);
                for (std::size_t i = 0; i < tokens.size(); ++i) {
                    const auto& t = tokens[i];
                    ++counts[t.lower];
                    if (t.word == t.lower) ++lowerCounts[t.lower];
                    if (german && i > 0 && t.word != t.lower && WordForms::German::IsArticle(tokens[i - 1].lower))
                        afterArticle.insert(t.lower);
                    if (lists.nameKinds.count(t.word)) {
                        ++nameCounts[t.word];
                        auto& perTestament = nameTestaments[t.word];
                        ++(old ? perTestament.first : perTestament.second);
                    }
                    if (i + 1 < tokens.size()) twoWords.insert(Hash(t.lower, tokens[i + 1].lower));
                    if (i + 2 < tokens.size()) {
                        threeWords.insert(Hash(t.lower, tokens[i + 1].lower, tokens[i + 2].lower));
                        if (kJoiningWords.count(tokens[i + 1].lower)) {
                            joined.insert(Hash(t.lower, tokens[i + 2].lower));
                            joined.insert(Hash(tokens[i + 2].lower, t.lower));
                        }
                    }
                    // The word with each later word it hangs on: the next one, or the first word
                    // past up to two function words ("forsake ... thee", "kindle ... strife").
                    for (std::size_t j = i + 1; j < tokens.size() && j <= i + 3; ++j) {
                        hangs.insert(Hash(t.lower, tokens[j].lower));
                        if (inflected) {
                            stemHangs.insert(Hash(LeadingLetters(t.lower), tokens[j].lower));
                            stemHangs.insert(Hash(t.lower, LeadingLetters(tokens[j].lower)));
                        }
                        if (!IsFunctionWord(tokens[j].lower)) break;
                    }
                    if (i + 3 < tokens.size()) {
                        fourWords.insert(
                            Hash(t.lower, tokens[i + 1].lower, tokens[i + 2].lower, tokens[i + 3].lower));
                    }
                }
                use.Add(tokens);
                verses.push_back(std::move(tokens));
            }
        }
    }

    // The most frequent words serve as context features.
    std::vector<std::pair<int, std::string>> byCount;
    for (const auto& [word, count] : counts) byCount.emplace_back(count, word);
    std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::unordered_map<std::string, int> feature;
    for (std::size_t i = 0; i < byCount.size() && i < kContextWords; ++i) feature[byCount[i].second] = static_cast<int>(i);
    std::unordered_map<std::string, std::unordered_map<int, float>> raw;
    std::unordered_map<std::string, Shape> shapeCounts;
    std::size_t verseIndex = 0;
    for (const auto& book : bible.books) {
        for (const auto& chapter : book.chapters) {
            for (const auto& text : chapter) {
                const auto& tokens = verses[verseIndex++];
                for (std::size_t i = 0; i < tokens.size(); ++i) {
                    auto& shape = shapeCounts[tokens[i].lower];
                    const bool last = i + 1 == tokens.size();
                    const bool pause = last || (tokens[i].end < text.size() && std::string_view(",.;:?!").find(text[tokens[i].end]) != std::string_view::npos);
                    shape.beforeWord += !last && !pause && !feature.count(tokens[i + 1].lower);
                    shape.beforePause += pause;
                    shape.count += 1;
                }
            }
        }
    }
    for (const auto& tokens : verses) {
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            auto& profile = raw[tokens[i].lower];
            if (i == 0) profile[2 * kContextWords] += 1;  // verse start
            else if (auto f = feature.find(tokens[i - 1].lower); f != feature.end()) profile[f->second] += 1;
            if (i + 1 == tokens.size()) profile[2 * kContextWords + 1] += 1;  // verse end
            else if (auto f = feature.find(tokens[i + 1].lower); f != feature.end())
                profile[kContextWords + f->second] += 1;
            // A Korean noun's particle says little of its meaning: the word past it (the verb
            // it serves) counts as a neighbour too.
            if (korean && i + 2 < tokens.size() && tokens[i + 1].begin == tokens[i].end) {
                if (auto f = feature.find(tokens[i + 2].lower); f != feature.end()) profile[kContextWords + f->second] += 1;
            }
        }
    }

    // Profiles weigh each neighbour by how much more often it stands by the word than chance
    // (positive pointwise mutual information, with the neighbours' counts smoothed), so that
    // telling neighbours ("shalt", "heart") count and ever-present ones ("the", "and") do not.
    std::unordered_map<int, double> featureTotal;
    double smoothedTotal = 0;
    for (const auto& [word, features] : raw) {
        for (const auto& [f, n] : features) featureTotal[f] += n;
    }
    for (auto& [f, n] : featureTotal) {
        n = std::pow(n, 0.75);
        smoothedTotal += n;
    }
    for (const auto& [word, count] : counts) {
        if (!IsOrdinaryWord(word) || count < 2) continue;
        maxCount = std::max(maxCount, count);
        const auto& features = raw[word];
        Profile profile;
        for (const auto& [f, n] : features) {
            double weight = std::sqrt(n) * std::log(1.0 + smoothedTotal / featureTotal[f]);
            profile.emplace_back(f, static_cast<float>(weight));
        }
        std::sort(profile.begin(), profile.end());
        double norm = 0;
        for (const auto& entry : profile) norm += static_cast<double>(entry.second) * entry.second;
        norm = std::sqrt(norm);
        for (auto& entry : profile) entry.second = static_cast<float>(entry.second / norm);
        Shape shape = shapeCounts[word];
        shape.beforeWord /= shape.count;
        shape.beforePause /= shape.count;
        ordinary.push_back(Ordinary{word, Text::Decode(word), std::log(1.0 + count), std::move(profile), shape,
                                    FormOf(word), use.UseOf(word)});
    }
    // Hash order differs between libraries; a sorted list keeps the output the same everywhere.
    std::sort(ordinary.begin(), ordinary.end(), [](const Ordinary& a, const Ordinary& b) { return a.word < b.word; });
    for (std::size_t i = 0; i < ordinary.size(); ++i) ordinaryIndex[ordinary[i].word] = i;

    familiarity.assign(bible.books.size(), 1.0);
    const auto& order = lists.bookOrder;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        int book = bible.BookByName(order[rank]);
        if (book >= 0) familiarity[book] = order.size() > 1 ? static_cast<double>(rank) / (order.size() - 1) : 0.0;
    }
}

// How far a word's neighbour profile can be trusted, from the log of its count: 1 from about
// forty occurrences on.
double QuestionMaker::Reliability(double logCount) { return std::min(1.0, logCount / std::log(41.0)); }

double QuestionMaker::Similarity(const Profile& a, const Profile& b) {
    double dot = 0;
    auto i = a.begin(), j = b.begin();
    while (i != a.end() && j != b.end()) {
        if (i->first < j->first) ++i;
        else if (j->first < i->first) ++j;
        else dot += static_cast<double>(i++->second) * static_cast<double>(j++->second);
    }
    return dot;
}

int QuestionMaker::Count(const std::string& lower) const {
    auto it = counts.find(lower);
    return it == counts.end() ? 0 : it->second;
}

double QuestionMaker::BookFamiliarity(int book) const {
    return book >= 0 && book < static_cast<int>(familiarity.size()) ? familiarity[book] : 1.0;
}

std::string QuestionMaker::FormOf(const std::string& lower) const {
    if (lists.language == "Russian") return WordForms::FormOf(lists.language, lower) + "/" + RussianClass(lower);
    if (lists.language == "Polish") return WordForms::FormOf(lists.language, lower) + "/" + PolishClass(lower);
    if (korean) return korean->FormOf(lower);
    if (german) return WordForms::German::FormOf(lower, IsGermanNoun(lower));
    std::string form = WordForms::FormOf(lists.language, lower);
    std::string partner = WordForms::GenderPartner(lists.language, lower);
    if (!partner.empty() && Count(partner) > 0) form += "+gendered";
    if (lists.language == "Italian") {
        const std::string singular = WordForms::Italian::SingularInA(lower);
        if (!singular.empty() && Count(singular) > 0) form += "+plural";
    }
    for (const auto& base : WordForms::WithoutJoinedPronoun(lists.language, lower)) {
        if (Count(base) > 0) return form + "+pronoun";
    }
    return form + Mood(lower);
}

// Verb forms that one ending does not tell apart, told by the infinitives the Bible uses: in
// Spanish a future of the first person ("traeré": "traer") against a preterite ("tomé"); in
// Spanish and Portuguese the present subjunctive ("pase", "fale", "haga", "faça") against the
// indicative ("pasa", "fala", "teme"). Empty for other words and where the Bible does not tell.
std::string QuestionMaker::Mood(const std::string& lower) const {
    struct Ending {
        std::u32string_view end;
        bool e;  // an e-ending: subjunctive of -ar verbs, indicative of -er and -ir verbs
    };
    struct Rules {
        std::vector<Ending> endings;
        std::vector<std::u32string_view> subjunctiveStems;  // stems only the subjunctive has
        bool firstPersonFuture = false;
    };
    static const std::map<std::string, Rules> kRules{
        {"Spanish",
         {{{U"emos", true}, {U"éis", true}, {U"es", true}, {U"en", true}, {U"e", true}, {U"amos", false},
           {U"áis", false}, {U"as", false}, {U"an", false}, {U"a", false}},
          {U"g", U"zc"},  // haga, conozca
          true}},
        {"Portuguese",
         {{{U"emos", true}, {U"eis", true}, {U"es", true}, {U"em", true}, {U"e", true}, {U"amos", false},
           {U"aes", false}, {U"ais", false}, {U"as", false}, {U"am", false}, {U"a", false}},
          {U"g", U"ç"},  // diga, faça
          false}}};
    const auto rules = kRules.find(lists.language);
    if (rules == kRules.end()) return "";
    const std::u32string w = Text::Decode(lower);
    auto has = [&](const std::u32string& word) { return Count(Text::Encode(word)) > 0; };
    if (rules->second.firstPersonFuture) {
        for (std::u32string_view end : {U"é", U"á", U"ás"}) {
            if (w.size() > end.size() + 3 && w.ends_with(end) && w[w.size() - end.size() - 1] == U'r' &&
                has(w.substr(0, w.size() - end.size())))
                return "+future";
        }
    }
    // Nouns and adjectives end alike ("casa", "grande"); only words not read as one are told.
    const char usual = WordUse::Usual(use.UseOf(lower));
    if (usual == 'n' || usual == 'a') return "";
    for (const Ending& ending : rules->second.endings) {
        if (w.size() < ending.end.size() + 2 || !w.ends_with(ending.end)) continue;
        const std::u32string stem = w.substr(0, w.size() - ending.end.size());
        if (!ending.e) {
            for (std::u32string_view irregular : rules->second.subjunctiveStems)
                if (stem.ends_with(irregular)) return "+subjunctive";
        }
        const bool ar = has(stem + U"ar"), erIr = has(stem + U"er") || has(stem + U"ir");
        if (ar == erIr) return "";
        return ar == ending.e ? "+subjunctive" : "+indicative";
    }
    return "";
}

std::string QuestionMaker::RussianClass(const std::string& lower) const {
    return WordForms::Russian::ClassOf(Text::Decode(lower), [&](const std::u32string& w) { return Count(Text::Encode(w)) > 0; });
}

std::string QuestionMaker::PolishClass(const std::string& lower) const {
    return WordForms::Polish::ClassOf(Text::Decode(lower), [&](const std::u32string& w) { return Count(Text::Encode(w)) > 0; });
}

bool QuestionMaker::Inflected() const { return lists.language == "Russian" || lists.language == "Polish"; }

bool QuestionMaker::SameNameCase(const std::string& name, const std::string& answer, const std::string& kind) const {
    if (lists.language != "Russian" && lists.language != "Polish") return true;
    auto isName = [&](const std::u32string& w) {
        auto it = lists.nameKinds.find(Text::Encode(w));
        return it != lists.nameKinds.end() && it->second == kind;
    };
    if (lists.language == "Polish") {
        const std::string cases = WordForms::Polish::NameCase(Text::Decode(answer), isName);
        if (cases == "?" || cases != WordForms::Polish::NameCase(Text::Decode(name), isName)) return false;
        // Peoples' plurals are all read as first forms: their ending tells the case.
        return kind != "peoples" || WordForms::SameForm(lists.language, Text::Lower(answer), Text::Lower(name));
    }
    const std::string cases = WordForms::Russian::NameCase(Text::Decode(answer), kind, isName);
    return cases != "?" && cases == WordForms::Russian::NameCase(Text::Decode(name), kind, isName);
}

// Never offered, nor a word of two syllables with a never-offered one.
bool QuestionMaker::Offerable(const std::string& lower) const {
    if (lists.neverOffered.count(lower)) return false;
    for (std::size_t at = lower.find(' '); at != std::string::npos; at = lower.find(' ', at + 1))
        if (lists.neverOffered.count(lower.substr(0, at)) || lists.neverOffered.count(lower.substr(at + 1))) return false;
    return true;
}

char QuestionMaker::ClassHere(const std::vector<Text::Token>& tokens, std::size_t index) const {
    if (char marked = use.ClassAt(tokens, index)) return marked;
    // "the cause of", "the world.": a determiner, the word, then a function word or the end.
    // Words one space apart have no pause between them.
    const bool pause = index + 1 == tokens.size() || tokens[index + 1].begin != tokens[index].end + 1;
    if (use.AfterDeterminer(tokens, index) && (pause || IsFunctionWord(tokens[index + 1].lower))) return 'n';
    auto usual = [&](std::size_t at) {
        return tokens[at].word == tokens[at].lower ? WordUse::Usual(use.UseOf(tokens[at].lower)) : '\0';
    };
    auto noun = [&](std::size_t at) { return usual(at) == 'n'; };
    // Joined by "and" to a word of known class ("injusticia y robo"): that class.
    auto joinedClass = [&](std::size_t joiner, std::size_t other) {
        const char c = kJoiningWords.count(tokens[joiner].lower) ? usual(other) : '\0';
        return c == 'n' || c == 'a' || c == 'v' ? c : '\0';
    };
    if (index >= 2) {
        if (const char c = joinedClass(index - 1, index - 2)) return c;
    }
    if (index + 2 < tokens.size()) {
        if (const char c = joinedClass(index + 1, index + 2)) return c;
    }
    // "estos postreros días", "the holy place": between a determiner and a noun.
    if (use.AfterDeterminer(tokens, index) && !pause && noun(index + 1)) return 'a';
    // Beside a noun, on the side where the language puts its adjectives ("ciudades fuertes",
    // "a sure word"), with no pause between: an adjective.
    const bool adjectivesFollow =
        lists.language == "Spanish" || lists.language == "Portuguese" || lists.language == "Italian";
    if (adjectivesFollow && index > 0 && tokens[index].begin == tokens[index - 1].end + 1 && noun(index - 1))
        return 'a';
    if (lists.language == "English" && !pause && noun(index + 1)) return 'a';
    return 0;
}

double QuestionMaker::Share(const WordUse::Use& use, char wordClass) {
    return wordClass == 'n' ? use.noun : wordClass == 'a' ? use.adjective : wordClass == 'v' ? use.verb : 0;
}

bool QuestionMaker::IsFunctionWord(const std::string& lower) const {
    return lists.stopwords.count(lower) || Text::Length(lower) < MinLetters();
}

QuestionMaker::Heads QuestionMaker::HeadsOf(const std::vector<Text::Token>& tokens, std::size_t index) const {
    Heads heads;
    for (std::size_t k = index; k > 0 && index - k < 3 && !heads.before; --k)
        if (!IsFunctionWord(tokens[k - 1].lower)) heads.before = &tokens[k - 1].lower;
    for (std::size_t k = index + 1; k < tokens.size() && k - index <= 3 && !heads.after; ++k)
        if (!IsFunctionWord(tokens[k].lower)) heads.after = &tokens[k].lower;
    return heads;
}

bool QuestionMaker::HangsElsewhere(const Heads& heads, const std::string& lower) const {
    if ((heads.before && hangs.count(Hash(*heads.before, lower))) || (heads.after && hangs.count(Hash(lower, *heads.after))))
        return true;
    if (!Inflected()) return false;
    const std::string stem = LeadingLetters(lower);
    return (heads.before && stemHangs.count(Hash(*heads.before, stem))) ||
           (heads.after && stemHangs.count(Hash(stem, *heads.after)));
}

// A name belongs to the testament that holds at least half of its occurrences; the New
// Testament also takes the Old's names it speaks of five times or more (David, Moses), but
// Pilate or Galilee are never offered in the Old.
bool QuestionMaker::NameFitsTestament(const std::string& name, int testament) const {
    auto it = nameTestaments.find(name);
    if (it == nameTestaments.end()) return false;
    int here = testament == 0 ? it->second.first : it->second.second;
    int total = it->second.first + it->second.second;
    return here * 2 >= total || (testament != 0 && here >= 5);
}

std::vector<Text::Token> QuestionMaker::Words(std::string_view text) const {
    if (vietnamese) return vietnamese->Words(text);
    return korean ? korean->Tokenize(text) : Text::Tokenize(text);
}

// A word the Bible writes in lower case at least as often as not: not a name, not a title.
bool QuestionMaker::IsOrdinaryWord(const std::string& lower) const {
    if (lists.stopwords.count(lower)) return false;
    // Without letter case, names are told from ordinary words by the list alone.
    if (korean && (lists.nameKinds.count(lower) || !korean->Blankable(lower))) return false;
    if (Text::Length(lower) < MinLetters()) return false;
    if (german && IsGermanNoun(lower)) return true;
    auto total = counts.find(lower);
    auto low = lowerCounts.find(lower);
    if (total == counts.end() || low == lowerCounts.end()) return false;
    return low->second * 2 >= total->second;
}

bool QuestionMaker::GermanGenitive(const std::string& name) const {
    if (name.size() < 3 || name.back() != 's') return false;
    if (Count(Text::Lower(name.substr(0, name.size() - 1))) > 0) return true;
    // Greek and Latin names end in -us, -as, -os, -es, -is of their own ("Paulus", "Lachis");
    // a Hebrew name whose first form the Bible never writes ends in -s only as a genitive.
    const std::string end = name.substr(name.size() - 2);
    return end != "us" && end != "as" && end != "os" && end != "es" && end != "is";
}

bool QuestionMaker::IsGermanNoun(const std::string& lower) const {
    if (!afterArticle.count(lower) || nameLowers.count(lower) || lists.stopwords.count(lower)) return false;
    auto low = lowerCounts.find(lower);
    return (low == lowerCounts.end() ? 0 : low->second) * 10 < Count(lower);
}

// "(7:3)": a verse number of another numbering left in the text, which a question would show.
bool QuestionMaker::HoldsVerseMark(const std::string& text) {
    for (std::size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
        std::size_t at = open + 1, digits = 0, colons = 0;
        while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == ':')) {
            (text[at] == ':' ? colons : digits) += 1;
            ++at;
        }
        if (at < text.size() && text[at] == ')' && colons == 1 && digits >= 2) return true;
    }
    return false;
}

double QuestionMaker::VerseQuality(const BibleText::Verse& v) const {
    const std::string* text = bible.Text(v);
    if (!text) return -1;
    if (text->find_first_of("{}|\\\"\n\r\t") != std::string::npos) return -1;
    auto tokens = Words(*text);
    if (tokens.size() < kMinWords || tokens.size() > kMaxWords) return -1;
    // Russian words are long: a verse of more letters overflows the question card.
    if (lists.language == "Russian" && Text::Length(*text) > kRussianMaxLetters) return -1;

    // The verse must end a sentence or a clause.
    std::u32string chars = Text::Decode(*text);
    while (!chars.empty() && (chars.back() == U' ' || chars.back() == U'\u2019' || chars.back() == U'\u201D' ||
                              chars.back() == U')' || chars.back() == U'\'' || chars.back() == U'\u00BB')) {
        chars.pop_back();
    }
    if (chars.empty()) return -1;
    char32_t last = chars.back();
    if (korean ? !KoreanWords::EndsSentence(*text)
               : last != U'.' && last != U'!' && last != U'?' && last != U';' && last != U':') {
        return -1;
    }
    if (lists.StartsMidStory(*text)) return -1;
    // The French edition leaves such marks in the text; other languages keep the verses they had.
    if (lists.language == "French" && HoldsVerseMark(*text)) return -1;

    // Lists of names (genealogies, borders) make poor questions.
    std::size_t capitals = 0;
    for (const auto& t : tokens) {
        // German writes every noun with a capital: only names count there.
        if (german ? lists.nameKinds.count(t.word) > 0 : t.word != t.lower && !StartsSentence(*text, t)) ++capitals;
    }
    if (capitals * 4 > tokens.size()) return -1;

    double quality = 1.0;
    if (last == U'.' || last == U'!' || last == U'?' || korean) quality += 0.5;
    if (tokens.size() >= 10 && tokens.size() <= 28) quality += 0.5;
    return quality;
}

bool QuestionMaker::TrySlot(const std::vector<Text::Token>& tokens, std::size_t index, bool chosen,
                            Slot& slot) const {
    const auto& token = tokens[index];
    if (!Offerable(token.lower)) return false;
    // A word written twice in the verse (or a word of the same stem) would give the blank away.
    auto repeated = [&] {
        const std::u32string letters = Text::Decode(token.lower);
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (i != index && (tokens[i].lower == token.lower || SameStem(Text::Decode(tokens[i].lower), letters))) return true;
        }
        return false;
    };
    slot.token = index;
    slot.kind.clear();
    // A listed name that the Bible mostly writes in lower case is an ordinary word here
    // ("Harán" opening a verse is "they will do").
    auto low = lowerCounts.find(token.lower);
    const bool ordinaryWord =
        Text::Upper(token.word) != token.lower && low != lowerCounts.end() && low->second * 2 >= Count(token.lower);
    if (auto name = lists.nameKinds.find(token.word); name != lists.nameKinds.end() && !ordinaryWord) {
        // Abel the man or Abel the town: a player could not tell which the verse means.
        if (use.PersonAndPlace(token.word)) return false;
        slot.kind = name->second;
        // "mount Zion": only mountains stand after "mount".
        if (use.AfterMountainMarker(tokens, index)) {
            if (!lists.namesByKind.count(kMountains)) return false;
            slot.kind = kMountains;
        }
        return !repeated();
    }
    // Capitalised ordinary words open a sentence, mostly as commands ("Arise", "Mira"), which
    // the wrong options could not match.
    // German nouns are the exception: the capital marks them, not a sentence's start.
    const bool germanNoun = german && Text::CaseOf(token.word) == Text::Case::Capitalized && IsGermanNoun(token.lower);
    if (Text::CaseOf(token.word) != Text::Case::Lower && !germanNoun) return false;
    // German verbs and adjectives agree with so much of the verse that their wrong options fit
    // too often ("ihn zu töten / hassen"): only nouns and names are blanked.
    if (german && !germanNoun) return false;
    if (!use.BlankableHere(tokens, index)) return false;
    if (const char here = ClassHere(tokens, index)) {
        const char usual = WordUse::Usual(use.UseOf(token.lower));
        if (usual != 0 && usual != here) return false;
    }
    if (!IsOrdinaryWord(token.lower)) return false;
    // Vietnamese: not one half of a phrase the Bible often writes together.
    if (vietnamese) {
        auto together = [&](std::size_t a, std::size_t b) {
            return tokens[b].begin == tokens[a].end + 1 && vietnamese->Together(tokens[a].lower, tokens[b].lower);
        };
        if ((index > 0 && together(index - 1, index)) || (index + 1 < tokens.size() && together(index, index + 1)))
            return false;
        for (const auto& whole : lists.wholeWords) {
            if (whole.size() != 2) continue;
            if ((index > 0 && tokens[index - 1].lower == whole[0] && token.lower == whole[1]) ||
                (index + 1 < tokens.size() && token.lower == whole[0] && tokens[index + 1].lower == whole[1]))
                return false;
        }
    }
    // Korean verbs and adjectives end in grammar other verbs share ("먹지 못하고", "자지 못하고"),
    // so more of their wrong options fit: nouns are blanked first.
    if (korean && !chosen && !verbsToo && !korean->IsNoun(token.lower)) return false;
    // A word read too seldom has no reliable use to match wrong options to.
    if (!chosen && Count(token.lower) < kMinAnswerCount) return false;
    return !repeated();
}

bool QuestionMaker::FitsElsewhere(const std::vector<Text::Token>& tokens, std::size_t index,
                                  const std::string& lower) const {
    // Every run of four words that holds the blank.
    for (std::size_t start = index >= 3 ? index - 3 : 0; start <= index && start + 3 < tokens.size(); ++start) {
        const std::string* w[4];
        for (std::size_t k = 0; k < 4; ++k) w[k] = start + k == index ? &lower : &tokens[start + k].lower;
        if (fourWords.count(Hash(*w[0], *w[1], *w[2], *w[3]))) return true;
    }
    // The blank between its two neighbours, unless both are function words ("of the ... of"
    // fits most nouns; "be not dismayed" or "no puedo ver" tells). Russian forms are narrow
    // enough that function words tell too ("буду носить вас").
    if (index > 0 && index + 1 < tokens.size()) {
        const auto& before = tokens[index - 1].lower;
        const auto& after = tokens[index + 1].lower;
        if ((!lists.stopwords.count(before) || !lists.stopwords.count(after) || Inflected()) &&
            threeWords.count(Hash(before, lower, after))) {
            return true;
        }
    }
    // Vietnamese words stand beside function syllables mostly: a run of three read elsewhere
    // with the two words before or after the blank fits too ("đồng đã gặt" for "đồng đã mất").
    if (vietnamese) {
        if (index >= 2 && threeWords.count(Hash(tokens[index - 2].lower, tokens[index - 1].lower, lower))) return true;
        if (index + 2 < tokens.size() && threeWords.count(Hash(lower, tokens[index + 1].lower, tokens[index + 2].lower)))
            return true;
    }
    return false;
}

std::vector<std::string> QuestionMaker::StandIns(const std::vector<Text::Token>& tokens, const Slot& slot,
                                                 int testament, Rng& rng, double& closeness) const {
    // Good stand-ins kept per blank; more where a few words stand in for many answers.
    const std::size_t kPool = vietnamese ? 16 : 8;
    const auto& answer = tokens[slot.token];
    // Italian articles and elided words take their shape from the sound the next word starts
    // with ("l’uomo", "lo spirito", "il popolo"): an option there starts with the answer's sound.
    const bool elided = slot.token > 0 && tokens[slot.token].begin == tokens[slot.token - 1].end + 3;
    const bool hearsSound = lists.language == "Italian" && slot.token > 0 &&
                            WordForms::Italian::HearsNextSound(tokens[slot.token - 1].lower, elided);
    auto soundDiffers = [&](const std::string& lower) {
        return hearsSound && WordForms::Italian::InitialSound(lower) != WordForms::Italian::InitialSound(answer.lower);
    };
    // A word of the verse, or of one stem with one ("seeketh" where the verse says "seek").
    std::vector<std::u32string> verseWords;
    for (const auto& t : tokens) verseWords.push_back(Text::Decode(t.lower));
    auto inVerse = [&](const std::string& lower) {
        const std::u32string letters = Text::Decode(lower);
        for (const auto& w : verseWords) {
            if (w == letters || SameStem(w, letters)) return true;
        }
        return false;
    };
    // Best first, with no two of one stem.
    auto distinct = [&](const std::vector<std::string>& ranked) {
        std::vector<std::string> chosen;
        for (const auto& candidate : ranked) {
            bool clash = false;
            for (const auto& c : chosen)
                clash = clash || SameStem(Text::Lower(c), Text::Lower(candidate)) ||
                        (vietnamese && VietnameseWords::ShareSyllable(Text::Lower(c), Text::Lower(candidate)));
            if (!clash) chosen.push_back(candidate);
            if (chosen.size() == kPool) break;
        }
        return chosen;
    };

    // After a word that shows gender, elision or person ("la", "l'", "ils"), only a word or
    // name the Bible reads after it ("la Galilée", "lorsqu'Agar").
    const std::string* listedBefore = slot.token > 0 ? &tokens[slot.token - 1].lower : nullptr;
    const bool agreeing = listedBefore && std::any_of(lists.usage.agreeBefore.begin(), lists.usage.agreeBefore.end(),
                                                      [&](const auto& phrase) { return phrase.size() == 1 && phrase[0] == *listedBefore; });

    if (!slot.kind.empty()) {
        const double answerLog = std::log(1.0 + Count(answer.lower));
        std::vector<std::pair<double, std::string>> byFrequency;
        for (const auto& name : lists.namesByKind.at(slot.kind)) {
            std::string lower = Text::Lower(name);
            if (name == answer.word || !nameCounts.count(name) || inVerse(lower) || SameStem(lower, answer.lower) ||
                lists.SameBearer(name, answer.word) || use.PersonAndPlace(name) ||
                !Offerable(lower) || !NameFitsTestament(name, testament) || FitsElsewhere(tokens, slot.token, lower) ||
                soundDiffers(lower) ||
                !SameNameCase(name, answer.word, slot.kind) ||
                (korean && korean->FormOf(lower) != korean->FormOf(answer.lower)) ||
                (german && (GermanGenitive(name) != GermanGenitive(answer.word) ||
                            (name.find('-') == std::string::npos) != (answer.word.find('-') == std::string::npos))) ||
                (agreeing && !twoWords.count(Hash(*listedBefore, lower)))) {
                continue;
            }
            byFrequency.emplace_back(std::fabs(std::log(1.0 + Count(lower)) - answerLog), name);
        }
        std::stable_sort(byFrequency.begin(), byFrequency.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::string> pool;
        for (auto& entry : byFrequency) pool.push_back(std::move(entry.second));
        if (pool.size() > 12) pool.resize(12);
        rng.Shuffle(pool);
        auto chosen = distinct(pool);
        closeness = 0.5;
        return chosen.size() >= 3 ? chosen : std::vector<std::string>{};
    }

    // Ordinary words of the answer's form and of about the same length and frequency, ranked
    // by how alike they are used overall and whether they follow the word before the blank or
    // lead to the word after it somewhere in the Bible (so they read as the same part of speech).
    Text::Case form = Text::CaseOf(answer.word);
    const std::string* before = slot.token > 0 ? &tokens[slot.token - 1].lower : nullptr;
    const std::string* after = slot.token + 1 < tokens.size() ? &tokens[slot.token + 1].lower : nullptr;
    auto known = ordinaryIndex.find(answer.lower);
    const Profile* answerProfile = known == ordinaryIndex.end() ? nullptr : &ordinary[known->second].profile;
    std::vector<std::pair<double, std::string>> scored;
    const WordUse::Use answerUse = use.UseOf(answer.lower);
    const bool hasSynonyms = lists.synonymGroup.count(answer.lower) > 0;
    const bool contentBefore = before && !lists.stopwords.count(*before);
    const bool contentAfter = after && !lists.stopwords.count(*after);
    // After "shall" or "may" only a plain verb reads: "cast" may be one, "smote" never.
    const bool plainVerb = use.AfterVerbMarker(tokens, slot.token);
    // The class the answer has here: its marked class in this verse, or its usual one.
    char classHere = ClassHere(tokens, slot.token);
    if (!classHere) classHere = WordUse::Usual(answerUse);
    if (classHere == '?') classHere = 0;
    if (!classHere && WordForms::LooksLikeVerb(lists.language, answer.lower)) classHere = 'v';
    // After "a" or "an" the option must start as the answer does (vowel, h, consonant).
    auto initial = [](const std::string& word) {
        const char c = word.empty() ? 0 : word[0];
        return c == 'h' ? 'h' : std::string_view("aeiou").find(c) != std::string_view::npos ? 'v' : 'c';
    };
    const bool article = before && (*before == "a" || *before == "an") && lists.language == "English";
    static const std::vector<std::string> noAgreement;
    const std::vector<std::string>& agreeingDeterminers =
        lists.language == "Italian" && before ? WordForms::Italian::AgreesLike(*before) : noAgreement;
    const Heads heads = HeadsOf(tokens, slot.token);
    for (const auto& [base, position] : Alike(answer.lower)) {
        const std::string& word = ordinary[position].word;
        if (!Offerable(word)) continue;
        if (joined.count(Hash(answer.lower, word))) continue;
        // A near-synonym would fit too; a noun among adjectives (or the reverse) reads wrong.
        if ((hasSynonyms && lists.Synonyms(answer.lower, word)) || WordUse::Clash(answerUse, ordinary[position].classUse))
            continue;
        if (plainVerb && ordinary[position].form.find("/past") != std::string::npos) continue;
        // Where the class here is known, a marked option must have it in at least six of ten
        // uses: a word of split use ("shew") reads as another part of speech in some verses.
        if (classHere && ordinary[position].classUse.marked && Share(ordinary[position].classUse, classHere) < 0.6)
            continue;
        if (article && initial(word) != initial(answer.lower)) continue;
        // German: after an article only a noun the Bible reads after that article ("den Hirten").
        if (german && before && WordForms::German::IsArticle(*before) && !twoWords.count(Hash(*before, word))) continue;
        if (agreeing && !twoWords.count(Hash(*listedBefore, word))) continue;
        if (soundDiffers(word)) continue;
        // After an Italian article or possessive ("le tue leggi") only a word the Bible uses after
        // one of that gender and number: "leggi" ends like "campi" but is feminine.
        if (!agreeingDeterminers.empty() &&
            std::none_of(agreeingDeterminers.begin(), agreeingDeterminers.end(), [&](const std::string& det) {
                return twoWords.count(Hash(det, word)) > 0;
            }))
            continue;
        // Before "than" only a word the Bible compares with ("greater", "wiser", never "sweet").
        if (after && *after == "than" && !twoWords.count(Hash(word, *after))) continue;
        // Read elsewhere beside the same content word ("layeth hold" for "taketh hold"): it
        // would fit.
        if ((contentBefore && twoWords.count(Hash(*before, word))) || (contentAfter && twoWords.count(Hash(word, *after))))
            continue;
        if (answerProfile && Similarity(ordinary[position].profile, *answerProfile) < kMinSimilarity) continue;
        // Read elsewhere with the word the blank hangs on ("despise ... thee", "kindle strife").
        if (HangsElsewhere(heads, word)) continue;
        // Read after the word before the blank or before the word after it: the same part of
        // speech. Read on both sides it would mostly fit, so that counts no more.
        double score = base;
        if ((before && twoWords.count(Hash(*before, word))) || (after && twoWords.count(Hash(word, *after)))) score += 0.12;
        scored.emplace_back(score, word);
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> ranked;
    double top = 0;
    // Words used much less like the answer than the best candidate would read as another
    // part of speech.
    // (Words of the verse are never candidates; they are sifted out here, where few are left.)
    double floor = -1;
    for (std::size_t i = 0; i < scored.size() && ranked.size() < kPool + 4; ++i) {
        if (inVerse(scored[i].second)) continue;
        if (floor < 0) floor = std::max(kMinScore, (vietnamese ? kVietnameseRelativeScore : kRelativeScore) * scored[i].first);
        if (scored[i].first < floor) break;
        if (FitsElsewhere(tokens, slot.token, scored[i].second)) continue;
        if (ranked.size() < 3) top += scored[i].first / 3.0;
        ranked.push_back(scored[i].second);
    }
    // The best stay first; the rest of the pool in a seeded order.
    if (ranked.size() > 3) {
        std::vector<std::string> rest(ranked.begin() + 3, ranked.end());
        rng.Shuffle(rest);
        std::copy(rest.begin(), rest.end(), ranked.begin() + 3);
    }
    auto chosen = distinct(ranked);
    // Stand-ins used only loosely like the answer read as another part of speech: another
    // blank or another verse instead.
    if (chosen.size() < 3 || top < minCloseness) return {};
    for (auto& c : chosen) c = Text::ApplyCase(c, form);
    closeness = std::clamp(top, 0.0, 1.0);
    return chosen;
}

const std::vector<std::pair<double, std::size_t>>& QuestionMaker::Alike(const std::string& lower) const {
    constexpr std::size_t kKept = 60;
    if (auto cached = alike.find(lower); cached != alike.end()) return cached->second;
    std::u32string letters = Text::Decode(lower);
    std::size_t length = letters.size();
    const std::size_t wantedEnding = length >= 7 ? 3 : length >= 5 ? 2 : 1;
    const double answerLog = std::log(1.0 + Count(lower));
    const double answerReliability = Reliability(answerLog);
    static const Profile noProfile;
    auto known = ordinaryIndex.find(lower);
    const Profile& answerProfile = known == ordinaryIndex.end() ? noProfile : ordinary[known->second].profile;
    std::vector<std::pair<double, std::size_t>> scored;
    const std::string answerForm = FormOf(lower);
    for (std::size_t position = 0; position < ordinary.size(); ++position) {
        const Ordinary& candidate = ordinary[position];
        if (candidate.form != answerForm) continue;
        std::size_t l = candidate.letters.size();
        if (l + 2 < length || l > length + 2) continue;
        if (std::fabs(candidate.logCount - answerLog) > 3.0) continue;
        if (candidate.word == lower || SameStem(candidate.letters, letters)) continue;
        if (lists.language == "Russian" && WordForms::Russian::SameRoot(candidate.letters, letters)) continue;
        // Vietnamese words sharing a syllable ("sa ngã", "vấp ngã") are mostly near in meaning.
        if (vietnamese && VietnameseWords::ShareSyllable(candidate.word, lower)) continue;
        // Korean nouns that end alike share their head ("번제물", "제물"; "목수", "석수"): of one
        // kind as the answer, or absurd beside it.
        if (korean && KoreanWords::Head(candidate.letters) == KoreanWords::Head(letters) && korean->IsNoun(lower)) continue;
        std::size_t shared = 0;
        while (shared < wantedEnding && shared < l && candidate.letters[l - shared - 1] == letters[length - shared - 1]) {
            ++shared;
        }
        // Profiles of rare words are thin; for them the ending says more about the form.
        double similarity = Similarity(candidate.profile, answerProfile) * Reliability(candidate.logCount) *
                            answerReliability;
        double ending = static_cast<double>(shared) / static_cast<double>(wantedEnding);
        double score = similarity + ending * (0.1 + 0.4 * (1.0 - answerReliability));
        // An adjective stands before a word ("holy place"), a noun before a pause or "of"
        // ("the glory of"): words that differ in that are used as different parts of speech.
        if (known != ordinaryIndex.end()) {
            const Shape& a = ordinary[known->second].shape;
            const Shape& c = candidate.shape;
            score -= kShapeWeight * (std::fabs(a.beforeWord - c.beforeWord) + std::fabs(a.beforePause - c.beforePause)) *
                     std::min(answerReliability, Reliability(candidate.logCount));
        }
        // A plural for a singular (or the reverse) reads wrong at once.
        if (shared == 0) score -= letters.back() == U's' || candidate.letters.back() == U's' ? 0.3 : 0.08;
        scored.emplace_back(score, position);
    }
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (scored.size() > kKept) scored.resize(kKept);
    return alike.emplace(lower, std::move(scored)).first->second;
}

double QuestionMaker::Rarity(const Text::Token& token, const Slot& slot) const {
    int count = slot.kind.empty() ? Count(token.lower) : nameCounts.count(token.word) ? nameCounts.at(token.word) : 1;
    double r = 1.0 - std::log(1.0 + count) / std::log(1.0 + maxCount);
    return std::clamp(r, 0.0, 1.0);
}

bool QuestionMaker::ChooseWrongOptions(QuizQuestion& q, const std::function<double(const std::string&)>& cost) {
    if (q.pools.empty()) return true;
    std::vector<std::vector<std::string>> chosen(q.pools.size());
    std::set<std::string> taken;
    for (std::size_t n = 0; n < q.pools.size(); ++n) {
        std::vector<std::pair<double, std::size_t>> ranked;
        for (std::size_t i = 0; i < q.pools[n].size(); ++i) {
            double c = cost(q.pools[n][i]);
            if (std::isfinite(c)) ranked.emplace_back(c, i);
        }
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [c, i] : ranked) {
            const std::string& word = q.pools[n][i];
            std::string lower = Text::Lower(word);
            // A wrong option must not repeat one word in two of its parts ("wrath|wrath").
            if (taken.count(lower)) continue;
            chosen[n].push_back(word);
            taken.insert(lower);
            if (chosen[n].size() == 3) break;
        }
        if (chosen[n].size() < 3) return false;
    }
    q.options.resize(1);
    for (int k = 0; k < 3; ++k) {
        std::vector<std::string> option;
        for (const auto& parts : chosen) option.push_back(parts[k]);
        q.options.push_back(std::move(option));
    }
    return true;
}

bool QuestionMaker::TryMake(const BibleText::Verse& verse, int blanks, Rng& rng,
                            const std::vector<std::string>& words, QuizQuestion& out, std::string& error,
                            const std::string& keep) const {
    const std::string* text = bible.Text(verse);
    if (!text || text->find_first_of("{}|\\") != std::string::npos) {
        error = "verse missing or holds characters a question cannot carry";
        return false;
    }
    const int testament = bible.books[verse.book].testament;
    auto tokens = Words(*text);

    std::vector<Slot> slots;
    std::vector<std::vector<std::string>> standIns;
    double closeness = 0;
    if (!words.empty()) {
        for (const auto& word : words) {
            std::size_t found = tokens.size();
            for (std::size_t i = 0; i < tokens.size(); ++i) {
                if (tokens[i].word == word) found = i;
            }
            Slot slot;
            if (found == tokens.size() || !TrySlot(tokens, found, true, slot)) {
                error = "\"" + word + "\" is not a single, blankable word of the verse";
                return false;
            }
            double close = 0;
            auto chosen = StandIns(tokens, slot, testament, rng, close);
            if (chosen.empty()) {
                error = "no three stand-ins found for \"" + word + "\"";
                return false;
            }
            closeness += close;
            slots.push_back(slot);
            standIns.push_back(std::move(chosen));
        }
    } else {
        // Rank the key words: names first, then words of middling frequency, with some chance;
        // a word to keep comes first of all.
        std::vector<std::pair<double, Slot>> ranked;
        double keptRarity = -1;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            Slot slot;
            if (!TrySlot(tokens, i, false, slot)) continue;
            if (spentAnswer && tokens[i].word != keep && spentAnswer(tokens[i].lower)) continue;
            double score = slot.kind.empty() ? 1.0 : 1.4;
            // Verbs share their subjects and objects with many others, so their wrong options
            // fit more often: nouns and adjectives are blanked first. Portuguese verbs, whose
            // frames most other verbs share ("quem virá contra mim", "subirá"), are not blanked.
            const bool verb = korean ? !korean->IsNoun(tokens[i].lower) : WordForms::LooksLikeVerb(lists.language, tokens[i].lower);
            if (slot.kind.empty() && verb && lists.language == "Portuguese" && tokens[i].word != keep) continue;
            // Vietnamese syllables mostly have several classes and senses, and a verb's frame
            // fits many verbs ("hãy tránh điều dữ", "hãy lìa điều dữ"): only nouns and
            // adjectives are blanked, verbs too only as the last resort.
            if (vietnamese && slot.kind.empty() && !verbsToo && tokens[i].word != keep) {
                const char usual = WordUse::Usual(use.UseOf(tokens[i].lower));
                if (usual != 'n' && usual != 'a') continue;
            }
            if (slot.kind.empty() && verb) score -= 0.5;
            int count = Count(tokens[i].lower);
            if (slot.kind.empty() && (count < 4 || count > 800)) score -= 0.4;
            score += rng.Unit() * 0.6;
            if (!keep.empty() && tokens[i].word == keep) {
                score = 100;
                keptRarity = Rarity(tokens[i], slot);
            }
            ranked.emplace_back(score, slot);
        }
        if (!keep.empty() && keptRarity < 0) {
            error = "\"" + keep + "\" is not a blankable word of the verse";
            return false;
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [score, slot] : ranked) {
            if (static_cast<int>(slots.size()) == blanks) break;
            bool near = false;
            for (const auto& s : slots) near = near || (s.token + 1 >= slot.token && slot.token + 1 >= s.token);
            if (near) continue;
            // A second blank is a name, which only names can stand for, and no easier than the first.
            if (score < 100 && keptRarity >= 0 && (slot.kind.empty() || Rarity(tokens[slot.token], slot) < keptRarity))
                continue;
            double close = 0;
            auto chosen = StandIns(tokens, slot, testament, rng, close);
            if (chosen.empty()) {
                if (score >= 100) break;
                continue;
            }
            closeness += close;
            slots.push_back(slot);
            standIns.push_back(std::move(chosen));
        }
        if (static_cast<int>(slots.size()) != blanks) {
            error = "no key word with stand-ins";
            return false;
        }
    }

    // Blanks are numbered in reading order.
    std::vector<std::size_t> order(slots.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return slots[a].token < slots[b].token; });

    out = QuizQuestion{};
    out.verse = verse;
    out.reference = bible.Reference(verse);
    std::size_t at = 0;
    out.options.assign(1, {});
    double rarity = 0;
    for (std::size_t n = 0; n < order.size(); ++n) {
        const Slot& slot = slots[order[n]];
        const auto& token = tokens[slot.token];
        out.text += text->substr(at, token.begin - at);
        out.text += "{" + std::to_string(n) + "}";
        at = token.end;
        out.options[0].push_back(token.word);
        out.pools.push_back(standIns[order[n]]);
        out.rarities.push_back(Rarity(token, slot));
        rarity += out.rarities.back();
    }
    out.text += text->substr(at);
    if (!ChooseWrongOptions(out, [](const std::string&) { return 0.0; })) {
        error = "stand-ins of two blanks repeat one word";
        return false;
    }
    const double n = static_cast<double>(slots.size());
    rarity /= n;
    closeness /= n;
    // Hard means a rare answer, a little-known book and wrong options used much like the answer.
    out.difficulty = 0.4 * BookFamiliarity(verse.book) + 0.35 * rarity + 0.25 * closeness + 0.15 * (n - 1);
    return true;
}

}  // namespace Orvane::Tools
