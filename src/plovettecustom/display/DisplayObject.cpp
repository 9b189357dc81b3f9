#include "plovettecustom/display/DisplayObject.h"

#include "base/NotBuiltYet.h"

namespace tl {

void DisplayObject::removeFromParent(bool dispose) {
    NotBuiltYet("2D display list");
}

void DisplayObject::dispose() {
    NotBuiltYet("2D display list");
}

}  // namespace tl
