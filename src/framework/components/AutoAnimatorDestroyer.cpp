/*
 * Compares the animator's state with the awaited hash once a frame.
 */
#include "framework/components/AutoAnimatorDestroyer.hpp"

#include "framework/components/AnimatorExt.hpp"

namespace orvalin::framework {

Routine AutoAnimatorDestroyer::etorWatch() {
    do {
        // Waiting first leaves time to set the hash after spawning, as `SpawnScoreText` does.
        co_await NextFrame();
    } while (AnimatorExt::GetNameHashImmediatly(*TheAnimator) == FullNameStringHash);
    Destroy();
}

}  // namespace orvalin::framework
