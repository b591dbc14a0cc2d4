/*
 * Drives the audio controller and the settings toggles in a launched game: clips are loaded and
 * played, switches mute, store and notify, and toggles follow the controllers. Tests that need a
 * special file or stored setting put it in place before Launch(), because start-up reads it. Tests
 * that ask about clips call JoinClips() first, since clips arrive from a worker. The stored
 * switches are read back after a pause, which is the moment they are saved.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <nlohmann/json.hpp>

#include "app/GameFixture.h"
#include "app/SystemManager.h"
#include "app/audio/AudioController.h"
#include "core/notification/NotificationController.h"
#include "engine/GameObject.h"
#include "engine/MainThread.h"
#include "engine/PreferenceStore.h"
#include "engine/WorkerPool.h"
#include "engine/ui/Button.h"
#include "app/storage/StorageSystem.h"
#include "records/SettingsData.h"
#include "ui/home/SettingsToggleButton.h"

namespace OrvaneTest {
namespace {

using Orvane::AudioController;
using Orvane::SoundType;
using Orvane::UI::View::SettingsToggleButton;

// The audio controller of a launched game, over SDL's dummy driver and the packaged clips.
class AudioControllerTest : public GameFixture {
protected:
    // The fallback "null" is valid JSON, so a key that is not stored yet parses to a null value;
    // parsing an empty string would throw instead.
    static nlohmann::json StoredSettings() {
        return nlohmann::json::parse(Engine::PreferenceStore::Current().GetString("Orvane_User_Settings", "null"));
    }
    // The clips decode on a worker and join on the main thread.
    static void JoinClips() {
        // The order matters: once the workers are idle, their results are waiting for the main
        // thread, and the drain takes them in. Draining first could miss a clip that is still
        // being decoded.
        Engine::WorkerPool::WaitIdle();
        Engine::MainThread::Drain();
    }
    static auto& Settings() { return Orvane::SystemManager::Storage()->UserData().Settings(); }
};

TEST_F(AudioControllerTest, EveryTypeHasItsClipAndTheMusicWaitsForItsCall) {
    Launch();
    JoinClips();
    AudioController* audio = AudioController::Instance();
    ASSERT_TRUE(audio && audio->IsInitialize());
    // The loop relies on the sound types running without gaps from 0 to Countdown; a type placed
    // after Countdown would not be tested.
    for (int type = 0; type <= static_cast<int>(SoundType::Countdown); ++type)
        EXPECT_TRUE(audio->HasClip(static_cast<SoundType>(type))) << type;
    EXPECT_FALSE(audio->IsMusicPlaying());
    audio->PlayMusic();
    // A repeated call must leave the music playing and, as checked below, log nothing.
    audio->PlayMusic();
    EXPECT_TRUE(audio->IsMusicPlaying());
    audio->PlaySound(SoundType::ButtonClick);
    audio->PlaySound(static_cast<SoundType>(42));  // no clip: nothing
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(logged.empty()) << logged.front();
    // The background holds the sound; coming back lets it go on.
    Engine::Application::SetPaused(true);
    // Given -1, Mix_Paused returns the number of paused channels, not a yes or no. At least two
    // must be on hold here, and none may stay held after the return.
    EXPECT_GE(Mix_Paused(-1), 2);
    Engine::Application::SetPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);
}

// A damaged clip in front of the packaged one: one line, that type stays silent, the rest play.
TEST_F(AudioControllerTest, ADamagedClipLogsOneLineAndOnlyItsTypeIsSilent) {
    // Written before Launch() so that start-up finds it. The text begins with the mark of an Ogg
    // page, so the file looks like Ogg at its start but holds nothing to decode.
    WriteFile("Orvane/Audio/ButtonClick.ogg", "OggS and then nothing a decoder could use");
    Launch();
    JoinClips();
    AudioController* audio = AudioController::Instance();
    std::vector<std::string> lines;
    // Only lines about sound clips are counted, so other log output cannot upset the check for
    // exactly one.
    for (const auto& line : logged)
        if (line.find("Sound clip") != std::string::npos) lines.push_back(line);
    // An assertion, because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Orvane/Audio/ButtonClick"), std::string::npos) << lines[0];
    EXPECT_FALSE(audio->HasClip(SoundType::ButtonClick));
    EXPECT_TRUE(audio->HasClip(SoundType::OptionRight));
    // Nothing is checked after this; playing the type without a clip and running a frame just has
    // to pass without a crash.
    audio->PlaySound(SoundType::ButtonClick);
    Engine::Application::RunFrame();
}

// Both switches: the setter mutes at once, stores the setting and raises its event once; the
// same value again does nothing.
TEST_F(AudioControllerTest, SwitchesMuteAtOnceStoreAndTellOnce) {
    Launch();
    AudioController* audio = AudioController::Instance();
    struct Switch {
        const char* json;
        AudioController::EnableChanged& (AudioController::*changed)();
        void (AudioController::*set)(bool);
        bool (AudioController::*get)() const;
    };
    // Pointers to members let one loop take music and sound through the same steps.
    const Switch switches[] = {
        {"musicEnable", &AudioController::OnMusicEnableChanged, &AudioController::SetMusicEnable, &AudioController::MusicEnable},
        {"soundEnable", &AudioController::OnSoundEnableChanged, &AudioController::SetSoundEnable, &AudioController::SoundEnable},
    };
    for (const auto& s : switches) {
        std::vector<bool> raised;
        // The handler asks the getter while the event is being raised, so a setter that raised its
        // event before changing the state would fail here.
        auto subscription = (audio->*s.changed)().Subscribe([&](AudioController* sender, bool on) {
            EXPECT_EQ(sender, audio);
            EXPECT_EQ((audio->*s.get)(), on) << "muted before the event";
            raised.push_back(on);
        });
        (audio->*s.set)(true);
        // Both switches are on after this launch, so setting true is no change and must raise
        // nothing.
        EXPECT_TRUE(raised.empty()) << s.json;
        (audio->*s.set)(false);
        (audio->*s.set)(false);
        // Two calls with false give one event: the second finds the value already set.
        EXPECT_EQ(raised, std::vector<bool>{false}) << s.json;
        EXPECT_FALSE((audio->*s.get)()) << s.json;
        Engine::Application::SetPaused(true);  // the save point
        // Were nothing stored, the member would be null, which does not equal false, so the check
        // would fail cleanly.
        EXPECT_EQ(StoredSettings()[s.json], false) << s.json;
        Engine::Application::SetPaused(false);
        (audio->*s.set)(true);
        EXPECT_EQ(raised, (std::vector<bool>{false, true})) << s.json;
    }
}

TEST_F(AudioControllerTest, StartUpMutesWhatTheSettingsSwitchedOff) {
    // Music is off and sound is on, so a start-up that mixed up the two switches would be noticed.
    nlohmann::json settings = {{"language", 0}, {"musicEnable", false}, {"soundEnable", true}, {"noticationEnable", true}};
    Engine::PreferenceStore::Current().SetString("Orvane_User_Settings", settings.dump());
    Launch();
    AudioController* audio = AudioController::Instance();
    EXPECT_FALSE(audio->MusicEnable());
    EXPECT_TRUE(audio->SoundEnable());
    audio->PlayMusic();
    EXPECT_TRUE(audio->IsMusicPlaying()) << "muted music still runs, so unmuting brings it back";
}

// The popups' toggles flip through the controllers and follow their events, whoever switches.
TEST_F(AudioControllerTest, TogglesGoThroughTheControllersAndFollowTheirEvents) {
    Launch();
    auto* audio = AudioController::Instance();
    auto* notification = Orvane::NotificationController::Instance();
    using Setting = SettingsToggleButton::Setting;
    // Each case carries the controller's own getter and setter, so the toggle is compared with the
    // controller's state and not with itself.
    const struct {
        Setting setting;
        std::function<bool()> isOn;
        std::function<void(bool)> set;
    } cases[] = {
        {Setting::Music, [&] { return audio->MusicEnable(); }, [&](bool on) { audio->SetMusicEnable(on); }},
        {Setting::Sound, [&] { return audio->SoundEnable(); }, [&](bool on) { audio->SetSoundEnable(on); }},
        {Setting::Notification, [&] { return notification->NotificationEnable(); },
         [&](bool on) { notification->SetNotificationEnable(on); }},
    };
    for (const auto& c : cases) {
        Engine::GameObject* object = Engine::GameObject::Create("Toggle");
        // The object stays inactive while it is put together, so the toggle has its setting and
        // its image before it first becomes active.
        object->SetActive(false);
        auto* button = object->AddComponent<Engine::UI::Button>();
        auto* toggle = object->AddComponent<SettingsToggleButton>();
        Engine::GameObject* off = Engine::GameObject::Create("Off", object);
        toggle->SetSetting(c.setting);
        toggle->SetImageDisable(off);
        object->SetActive(true);
        Engine::Application::RunFrame();
        // The setting is on at this point, so the image for the off state must be hidden.
        EXPECT_FALSE(off->ActiveSelf());

        // One press has to change both sides: the controller's setting goes off and the image
        // appears.
        button->Press();
        EXPECT_FALSE(c.isOn());
        EXPECT_TRUE(off->ActiveSelf());
        c.set(true);  // switched elsewhere: the toggle follows
        EXPECT_FALSE(off->ActiveSelf());
        // Destroyed at once, so the two calls below already find the toggle gone; a handler still
        // subscribed would run on a dead object. Those calls also leave the setting on.
        Engine::DestroyImmediate(object);
        c.set(false);  // a destroyed toggle no longer listens
        c.set(true);
    }
}

}  // namespace
}  // namespace OrvaneTest
