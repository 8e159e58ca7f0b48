#pragma once

#include <string>

#include "data/Enumerations.hpp"
#include "data/tables/RowCollection.hpp"

namespace orvalin::data {

/// One ball skin.
struct BallData {
    int DataIndex = 0;
    std::string ID;
    int Price = 0;
    /// The diameter in pixels.
    float Size = 0;
    /// The size as the shop rates it: pips 0 to SizeInt are lit.
    int SizeInt = 0;
    BallReflectType TheBallReflectType = BallReflectType::Normal;
    /// The largest angle by which a randomly reflecting ball strays.
    float ReflectValue = 0;
    std::string SpritePath;
    std::string ParticlePath;

    /// In world units.
    float Radius() const { return Size / 200; }

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.DataIndex, self.ID, self.Price, self.Size, self.SizeInt, self.TheBallReflectType,
                         self.ReflectValue, self.SpritePath, self.ParticlePath);
    }
};

using BallDataCollection = RowCollection<BallData>;

}  // namespace orvalin::data
