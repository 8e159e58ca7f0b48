/*
 * Registers the fonts and shadow materials of the localized texts under the paths that the data
 * tables use for them. For each entry of the font list, the first language picks the font, and
 * each shadow suffix gets a material of its own.
 */
#include "app/Fonts.hpp"

#include "data/tables/DataManager.hpp"
#include "engine/scene/Resources.hpp"

namespace orvalin::app {
namespace {

using framework::SystemLanguage;

Font FontFor(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::English: return {"Manrope ExtraBold", "en"};
        case SystemLanguage::Korean: return {"Noto Sans CJK KR Bold", "ko"};
        case SystemLanguage::Japanese: return {"Noto Sans CJK JP Bold", "ja"};
        case SystemLanguage::ChineseSimplified: return {"Noto Sans CJK SC Bold", "zh-cn"};
        case SystemLanguage::ChineseTraditional: return {"Noto Sans CJK TC Bold", "zh-tw"};
        case SystemLanguage::Thai: return {"Noto Sans Thai Bold", "th"};
        // Any language without a case of its own gets the general font and an empty language tag.
        default: return {"Noto Sans Bold", ""};
    }
}

/// Each is deeper and darker than the one before.
TextMaterial Shadow(std::size_t index) {
    // Index 0 gives an offset of -2 and an opacity of 0.3; index 2 gives -3 and 0.42.
    const auto step = static_cast<float>(index);
    return {{0, -2 - 0.5f * step}, kBlack.WithAlpha(0.3f + 0.06f * step)};
}

}  // namespace

void RegisterFonts() {
    Resources& resources = Resources::Instance();
    for (const data::BuildLocalizationFontInfo& font : data::DataManager::TheBuildLocalizationFontInfo) {
        // Languages that share an entry share its font, so the first must stand for them all. The
        // list must not be empty, as front() needs an element.
        resources.AddFont(font.ResourceOutputFontAssetPath, FontFor(font.Languages.front()));
        for (std::size_t i = 0; i < data::kShadowMaterialSuffixes.size(); ++i) {
            // The suffix's position sets the shadow's depth, so reordering the suffixes changes
            // how existing names look.
            resources.AddMaterial(font.ResourceMaterialPathNameOnly + data::kShadowMaterialSuffixes[i], Shadow(i));
        }
    }
}

}  // namespace orvalin::app
