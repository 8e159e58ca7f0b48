#include "board/view/RelitLaser.hpp"

#include "engine/scene/SceneObject.hpp"
#include "framework/components/AutoParticleDestroyer.hpp"

namespace orvalin::board::view {
namespace {

/// Lasers of one cell, in world units.
constexpr float kSamePlace = 0.01f;

}  // namespace

void RelitLaser::Enabled() {
    const SceneObject* const parent = Object().Parent();
    if (!parent) return;
    // The older effect goes back to its pool at once; the newer one starts from the beginning in its place.
    for (std::size_t i = parent->ChildCount(); i-- > 0;) {
        SceneObject& other = parent->Child(i);
        const RelitLaser* const laser = other.Get<RelitLaser>();
        if (&other == &Object() || !other.IsActive() || !laser || laser->_reach != _reach ||
            Length(other.Position() - Object().Position()) > kSamePlace) {
            continue;
        }
        if (auto* const destroyer = other.Get<framework::AutoParticleDestroyer>()) {
            destroyer->Destroy();
        } else {
            other.SetActive(false);
        }
    }
}

}  // namespace orvalin::board::view
