#pragma once

#include "board/view/Effects.hpp"
#include "engine/scene/Component.hpp"

namespace orvalin::board::view {

/// Many balls of a volley set off the same laser, each while the beams of the one before still show. A laser that
/// fires again lights its beams anew instead of laying another set over them, which looks the same and fills less.
class RelitLaser final : public Component {
public:
    explicit RelitLaser(Reach reach) : _reach(reach) {}

private:
    void Enabled() override;

    Reach _reach;
};

}  // namespace orvalin::board::view
