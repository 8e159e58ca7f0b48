#pragma once

#include <cstdint>
#include <string>

#include "data/save/PackedLocalOnlyData.hpp"
#include "data/save/PackedUserData.hpp"
#include "data/tables/BallData.hpp"
#include "data/tables/ItemData.hpp"
#include "engine/core/Bytes.hpp"

namespace orvalin::data {

/// What a new save is made from, and what a loaded one is checked against.
struct SaveContext {
    const BallDataCollection& Balls;
    const ItemDataCollection& Items;
    std::string DeviceID;
    /// The last local midnight, in ticks.
    std::int64_t Today = 0;
    /// The A/B group of the stages in play, which a save that names no group keeps.
    std::int64_t StageGroup = 0;
};

PackedUserData CreateUserSave(const SaveContext& context);

/// Decodes a user save, plain or wrapped, and upgrades it. A single value that is missing or that the game could not
/// run with is replaced by a new save's. Throws DecodeError when the bytes hold no usable progress.
PackedUserData DecodeUserSave(ByteView bytes, const SaveContext& context);

/// Decodes a local-only save, leaving its version as it is. Throws DecodeError.
PackedLocalOnlyData DecodeLocalOnlySave(ByteView bytes);

}  // namespace orvalin::data
