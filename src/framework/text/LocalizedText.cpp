/*
 * Shows the text of a key on a label, in the player's language or a forced one. Each text enters a
 * registry while it exists, and a language change or a new key leads to `Refresh`. That sets the
 * words at once but leaves font and material to `WhenLoaded`, which waits until no asynchronous
 * load is pending. Until then the new words stand in the label's previous font.
 */
#include "framework/text/LocalizedText.hpp"

#include "engine/scene/Resources.hpp"
#include "framework/text/LocalizationSource.hpp"
#include "framework/text/NumberText.hpp"
#include "framework/text/ResourceAsyncLoader.hpp"
#include "framework/tween/pTween.hpp"

namespace orvalin::framework {

std::string LocalizedText::GetLocalizeText(std::string_view key) {
    if (const LocalizationSource* source = LocalizationSource::Current()) {
        if (std::optional<std::string> text = source->FindText(key, source->PlayerLanguage())) return std::move(*text);
    }
    // Also reached when no source is installed.
    Log::Error("There is no text '{}' in the player's language", key);
    return {};
}

void LocalizedText::RefreshAll(TextList texts) {
    for (const Handle<LocalizedText>& text : texts) {
        if (text) text->OnLanguageChange();
    }
}

void LocalizedText::Created() {
    Registry().emplace_back(this);
}

void LocalizedText::Destroyed() {
    std::erase(Registry(), this);
}

void LocalizedText::OnLanguageChange() {
    // An inactive text isn't touched, but a key or parameters set meanwhile are stored and count
    // at its next `Refresh`.
    if (Object().IsActiveInHierarchy()) Refresh();
}

void LocalizedText::ForceKeyChange(std::string_view key) {
    // Values left from an earlier key would otherwise be formatted into the new text.
    _paramValues.reset();
    Key = key;
    OnLanguageChange();
}

void LocalizedText::ForceKeyChangeWithFormat(std::string_view key, std::vector<Parameter> paramValues) {
    _paramValues = std::move(paramValues);
    Key = key;
    OnLanguageChange();
}

void LocalizedText::Refresh() {
    if (!TextInst) TextInst = Object().Get<Label>();
    const LocalizationSource* source = LocalizationSource::Current();
    if (!TextInst || !source) return;

    // Without a key the label keeps its words and font. Only the material is chosen, by the
    // language that the font was loaded for.
    if (Key.empty()) {
        WhenLoaded([this](const LocalizationSource& loaded) {
            const auto language = TextInst->Typeface ? loaded.LanguageOfFont(*TextInst->Typeface) : std::nullopt;
            if (language) ApplyMaterial(loaded, *language);
        });
        return;
    }

    SystemLanguage language = IsForceLanguage ? ForceLanguage : source->PlayerLanguage();
    std::optional<std::string> text = TextIn(*source, language);
    // An entry that exists but is empty falls back on English, while `language` stays as it was,
    // and with it the font. A missing entry gets no such fallback: the label is emptied and takes
    // the player's font.
    if (text && text->empty()) text = TextIn(*source, SystemLanguage::English);
    if (!text) language = source->PlayerLanguage();
    TextInst->SetText(text.value_or(""));

    WhenLoaded([this, language](const LocalizationSource& loaded) {
        if (const Font* font = loaded.FindFont(language)) TextInst->Typeface = font;
        ApplyMaterial(loaded, language);
    });
}

std::optional<std::string> LocalizedText::TextIn(const LocalizationSource& source, SystemLanguage language) const {
    std::optional<std::string> text = source.FindText(Key, language);
    // Without parameters the text is returned as it stands, braces included. An empty parameter
    // list still goes through the formatter, which turns `{{` into `{`.
    if (!text || !_paramValues) return text;
    std::vector<std::string> values;
    for (const Parameter& value : *_paramValues) {
        const std::int64_t* number = std::get_if<std::int64_t>(&value);
        values.push_back(number ? NumberText(*number, language) : std::get<std::string>(value));
    }
    // A format that fails gives nothing, which `Refresh` treats like a missing entry.
    return TryCompositeFormat(*text, values);
}

void LocalizedText::WhenLoaded(std::function<void(const LocalizationSource&)> apply) {
    // An earlier wait that ended after this one would bring back the font of the language before.
    RestartRoutine(_fontWait, pTween::While([] { return ResourceAsyncLoader::Instance().AsyncCount() > 0; }, nullptr,
                                            [apply = std::move(apply)](float) {
                                                // Looked up anew, since another source may have been
                                                // installed during the wait. It can be dereferenced
                                                // because `Refresh` waits only once a source is
                                                // present.
                                                const LocalizationSource& loaded = *LocalizationSource::Current();
                                                FollowPlayerFace(loaded);
                                                apply(loaded);
                                            }));
}

void LocalizedText::FollowPlayerFace(const LocalizationSource& source) {
    // Numbers and other texts without a key of their own are set in the player's face, so that one popup shows one.
    if (const Font* font = source.FindFont(source.PlayerLanguage())) Resources::Instance().DefaultFont = *font;
}

void LocalizedText::ApplyMaterial(const LocalizationSource& source, SystemLanguage language) const {
    // A negative index leaves the label's material alone.
    if (TMFontIndex < 0) return;
    if (const TextMaterial* material = source.FindMaterial(language, TMFontIndex)) TextInst->Material = *material;
}

}  // namespace orvalin::framework
