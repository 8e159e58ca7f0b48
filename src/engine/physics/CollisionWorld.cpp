/*
 * Finds what a swept circle meets in two passes over the live colliders. The first tests cached
 * bounds, renewing those whose object has moved, and sorts what remains by reach; the second asks
 * the exact geometry, nearest bounds first. Each collider stores its slot in the list, so adding
 * and removing must keep slots and entries in step.
 */
#include "engine/physics/CollisionWorld.hpp"

#include "engine/physics/ColliderGeometry.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin {
namespace {

constexpr int kLayerCount = 32;

/// Puts the hit in its place among the first `count`, dropping the farthest when they are full. Returns the new count.
std::size_t InsertByDistance(std::span<CastHit> hits, std::size_t count, const CastHit& hit) {
    // With room for two and distances 1 and 3 kept, a hit at 2 drops the 3 and takes the second
    // place.
    std::size_t place = count;
    for (; place > 0 && hits[place - 1].Distance > hit.Distance; --place) {
        if (place < hits.size()) hits[place] = hits[place - 1];
    }
    if (place < hits.size()) hits[place] = hit;
    return std::min(count + 1, hits.size());
}

}  // namespace

CollisionWorld& CollisionWorld::Instance() {
    return Singleton<CollisionWorld>();
}

void CollisionWorld::Add(Collider& collider) {
    collider._slot = _entries.size();
    _entries.emplace_back();
    // Leaves room for a candidate per entry here, so that a cast need not allocate.
    _candidates.reserve(_entries.capacity());
    Refresh(collider);
}

void CollisionWorld::Remove(Collider& collider) {
    const std::size_t slot = collider._slot.value();
    // The last entry fills the gap. If that is the collider itself, it gets its slot back for a
    // moment, so the reset must come last.
    _entries[slot] = _entries.back();
    _entries[slot].Owner->_slot = slot;
    _entries.pop_back();
    collider._slot.reset();
}

void CollisionWorld::Refresh(Collider& collider) {
    const SceneObject& object = collider.Object();
    _entries[collider._slot.value()] = {collider.Bounds(), &object, &collider, object.PlacementVersion()};
}

void CollisionWorld::FindCandidates(const Sweep& sweep, std::uint32_t layerMask) {
    _candidates.clear();
    std::uint32_t slot = 0;
    for (const Entry& entry : _entries) {
        // The remainder keeps the shift within the mask's 32 bits: layer 35 tests bit 3.
        if ((layerMask >> (static_cast<unsigned>(entry.Object->Layer) % kLayerCount)) & 1) {
            if (entry.PlacementVersion != entry.Object->PlacementVersion()) Refresh(*entry.Owner);
            if (const std::optional<float> reach = sweep.Reach(entry.Bounds)) _candidates.push_back({*reach, slot});
        }
        ++slot;
    }
    std::sort(_candidates.begin(), _candidates.end());
}

std::size_t CollisionWorld::Cast(const Sweep& sweep, std::uint32_t layerMask, std::span<CastHit> hits) {
    if (hits.empty()) return 0;
    FindCandidates(sweep, layerMask);

    std::size_t count = 0;
    for (const Candidate& candidate : _candidates) {
        // The reach is never beyond the true contact, so once the span is full and the bounds
        // start past its farthest hit, no later candidate can be nearer.
        if (count == hits.size() && candidate.Reach > hits.back().Distance) break;
        Collider& collider = *_entries[candidate.Slot].Owner;
        if (std::optional<CastHit> hit = collider.Placed().Cast(sweep)) {
            hit->TheCollider = collider;
            count = InsertByDistance(hits, count, *hit);
        }
    }
    return count;
}

}  // namespace orvalin
