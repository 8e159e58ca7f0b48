#pragma once

#include "framework/sound/SoundManager.hpp"

namespace orvalin::framework {

/// Plays an effect whenever it is enabled.
class PlayAudioSimple final : public Component {
public:
    explicit PlayAudioSimple(int audioIndex = 0) : AudioIndex(audioIndex) {}

    int AudioIndex;

private:
    void Enabled() override { SoundManager::Instance().PlaySFX(AudioIndex); }
};

}  // namespace orvalin::framework
