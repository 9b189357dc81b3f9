#pragma once

#include "plovettecustom/display/DisplayObject.h"

namespace tl {

/// A 2D container of display objects.
class Sprite : public DisplayObject {
public:
    void addChild(const Ref<DisplayObject>& child);
};

}  // namespace tl
