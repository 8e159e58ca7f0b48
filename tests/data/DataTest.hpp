/*
 * Gives data tests a game started with its own tables except for small stage tables, written as
 * packed files to a folder of overrides. Derived tests can override more tables, or write raw
 * bytes in place of one.
 */
#pragma once

#include "data/codec/PackedEncoding.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"
#include "support/EngineTest.hpp"

namespace orvalin::data {

/// The game's own tables, with small stage tables laid over them.
class DataTest : public EngineTest {
protected:
    DataTest() {
        // The overrides go to the front of the list so that they come before the game's own
        // folders.
        NextEnvironment.ResourceFolders.insert(NextEnvironment.ResourceFolders.begin(), kOverrides);
        OverrideTable(TableNames::kStages[0], StageDataCollection{{{.ID = "A1"}}});
        OverrideTable(TableNames::kStages[1], StageDataCollection{{{.ID = "B1"}}});
        OverrideTable(TableNames::kInfinityStages,
                      InfinityStageDataCollection{{{{0, "early", 1, 10}, {1, "late", 11, 20}}}});
        // Has to come last, so that the game starts again with the folder and the tables in place.
        Restart();
    }

    void OverrideTable(const std::string& name, const auto& table) {
        OverrideBytes(name, PackedEncoding::Encode(table));
    }
    void OverrideBytes(const std::string& name, ByteView bytes) {
        Outside.TheFiles.Write(kOverrides + "/" + name, bytes);
    }

    static UserData& User() { return UserData::Instance(); }
    static DataManager& Tables() { return DataManager::Instance(); }

private:
    static inline const std::string kOverrides = "/dev/null/resources";
};

}  // namespace orvalin::data
