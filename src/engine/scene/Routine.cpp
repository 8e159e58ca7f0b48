#include "engine/scene/Routine.hpp"

#include <sanitizer/asan_interface.h>

#include <array>
#include <new>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/scene/RoutineTask.hpp"

namespace orvalin {
namespace {

/// Spare routine frames by size, in steps of `kGrain` bytes, each holding the next of its size; larger frames come from
/// the heap each time. It has no destructor, so a frame freed as its thread ends still finds it. Under the address
/// sanitizer a spare frame is poisoned but for its first word, so that a use of a routine's frame after it ended is
/// still reported; the first word, which holds the next spare and never a routine's local, stays readable, as the leak
/// checker follows no pointer in poisoned memory.
struct SpareFrames {
    static constexpr std::size_t kGrain = 64;
    static constexpr std::size_t kClasses = 32;

    std::array<void*, kClasses> Heads{};
    bool IsClosed = false;
};

thread_local constinit SpareFrames spareFrames;

std::size_t SizeClassOf(std::size_t size) {
    return (size + SpareFrames::kGrain - 1) / SpareFrames::kGrain;
}

/// All of a spare frame but its first word, and its size.
std::pair<void*, std::size_t> RestOf(void* frame, std::size_t sizeClass) {
    return {static_cast<void**>(frame) + 1, sizeClass * SpareFrames::kGrain - sizeof(void*)};
}

void* TakeSpare(std::size_t sizeClass) {
    void*& head = spareFrames.Heads[sizeClass];
    void* frame = head;
    const auto [rest, restSize] = RestOf(frame, sizeClass);
    ASAN_UNPOISON_MEMORY_REGION(rest, restSize);
    head = *static_cast<void**>(frame);
    return frame;
}

/// Frees the spare frames when their thread ends, and lets later frames go straight back to the heap.
struct SpareFramesCloser {
    ~SpareFramesCloser() {
        for (std::size_t sizeClass = 0; sizeClass < SpareFrames::kClasses; ++sizeClass) {
            while (spareFrames.Heads[sizeClass]) ::operator delete(TakeSpare(sizeClass));
        }
        spareFrames.IsClosed = true;
    }
};

thread_local SpareFramesCloser spareFramesCloser;

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t sizeClass = SizeClassOf(size);
    if (sizeClass >= SpareFrames::kClasses) return ::operator new(size);
    if (!spareFrames.Heads[sizeClass]) return ::operator new(sizeClass* SpareFrames::kGrain);
    return TakeSpare(sizeClass);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = SizeClassOf(size);
    if (sizeClass >= SpareFrames::kClasses || spareFrames.IsClosed) return ::operator delete(frame);
    // Makes sure that the spares are freed with their thread.
    static_cast<void>(&spareFramesCloser);
    void*& head = spareFrames.Heads[sizeClass];
    *static_cast<void**>(frame) = head;
    head = frame;
    const auto [rest, restSize] = RestOf(frame, sizeClass);
    ASAN_POISON_MEMORY_REGION(rest, restSize);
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
