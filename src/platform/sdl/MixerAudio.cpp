#include "platform/sdl/MixerAudio.hpp"

#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <chrono>

#include "engine/core/Log.hpp"
#include "platform/PlatformError.hpp"
#include "platform/sdl/Sdl.hpp"

namespace orvalin::platform {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
/// About 12 ms, so that a hit is heard in the frame that shows it.
constexpr int kBufferSamples = 512;
constexpr int kDefaultStreamCount = 16;

/// The music loops on a channel of its own, and the effects share those after it.
constexpr int kMusicChannel = 0;
constexpr int kFirstEffectChannel = 1;
constexpr int kEffectGroup = 1;
constexpr int kForever = -1;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

void SetChannelPaused(int channel, bool isPaused) {
    if (!isPaused) {
        Mix_Resume(channel);
        return;
    }
    // The mixer marks a pause with SDL's millisecond count, and a mark of 0 reads as not paused: a pause in the
    // first millisecond after SDL starts (or as the count wraps, after 49 days) would be lost.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(channel);
}

/// Logs what can't be loaded.
Mix_Chunk* Decode(ByteView wav) {
    Mix_Chunk* const sound = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), SDL_TRUE);
    if (!sound) Log::Warning("Could not load a sound: {}", Mix_GetError());
    return sound;
}

/// Without a sound card ALSA would print eight lines of its own, where our one says it all.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*code*/, const char* /*format*/,
                     ...) {}

}  // namespace

class MixerAudio::Mixer {
public:
    Mixer() {
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) != 0) sdl::Fail(kNoDevice);
    }
    ~Mixer() {
        _sounds.clear();
        Mix_CloseAudio();
    }

    /// Null holds the place of a sound that is loading.
    SoundId Add(Mix_Chunk* sound) {
        _sounds.emplace_back(sound);
        return static_cast<SoundId>(_sounds.size()) - 1;
    }

    void Fill(SoundId place, Mix_Chunk* sound) { _sounds.at(place).reset(sound); }

    /// Null while it is loading.
    Mix_Chunk* Find(SoundId sound) const {
        return sound >= 0 && sound < std::ssize(_sounds) ? _sounds[sound].get() : nullptr;
    }

private:
    static constexpr const char* kNoDevice = "There is no sound device, so the game is silent";

    sdl::Subsystem _subsystem{SDL_INIT_AUDIO, kNoDevice};
    std::vector<Owner<Mix_Chunk, Mix_FreeChunk>> _sounds;
};

MixerAudio::MixerAudio() {
    snd_lib_error_set_handler(IgnoreAlsaError);
    try {
        _mixer = std::make_unique<Mixer>();
        SetStreamCount(kDefaultStreamCount);
    } catch (const PlatformError& error) {
        Log::Warning("{}", error.what());
    }
}

MixerAudio::~MixerAudio() = default;

Audio::SoundId MixerAudio::Load(ByteView wav) {
    if (!_mixer) return kNoSound;
    Mix_Chunk* const sound = Decode(wav);
    if (!sound) return kNoSound;
    const std::scoped_lock lock(_lock);
    return _mixer->Add(sound);
}

Audio::SoundId MixerAudio::LoadInBackground(std::function<std::optional<Bytes>()> read) {
    if (!_mixer) return kNoSound;
    const std::scoped_lock lock(_lock);
    const SoundId place = _mixer->Add(nullptr);
    std::erase_if(_loads, [](const std::future<void>& load) {
        return load.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    _loads.push_back(std::async(std::launch::async, [this, place, read = std::move(read)] {
        Mix_Chunk* sound = nullptr;
        try {
            if (const std::optional<Bytes> wav = read()) sound = Decode(*wav);
        } catch (const std::exception& failure) {
            Log::Error("{}", failure.what());
        }
        const std::scoped_lock filled(_lock);
        _mixer->Fill(place, sound);
        if (sound && _awaitedMusic == place) StartMusic(place);
    }));
    return place;
}

void MixerAudio::SetStreamCount(int count) {
    if (!_mixer) return;
    const std::scoped_lock lock(_lock);
    const int channelCount = Mix_AllocateChannels(kFirstEffectChannel + std::max(count, 1));
    Mix_GroupChannels(kFirstEffectChannel, channelCount - 1, kEffectGroup);
}

void MixerAudio::Play(SoundId sound, float volume) {
    const std::scoped_lock lock(_lock);
    Mix_Chunk* const chunk = _mixer ? _mixer->Find(sound) : nullptr;
    if (!chunk || _isSuspended) return;
    int channel = Mix_GroupAvailable(kEffectGroup);
    if (channel < 0) channel = Mix_GroupOldest(kEffectGroup);
    if (channel < 0) return;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, 0);
}

void MixerAudio::PlayMusic(SoundId sound) {
    if (!_mixer) return;
    const std::scoped_lock lock(_lock);
    HaltMusic();
    if (_mixer->Find(sound)) {
        StartMusic(sound);
    } else {
        _awaitedMusic = sound;
    }
}

void MixerAudio::StopMusic() {
    if (!_mixer) return;
    const std::scoped_lock lock(_lock);
    HaltMusic();
}

void MixerAudio::SetMusicVolume(float volume) {
    if (!_mixer) return;
    const std::scoped_lock lock(_lock);
    Mix_Volume(kMusicChannel, MixerVolume(volume));
}

void MixerAudio::HaltMusic() {
    _awaitedMusic = kNoSound;
    Mix_HaltChannel(kMusicChannel);
}

void MixerAudio::StartMusic(SoundId sound) {
    Mix_PlayChannel(kMusicChannel, _mixer->Find(sound), kForever);
    SetChannelPaused(kMusicChannel, _isSuspended);
}

void MixerAudio::SetPauses(bool areEffectsPaused, bool isSuspended) {
    const std::scoped_lock lock(_lock);
    _areEffectsPaused = areEffectsPaused;
    _isSuspended = isSuspended;
    if (!_mixer) return;
    SetChannelPaused(kMusicChannel, isSuspended);
    const int channelCount = Mix_AllocateChannels(-1);
    for (int channel = kFirstEffectChannel; channel < channelCount; ++channel) {
        SetChannelPaused(channel, areEffectsPaused || isSuspended);
    }
}

}  // namespace orvalin::platform
