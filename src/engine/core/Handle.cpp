#include "engine/core/Handle.hpp"

#include <deque>
#include <stdexcept>
#include <vector>

namespace orvalin {
namespace {

/// Slots are reused but never freed, so a handle may be tested even after its whole runtime is gone.
struct SlotTable {
    std::deque<std::uint32_t> Generations;
    std::vector<std::uint32_t*> Free;
};

thread_local SlotTable slots;

}  // namespace

Tracked::Tracked() : _slot(nullptr) {
    Renew();
}

void Tracked::Renew() {
    if (_slot) return;
    if (slots.Free.empty()) {
        _slot = &slots.Generations.emplace_back();
    } else {
        _slot = slots.Free.back();
        slots.Free.pop_back();
    }
}

void Tracked::Retire() {
    if (!_slot) return;
    ++*_slot;
    slots.Free.push_back(_slot);
    _slot = nullptr;
}

void ThrowAbsentHandle() {
    throw std::logic_error("a handle was used whose target is absent or destroyed");
}

}  // namespace orvalin
