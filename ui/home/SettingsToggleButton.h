#pragma once

#include "app/audio/AudioController.h"
#include "core/notification/NotificationController.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/TemplateReader.h"
#include "engine/ui/Text.h"
#include "framework/behaviour/GameFrameworkBehaviour.h"

namespace Orvane::UI::View {

// A switch of the settings and pause popups (music, sound or notifications): a tap flips the
// setting through its controller (music and sound: the audio controller; notifications: the
// notification controller); the "off" picture follows the controller's change events.
class SettingsToggleButton : public GameFramework::GameFrameworkBehaviour {
public:
    // Reads the "settingsToggle" component of a screen template onto `node`.
    static void ReadTemplate(Engine::UI::TemplateSettings& settings, Engine::GameObject& node, Engine::UI::TemplateBuild& build);
    enum class Setting { Music, Sound, Notification };

    SettingsToggleButton() = default;
    SettingsToggleButton(const SettingsToggleButton& other)
        : GameFrameworkBehaviour(other), setting(other.setting), imageDisable(other.imageDisable), label(other.label),
          polishFontSize(other.polishFontSize) {}

    void SetSetting(Setting value) { setting = value; }
    void SetImageDisable(Engine::GameObject* node) { imageDisable = Engine::WeakRef<Engine::GameObject>(node); }
    bool IsOn() const;
    void OnClick();
    void UpdateUI();
    // The settings popup in Polish: the label's size and its largest fitted size become the
    // template's "polishFontSize" (Polish words run long).
    void ApplyPolishFontSize();
    Engine::UI::Text* Label() const { return label.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnCopied(const Engine::CloneMap& map) override;

private:
    Setting setting = Setting::Music;
    Engine::WeakRef<Engine::GameObject> imageDisable;
    Engine::WeakRef<Engine::UI::Text> label;
    int polishFontSize = 0;
    Engine::Event<>::Subscription click;
    AudioController::EnableChanged::Subscription audioChanged;
    NotificationController::EnableChanged::Subscription notificationChanged;
};

}  // namespace Orvane::UI::View
