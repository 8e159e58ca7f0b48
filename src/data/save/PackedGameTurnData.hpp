#pragma once

#include <string>

#include "data/codec/Array2D.hpp"
#include "data/constant/Layout.hpp"

namespace orvalin::data {

/// One cell of the undo snapshot.
struct PackedGameBlockTurnData {
    int HorzIndex = 0;
    int VertIndex = 0;
    int OriginHorzIndex = 0;
    int OriginVertIndex = 0;
    /// -1 for a cell that was empty, 0 for one that has not been written in this game.
    int HealthPoint = 0;
    int DataObjectIndex = 0;
    std::string BlockDataID;
    std::string BlockColorID;

    bool IsExistBlock() const { return HealthPoint > 0; }

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.HorzIndex, self.VertIndex, self.OriginHorzIndex, self.OriginVertIndex, self.HealthPoint,
                         self.DataObjectIndex, self.BlockDataID, self.BlockColorID);
    }
};

/// The board at the start of a turn, kept for the undo.
struct PackedGameTurnData {
    int TotalBallCount = 0;
    int SingleTurnBallCount = 0;
    int DestroyedObjectiveBlockCount = 0;
    /// Where the turn's balls are fired from.
    float ReturnBallPosX = 0;
    int Score = 0;
    /// The cells on screen, indexed (column, row).
    Array2D<PackedGameBlockTurnData> TheGameBlockTurnDatas{Constant::GameGridXCount, Constant::GameGridScreenYCount};

    static void Fields(auto& self, auto& codec) {
        codec.IndexKeyed(self.TotalBallCount, self.SingleTurnBallCount, self.DestroyedObjectiveBlockCount,
                         self.ReturnBallPosX, self.Score, self.TheGameBlockTurnDatas);
    }
};

}  // namespace orvalin::data
