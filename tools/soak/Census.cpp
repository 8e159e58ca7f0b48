#include "soak/Census.hpp"

#include <malloc.h>

#include "engine/anim/RunningTweens.hpp"
#include "engine/scene/ObjectPool.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/scene/Scheduler.hpp"
#include "soak/Finding.hpp"

/// Null without a sanitizer, which has an allocator of its own.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)

namespace orvalin::soak {
namespace {

// What first uses may add: the cells of the lists, the language buttons, the banner, a service's routine, the caches.
constexpr std::size_t kLateObjects = 1000;
constexpr std::size_t kLateRoutines = 6;
constexpr std::size_t kLateTweens = 4;
constexpr std::size_t kLateBytes = 3 << 20;
/// With the particles that it has had to hold.
constexpr std::size_t kBytesPerPooledObject = 4000;

void Count(const SceneObject& object, bool isPooled, Census& census) {
    ++(isPooled ? census.PooledObjects : census.Objects);
    const bool isPool = object.Get<ObjectPool>() != nullptr;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Count(object.Child(i), isPooled || isPool, census);
}

std::size_t AllocatedBytes() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 heap = ::mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

}  // namespace

Census Census::Take() {
    Census census{.Routines = Scheduler::Instance().RoutineCount(),
                  .Tweens = Singleton<RunningTweens>().All.size(),
                  .HeapBytes = AllocatedBytes()};
    Count(Scenes::Instance().Root(), false, census);
    return census;
}

void Census::RequireNoGrowthSince(const Census& earlier) const {
    const std::size_t newlyPooled = PooledObjects - std::min(PooledObjects, earlier.PooledObjects);
    const bool isSteady = Objects <= earlier.Objects + kLateObjects && Routines <= earlier.Routines + kLateRoutines &&
                          Tweens <= earlier.Tweens + kLateTweens &&
                          HeapBytes <= earlier.HeapBytes + kLateBytes + newlyPooled * kBytesPerPooledObject;
    Require(isSteady, "the game has grown from {} to {}", earlier.Text(), Text());
}

std::string Census::Text() const {
    return fmt::format("{} objects and {} pooled, {} routines, {} tweens, {} KiB", Objects, PooledObjects, Routines,
                       Tweens, HeapBytes >> 10);
}

}  // namespace orvalin::soak
