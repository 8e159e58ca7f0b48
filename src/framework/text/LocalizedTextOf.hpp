#pragma once

#include "engine/scene/Singleton.hpp"
#include "framework/text/LocalizedText.hpp"

namespace orvalin::framework {

/// Gives each class of localized text a list of its own.
template <class Kind>
class LocalizedTextOf : public LocalizedText {
public:
    explicit LocalizedTextOf(std::string key = {}, int fontIndex = kNoMaterial)
        : LocalizedText(std::move(key), fontIndex) {}

    static const TextList& LocalizeTextList() { return Singleton<Members>().Texts; }

    /// Refreshes every text of this class that is showing.
    static void LocalizeChanged() { RefreshAll(LocalizeTextList()); }

private:
    struct Members {
        TextList Texts;
    };

    TextList& Registry() const override { return Singleton<Members>().Texts; }
};

}  // namespace orvalin::framework
