/*
 * Models the whole JSON reply to a progress report, from single ranking rows up to the envelope
 * Respone. AccountManager decodes the text into a Respone and turns STATUS into the outcome for
 * its caller. The nested records hold rankings, the player's own standing and gifts, and each
 * names its keys in Fields so that the codec can descend through them.
 */
#pragma once

#include <string>
#include <vector>

#include "data/codec/Named.hpp"

// The game server's reply to a progress report. The game acts on STATUS alone.

namespace orvalin::services {

// One row of the daily ranking, smaller than the rows of USERRANK, which have the type
// RESDATA_ITEM.
struct USERDAYRANK {
    std::string gamedate;
    std::string muid;
    std::string nickname;
    // A number here, whereas a ProgressReport sends its nation as text, so the two can't be
    // compared directly.
    unsigned nation = 0;
    int todayscore = 0;
    int tankskin = 0;

    static void Fields(auto& self, auto& codec) {
        using data::Named;
        codec.NameKeyed(Named{"gamedate", self.gamedate}, Named{"muid", self.muid}, Named{"nickname", self.nickname},
                        Named{"nation", self.nation}, Named{"todayscore", self.todayscore},
                        Named{"tankskin", self.tankskin});
    }
};

// Serves both as a row of USERRANK and as the player's own entry in MYINFO, so a change here
// affects both.
struct RESDATA_ITEM {
    std::string muid;
    unsigned nation = 0;
    std::string platform;
    std::string nickname;
    int todayscore = 0;
    int bestscore = 0;
    int lastscore = 0;
    // Dates stay as the server's text; nothing here parses them or checks their format.
    std::string gamedate;
    std::string updatedate;
    std::string createdate;
    std::string userkey;
    std::string userdata;
    std::string imgurl;

    static void Fields(auto& self, auto& codec) {
        using data::Named;
        codec.NameKeyed(Named{"muid", self.muid}, Named{"nation", self.nation}, Named{"platform", self.platform},
                        Named{"nickname", self.nickname}, Named{"todayscore", self.todayscore},
                        Named{"bestscore", self.bestscore}, Named{"lastscore", self.lastscore},
                        Named{"gamedate", self.gamedate}, Named{"updatedate", self.updatedate},
                        Named{"createdate", self.createdate}, Named{"userkey", self.userkey},
                        Named{"userdata", self.userdata}, Named{"imgurl", self.imgurl});
    }
};

// The player's standing in the ranking. The two scores are text, although RESDATA_ITEM holds its
// scores as integers.
struct RESDATA_MYITEM {
    float percentage = 0;
    std::string mybestscore;
    std::string myrankscore;

    static void Fields(auto& self, auto& codec) {
        using data::Named;
        codec.NameKeyed(Named{"percentage", self.percentage}, Named{"mybestscore", self.mybestscore},
                        Named{"myrankscore", self.myrankscore});
    }
};

// Close to GIFTITEM in ResponseData.hpp, but `seq` is text here and a number there, so the two are
// not interchangeable.
struct RESDATA_GIFT {
    std::string seq;
    std::string name;
    int count = 0;

    static void Fields(auto& self, auto& codec) {
        using data::Named;
        codec.NameKeyed(Named{"seq", self.seq}, Named{"name", self.name}, Named{"count", self.count});
    }
};

struct RESDATA_RANK {
    // The type is written with its namespace because the member has the same name, which hides the
    // type inside this struct.
    std::vector<services::USERDAYRANK> USERDAYRANK;
    std::vector<RESDATA_ITEM> USERRANK;
    // A single object, unlike the arrays around it, as is MYINFO.
    RESDATA_MYITEM MYRANK;
    RESDATA_ITEM MYINFO;
    std::vector<RESDATA_GIFT> gift;
    std::string muid;
    int result = 0;

    static void Fields(auto& self, auto& codec) {
        using data::Named;
        codec.NameKeyed(Named{"USERDAYRANK", self.USERDAYRANK}, Named{"USERRANK", self.USERRANK},
                        Named{"MYRANK", self.MYRANK}, Named{"MYINFO", self.MYINFO}, Named{"gift", self.gift},
                        Named{"muid", self.muid}, Named{"result", self.result});
    }
};

// The envelope. A default-built one has STATUS false, so it counts as declined and not as
// accepted.
struct Respone {
    RESDATA_RANK RESDATA;
    /// Whether the server accepted the report.
    bool STATUS = false;

    static void Fields(auto& self, auto& codec) {
        // Both keys are upper case, unlike most keys inside the payload.
        codec.NameKeyed(data::Named{"RESDATA", self.RESDATA}, data::Named{"STATUS", self.STATUS});
    }
};

}  // namespace orvalin::services
