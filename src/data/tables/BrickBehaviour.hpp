/*
 * Gives names to the behaviour numbers that brick rows store, and pairs those names with the words
 * that stand for them in the brick table. ActionOf and ItemOf cast a row's numbers to the two
 * enums, whose values come from the shared constants. IsAnchored then answers one question about
 * an action by switching over the kinds. The word tables are separate lists, which the compiler
 * doesn't check against the enums.
 */
#pragma once

#include <string_view>

#include "data/constant/BrickKinds.hpp"
#include "data/tables/BlockData.hpp"

namespace orvalin::data {

/// What a solid brick does, by BlockData::ActionTypeInt. Every behaviour chain switches over all of these without a
/// default, so that a kind added here without a behaviour does not compile.
enum class BrickAction {
    // Stands for a row without an action, so it has no word in kBrickActionWords.
    None = 0,
    Shield = Constant::BrickActionTypeShield,
    Anchor = Constant::BrickActionTypeAnchor,
    // An action is one value and not a set of flags, so a brick that is both anchored and shielded
    // needs a kind of its own.
    AnchorShield = Constant::BrickActionTypeAnchorShield,
    Steel = Constant::BrickActionTypeSteel,
    Bomb = Constant::BrickActionTypeBomb,
    VerticalBomb = Constant::BrickActionTypeVBomb,
    HorizontalBomb = Constant::BrickActionTypeHBomb,
    PlusBomb = Constant::BrickActionTypePBomb,
    XBomb = Constant::BrickActionTypeXBomb,
    Thunder = Constant::BrickActionTypeThunder,
    White = Constant::BrickActionTypeWhite,
    Coin = Constant::BrickActionTypeCoin,
    Mana = Constant::BrickActionTypeMana,
};

/// What a brick that balls pass through does, by BlockData::ItemTypeInt.
enum class BrickItem {
    None = 0,
    Fan = Constant::BrickItemTypeFan,
    VerticalLaser = Constant::BrickItemTypeVLaser,
    HorizontalLaser = Constant::BrickItemTypeHLaser,
    RoundLaser = Constant::BrickItemTypeCLaser,
    WarpEntry = Constant::BrickItemTypeWarpEnter,
    WarpExit = Constant::BrickItemTypeWarpExit,
    PlusLaser = Constant::BrickItemTypePLaser,
    XLaser = Constant::BrickItemTypeXLaser,
    // Thunder, Coin and Mana exist in both enums as separate kinds, so their numbers need not
    // match.
    Thunder = Constant::BrickItemTypeThunder,
    Rotator = Constant::BrickItemTypeRotator1,
    Coin = Constant::BrickItemTypeCoin,
    Mana = Constant::BrickItemTypeMana,
    GiftBox = Constant::BrickItemTypeGiftBox,
    // Each extra-ball item is its own kind, so code that treats them alike must name all five.
    ExtraBall1 = Constant::BrickItemTypeExtraBall1,
    ExtraBall2 = Constant::BrickItemTypeExtraBall2,
    ExtraBall3 = Constant::BrickItemTypeExtraBall3,
    ExtraBall4 = Constant::BrickItemTypeExtraBall4,
    ExtraBall5 = Constant::BrickItemTypeExtraBall5,
};

// The cast checks nothing: a number without an enumerator is kept as it is and matches no case of
// a switch.
inline BrickAction ActionOf(const BlockData& kind) {
    return static_cast<BrickAction>(kind.ActionTypeInt);
}

inline BrickItem ItemOf(const BlockData& kind) {
    return static_cast<BrickItem>(kind.ItemTypeInt);
}

/// Whether a brick never drops, and holds up what stands on it.
constexpr bool IsAnchored(BrickAction action) {
    using enum BrickAction;
    switch (action) {
        case Anchor:
        case AnchorShield:
        case Steel: return true;
        case None:
        case Shield:
        case Bomb:
        case VerticalBomb:
        case HorizontalBomb:
        case PlusBomb:
        case XBomb:
        case Thunder:
        case White:
        case Coin:
        case Mana: break;
    }
    // Reached by the kinds that break and by a number without an enumerator, which therefore
    // counts as not anchored.
    return false;
}

/// How the brick table names a behaviour.
template <typename Behaviour>
struct BehaviourWord {
    Behaviour What;
    std::string_view Word;
};

// A new action needs its row added here by hand. Words such as "thunder" stand in the item table
// too, so a word has a meaning only together with its table.
inline constexpr BehaviourWord<BrickAction> kBrickActionWords[] = {
    {BrickAction::Shield, "shield"},
    {BrickAction::Anchor, "anchor"},
    {BrickAction::AnchorShield, "anchor-shield"},
    {BrickAction::Steel, "steel"},
    {BrickAction::Bomb, "bomb"},
    {BrickAction::VerticalBomb, "vertical-bomb"},
    {BrickAction::HorizontalBomb, "horizontal-bomb"},
    {BrickAction::PlusBomb, "plus-bomb"},
    {BrickAction::XBomb, "x-bomb"},
    {BrickAction::Thunder, "thunder"},
    {BrickAction::White, "white"},
    {BrickAction::Coin, "coin"},
    {BrickAction::Mana, "mana"},
};

/// The extra-ball items are written as `extra_balls = N` instead.
inline constexpr BehaviourWord<BrickItem> kBrickItemWords[] = {
    {BrickItem::Fan, "fan"},
    {BrickItem::VerticalLaser, "vertical-laser"},
    {BrickItem::HorizontalLaser, "horizontal-laser"},
    {BrickItem::RoundLaser, "round-laser"},
    {BrickItem::WarpEntry, "warp-entry"},
    {BrickItem::WarpExit, "warp-exit"},
    {BrickItem::PlusLaser, "plus-laser"},
    {BrickItem::XLaser, "x-laser"},
    {BrickItem::Thunder, "thunder"},
    {BrickItem::Rotator, "rotator"},
    {BrickItem::Coin, "coin"},
    {BrickItem::Mana, "mana"},
    {BrickItem::GiftBox, "gift-box"},
};

}  // namespace orvalin::data
