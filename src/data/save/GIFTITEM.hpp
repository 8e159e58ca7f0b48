#pragma once

#include "data/codec/Named.hpp"
#include "data/codec/NullableString.hpp"

namespace orvalin::data {

/// A gift in a reply of the game server.
struct GIFTITEM {
    int seq = 0;
    NullableString name;
    int count = 0;

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(Named{"seq", self.seq}, Named{"name", self.name}, Named{"count", self.count});
    }
};

}  // namespace orvalin::data
