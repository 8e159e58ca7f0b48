#pragma once

#include "engine/scene/SceneObject.hpp"

namespace orvalin::framework::RectTransformExt {

/// Sets the margins between the rectangle and its anchors; positive is inward.
inline void SetRectLTRB(SceneObject& trs, float left, float top, float right, float bottom) {
    trs.SetOffsets({left, bottom}, {-right, -top});
}

/// Sets the horizontal offsets from the anchors; here positive is to the right for both.
inline void SetRectLR(SceneObject& trs, float left, float right) {
    trs.SetOffsets({left, trs.OffsetMin().y}, {right, trs.OffsetMax().y});
}

}  // namespace orvalin::framework::RectTransformExt
