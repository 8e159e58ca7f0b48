/*
 * Picks the next contact after a bounce, looking past the collider just met, and treats two
 * colliders touched at the same centre as a corner.
 */
#include "prototypes/balls/FirstPlaySceneNewBall.hpp"

#include "prototypes/balls/PrototypeLayers.hpp"

namespace orvalin::prototypes {
namespace {

template <class Test>
std::optional<CastHit> FirstThat(std::span<const CastHit> hits, Test test) {
    const auto found = std::find_if(hits.begin(), hits.end(), test);
    return found == hits.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::span<const CastHit> FirstPlaySceneNewBall::Cast() {
    constexpr float kCastDistance = 9999;
    // The span looks into the cache, so the next cast overwrites it; contacts that are kept are
    // copies.
    return {_castHitCache.data(),
            CircleCast(Object().Position(), kRadius, _direction, kCastDistance, kObstacleMask, _castHitCache)};
}

std::optional<CastHit> FirstPlaySceneNewBall::FindContact() {
    const std::span<const CastHit> hits = Cast();
    if (hits.empty()) return std::nullopt;
    if (!_contact) return hits.front();

    const std::optional<CastHit> next =
        FirstThat(hits, [this](const CastHit& hit) { return hit.TheCollider != _contact->TheCollider; });
    if (!next) return hits.front();
    if (next->Centroid != _contact->Centroid) return next;

    // Normals (1, 0) and (0, 1) send it off along (0.707, 0.707). The direction is set directly
    // because SetDirection would call FindContact again.
    Object().SetPosition(next->Centroid);
    _direction = Normalize(next->Normal + _contact->Normal);
    // Hits at distance 0 are touched already and would hold it in the corner.
    return FirstThat(Cast(), [](const CastHit& hit) { return hit.Distance > 0; });
}

}  // namespace orvalin::prototypes
