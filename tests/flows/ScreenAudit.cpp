/*
 * Inspects a screen as it would be drawn and touched, and collects a readable line for each fault.
 * Texts and controls are audited separately, each from a draw list of its own that is cut to begin
 * at the screen's first entry, so that whatever lies over the screen is included. The functions
 * that judge a single label return an empty string when nothing is wrong, and otherwise just the
 * first fault they meet. Overlaps are looked for last, once the visible area of all the texts is
 * known.
 */
#include "flows/ScreenAudit.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <regex>

#include "drive/ObjectPath.hpp"
#include "engine/io/Device.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/Selectable.hpp"
#include "framework/text/LocalizationSource.hpp"
#include "framework/text/LocalizedText.hpp"

namespace orvalin {
namespace {

using framework::LocalizationSource;
using framework::LocalizedText;
using framework::SystemLanguage;

// The share of its set size that a label must keep when it is shrunk to fit.
constexpr float kSmallestFit = 0.7f;
/// In reference pixels.
constexpr float kSmallestLetters = 16;
constexpr float kSmallestControl = 72;
// Forgives rounding in the layout: a control 71.6 pixels wide passes, one of 71.4 does not.
constexpr float kRounding = 0.5f;

/// What some languages write just as English does.
constexpr std::string_view kLoanwords[] = {"Gold",    "Lasers", "Menu", "No",      "OK",  "Packs",
                                           "Privacy", "Score",  "Shop", "Support", "VIP", "Videos"};

// Letters holds only what the clip leaves visible. The label is borrowed from the scene, so this
// must not outlive the audit.
struct ShownText {
    const Label* Source;
    Rect Letters;
};

// Screen y grows downwards and world y upwards, so the lower left corner, at the full screen
// height, gives the minimum.
Rect ScreenInWorld() {
    const Vec2 size = Device::Instance().Info().ScreenSize;
    return {ScreenToWorld({0, size.y}), ScreenToWorld({size.x, 0})};
}

// Testing two opposite corners is enough for upright rectangles. The slack pulls both inwards, so
// the inner one may stick out by that much on any side.
bool Holds(const Rect& outer, const Rect& inner, float slack) {
    return outer.Contains(inner.Min + slack) && outer.Contains(inner.Max - slack);
}

/// From the first thing of the screen onward.
std::span<const DrawList::Entry> AtOrOver(const SceneObject& screen, std::span<const DrawList::Entry> entries) {
    // Searches for the first entry inside the screen and keeps all that follow, whether they
    // belong to it or not. Without such an entry the result is empty. It is a view, so the draw
    // list must stay alive while it is used.
    const auto isOfScreen = [&](const DrawList::Entry& entry) { return drive::IsWithin(entry.Item->Object(), screen); };
    return {std::find_if(entries.begin(), entries.end(), isOfScreen), entries.end()};
}

std::string Describe(const Label& label) {
    return fmt::format("\"{}\" ({})", label.Text(), drive::PathOf(label.Object()));
}

/// For a label that follows no key. Empty if all is well, like the two below.
std::string FaultOfPlainText(const Label& label) {
    // Three Latin letters in a row count as a word: "x10" passes, "Gold" does not.
    static const std::regex word("[A-Za-z]{3}");
    // The player's id and the version read the same everywhere.
    const bool isTechnical = label.Object().Name == "UserIDText" || label.Object().Name == "VersionText";
    return !isTechnical && std::regex_search(label.Text(), word) ? "has words, but no key" : "";
}

std::string FaultOfTranslation(const Label& label, const LocalizedText& text) {
    const LocalizationSource& source = *LocalizationSource::Current();
    // A label that forces a language is judged by that one and not by the player's.
    const SystemLanguage language = text.IsForceLanguage ? text.ForceLanguage : source.PlayerLanguage();
    const std::string& words = label.Text();
    if (words.empty()) return fmt::format("is empty for the key {}", text.Key);
    // Catches a key shown in place of its text, and a placeholder that was never filled in.
    if (words == text.Key || words.find('{') != words.npos) return "is shown raw";
    if (label.Typeface != source.FindFont(language)) return "is in another language's font";

    // Compares the two source texts and not the label, whose placeholders are already filled in
    // and would hide a match.
    const bool isEnglish = source.FindText(text.Key, language) == source.FindText(text.Key, SystemLanguage::English);
    // The shown words must match an entry completely, capitals included: "Gold" is let through,
    // "Gold 5" is not.
    const bool isLoanword = std::count(std::begin(kLoanwords), std::end(kLoanwords), words) > 0;
    const bool isNumberOfGold = text.Key == "COMMON_41";
    return language != SystemLanguage::English && isEnglish && !isLoanword && !isNumberOfGold ? "is English" : "";
}

std::string FaultOfLetters(const Label& label, const Label::Outcome& outcome, const Surroundings& around) {
    // Brings the font size to reference pixels, so that a scaled parent counts too. With a font
    // size of 30, a fit of 0.8 and a zoom of 0.5 the letters are 12 pixels high and are reported,
    // although the fit alone would pass.
    const float zoom = Length(label.Object().ToWorld().Y) / (around.IsOnCanvas ? around.PixelSize : 1);
    const float size = label.FontSize * outcome.Fit * zoom;
    if (outcome.MissingGlyphs > 0) return "lacks glyphs";
    if (outcome.Fit < kSmallestFit || size < kSmallestLetters) {
        return fmt::format("has shrunk to {:.0f} %, {:.1f} px", outcome.Fit * 100, size);
    }
    // A clipped text may be scrolled out of view, so only unclipped ones must lie on the screen.
    return around.Clip || Holds(ScreenInWorld(), outcome.Letters, 0) ? "" : "runs off the screen";
}

void AuditOverlaps(const std::vector<ShownText>& texts, ScreenAudit& audit) {
    for (auto one = texts.begin(); one != texts.end(); ++one) {
        // Stops short of the outer text, so each pair is compared once and no text with itself.
        for (auto other = texts.begin(); other != one; ++other) {
            if (!ShareArea(one->Letters, other->Letters)) continue;
            audit.Faults.push_back(fmt::format("{} overlaps {}", Describe(*one->Source), Describe(*other->Source)));
        }
    }
}

void AuditTexts(const SceneObject& screen, ScreenAudit& audit) {
    std::vector<ShownText> shown;
    DrawList drawables;
    for (const DrawList::Entry& entry : AtOrOver(screen, drawables.Visible())) {
        auto* const label = dynamic_cast<Label*>(entry.Item);
        // Skips whatever is not a label, and labels that are fully transparent.
        if (!label || label->Tint.a == 0) continue;
        // The number on a brick is part of its picture.
        if (label->Object().Name == "HPText") continue;
        const auto report = [&](const std::string& fault) {
            if (!fault.empty()) audit.Faults.push_back(fmt::format("{} {}", Describe(*label), fault));
        };

        const LocalizedText* const text = label->Object().Get<LocalizedText>();
        // A component whose key is empty counts as none, and its label is then judged as plain
        // text.
        const bool hasKey = text && !text->Key.empty();
        if (hasKey) audit.Keys.insert(text->Key);
        report(hasKey ? FaultOfTranslation(*label, *text) : FaultOfPlainText(*label));
        // Without letters there is nothing to measure; if the text has a key, its emptiness has
        // been reported just above.
        if (label->Text().empty()) continue;

        const Label::Outcome outcome = label->Examine();
        report(FaultOfLetters(*label, outcome, entry.Around));
        // Without a clip the letters are intersected with themselves and stay as they are.
        shown.push_back({label, Intersection(outcome.Letters, entry.Around.Clip.value_or(outcome.Letters))});
    }
    AuditOverlaps(shown, audit);
}

void AuditControls(const SceneObject& screen, ScreenAudit& audit) {
    struct Reach {
        Rect Area = kNoBounds;
        Surroundings Around;
    };
    // A control can be made of several touchable objects, so their areas are joined before its
    // size is judged; a small icon on a large button is no fault.
    std::map<const Selectable*, Reach> reaches;
    DrawList drawables;
    for (const DrawList::Entry& entry : AtOrOver(screen, drawables.Touchable())) {
        const SceneObject& object = entry.Item->Object();
        const Selectable* const control = object.GetInParents<Selectable>();
        if (!control || !control->IsInteractable()) continue;
        Reach& reach = reaches[control];
        // The old area is read before it is overwritten. It starts out as kNoBounds, and the
        // surroundings are those of the control's last entry.
        reach = {Union(reach.Area, object.WorldRect()), entry.Around};
    }

    for (const auto& [control, reach] : reaches) {
        const std::string path = drive::PathOf(control->Object());
        const Vec2 size = reach.Area.Size() / reach.Around.PixelSize;
        if (std::min(size.x, size.y) < kSmallestControl - kRounding) {
            audit.Faults.push_back(fmt::format("{} is {:.0f} x {:.0f} px to the touch", path, size.x, size.y));
        }
        // An area wider than the screen is meant to reach past its edges and is spared the check
        // below, though not the one for size.
        const bool isBackdrop = reach.Area.Size().x > ScreenInWorld().Size().x;
        if (!isBackdrop && !reach.Around.Clip &&
            !Holds(ScreenInWorld(), reach.Area, kRounding * reach.Around.PixelSize)) {
            audit.Faults.push_back(fmt::format("{} runs off the screen", path));
        }
    }
}

}  // namespace

ScreenAudit ScreenAudit::Of(const SceneObject& screen) {
    ScreenAudit audit;
    AuditTexts(screen, audit);
    AuditControls(screen, audit);
    return audit;
}

}  // namespace orvalin
