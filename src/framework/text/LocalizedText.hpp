#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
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

    /// A text, or a whole number, which is grouped as the language shown groups it: "1,300 gold", "1.300 Gold".
    using Parameter = std::variant<std::string, std::int64_t>;

    /// The values, numbers or texts, go in place of {0}, {1} and so on, in whatever language is shown.
    template <class... Values>
    void ForceKeyChangeWithFormat(std::string_view key, const Values&... paramValues) {
        ForceKeyChangeWithFormat(key, std::vector<Parameter>{ParameterOf(paramValues)...});
    }
    void ForceKeyChangeWithFormat(std::string_view key, std::vector<Parameter> paramValues);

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
    template <class Value>
    static Parameter ParameterOf(const Value& value) {
        if constexpr (std::is_integral_v<Value> && !std::is_same_v<Value, bool> && !std::is_same_v<Value, char>) {
            return static_cast<std::int64_t>(value);
        } else {
            return fmt::format("{}", value);
        }
    }

    void Refresh();
    std::optional<std::string> TextIn(const LocalizationSource& source, SystemLanguage language) const;
    void WhenLoaded(std::function<void(const LocalizationSource&)> apply);
    void ApplyMaterial(const LocalizationSource& source, SystemLanguage language) const;
    /// Makes the font of labels without one of their own that of the player's language.
    static void FollowPlayerFace(const LocalizationSource& source);

    std::optional<std::vector<Parameter>> _paramValues;
    RoutineHandle _fontWait;
};

}  // namespace orvalin::framework
