#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/physics/Collider.hpp"

namespace orvalin {

struct CastHit {
    Handle<Collider> TheCollider;
    /// The circle's centre at the contact.
    Vec2 Centroid{0, 0};
    /// The contact itself, and the collider's outward normal there.
    Vec2 Point{0, 0};
    Vec2 Normal{0, 0};
    float Distance = 0;
};

/// Sweeps a circle along a unit direction against the colliders whose layer's bit is set in `layerMask`. It fills
/// `hits` with the nearest contacts, one a collider and nearest first, and returns how many. It allocates nothing.
/// It stops looking once `hits` is full, so a short span is the cheap way to ask for the nearest few.
///
/// A collider that the circle already touches or overlaps is a hit at distance 0 only when the cast heads into it.
std::size_t CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::uint32_t layerMask,
                       std::span<CastHit> hits);

/// The nearest contact alone.
std::optional<CastHit> CircleCastNearest(Vec2 origin, float radius, Vec2 direction, float distance,
                                         std::uint32_t layerMask);

}  // namespace orvalin
