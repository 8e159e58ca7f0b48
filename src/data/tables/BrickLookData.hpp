#pragma once

#include <string>

#include "data/tables/RowCollection.hpp"

namespace orvalin::data {

/// What a kind of brick looks like, read by the board's view alone to build its template and its picture.
struct BrickLookData {
    /// The families of looks; each is drawn by one builder of the view.
    enum Form { Square, Corner, Diamond, Round, Big, Anchor, Steel, Bomb, Holder, Item, ExtraBalls, Collectible };
    enum Motion { Still, Swirl };

    int DataIndex = 0;
    std::string ID;
    /// A Form value.
    int FormInt = Square;
    /// The body's colour, "#RRGGBB"; a collectible's glow.
    std::string Tint;
    /// The colour of the hit points.
    std::string NumberTint;
    /// What the form draws: a triangle's corner, a bomb's reach, an item's token or the prize that a brick holds.
    std::string Picture;
    /// The hit points' size on a big brick.
    float FontSize = 0;
    bool HasShield = false;
    /// A Motion value, for items.
    int MotionInt = Still;
    /// The footprint, as in the brick's row.
    int Columns = 1;
    int Rows = 1;
    /// What an item says, such as "+2" for its extra balls.
    std::string Caption;

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.DataIndex, self.ID, self.FormInt, self.Tint, self.NumberTint, self.Picture, self.FontSize,
                         self.HasShield, self.MotionInt, self.Columns, self.Rows, self.Caption);
    }
};

using BrickLookDataCollection = RowCollection<BrickLookData>;

}  // namespace orvalin::data
