/*
 * Creates the one sound manager on demand and passes its requests on to `Audio`. `Created`
 * registers the manager, loads the sounds and starts the first piece. Effects go through a list of
 * holds that `PlaySFX` fills and `Update` empties, which limits how often a number can sound. The
 * music's loudness is derived in `ApplyMusicVolume` from the switch, the stored volume and the
 * pause state, so a change to any of them has to be followed by that call.
 */
#include "framework/sound/SoundManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scenes.hpp"
#include "framework/sound/BuildSoundManager.hpp"

namespace orvalin::framework {
namespace {

/// A file that is missing or unreadable plays nothing. Long pieces load in the background, so as not to hold up
/// the start.
std::vector<Audio::SoundId> LoadSounds(const std::vector<std::string>& paths, bool inBackground = false) {
    // Every path gets a slot up front, so a file that fails to load leaves `kNoSound` there and
    // the later sounds keep their numbers.
    std::vector<Audio::SoundId> sounds(paths.size(), Audio::kNoSound);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        Log::Guard([&] {
            const ResourceReader reader = Resources::Instance().Reader();
            const std::string& path = paths[i];
            if (inBackground) {
                // The lambda holds its own copies of the reader and the path, as it may run after
                // this loop has ended.
                sounds[i] = Audio::Instance().LoadInBackground([reader, path] { return reader.Read(path); });
            } else if (const std::optional<Bytes> file = reader.Read(path)) {
                sounds[i] = Audio::Instance().Load(*file);
            }
        });
    }
    return sounds;
}

template <class T>
bool HasIndex(const std::vector<T>& items, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size();
}

}  // namespace

SoundManager& SoundManager::Instance() {
    if (!Registered<SoundManager>()) {
        const Template* registered = Resources::Instance().FindTemplate(kTemplateName);
        // `Created` has to run within this call, because it sets the registration that is
        // dereferenced below.
        Scenes::Instance().Persistent().Instantiate(registered ? *registered : Template(BuildSoundManager),
                                                    std::string(kTemplateName));
    }
    return *Registered<SoundManager>();
}

Routine SoundManager::InitAsync() {
    if (Registered<SoundManager>()) co_return;
    const ResourceRequest request = Resources::Instance().LoadAsync(std::string(kTemplateName));
    while (!request.IsDone()) co_await NextFrame();
    // If something else made the manager during the wait, this finds it and makes no second one.
    Initialize();
}

void SoundManager::Created() {
    Registered<SoundManager>() = this;
    Audio::Instance().SetStreamCount(kStreamCount);
    ADR_AudiosResID = LoadSounds(ADR_AudiosPath);
    _pieces = LoadSounds(BGMAudioDatas, true);
    // Comes before `PlayBGM`, so that the first piece starts at the volume that the music switch
    // allows.
    ApplyMusicVolume();
    if (!_pieces.empty()) PlayBGM(0);
}

void SoundManager::Update(float /*delta*/) {
    for (Hold& hold : holdingAudioID) {
        // The first update after a play only sets the flag. With frames of 0.02 s the next ones
        // add up to 0.02, 0.04 and 0.06, so the hold goes in the fourth update.
        if (std::exchange(hold.IsCounting, true)) hold.Elapsed += Time::UnscaledDelta();
    }
    std::erase_if(holdingAudioID, [](const Hold& hold) { return hold.Elapsed >= kHoldingPeriod; });
}

void SoundManager::AppPaused(bool isPaused) {
    ApplyMusicVolume();
    // Effects that are switched off were paused by `SetEnableSFX`, and have to stay so when the
    // application resumes.
    if (_areEffectsOn) isPaused ? Audio::Instance().PauseEffects() : Audio::Instance().ResumeEffects();
}

void SoundManager::PlaySFX(int aID, float /*volume*/) {
    if (std::any_of(holdingAudioID.begin(), holdingAudioID.end(),
                    [aID](const Hold& hold) { return hold.Effect == aID; }))
        return;
    // Held before the other tests, so a muted effect is held as well, and an unknown number logs
    // its error once in a hold period.
    holdingAudioID.push_back({aID});
    if (!_areEffectsOn) return;

    if (HasIndex(ADR_AudiosResID, aID)) {
        Log::Guard([&] { Audio::Instance().Play(ADR_AudiosResID[static_cast<std::size_t>(aID)], 1); });
    } else {
        Log::Error("There is no sound effect {}", aID);
    }
}

float SoundManager::GetSFXDuration(int aID) const {
    return HasIndex(AudioDurations, aID) ? AudioDurations[static_cast<std::size_t>(aID)] : 0;
}

void SoundManager::SetEnableSFX(bool isOn) {
    _areEffectsOn = isOn;
    isOn ? Audio::Instance().ResumeEffects() : Audio::Instance().PauseEffects();
}

void SoundManager::SetEnableBGM(bool isOn) {
    _isMusicOn = isOn;
    ApplyMusicVolume();
}

void SoundManager::PlayBGM(int aID) {
    if (!HasIndex(_pieces, aID)) {
        Log::Error("There is no piece of music {}", aID);
        return;
    }
    const Audio::SoundId piece = _pieces[static_cast<std::size_t>(aID)];
    if (std::exchange(_playingPiece, piece) != piece) Audio::Instance().PlayMusic(piece);
}

void SoundManager::StopBGM() {
    // Forgetting the piece lets `PlayBGM` start the same one again.
    _playingPiece = Audio::kNoSound;
    Audio::Instance().StopMusic();
}

void SoundManager::SetBGMVolume(float volume) {
    _musicVolume = Clamp01(volume);
    ApplyMusicVolume();
}

void SoundManager::ApplyMusicVolume() const {
    Audio::Instance().SetMusicVolume(_isMusicOn && !Runtime::Current().IsPaused() ? _musicVolume : 0);
}

}  // namespace orvalin::framework
