/*
 * Keeps each singleton in its type's slot, and the order of storing apart, so that Clear can go
 * from the newest back.
 */
#include "engine/scene/Singleton.hpp"

#include <atomic>

namespace orvalin {

std::size_t SingletonStore::NextSlot() {
    // Threads share the counter, hence atomic: a type has the same slot in every store.
    static std::atomic<std::size_t> count;
    return count++;
}

void SingletonStore::Store(std::size_t slot, Owner instance) {
    Drop(slot);
    while (_slots.size() <= slot) _slots.emplace_back(nullptr, nullptr);
    _slots[slot] = std::move(instance);
    _order.push_back(slot);
}

void SingletonStore::Drop(std::size_t slot) {
    if (std::erase(_order, slot) == 0) return;
    // Taken out first: its destructor may look for singletons, itself included.
    const Owner leaving = std::move(_slots[slot]);
}

void SingletonStore::Clear() {
    while (!_order.empty()) Drop(_order.back());
}

}  // namespace orvalin
