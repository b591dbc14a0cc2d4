#pragma once

#include <string>
#include <vector>

#include "ui/view/PopupViewController.h"

namespace Orvane::UI::View {

// The settings popup: music, sound and notification switches, the level list, the language
// popup, the support mail and the privacy policy page.
class SettingsViewController : public PopupViewController {
public:
    SettingsViewController() = default;
    SettingsViewController(const SettingsViewController& other) : PopupViewController(other) {}

    // Handlers "OnClickLevel", "OnClickLanguage", "OnClickSupport", "OnClickPrivacyPolicy".
    void BindTemplate(Engine::UI::TemplateBinding& binding) override;
    void OnClickLevel();
    void OnClickLanguage();
    void OnClickSupport();
    void OnClickPrivacyPolicy();

    // What the support mail reports about the player's game.
    struct SupportFacts {
        std::string system;
        std::string model;
        int screenWidth = 0;
        int screenHeight = 0;
        int level = 0;  // counts from 1
        std::string language;
        std::string appVersion;
    };
    static std::string SupportSubject();
    // The body's lines: ten empty ones, the request to keep the facts, then one fact a line.
    static std::vector<std::string> SupportBody(const SupportFacts& facts);
    static SupportFacts CurrentFacts();

protected:
    const char* MainButtonName() const override { return "ButtonClose"; }
    void OnInitialize() override;
};

}  // namespace Orvane::UI::View
