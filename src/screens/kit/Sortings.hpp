#pragma once

#include "engine/render/Sorting.hpp"

/// The canvases of the main scene, from back to front.
namespace orvalin::screens::kit {

inline constexpr Sorting kScreenSorting{SortingLayer::UI, 0};
inline constexpr Sorting kStageListSorting{SortingLayer::UI, 1};
inline constexpr Sorting kHudGoldSorting{SortingLayer::UI, 1};
inline constexpr Sorting kMenuGoldSorting{SortingLayer::UI, 101};
inline constexpr Sorting kPopupSorting{SortingLayer::UI, 200};
inline constexpr Sorting kLiftedGoldSorting{SortingLayer::UI_Over, 1};
inline constexpr Sorting kRewardSorting{SortingLayer::UI_Over, 10};
inline constexpr Sorting kInputBlockSorting{SortingLayer::UI_Over, 100};
/// For a popup that is answered while the input block is on.
inline constexpr Sorting kAboveInputBlockSorting{SortingLayer::UI_Over, 110};
inline constexpr Sorting kToastSorting{SortingLayer::UI_Over, 120};
/// Over the ad banner too.
inline constexpr Sorting kTitleSorting{SortingLayer::System, 1};
/// The consent panel may come up over the title.
inline constexpr Sorting kConsentSorting{kTitleSorting.Layer, kTitleSorting.Order + 1};

}  // namespace orvalin::screens::kit
