#pragma once

#include <set>
#include <string>
#include <vector>

namespace orvalin {

class SceneObject;

/// What a proofreader finds on a screen and on whatever is drawn over it. It needs real rendering.
struct ScreenAudit {
    static ScreenAudit Of(const SceneObject& screen);

    /// One line for each text that is missing, untranslated, unreadable or in another's way, and for each control that
    /// is off the screen or too small to touch.
    std::vector<std::string> Faults;
    /// Those of the texts on it, the ones scrolled out of view included.
    std::set<std::string> Keys;
};

}  // namespace orvalin
