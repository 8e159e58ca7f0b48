#pragma once

#include <filesystem>

#include "content/sound/Recipe.hpp"

namespace orvalin::content {

/// Throws ContentError for an unknown key or a value out of range.
Recipe ReadRecipe(const std::filesystem::path& file);

}  // namespace orvalin::content
