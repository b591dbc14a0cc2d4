/*
 * Builds the text that explains how the final score and its grades come about, and puts it in the
 * popup's text field. OnInitialize hands GenerateUI a lookup into the localization system and the
 * highlight colour. GenerateUI appends one paragraph for each key found, with points and grade
 * limits taken from RatingRule. The English sentences are themselves the keys, so rewording one
 * here also needs the same change in the translation table.
 */
#include "ui/result/RatingTipViewController.h"

#include <array>

#include "app/localization/LocalizationSystem.h"
#include "framework/localization/Format.h"
#include "framework/localization/LocalizationSystem.h"
#include "framework/localization/TextCase.h"
#include "framework/tools/EnumName.h"
#include "strategy/rating/RatingRule.h"

namespace Orvane::UI::View {
namespace {
std::string Fill(const std::string& text, std::initializer_list<std::string> values) {
    const std::vector<std::string> list(values);
    return GameFramework::Localization::Format(text, list, Orvane::Localization::CurrentLanguage());
}
}  // namespace

void RatingTipViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    textContent = binding.Require<Engine::UI::Text>("TextContent");
}

void RatingTipViewController::OnInitialize() {
    PopupViewController::OnInitialize();
    auto lookup = [](const std::string& key, std::string& text) {
        auto* localization = GameFramework::Localization::LocalizationSystem::Instance();
        // Without a localization system each lookup fails, and the generated text is empty.
        return localization && localization->TryGetText(key, text);
    };
    if (auto* text = textContent.Get()) {
        // The generated text holds color tags, which would otherwise show as plain characters.
        text->SetRichText(true);
        text->SetText(GenerateUI(lookup, Highlight()));
    }
}

std::string RatingTipViewController::GenerateUI(const Lookup& lookup, const std::string& highlight) {
    using Strategy::Rating::RatingLevel;
    using Strategy::Rating::RatingRule;
    std::string out, text;
    if (lookup("Your final score consists of Basic Scores and Extra Scores.", text)) out += "\t-" + text + "\n\n";
    if (lookup("Basic Scores are points earned for completing each level.", text)) out += "\t-" + text + "\n\n";
    std::array<std::string, 4> names;
    // The names are used in all the lines of this block, so one that is missing leaves out the
    // whole part on extra scores.
    if (lookup("No Props Used", names[0]) && lookup("One-time Pass", names[1]) && lookup("Perfect Time", names[2]) &&
        lookup("Winning Streak", names[3])) {
        if (lookup("Extra Scores include four categories, which are NO PROPS USED(5), ONE-TIME PASS(10), PERFECT TIME(10), WINNING "
                   "STREAK(20).",
                   text)) {
            // Must stay in the order of `names`, since the two are paired by index.
            const std::array<int, 4> points{RatingRule::fullItemScore, RatingRule::fullOneTimeScore, RatingRule::fullTimeScore,
                                            RatingRule::fullWinningStreakScore};
            std::string list;
            for (std::size_t i = 0; i < names.size(); ++i) {
                // Overwrites the name, so the paragraphs below show it in this form too: "No Props
                // Used" worth 5 points becomes "NO PROPS USED(5)". If the lookup above fails, they
                // keep the plain names.
                names[i] = Fill("{0}({1})", {GameFramework::Localization::ToUpper(names[i]), std::to_string(points[i])});
                list += (i ? ", " : "") + names[i];
            }
            // The colour goes in as the first value and the joined list as the second.
            out += "\t-" + Fill(text, {highlight, list}) + "\n\n";
        }
        if (lookup("Complete a level without using any items.", text)) out += "\t-" + names[0] + ": " + text + "\n\n";
        if (lookup("Complete a level on the first try.", text)) out += "\t-" + names[1] + ": " + text + "\n\n";
        if (lookup("Complete the level within 25s.", text)) out += "\t-" + names[2] + ": " + Fill(text, {"25"}) + "\n\n";
        if (lookup("The more winning streaks, the more scores you get, and you can get up to 20 scores.", text))
            out += "\t-" + names[3] + ": " + Fill(text, {"20"}) + "\n\n";
    }
    if (lookup("{Level}: Get at least {value} scores.", text)) {
        const std::array<RatingLevel, 5> grades{RatingLevel::S, RatingLevel::A, RatingLevel::B, RatingLevel::C, RatingLevel::D};
        // One coloured line per grade from S down to D, with a line break between them but none
        // after the last.
        for (std::size_t i = 0; i < grades.size(); ++i) {
            out += "\t<color=" + highlight + ">" +
                   Fill(text, {FrameworkTools::EnumName(grades[i]), std::to_string(RatingRule::GetRatingLevelNeedScore(grades[i]))}) +
                   "</color>";
            if (i + 1 < grades.size()) out += "\n";
        }
    }
    return out;
}

}  // namespace Orvane::UI::View
