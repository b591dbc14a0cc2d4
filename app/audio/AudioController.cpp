/*
 * Plays looping music and one-shot effects, with a mute switch for each. Initialisation opens the
 * mixer, applies the stored switches and queues one decoding job per clip on the worker pool; each
 * finished clip is posted back, so `music` and `soundMap` change on the main thread only.
 * Destruction cancels what has not started, waits for running decodes and closes the mixer last.
 */
#include "app/audio/AudioController.h"

#include <utility>
#include <vector>

#include "app/SystemManager.h"
#include "records/SettingsData.h"
#include "app/storage/StorageSystem.h"
#include "engine/MainThread.h"
#include "engine/WorkerPool.h"
#include "engine/audio/AudioMixer.h"

namespace Orvane {

using Storage::StorageDatas::UserDatas::SettingsData;

AudioController::AudioController() { music.SetLoop(true); }

AudioController::~AudioController() = default;

SettingsData* AudioController::SettingsData() const {
    auto* storage = SystemManager::Storage();
    // Null when no storage exists; callers then skip reading or storing the switches.
    return storage ? &storage->UserData().Settings() : nullptr;
}

const std::string* AudioController::ClipPath(SoundType type) const {
    switch (type) {
        case SoundType::ButtonClick: return &clipButtonClick;
        case SoundType::OptionRight: return &clipOptionRight;
        case SoundType::OptionMistake: return &clipOptionMistake;
        case SoundType::LevelComplete: return &clipLevelComplete;
        case SoundType::ItemHint: return &clipItemHint;
        case SoundType::LevelProgress: return &clipLevelProgress;
        case SoundType::LevelUp: return &clipLevelUp;
        case SoundType::ViewEnter: return &clipViewEnter;
        case SoundType::ViewQuit: return &clipViewQuit;
        case SoundType::AddGem: return &clipAddGem;
        case SoundType::Countdown: return &clipCountdown;
    }
    // Reached only by a value outside the enumeration; callers check for null.
    return nullptr;
}

void AudioController::OnInitialize() {
    SingletonBehaviour::OnInitialize();
    mixerOpen = Engine::AudioMixer::Open();
    if (auto* settings = SettingsData()) {
        music.SetMute(!settings->MusicEnable());
        sound.SetMute(!settings->SoundEnable());
    }
    // Decoding takes tens of milliseconds, so it stays off the way to the first frame: one job
    // a clip, the long music first, so the workers decode them side by side.
    if (!clipMusic.empty())
        Decode(clipMusic, [this](std::shared_ptr<Engine::AudioClip> clip) {
            music.SetClip(std::move(clip));
            // PlayMusic() may have been called before the clip arrived; playing again starts the
            // music with the clip now set.
            if (music.IsPlaying()) music.Play();
        });
    // Relies on the enumerators being contiguous from ButtonClick (0) to Countdown (10). One added
    // after Countdown needs this bound moved, and a case in ClipPath().
    for (int value = static_cast<int>(SoundType::ButtonClick); value <= static_cast<int>(SoundType::Countdown); ++value) {
        const auto type = static_cast<SoundType>(value);
        const std::string* path = ClipPath(type);
        if (path && !path->empty())
            Decode(*path, [this, type](std::shared_ptr<Engine::AudioClip> clip) { soundMap[type] = std::move(clip); });
    }
}

void AudioController::Decode(const std::string& path, std::function<void(std::shared_ptr<Engine::AudioClip>)> use) {
    auto done = std::make_shared<std::promise<void>>();
    decoding.push_back(done->get_future());
    Engine::WorkerPool::Submit([path, done, token = std::weak_ptr<int>(alive), use = std::move(use)]() mutable {
        // A controller gone (the game quitting) decodes nothing more.
        std::shared_ptr<Engine::AudioClip> clip = token.expired() ? nullptr : Engine::AudioClip::Load(path);
        // Signalled after loading but before posting: OnDestroy() blocks the main thread on this,
        // so waiting for the posted part as well would never end.
        done->set_value();
        if (!clip) return;
        Engine::MainThread::Post([token, clip = std::move(clip), use = std::move(use)]() mutable {
            // `use` holds a bare `this`, so the token is checked again on the main thread, where
            // the controller may have gone since decoding.
            if (!token.expired()) use(std::move(clip));
        });
    });
}

void AudioController::OnDestroy() {
    // Comes before the wait, so jobs still queued see an expired token and finish without
    // decoding.
    alive.reset();
    // The mixer must outlive the decoding.
    for (auto& job : decoding)
        if (job.valid()) job.wait();
    decoding.clear();
    music.Stop();
    sound.Stop();
    music.SetClip(nullptr);
    soundMap.clear();
    if (mixerOpen) Engine::AudioMixer::Close();
    mixerOpen = false;
}

void AudioController::OnApplicationPause(bool paused) {
    if (mixerOpen) Engine::AudioMixer::SetPaused(paused);
}

void AudioController::SetMusicEnable(bool enable) {
    // The current state is the mute flag, not the stored setting, so the switch works without
    // storage too; it is then just not saved.
    if (MusicEnable() == enable) return;
    music.SetMute(!enable);
    if (auto* settings = SettingsData()) settings->SetMusicEnable(enable);
    OnMusicEnableChanged().Raise(this, enable);
}

void AudioController::SetSoundEnable(bool enable) {
    if (SoundEnable() == enable) return;
    sound.SetMute(!enable);
    if (auto* settings = SettingsData()) settings->SetSoundEnable(enable);
    OnSoundEnableChanged().Raise(this, enable);
}

void AudioController::PlaySound(SoundType type) {
    // find() rather than operator[], which would insert an empty entry and make HasClip() true.
    const auto it = soundMap.find(type);
    if (it != soundMap.end()) sound.PlayOneShot(it->second);
}

void AudioController::PlayMusic() {
    if (!music.IsPlaying()) music.Play();
}

}  // namespace Orvane
