#pragma once

#include <span>
#include <vector>

#include "engine/physics/CircleCast.hpp"
#include "engine/physics/Sweep.hpp"

namespace orvalin {

/// The bounds of the live colliders, side by side. A board has so few that running through them beats any tree.
class CollisionWorld {
public:
    static CollisionWorld& Instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// For a change of shape; a cast notices a change of place by itself.
    void Refresh(Collider& collider);

    /// See `CircleCast`.
    std::size_t Cast(const Sweep& sweep, std::uint32_t layerMask, std::span<CastHit> hits);

private:
    /// A collider leaves the list when it is disabled, so before it or its object can go.
    struct Entry {
        Rect Bounds;
        const SceneObject* Object = nullptr;
        Collider* Owner = nullptr;
        std::uint32_t PlacementVersion = 0;
    };

    struct Candidate {
        float Reach;
        std::uint32_t Slot;

        auto operator<=>(const Candidate&) const = default;
    };

    /// Lists, nearest first, the colliders whose bounds are in the way.
    void FindCandidates(const Sweep& sweep, std::uint32_t layerMask);

    std::vector<Entry> _entries;
    std::vector<Candidate> _candidates;
};

}  // namespace orvalin
