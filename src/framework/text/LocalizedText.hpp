#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Label.hpp"
#include "framework/text/CompositeFormat.hpp"
#include "framework/text/ILanguageChange.hpp"
#include "framework/text/SystemLanguage.hpp"

namespace orvalin::framework {

class LocalizationSource;

/// Keeps the label of its object in the player's language. The text is set at once; the font and the material follow
/// when no resource is loading any more.
class LocalizedText : public Component, public ILanguageChange {
public:
    static constexpr int kNoMaterial = -1;

    /// The table's text in the player's language. A missing one is logged and comes back empty.
    static std::string GetLocalizeText(std::string_view key);

    /// Without one, the label keeps its text and font, and takes only the material.
    std::string Key;
    Handle<Label> TextInst;
    /// Which of the language's shadow materials to apply.
    int TMFontIndex = kNoMaterial;
    /// Whether it shows `ForceLanguage` in place of the player's language.
    bool IsForceLanguage = false;
    SystemLanguage ForceLanguage = SystemLanguage::English;

    /// A hidden text waits until it is shown.
    void OnLanguageChange() override;

    void ForceKeyChange(std::string_view key);

    /// The values, numbers or texts, go in place of {0}, {1} and so on, in whatever language is shown.
    template <class... Values>
    void ForceKeyChangeWithFormat(std::string_view key, const Values&... paramValues) {
        ForceKeyChangeWithFormat(key, FormatValues(paramValues...));
    }
    void ForceKeyChangeWithFormat(std::string_view key, std::vector<std::string> paramValues);

protected:
    /// The texts of one class, in the order of their creation.
    using TextList = std::vector<Handle<LocalizedText>>;

    LocalizedText(std::string key, int fontIndex) : Key(std::move(key)), TMFontIndex(fontIndex) {}

    static void RefreshAll(TextList texts);
    virtual TextList& Registry() const = 0;

    void Created() override;
    void Enabled() override { Refresh(); }
    void Destroyed() override;

private:
    void Refresh();
    std::optional<std::string> TextIn(const LocalizationSource& source, SystemLanguage language) const;
    void WhenLoaded(std::function<void(const LocalizationSource&)> apply);
    void ApplyMaterial(const LocalizationSource& source, SystemLanguage language) const;
    /// Makes the font of labels without one of their own that of the player's language.
    static void FollowPlayerFace(const LocalizationSource& source);

    std::optional<std::vector<std::string>> _paramValues;
    RoutineHandle _fontWait;
};

}  // namespace orvalin::framework
