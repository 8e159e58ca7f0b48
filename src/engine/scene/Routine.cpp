#include "engine/scene/Routine.hpp"

#include <array>
#include <new>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/scene/RoutineTask.hpp"

namespace orvalin {
namespace {

/// Spare routine frames by size, in steps of `kGrain` bytes; larger frames come from the heap each time.
class SpareFrames {
public:
    static constexpr std::size_t kGrain = 64;
    static constexpr std::size_t kClasses = 32;

    ~SpareFrames() {
        for (auto& spares : _byClass) {
            for (void* frame : spares) ::operator delete(frame);
        }
    }

    void* Take(std::size_t size) {
        const std::size_t sizeClass = ClassOf(size);
        if (sizeClass >= kClasses) return ::operator new(size);
        std::vector<void*>& spares = _byClass[sizeClass];
        if (spares.empty()) return ::operator new(sizeClass* kGrain);
        void* frame = spares.back();
        spares.pop_back();
        return frame;
    }

    void Give(void* frame, std::size_t size) {
        const std::size_t sizeClass = ClassOf(size);
        if (sizeClass >= kClasses) return ::operator delete(frame);
        _byClass[sizeClass].push_back(frame);
    }

private:
    static std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

    std::array<std::vector<void*>, kClasses> _byClass;
};

thread_local SpareFrames spareFrames;

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return spareFrames.Take(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    spareFrames.Give(frame, size);
}

void Routine::promise_type::unhandled_exception() const {
    Log::Guard([] { throw; });
    Task->Stop();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) const {
    Task->Await(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) const {
    Task->Call(std::move(inner));
    return {};
}

void RoutineHandle::Stop() const {
    if (_task) _task->Stop();
}

}  // namespace orvalin
