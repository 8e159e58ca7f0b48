#pragma once

#include <span>
#include <string_view>

#include "stagegen/Sketch.hpp"

namespace orvalin::stagegen {

/// One idea for a stage, and the many ways to draw it.
struct Family {
    /// The first line of the stage's text.
    std::string_view Description;
    Sketch (*Draw)(Dice& dice);
    /// How many stages it gives before they begin to look alike.
    int Stages = 24;
};

/// Shapes to look at.
std::span<const Family> FigureFamilies();
/// Bands and tilings that fill the width.
std::span<const Family> PatternFamilies();
/// Walls with a way in, which reward the shot that finds it.
std::span<const Family> PassageFamilies();
/// Stages built around one kind of brick or item.
std::span<const Family> MachineFamilies();
/// Maps that are taller than the screen.
std::span<const Family> TallFamilies();

}  // namespace orvalin::stagegen
