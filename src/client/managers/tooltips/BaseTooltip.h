#pragma once

#include <cstdint>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

/// A layout that follows an object of the 3D scene on screen and knows how far that object is from the camera.
class BaseTooltip : public DynamicSprite {
public:
    /// The projected depth of the anchor this frame, or -1 when the tooltip is not shown.
    int32_t pDistanceToCamera = -1;
};

}  // namespace tl
