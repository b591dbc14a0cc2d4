#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/SoundType.h"
#include "engine/Event.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/behaviour/SingletonBehaviour.h"

namespace Orvane {

namespace Storage::StorageDatas::UserDatas {
class SettingsData;
}

// Background music and sound effects, and their switches. Initialisation opens the mixer,
// loads the clips and mutes what the settings say; a clip that is missing or damaged logs a
// line and stays silent.
class AudioController : public GameFramework::SingletonBehaviour<AudioController> {
public:
    using EnableChanged = Engine::Event<AudioController*, bool>;

    AudioController();
    ~AudioController() override;

    // Packaged clip paths (without extension), one per sound type, and the music.
    std::string clipButtonClick = "Orvane/Audio/ButtonClick";
    std::string clipOptionRight = "Orvane/Audio/OptionRight";
    std::string clipOptionMistake = "Orvane/Audio/OptionMistake";
    std::string clipLevelComplete = "Orvane/Audio/LevelComplete";
    std::string clipItemHint = "Orvane/Audio/ItemHint";
    std::string clipLevelProgress = "Orvane/Audio/LevelProgress";
    std::string clipLevelUp = "Orvane/Audio/LevelUp";
    std::string clipViewEnter = "Orvane/Audio/ViewEnter";
    std::string clipViewQuit = "Orvane/Audio/ViewQuit";
    std::string clipAddGem = "Orvane/Audio/AddGem";
    std::string clipCountdown = "Orvane/Audio/Countdown";
    std::string clipMusic = "Orvane/Audio/Music";

    EnableChanged& OnMusicEnableChanged() { return GetOrCreateEvent(onMusicEnableChanged); }
    EnableChanged& OnSoundEnableChanged() { return GetOrCreateEvent(onSoundEnableChanged); }

    bool MusicEnable() const { return !music.Mute(); }
    // Mutes or unmutes the music at once, stores the switch and raises the event; nothing
    // when it is already so.
    void SetMusicEnable(bool enable);
    bool SoundEnable() const { return !sound.Mute(); }
    void SetSoundEnable(bool enable);

    // Plays the clip of `type` once over whatever plays; a type without a clip plays nothing.
    virtual void PlaySound(SoundType type);
    // Starts the music loop unless it plays already.
    virtual void PlayMusic();
    bool IsMusicPlaying() const { return music.IsPlaying(); }
    // Whether `type` has a loaded clip.
    bool HasClip(SoundType type) const { return soundMap.count(type) > 0; }

    Storage::StorageDatas::UserDatas::SettingsData* SettingsData() const;

protected:
    void OnInitialize() override;
    void OnDestroy() override;
    // Silent while the app is in the background, as on a phone.
    void OnApplicationPause(bool paused) override;

private:
    const std::string* ClipPath(SoundType type) const;
    // Decodes the clip at path on a worker and hands it to `use` on the main thread, unless
    // the controller is gone by then.
    void Decode(const std::string& path, std::function<void(std::shared_ptr<Engine::AudioClip>)> use);

    Engine::AudioSource music{1};
    // Effects overlap on these voices; the ninth starts over the oldest.
    Engine::AudioSource sound{8};
    std::map<SoundType, std::shared_ptr<Engine::AudioClip>> soundMap;
    // The clips decode on workers after initialisation and join on the main thread; until
    // then a sound stays silent and the music starts when its clip arrives.
    std::vector<std::future<void>> decoding;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
    bool mixerOpen = false;
    std::unique_ptr<EnableChanged> onMusicEnableChanged;
    std::unique_ptr<EnableChanged> onSoundEnableChanged;
};

}  // namespace Orvane
