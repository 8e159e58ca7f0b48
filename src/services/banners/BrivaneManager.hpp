#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.hpp"
#include "services/banners/BrivaneConfig.hpp"

namespace orvalin::services {

/// Holds the cross-promotion setting: that of the last run at first, then the one that it downloads once a run.
class BrivaneManager final : public Component {
public:
    static BrivaneManager& Instance();

    int NextAdGamePlayCount = 1;

    /// How many stages lie between two interstitials.
    int AdShowPlayCount() const;
    int GoldBonusPercent() const;
    /// The extra gold that comes with buying `quantity`; halves are rounded to even.
    int GoldBonusOf(int quantity) const;

    void UpdateNextAdShowCount() { NextAdGamePlayCount += AdShowPlayCount(); }

private:
    void Started() override;
    Routine etorUpdateConfig();
    void LoadCachedConfig();

    std::optional<BrivaneConfig> _currentConfig;
};

}  // namespace orvalin::services
