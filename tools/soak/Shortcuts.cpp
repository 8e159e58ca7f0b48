/*
 * Changes the saved progress or the board directly, for script lines that replace long play.
 * TakeShortcut picks the change by the command's name and reads its number from the arguments;
 * false tells ScriptedGame to pass the line to the driver.
 */
#include "soak/Shortcuts.hpp"

#include "board/bricks/ObjectBrick.hpp"
#include "board/game/GameManager.hpp"
#include "data/constant/Economy.hpp"
#include "data/save/UserData.hpp"
#include "data/tables/DataManager.hpp"

namespace orvalin::soak {
namespace {

using data::UserData;

void Unlock(int stageCount) {
    const auto& stages = data::DataManager::Instance().RawStageDataCollection.DataArray;
    // Adds every stage from the first on, without gaps. The count starts at 1 and the index at 0,
    // so "unlock 5" adds 0 to 4 and makes 4 the last played.
    for (int index = 0; index < stageCount; ++index) UserData::Instance().AddStageInfo(stages.at(index));
    UserData::Instance().Personal().SetLastPlayedStageIndex(stageCount - 1);
}

void ClaimGifts() {
    UserData::Instance().Service().SetSequentialRewardDay(Constant::SequentialRewardMaxCount);
    UserData::Instance().Service().SetParadeRewardDay(Constant::ParadeRewardMaxCount);
}

void WeakenBricks() {
    for (const Handle<board::ObjectBrick>& brick : board::GameManager::Instance().TheWorld.AllBricks) {
        // Never strengthens a brick: 40 becomes 1, and 0 stays 0. Empty handles are skipped.
        if (brick) brick->HealthPoint = std::min(brick->HealthPoint, 1);
    }
}

}  // namespace

bool TakeShortcut(std::string_view command, drive::Arguments& arguments) {
    if (command == "gold") {
        // Adds the difference to reach the amount: with 250 in hand, "gold 99" adds -151.
        UserData::Instance().AddGold(arguments.Count() - UserData::Instance().Gold());
    } else if (command == "stars") {
        UserData::Instance().AddStars(arguments.Count());
    } else if (command == "unlock") {
        Unlock(arguments.Count());
    } else if (command == "gifts") {
        ClaimGifts();
    } else if (command == "weaken") {
        WeakenBricks();
    } else {
        return false;
    }
    return true;
}

}  // namespace orvalin::soak
