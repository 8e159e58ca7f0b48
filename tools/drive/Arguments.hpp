#pragma once

#include <string_view>

#include "engine/scene/Input.hpp"

namespace orvalin::drive {

/// Reads a command line from left to right. What is missing, malformed or out of range throws `DriveError`.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) {}

    /// Empty at the end of the line.
    std::string_view Word();
    /// All that is left, which may have spaces in it.
    std::string_view Rest();
    double Number(double min, double max);
    int Count();
    Vec2 Point();
    Key KeyName();

    /// Checks that nothing is left.
    void End();

private:
    std::string_view _rest;
};

}  // namespace orvalin::drive
