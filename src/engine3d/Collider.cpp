#include "engine3d/Collider.h"

#include "base/NotBuiltYet.h"

namespace tl {

void Collider::dispose() {
    NotBuiltYet("physics colliders");
}

}  // namespace tl
