#include "engine3d/CustomCamera3D.h"

#include "base/NotBuiltYet.h"

namespace tl {

void CustomCamera3D::setFieldOfView(double degrees) {
    NotBuiltYet("3D cameras");
}

double CustomCamera3D::fieldOfView() const {
    NotBuiltYet("3D cameras");
    return 0;
}

double CustomCamera3D::nearClip() const {
    NotBuiltYet("3D cameras");
    return 0;
}

double CustomCamera3D::farClip() const {
    NotBuiltYet("3D cameras");
    return 0;
}

void CustomCamera3D::setNearClip(double /*distance*/) {
    NotBuiltYet("3D cameras");
}

void CustomCamera3D::setFarClip(double /*distance*/) {
    NotBuiltYet("3D cameras");
}

}  // namespace tl
