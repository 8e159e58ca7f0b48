/*
 * Looks up the label at each click and opens the link under the pointer, if there is one.
 */
#include "framework/components/GlyxHyperLink.hpp"

#include "engine/io/Device.hpp"
#include "engine/render/Label.hpp"

namespace orvalin::framework {

void GlyxHyperLink::OnPointerClick(const PointerEvent& event) {
    auto* text = Object().Get<Label>();
    if (!text) return;
    if (const std::optional<std::string> address = text->LinkAt(event.Position)) Device::Instance().OpenUrl(*address);
}

}  // namespace orvalin::framework
