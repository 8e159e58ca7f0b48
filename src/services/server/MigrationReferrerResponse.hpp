/*
 * Describes the JSON that the banner server returns, for data::Json to decode. A common envelope
 * holds a payload type, and each payload holds one named array of flat records. Migration uses the
 * variant with links and reads the first record's targeturl. The key texts follow the server's
 * spelling, so correcting one would stop it from matching.
 */
#pragma once

#include <string>
#include <vector>

#include "data/codec/Named.hpp"

// The banner server's replies about the move to a newer app.

namespace orvalin::services {

// T is the payload, and needs a Fields of its own because the codec descends into RESDATA.
template <class T>
struct MigrationReferrerResponse {
    T RESDATA;
    // FindReferrer does not look at this; it goes by whether a link is present.
    bool STATUS = false;

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(data::Named{"RESDATA", self.RESDATA}, data::Named{"STATUS", self.STATUS});
    }
};

// One link record. Its members are all text, the sequence number and the date included, so a
// caller must convert them before calculating or comparing dates.
struct MigrationReferrerResponseReferrerURLData {
    std::string seq;
    std::string os;
    std::string bundle_id;
    std::string nation;
    /// The link to the new app.
    std::string targeturl;
    std::string useyn;
    std::string etc;
    std::string createdatetime;

    static void Fields(auto& self, auto& codec) {
        using data::Named;
        codec.NameKeyed(Named{"seq", self.seq}, Named{"os", self.os}, Named{"bundle_id", self.bundle_id},
                        Named{"nation", self.nation}, Named{"targeturl", self.targeturl}, Named{"useyn", self.useyn},
                        Named{"etc", self.etc}, Named{"createdatetime", self.createdatetime});
    }
};

struct MigrationReferrerResponseReferrerData {
    // May be empty, so check before taking the first entry.
    std::vector<MigrationReferrerResponseReferrerURLData> REFFERURL;

    static void Fields(auto& self, auto& codec) { codec.NameKeyed(data::Named{"REFFERURL", self.REFFERURL}); }
};

/// An uploaded save, as the new app gets it back.
struct MigrationReferrerResponseUserSaveData {
    std::string seq;
    std::string bundle_id;
    std::string nation;
    std::string os;
    std::string useruid;
    // The referral text under which the save was uploaded; UploadRequest sends it under the same
    // misspelt key.
    std::string refferval;
    std::string etc;
    // The packed save as Base64, the form in which UploadRequest sends it, so it must be decoded
    // before unpacking.
    std::string userdata;
    std::string clickdatetimes;
    std::string installdatetime;
    std::string createdatetime;

    static void Fields(auto& self, auto& codec) {
        using data::Named;
        codec.NameKeyed(Named{"seq", self.seq}, Named{"bundle_id", self.bundle_id}, Named{"nation", self.nation},
                        Named{"os", self.os}, Named{"useruid", self.useruid}, Named{"refferval", self.refferval},
                        Named{"etc", self.etc}, Named{"userdata", self.userdata},
                        Named{"clickdatetimes", self.clickdatetimes}, Named{"installdatetime", self.installdatetime},
                        Named{"createdatetime", self.createdatetime});
    }
};

// Built like the link payload, with one named array, so it can fill T in the same envelope.
struct MigrationReferrerResponseGetData {
    std::vector<MigrationReferrerResponseUserSaveData> REFERUSERSAVE;

    static void Fields(auto& self, auto& codec) { codec.NameKeyed(data::Named{"REFERUSERSAVE", self.REFERUSERSAVE}); }
};

}  // namespace orvalin::services
