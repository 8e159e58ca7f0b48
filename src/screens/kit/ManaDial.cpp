/*
 * Builds a round mana gauge from a dark disc, a faint full ring, a bright ring filled radially by
 * the given share, and a drop in the middle.
 */
#include "screens/kit/ManaDial.hpp"

#include "screens/kit/Palette.hpp"
#include "screens/kit/Pictures.hpp"

namespace orvalin::screens {

using namespace kit;

ManaDial AddManaDial(SceneObject& parent, const Place& place, float fill) {
    SceneObject& root = AddImage(parent, "Dial", "ui/circle", place, kWell).Object();
    AddImage(root, "Track", "ui/ring", Fill(), kMana.WithAlpha(0.16f));
    Image& ring = AddImage(root, "Ring", "ui/ring", Fill(), kMana);
    ring.Fill = Image::FillMethod::Radial;
    ring.FillAmount = fill;
    // A margin of 24 percent on each side leaves the drop 52 percent of the dial's width.
    return {root, ring, AddImage(root, "Drop", "pictures/mana", Fill(root.Size().x * 0.24f))};
}

}  // namespace orvalin::screens
