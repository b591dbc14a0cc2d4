#include "ui/home/SettingsToggleButton.h"

#include "app/SystemManager.h"
#include "app/storage/StorageSystem.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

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

}  // namespace Orvane::UI::View
