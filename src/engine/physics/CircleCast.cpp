/*
 * Forwards circle casts to the shared collision world, and gets the nearest contact by asking the
 * same cast for one.
 */
#include "engine/physics/CircleCast.hpp"

#include "engine/physics/CollisionWorld.hpp"

namespace orvalin {

std::size_t CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, std::uint32_t layerMask,
                       std::span<CastHit> hits) {
    return CollisionWorld::Instance().Cast({origin, radius, direction, distance}, layerMask, hits);
}

std::optional<CastHit> CircleCastNearest(Vec2 origin, float radius, Vec2 direction, float distance,
                                         std::uint32_t layerMask) {
    CastHit hit;
    // The lone hit serves as a span of one, so the world keeps only the nearest contact.
    if (CircleCast(origin, radius, direction, distance, layerMask, {&hit, 1}) == 0) return std::nullopt;
    return hit;
}

}  // namespace orvalin
