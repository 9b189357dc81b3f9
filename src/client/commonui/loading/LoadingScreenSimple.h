#pragma once

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

namespace tl {

/// The light loading overlay: a spinner and a message with animated dots over the running screen.
class LoadingScreenSimple final : public DynamicSprite {
protected:
    bool autoInit() const override { return false; }
};

}  // namespace tl
