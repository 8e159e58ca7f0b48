#pragma once

#include <vector>

#include "data/tables/RewardBundle.hpp"
#include "engine/render/Label.hpp"
#include "engine/ui/Image.hpp"
#include "screens/kit/Place.hpp"

namespace orvalin::screens {

/// Shows what a bundle holds. Slot 0 is the gold, and the others are the game items.
struct BundleSlots {
    std::vector<Handle<Image>> RewardIconImage;
    std::vector<Handle<Label>> RewardText;

    /// The gold as a coin and its amount, and a row of tiles for the items.
    static BundleSlots Build(SceneObject& parent, const kit::Place& gold, const kit::Place& items, Color tileColor);

    /// Hides the slots that the bundle leaves empty.
    void Show(const data::RewardBundle& bundle) const;
};

}  // namespace orvalin::screens
