/*
 * Adds a change flag to the camera's clip distances and keeps NaN out of its aiming. The flag is
 * only raised here; clearing it is up to its reader.
 */
#include "engine3d/CustomCamera3D.h"

#include <cmath>

namespace tl {

namespace {

double ZeroWhenNan(double value) {
    return std::isnan(value) ? 0 : value;
}

}  // namespace

CustomCamera3D::CustomCamera3D(std::string_view name, double fieldOfView, double nearDistance, double farDistance)
    : Camera3D(name) {
    setFieldOfView(fieldOfView);
    // Calling the base setters directly leaves the flag unset, so a new camera does not start out
    // as changed.
    Camera3D::setNearClip(nearDistance);
    Camera3D::setFarClip(farDistance);
}

void CustomCamera3D::setNearClip(double distance) {
    pDirtyNearFarValues = true;
    Camera3D::setNearClip(distance);
}

void CustomCamera3D::setFarClip(double distance) {
    pDirtyNearFarValues = true;
    Camera3D::setFarClip(distance);
}

void CustomCamera3D::lookAt(double x, double y, double z, const Vec3& up, double smooth) {
    Pivot3D::lookAt(ZeroWhenNan(x), ZeroWhenNan(y), ZeroWhenNan(z), up, smooth);
}

Ref<Pivot3D> CustomCamera3D::clone() {
    auto copy = New<CustomCamera3D>(name);
    copyInto(*copy);
    // `copyInto` knows nothing of this class's flag.
    copy->pDirtyNearFarValues = pDirtyNearFarValues;
    cloneSubtreeInto(*copy);
    return copy;
}

}  // namespace tl
