/*
 * Models a JSON reply in three layers: an envelope with a status and a code, a payload, and the
 * payload's list of gifts.
 */
#pragma once

#include <string>
#include <vector>

#include "data/codec/Named.hpp"

namespace orvalin::services {

// The game server's reply to a `RequestData`.

struct GIFTITEM {
    int seq = 0;
    std::string name;
    int count = 0;

    static void Fields(auto& self, auto& codec) {
        using data::Named;
        codec.NameKeyed(Named{"seq", self.seq}, Named{"name", self.name}, Named{"count", self.count});
    }
};

struct RESDATA {
    std::vector<GIFTITEM> gift;
    std::string muid;
    int result = 0;
    // Text inside the payload, separate from the numeric CODE of the envelope.
    std::string error;

    static void Fields(auto& self, auto& codec) {
        using data::Named;
        codec.NameKeyed(Named{"gift", self.gift}, Named{"muid", self.muid}, Named{"result", self.result},
                        Named{"error", self.error});
    }
};

struct ResponseData {
    // Qualified because the member shares its name with the type, which it hides within this
    // struct.
    services::RESDATA RESDATA;
    bool STATUS = false;
    int CODE = 0;

    static void Fields(auto& self, auto& codec) {
        using data::Named;
        codec.NameKeyed(Named{"RESDATA", self.RESDATA}, Named{"STATUS", self.STATUS}, Named{"CODE", self.CODE});
    }
};

}  // namespace orvalin::services
