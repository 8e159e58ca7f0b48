#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/io/TextRasterizer.hpp"
#include "engine/render/TextMaterial.hpp"
#include "framework/text/SystemLanguage.hpp"

namespace orvalin::data {

/// A font resource and the languages that are drawn in it.
struct BuildLocalizationFontInfo {
    std::vector<framework::SystemLanguage> Languages;
    std::string ResourceOutputFontAssetPath;
    /// A material's resource name is this, followed by one of kShadowMaterialSuffixes.
    std::string ResourceMaterialPathNameOnly;
};

inline constexpr std::array kShadowMaterialSuffixes = {" Shadow",  " Shadow2", " Shadow3", " Shadow4",
                                                       " Shadow5", " Shadow6", " Shadow7"};

/// The font and materials of a language. Each is null until it has loaded, and stays so when it is missing.
struct LanguageFontMaterials {
    framework::SystemLanguage Language = framework::SystemLanguage::English;
    const Font* FontAsset = nullptr;
    /// The shadows first; the last three slots are spare.
    std::array<const TextMaterial*, 10> Materials{};
};

}  // namespace orvalin::data
