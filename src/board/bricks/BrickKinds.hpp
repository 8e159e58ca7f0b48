#pragma once

#include <optional>

#include "data/constant/BrickKinds.hpp"
#include "data/tables/BlockData.hpp"
#include "data/tables/BrickBehaviour.hpp"

namespace orvalin::board {

/// The shapes that bombs and lasers share.
enum class AreaShape { Round, Vertical, Horizontal, Plus, X };

/// Whether a stage is not won while a brick of this kind stands.
inline bool IsObjective(const data::BlockData& kind) {
    return !kind.IsItem() && data::ActionOf(kind) != data::BrickAction::Steel;
}

/// Whether the kind never drops, and holds up what stands on it.
inline bool IsAnchored(const data::BlockData& kind) {
    return data::IsAnchored(data::ActionOf(kind));
}

/// A footprint without columns counts as one cell.
inline bool CoversSeveralCells(const data::BlockData& kind) {
    return kind.IsBig() && kind.Columns() > 0;
}

/// How many balls the kind adds when it is picked up; 0 for most.
inline int ExtraBallsOf(const data::BlockData& kind) {
    using enum data::BrickItem;
    switch (data::ItemOf(kind)) {
        case ExtraBall1:
        case ExtraBall2:
        case ExtraBall3:
        case ExtraBall4:
        case ExtraBall5: return kind.ItemTypeInt - Constant::BrickItemTypeExtraBall1 + 1;
        case None:
        case Fan:
        case VerticalLaser:
        case HorizontalLaser:
        case RoundLaser:
        case WarpEntry:
        case WarpExit:
        case PlusLaser:
        case XLaser:
        case Thunder:
        case Rotator:
        case Coin:
        case Mana:
        case GiftBox: break;
    }
    return 0;
}

/// Nothing for a kind that is no bomb.
inline std::optional<AreaShape> BombShapeOf(const data::BlockData& kind) {
    using enum data::BrickAction;
    switch (data::ActionOf(kind)) {
        case Bomb: return AreaShape::Round;
        case VerticalBomb: return AreaShape::Vertical;
        case HorizontalBomb: return AreaShape::Horizontal;
        case PlusBomb: return AreaShape::Plus;
        case XBomb: return AreaShape::X;
        case None:
        case Shield:
        case Anchor:
        case AnchorShield:
        case Steel:
        case Thunder:
        case White:
        case Coin:
        case Mana: break;
    }
    return std::nullopt;
}

/// Nothing for a kind that is no laser.
inline std::optional<AreaShape> LaserShapeOf(const data::BlockData& kind) {
    using enum data::BrickItem;
    switch (data::ItemOf(kind)) {
        case RoundLaser: return AreaShape::Round;
        case VerticalLaser: return AreaShape::Vertical;
        case HorizontalLaser: return AreaShape::Horizontal;
        case PlusLaser: return AreaShape::Plus;
        case XLaser: return AreaShape::X;
        case None:
        case Fan:
        case WarpEntry:
        case WarpExit:
        case Thunder:
        case Rotator:
        case Coin:
        case Mana:
        case GiftBox:
        case ExtraBall1:
        case ExtraBall2:
        case ExtraBall3:
        case ExtraBall4:
        case ExtraBall5: break;
    }
    return std::nullopt;
}

}  // namespace orvalin::board
