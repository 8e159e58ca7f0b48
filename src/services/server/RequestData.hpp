/*
 * Lists a player's scores and profile as flat text members, with Fields tying each one to its JSON
 * key.
 */
#pragma once

#include <string>

#include "data/codec/Named.hpp"

namespace orvalin::services {

/// A player's scores in the game server's format. The game does not send any yet.
struct RequestData {
    std::string muid;
    std::string userkey;
    std::string platform;
    std::string nation;
    std::string nickname;
    // Scores are text here, whereas the ranking records in Respone.hpp hold them as numbers, so
    // copying between them needs a conversion.
    std::string todayscore;
    std::string tankskin;
    std::string version;
    std::string imgurl;
    std::string userdata;
    std::string totalscore;

    static void Fields(auto& self, auto& codec) {
        using data::Named;
        // The keys are the wire format and must stay even if a member is renamed.
        codec.NameKeyed(Named{"muid", self.muid}, Named{"userkey", self.userkey}, Named{"platform", self.platform},
                        Named{"nation", self.nation}, Named{"nickname", self.nickname},
                        Named{"todayscore", self.todayscore}, Named{"tankskin", self.tankskin},
                        Named{"version", self.version}, Named{"imgurl", self.imgurl}, Named{"userdata", self.userdata},
                        Named{"totalscore", self.totalscore});
    }
};

}  // namespace orvalin::services
