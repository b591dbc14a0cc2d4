/*
 * Handles the buttons of the settings popup. Two of them close it and enter another view; the
 * other two build an outside address, check it, tell the ads controller and hand it to the system
 * to open. The support mail is put together in steps, with the gathering of facts kept apart from
 * the formatting, so the text can be produced from any set of facts.
 */
#include "ui/home/SettingsViewController.h"

#include "app/SystemManager.h"
#include "core/player/PlayerManager.h"
#include "engine/BuildInfo.h"
#include "engine/Log.h"
#include "engine/device/DeviceInfo.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Screen.h"
#include "framework/localization/LocalizationSystem.h"
#include "services/links/ExternalLinks.h"
#include "strategy/ads/AdsController.h"
#include "ui/home/SettingsToggleButton.h"
#include "ui/view/ViewElementSystem.h"

namespace Orvane::UI::View {
namespace Localization = GameFramework::Localization;

void SettingsViewController::BindTemplate(Engine::UI::TemplateBinding& binding) {
    PopupViewController::BindTemplate(binding);
    binding.Handler("OnClickLevel", [this] { OnClickLevel(); });
    binding.Handler("OnClickLanguage", [this] { OnClickLanguage(); });
    binding.Handler("OnClickSupport", [this] { OnClickSupport(); });
    binding.Handler("OnClickPrivacyPolicy", [this] { OnClickPrivacyPolicy(); });
}

void SettingsViewController::OnInitialize() {
    PopupViewController::OnInitialize();
    auto* localization = Localization::LocalizationSystem::Instance();
    // An unset current language compares unequal to Polish, so the labels then keep their template
    // sizes.
    if (!localization || localization->CurrentLanguage() != Localization::Language::Polish) return;
    for (SettingsToggleButton* toggle : Owner()->GetComponentsInChildren<SettingsToggleButton>(true)) toggle->ApplyPolishFontSize();
}

void SettingsViewController::OnClickLevel() {
    // The view system is fetched before closing, so that entering the next view does not depend on
    // what closing does to this popup.
    auto* system = ViewElementSystem();
    OnClickClose();
    if (system) system->EnterView(ViewType::Level, false, "");
}

void SettingsViewController::OnClickLanguage() {
    auto* system = ViewElementSystem();
    OnClickClose();
    if (system) system->EnterView(ViewType::Language, false, "");
}

std::string SettingsViewController::SupportSubject() { return std::string(Engine::BuildInfo::ProductName) + " Support"; }

std::vector<std::string> SettingsViewController::SupportBody(const SupportFacts& facts) {
    // The parentheses create ten empty strings, which become the blank lines at the top. With the
    // request and six facts the body has 17 lines.
    std::vector<std::string> lines(10);
    lines.push_back("Please don't delete the important info below!");
    lines.push_back("System Version:" + facts.system);
    lines.push_back("Model:" + facts.model);
    // The escape is the multiplication sign, giving for example "Screen:1080×2340".
    lines.push_back("Screen:" + std::to_string(facts.screenWidth) + "\u00D7" + std::to_string(facts.screenHeight));
    lines.push_back("Level:" + std::to_string(facts.level));
    lines.push_back("Level Language:" + facts.language);
    lines.push_back("APP Version:" + facts.appVersion);
    return lines;
}

SettingsViewController::SupportFacts SettingsViewController::CurrentFacts() {
    SupportFacts facts;
    facts.system = Engine::DeviceInfo::OperatingSystem();
    facts.model = Engine::DeviceInfo::Model();
    const Engine::Vector2 screen = Engine::UI::Screen::Size();
    // The cast drops any fraction, so a width of 1079.6 is reported as 1079.
    facts.screenWidth = static_cast<int>(screen.x);
    facts.screenHeight = static_cast<int>(screen.y);
    // The player manager counts levels from 0, so a stored 4 is reported as 5. Without a player
    // manager the field stays 0, a value no real level gives.
    if (auto* player = SystemManager::Player()) facts.level = player->GetCurrentLevel(::Orvane::Game::GameMode::Normal) + 1;
    auto* localization = Localization::LocalizationSystem::Instance();
    // A missing localization system and an unset language both end up reported as English.
    const auto language = localization ? localization->CurrentLanguage() : std::nullopt;
    facts.language = std::string(Localization::ToString(language.value_or(Localization::Language::English)));
    facts.appVersion = Engine::BuildInfo::VersionName;
    return facts;
}

void SettingsViewController::OnClickSupport() {
    const std::string address = Links::SupportMail();
    const std::string link = Links::MailLink(address, SupportSubject(), SupportBody(CurrentFacts()));
    // An empty link means that no mail link could be made from the address. Returning here leaves
    // the ads untouched, since the player does not leave the game.
    if (link.empty()) {
        Engine::Log::Error("Support mail: '" + address + "' is not a mail address; set ORVANE_SUPPORT_MAIL to one");
        return;
    }
    if (auto* ads = SystemManager::Ads()) ads->CancelNextInterstitial();
    Engine::UrlOpener::Open(link);
}

void SettingsViewController::OnClickPrivacyPolicy() {
    const std::string page = Links::PrivacyPolicyUrl();
    // The page is checked before the ads controller is told, so a rejected address changes nothing
    // but the log.
    if (!Links::IsWebAddress(page)) {
        Engine::Log::Error("Privacy policy: '" + page + "' is not a web address; set ORVANE_PRIVACY_POLICY_URL to one");
        return;
    }
    if (auto* ads = SystemManager::Ads()) ads->CancelNextInterstitial();
    Engine::UrlOpener::Open(page);
}

}  // namespace Orvane::UI::View
