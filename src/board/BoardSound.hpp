#pragma once

#include "framework/sound/SoundManager.hpp"

namespace orvalin::board {

/// By one of the `Constant::AudEffID` numbers.
inline void PlaySound(int id) {
    framework::SoundManager::Instance().PlaySFX(id);
}

}  // namespace orvalin::board
