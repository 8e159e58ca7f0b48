#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Audio.hpp"
#include "engine/scene/Component.hpp"

namespace orvalin::framework {

/// Plays the effects by number, each at most once in a hold period however often it is asked for, and holds the music
/// and the two switches.
class SoundManager final : public Component {
public:
    static constexpr std::string_view kTemplateName = "SoundManager";
    /// In real seconds.
    static constexpr float kHoldingPeriod = 0.05f;

    /// Made on first use from the registered template, or from `BuildSoundManager` where none is registered.
    static SoundManager& Instance();
    static void Initialize() { Instance(); }
    /// Makes the manager once its template has been loaded asynchronously.
    static Routine InitAsync();

    /// The packaged file of each effect number.
    std::vector<std::string> ADR_AudiosPath;
    /// The packaged file of each piece of music. The first starts by itself, unheard until `SetEnableBGM(true)`.
    std::vector<std::string> BGMAudioDatas;
    /// In seconds, by effect number; may be empty.
    std::vector<float> AudioDurations;

    /// Every effect is mixed to play at full volume, so `volume` is not used.
    void PlaySFX(int aID, float volume = 1);
    float GetSFXDuration(int aID) const;

    bool EnableSFX() const { return _areEffectsOn; }
    /// Switching off also pauses the effects that are sounding.
    void SetEnableSFX(bool isOn);
    void SetEnableBGM(bool isOn);

    /// Music that is playing already plays on.
    void PlayBGM(int aID);
    void StopBGM();
    void SetBGMVolume(float volume);

private:
    static constexpr int kStreamCount = 16;
    static constexpr float kMusicVolume = 0.4f;

    struct Hold {
        int Effect = 0;
        float Elapsed = 0;
        /// The frame of the first step began before the play, and does not count.
        bool IsCounting = false;
    };

    void Created() override;
    void Update(float delta) override;
    void AppPaused(bool isPaused) override;

    void ApplyMusicVolume() const;

    std::vector<Audio::SoundId> ADR_AudiosResID;
    std::vector<Audio::SoundId> _pieces;
    std::vector<Hold> holdingAudioID;
    Audio::SoundId _playingPiece = Audio::kNoSound;
    float _musicVolume = kMusicVolume;
    bool _areEffectsOn = true;
    bool _isMusicOn = false;
};

}  // namespace orvalin::framework
