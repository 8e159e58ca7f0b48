#pragma once

#include <map>
#include <string>

/// Fixed identifiers: the game items, resource names, the stage editor's defaults and event names.
namespace orvalin::Constant {

inline constexpr char Service_DefaultCountryCode[] = "AA";
inline constexpr char EDITORService_DefaultCountryCode[] = "BB";
// Game items
inline constexpr char GameInvenItemID_AllBlockHPHalf[] = "ITM001";
inline constexpr char GameInvenItemID_RandomLaser[] = "ITM002";
inline constexpr char GameInvenItemID_IronBlock[] = "ITM003";
inline constexpr char GameInvenItemID_ThunderBolt[] = "ITM004";

// Stage editor
inline constexpr char EditorDefaultUserName[] = "orvalin";
inline constexpr char EditorDefaultWorkSheet[] = "normal";
inline constexpr char EditorDefaultStageID[] = "stage0001";
inline constexpr char EditorDefaultBrushColor[] = "BKC001";

// Text
inline constexpr char DefaultFormatting[] = "{0}";
inline constexpr int SBCapacityShort = 16;

// Resource names of maps
inline constexpr char MapData_APathFormat[] = "MapData/{0}";
inline constexpr char MapData_BPathFormat[] = "MapData_B/{0}";
inline constexpr char InifinityMapDataPathFormat[] = "InfinityMapData/{0}";

/// The attribution event of each milestone, by stage number.
extern const std::map<int, std::string> AFEventStageDict;

}  // namespace orvalin::Constant
