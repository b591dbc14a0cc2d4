#include "tools/level-builder/BibleText.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/common/Text.h"

namespace Orvane::Tools {

std::optional<BibleText> BibleText::FromJson(std::string_view json, std::string& error) {
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("testaments") || !doc["testaments"].is_array()) {
        error = "not a Bible document (no \"testaments\" array)";
        return std::nullopt;
    }
    BibleText bible;
    int t = 0;
    for (const auto& testament : doc["testaments"]) {
        if (!testament.is_object() || !testament.contains("books") || !testament["books"].is_array()) {
            error = "testament " + std::to_string(t + 1) + " has no \"books\" array";
            return std::nullopt;
        }
        int b = 0;
        for (const auto& book : testament["books"]) {
            Book out;
            out.testament = t;
            out.index = b;
            if (!book.is_object() || !book.contains("name") || !book["name"].is_string() || !book.contains("chapters") ||
                !book["chapters"].is_array()) {
                error = "book " + std::to_string(b + 1) + " of testament " + std::to_string(t + 1) + " is malformed";
                return std::nullopt;
            }
            out.name = book["name"].get<std::string>();
            for (const auto& chapter : book["chapters"]) {
                if (!chapter.is_object() || !chapter.contains("verses") || !chapter["verses"].is_array()) {
                    error = "a chapter of " + out.name + " has no \"verses\" array";
                    return std::nullopt;
                }
                std::vector<std::string> verses;
                for (const auto& verse : chapter["verses"]) {
                    if (!verse.is_string()) {
                        error = "a verse of " + out.name + " is not text";
                        return std::nullopt;
                    }
                    verses.push_back(verse.get<std::string>());
                }
                out.chapters.push_back(std::move(verses));
            }
            bible.books.push_back(std::move(out));
            ++b;
        }
        ++t;
    }
    return bible;
}

std::optional<BibleText> BibleText::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return FromJson(buffer.str(), error);
}

const std::string* BibleText::Text(const Verse& v) const {
    if (v.book < 0 || v.book >= static_cast<int>(books.size())) return nullptr;
    const auto& chapters = books[v.book].chapters;
    if (v.chapter < 0 || v.chapter >= static_cast<int>(chapters.size())) return nullptr;
    const auto& verses = chapters[v.chapter];
    if (v.verse < 0 || v.verse >= static_cast<int>(verses.size())) return nullptr;
    return &verses[v.verse];
}

std::string BibleText::Reference(const Verse& v) const {
    return books[v.book].name + " " + std::to_string(v.chapter + 1) + ":" + std::to_string(v.verse + 1);
}

int BibleText::BookByName(std::string_view name) const {
    for (std::size_t i = 0; i < books.size(); ++i) {
        if (books[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::optional<BibleText::Verse> BibleText::Find(std::string_view reference) const {
    std::string ref = Text::Trim(reference);
    auto space = ref.rfind(' ');
    if (space == std::string::npos) return std::nullopt;
    std::string numbers = ref.substr(space + 1);
    auto colon = numbers.find(':');
    if (colon == std::string::npos) return std::nullopt;
    int chapter = 0, verse = 0;
    auto c = std::from_chars(numbers.data(), numbers.data() + colon, chapter);
    auto v = std::from_chars(numbers.data() + colon + 1, numbers.data() + numbers.size(), verse);
    if (c.ec != std::errc() || c.ptr != numbers.data() + colon || v.ec != std::errc() ||
        v.ptr != numbers.data() + numbers.size()) {
        return std::nullopt;
    }
    Verse out{BookByName(Text::Trim(ref.substr(0, space))), chapter - 1, verse - 1};
    if (!Text(out)) return std::nullopt;
    return out;
}

}  // namespace Orvane::Tools
