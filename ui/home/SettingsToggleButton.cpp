#include "ui/home/SettingsToggleButton.h"

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenTemplate.h"

namespace Orvane::UI::View {

void SettingsToggleButton::Awake() {
    GameFrameworkBehaviour::Awake();
    if (auto* button = GetComponent<Engine::UI::Button>()) click = button->OnClick().Subscribe([this] { OnClick(); });
}

bool SettingsToggleButton::IsOn() const {
    auto* storage = SystemManager::Storage();
    if (!storage) return true;
    auto& settings = storage->UserData().Settings();
    switch (setting) {
        case Setting::Music: return settings.MusicEnable();
        case Setting::Sound: return settings.SoundEnable();
        case Setting::Notification: return settings.NotificationEnable();
    }
    return true;
}

void SettingsToggleButton::OnClick() {
    auto* storage = SystemManager::Storage();
    if (!storage) return;
    auto& settings = storage->UserData().Settings();
    const bool on = !IsOn();
    switch (setting) {
        case Setting::Music: settings.SetMusicEnable(on); break;
        case Setting::Sound: settings.SetSoundEnable(on); break;
        case Setting::Notification: settings.SetNotificationEnable(on); break;
    }
    UpdateUI();
}

void SettingsToggleButton::UpdateUI() {
    if (auto* off = imageDisable.Get()) off->SetActive(!IsOn());
}

using Engine::GameObject;

void SettingsToggleButton::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    using Setting = SettingsToggleButton::Setting;
    auto* toggle = node.AddComponent<SettingsToggleButton>();
    toggle->SetSetting(s.Enum("setting", Setting::Music,
                              {{"Music", Setting::Music}, {"Sound", Setting::Sound}, {"Notification", Setting::Notification}}));
    build.Reference(s, "imageDisable", node, [toggle](GameObject& target) { toggle->SetImageDisable(&target); });
}

}  // namespace Orvane::UI::View
