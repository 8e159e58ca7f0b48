#pragma once

#include <compare>

namespace orvalin {

/// From back to front. `System` is for what covers the whole game.
enum class SortingLayer { Background, Game, GameUI, UI, UI_Over, System };

/// Where something is drawn: by layer, then by order, and among equals in the order of the scene tree.
struct Sorting {
    SortingLayer Layer = SortingLayer::Game;
    int Order = 0;

    auto operator<=>(const Sorting&) const = default;
};

}  // namespace orvalin
