/*
 * Numbers the game's screens and converts between a number and its name through one constexpr
 * table. ToString and TryParseViewType both scan that table from the front, so a screen missing
 * from it can be neither printed nor parsed. All of it can run at compile time.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace Orvane::UI::View {

// Every screen of the game. Member names are also the screen template names.
enum class ViewType : int {
    Loading = 0,
    Home = 1,
    Game = 2,
    Failed = 3,
    Recovery = 4,
    Win = 5,
    // 6 and 7 are unassigned, so an integer cast to this type may name no member.
    DailyReward = 8,
    Rate = 9,
    Guide = 10,
    Pause = 11,
    Settings = 12,
    Quit = 13,
    Language = 14,
    AllComplete = 15,
    AppUpdate = 16,
    Level = 17,
    BibleList = 18,
    BibleContent = 19,
    BiblePopup = 20,
    DailyTask = 21,
    Calendar = 22,
    Leaderboard = 23,
    PlayGameSignIn = 24,
    LeaderboardReward = 25,
    RatingTip = 26,
    BookAnimation = 27,
    Theme = 28,
    Favorite = 29,
    AddFavoriteCapacity = 30,
    FavoritePreview = 31,
    FavoriteDelete = 32,
};

// The size must match the number of rows. One too large still compiles and adds a row of Loading
// with an empty name, which an empty string would then parse to.
inline constexpr std::array<std::pair<ViewType, std::string_view>, 31> ViewTypeNames{{
    {ViewType::Loading, "Loading"},
    {ViewType::Home, "Home"},
    {ViewType::Game, "Game"},
    {ViewType::Failed, "Failed"},
    {ViewType::Recovery, "Recovery"},
    {ViewType::Win, "Win"},
    {ViewType::DailyReward, "DailyReward"},
    {ViewType::Rate, "Rate"},
    {ViewType::Guide, "Guide"},
    {ViewType::Pause, "Pause"},
    {ViewType::Settings, "Settings"},
    {ViewType::Quit, "Quit"},
    {ViewType::Language, "Language"},
    {ViewType::AllComplete, "AllComplete"},
    {ViewType::AppUpdate, "AppUpdate"},
    {ViewType::Level, "Level"},
    {ViewType::BibleList, "BibleList"},
    {ViewType::BibleContent, "BibleContent"},
    {ViewType::BiblePopup, "BiblePopup"},
    {ViewType::DailyTask, "DailyTask"},
    {ViewType::Calendar, "Calendar"},
    {ViewType::Leaderboard, "Leaderboard"},
    {ViewType::PlayGameSignIn, "PlayGameSignIn"},
    {ViewType::LeaderboardReward, "LeaderboardReward"},
    {ViewType::RatingTip, "RatingTip"},
    {ViewType::BookAnimation, "BookAnimation"},
    {ViewType::Theme, "Theme"},
    {ViewType::Favorite, "Favorite"},
    {ViewType::AddFavoriteCapacity, "AddFavoriteCapacity"},
    {ViewType::FavoritePreview, "FavoritePreview"},
    {ViewType::FavoriteDelete, "FavoriteDelete"},
}};

// The member name; empty for a value that names no member.
constexpr std::string_view ToString(ViewType type) {
    for (const auto& [value, name] : ViewTypeNames) {
        if (value == type) return name;
    }
    return {};
}

// The match is exact, including case. On failure the output is overwritten with Loading, which is
// also what the name "Loading" gives, so only the return value tells the two apart.
constexpr bool TryParseViewType(std::string_view name, ViewType& type) {
    for (const auto& [value, member] : ViewTypeNames) {
        if (member == name) {
            type = value;
            return true;
        }
    }
    type = ViewType::Loading;
    return false;
}

}  // namespace Orvane::UI::View
