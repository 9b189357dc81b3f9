#include "engine3d/Input3D.h"

#include "base/NotBuiltYet.h"

namespace tl {

void Input3D::Reset() {
    NotBuiltYet("3D engine input");
}

}  // namespace tl
