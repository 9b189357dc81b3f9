#include "engine3d/CustomCamera3D.h"

#include "base/NotBuiltYet.h"

namespace tl {

void CustomCamera3D::setFieldOfView(double degrees) {
    NotBuiltYet("3D cameras");
}

}  // namespace tl
