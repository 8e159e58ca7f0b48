#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/codec/Named.hpp"
#include "data/constant/Ids.hpp"

// The JSON records that the game exchanges with the stage editor.

namespace orvalin::data {

struct GridItemData {
    /// A BlockData::ID; any other text is an empty cell.
    std::string DataID;
    int DataObjectIndex = 0;
    int HealthPoint = 0;
    /// Not 0 on the one cell that anchors a big brick.
    int BigAnchor = 0;

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(Named{"DataID", self.DataID}, Named{"DataObjectIndex", self.DataObjectIndex},
                        Named{"HealthPoint", self.HealthPoint}, Named{"BigAnchor", self.BigAnchor});
    }
};

struct GridItemDataCollection {
    /// Row by row, from the bottom.
    std::vector<GridItemData> TheGridItemDatas;

    static void Fields(auto& self, auto& codec) { codec.NameKeyed(Named{"TheGridItemDatas", self.TheGridItemDatas}); }
};

struct StageInfoData {
    /// Such as "stage0001".
    std::string DataID;
    GridItemDataCollection TheGridItemDataCollection;

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(Named{"DataID", self.DataID},
                        Named{"TheGridItemDataCollection", self.TheGridItemDataCollection});
    }
};

struct EditorDataProtocol {
    std::string ColorGroupID = "BKCS001";
    int ColorGroupIndex = 0;
    StageInfoData TheStageInfoData;

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(Named{"ColorGroupID", self.ColorGroupID}, Named{"ColorGroupIndex", self.ColorGroupIndex},
                        Named{"TheStageInfoData", self.TheStageInfoData});
    }
};

struct ResponseData {
    bool error = false;
    std::optional<EditorDataProtocol> TheEditorDataProtocol;
    std::string textValue;

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(Named{"error", self.error}, Named{"TheEditorDataProtocol", self.TheEditorDataProtocol},
                        Named{"textValue", self.textValue});
    }
};

// The editor's own working state, which the game never asks for.

struct BrushData {
    std::string SelectBlockID;

    static void Fields(auto& self, auto& codec) { codec.NameKeyed(Named{"SelectBlockID", self.SelectBlockID}); }
};

struct EditorUserData {
    std::string UserName = Constant::EditorDefaultUserName;
    std::string WorkSheet = Constant::EditorDefaultWorkSheet;
    std::string WorkingStageID = Constant::EditorDefaultStageID;
    int HealthPoint = 20;
    BrushData TheBrushData;

    static void Fields(auto& self, auto& codec) {
        codec.NameKeyed(Named{"UserName", self.UserName}, Named{"WorkSheet", self.WorkSheet},
                        Named{"WorkingStageID", self.WorkingStageID}, Named{"HealthPoint", self.HealthPoint},
                        Named{"TheBrushData", self.TheBrushData});
    }
};

}  // namespace orvalin::data
