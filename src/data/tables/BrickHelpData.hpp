#pragma once

#include <string>

#include "data/tables/RowCollection.hpp"

namespace orvalin::data {

/// A line of the help that explains the kinds of brick, in the order that it shows them.
struct BrickHelpData {
    enum List { Solid = 0, Items = 1 };

    int DataIndex = 0;
    /// The brick's ID; the line says the text "BRICK_HELP_<ID>".
    std::string ID;
    /// A List value.
    int ListInt = Solid;

    static void Fields(auto& self, auto& codec) { codec.IndexKeyed(self.DataIndex, self.ID, self.ListInt); }
};

using BrickHelpDataCollection = RowCollection<BrickHelpData>;

}  // namespace orvalin::data
