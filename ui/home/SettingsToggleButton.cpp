/*
 * Shows one on/off setting and flips it when tapped. The tap only passes the new value to the
 * controller in charge; the controller's change event then redraws the picture, so several
 * switches for the same setting stay in step. The state is read from the controller when it is
 * ready and from the stored settings otherwise. The kind of setting must be known before Start,
 * which picks the event to follow by it.
 */
#include "ui/home/SettingsToggleButton.h"

#include <algorithm>

#include "app/SystemManager.h"
#include "records/SettingsData.h"
#include "app/storage/StorageSystem.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenTemplate.h"

namespace Orvane::UI::View {

void SettingsToggleButton::Awake() {
    GameFrameworkBehaviour::Awake();
    if (auto* button = GetComponent<Engine::UI::Button>()) click = button->OnClick().Subscribe([this] { OnClick(); });
}

void SettingsToggleButton::OnCopied(const Engine::CloneMap& map) {
    imageDisable = map.Map(imageDisable.Get());
    label = map.Map(label.Get());
}

// A size of zero or less means the template gave none, and the label stays as it is. The lower
// fitting bound is capped so that it never exceeds the upper one: with a size of 24, a minimum of
// 30 becomes 24 and a minimum of 10 stays 10.
void SettingsToggleButton::ApplyPolishFontSize() {
    auto* text = label.Get();
    if (!text || polishFontSize <= 0) return;
    text->SetFontSize(polishFontSize);
    text->SetBestFit(text->BestFit(), std::min(text->BestFitMinSize(), polishFontSize), polishFontSize);
}

void SettingsToggleButton::Start() {
    // The controllers outlive every popup: the subscriptions end with this button.
    auto follow = [this](auto*, bool) { UpdateUI(); };
    if (auto* audio = SystemManager::Audio()) {
        // Only the event of this switch's own setting is followed; a notification switch gets an
        // empty subscription here.
        audioChanged = setting == Setting::Music ? audio->OnMusicEnableChanged().Subscribe(follow)
                     : setting == Setting::Sound ? audio->OnSoundEnableChanged().Subscribe(follow)
                                                 : AudioController::EnableChanged::Subscription();
    }
    if (auto* notification = SystemManager::Notification(); notification && setting == Setting::Notification)
        notificationChanged = notification->OnNotificationEnableChanged().Subscribe(follow);
    // The events report later changes only, so the first state has to be drawn by hand.
    UpdateUI();
}

namespace {
// An audio controller that exists but has not initialised counts as absent, for reading and for
// writing alike.
AudioController* ReadyAudio() {
    auto* audio = SystemManager::Audio();
    return audio && audio->IsInitialize() ? audio : nullptr;
}
}  // namespace

bool SettingsToggleButton::IsOn() const {
    switch (setting) {
        case Setting::Music:
            if (auto* audio = ReadyAudio()) return audio->MusicEnable();
            break;
        case Setting::Sound:
            if (auto* audio = ReadyAudio()) return audio->SoundEnable();
            break;
        case Setting::Notification:
            if (auto* notification = SystemManager::Notification()) return notification->NotificationEnable();
            break;
    }
    // No audio controller ready (a screen shown on its own): the stored setting.
    auto* storage = SystemManager::Storage();
    // With no storage either, the switch reads as on.
    if (!storage) return true;
    auto& settings = storage->UserData().Settings();
    switch (setting) {
        case Setting::Music: return settings.MusicEnable();
        case Setting::Sound: return settings.SoundEnable();
        case Setting::Notification: return settings.NotificationEnable();
    }
    return true;
}

// The new value is the opposite of what IsOn reports, the same source the picture is drawn from.
// When the controller is absent or not ready the tap changes nothing, as the stored setting is
// only read in this class.
void SettingsToggleButton::OnClick() {
    const bool on = !IsOn();
    switch (setting) {
        case Setting::Music:
            if (auto* audio = ReadyAudio()) audio->SetMusicEnable(on);
            break;
        case Setting::Sound:
            if (auto* audio = ReadyAudio()) audio->SetSoundEnable(on);
            break;
        case Setting::Notification:
            if (auto* notification = SystemManager::Notification()) notification->SetNotificationEnable(on);
            break;
    }
}

void SettingsToggleButton::UpdateUI() {
    if (auto* off = imageDisable.Get()) off->SetActive(!IsOn());
}

using Engine::GameObject;

// A template without "setting" gives a music switch. The label is optional, and a "polishFontSize"
// left out becomes 0, which turns ApplyPolishFontSize into a no-op.
void SettingsToggleButton::ReadTemplate(Engine::UI::TemplateSettings& s, Engine::GameObject& node, Engine::UI::TemplateBuild& build) {
    using Setting = SettingsToggleButton::Setting;
    auto* toggle = node.AddComponent<SettingsToggleButton>();
    toggle->SetSetting(s.Enum("setting", Setting::Music,
                              {{"Music", Setting::Music}, {"Sound", Setting::Sound}, {"Notification", Setting::Notification}}));
    build.Reference(s, "imageDisable", node, [toggle](GameObject& target) { toggle->SetImageDisable(&target); });
    toggle->polishFontSize = s.Int("polishFontSize", 0);
    if (s.Has("label"))
        build.Reference(s, "label", node, [toggle, &build](GameObject& target) {
            toggle->label = target.GetComponent<Engine::UI::Text>();
            if (!toggle->label) build.Fail("settingsToggle: the label '" + target.Name() + "' has no text");
        });
}

}  // namespace Orvane::UI::View
