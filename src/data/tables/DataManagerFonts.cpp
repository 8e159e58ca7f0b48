/*
 * Names the font resources and requests them asynchronously, one font and seven shadow materials
 * for each of the 14 languages. InitFonts first makes the language's entry with null pointers, and
 * the completions fill it as resources arrive, so a reader may find an entry only partly filled.
 */
#include "data/tables/DataManager.hpp"
#include "framework/text/ResourceAsyncLoader.hpp"

namespace orvalin::data {

namespace {

using framework::SystemLanguage;
using enum SystemLanguage;

// The font's path is also the stem of its materials' names: the second shadow of GodoB is "Fonts &
// Materials/GodoB Shadow2".
BuildLocalizationFontInfo FontInfo(const std::string& name, std::vector<SystemLanguage> languages) {
    const std::string path = "Fonts & Materials/" + name;
    return {std::move(languages), path, path};
}

void LoadAsync(std::string name, framework::ResourceAsyncLoader::Completion completion) {
    framework::ResourceAsyncLoader::Instance().RegistLoader(Resources::Instance().LoadAsync(std::move(name)),
                                                            std::move(completion));
}

}  // namespace

const std::array<BuildLocalizationFontInfo, 7> DataManager::TheBuildLocalizationFontInfo = {
    FontInfo("NotoSans-Medium", {Dutch, Spanish, French, Indonesian, Italian, Portuguese, Russian, Vietnamese}),
    FontInfo("Titillium-Bold", {English}),
    FontInfo("GodoB", {Korean}),
    FontInfo("NotoSansCJKjp-Medium", {Japanese}),
    FontInfo("LeelawUI", {Thai}),
    FontInfo("NotoSansCJKsc-Medium", {ChineseSimplified}),
    FontInfo("NotoSansCJKtc-Medium", {ChineseTraditional}),
};

void DataManager::InitFonts() {
    for (const BuildLocalizationFontInfo& info : TheBuildLocalizationFontInfo) {
        for (const SystemLanguage language : info.Languages) {
            // std::map keeps its nodes in place, so the reference that the completions hold stays
            // valid while further languages are added. List each language under one font only,
            // since a second mention would reset its entry here.
            LanguageFontMaterials& loaded = LanguageFontMaterialsDict[language] = {language};
            LoadAsync(info.ResourceOutputFontAssetPath, [this, &loaded](const ResourceRequest& request) {
                loaded.FontAsset = Resources::Instance().FindFont(request.Name);
                // emplace leaves an existing entry alone, so of the eight languages that share
                // NotoSans-Medium the first to complete stays.
                if (loaded.FontAsset) TMFontLanguagesDict.emplace(loaded.FontAsset, loaded.Language);
            });
            for (std::size_t slot = 0; slot < kShadowMaterialSuffixes.size(); ++slot) {
                LoadAsync(info.ResourceMaterialPathNameOnly + kShadowMaterialSuffixes[slot],
                          [&loaded, slot](const ResourceRequest& request) {
                              loaded.Materials[slot] = Resources::Instance().FindMaterial(request.Name);
                          });
            }
        }
    }
}

}  // namespace orvalin::data
