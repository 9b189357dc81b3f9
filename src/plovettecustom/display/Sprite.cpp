#include "plovettecustom/display/Sprite.h"

#include "base/NotBuiltYet.h"

namespace tl {

void Sprite::addChild(const Ref<DisplayObject>& child) {
    NotBuiltYet("2D display list");
}

}  // namespace tl
