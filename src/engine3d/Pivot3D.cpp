#include "engine3d/Pivot3D.h"

#include "base/NotBuiltYet.h"

namespace tl {

bool Pivot3D::hasParent() const {
    NotBuiltYet("3D scene graph");
    return false;
}

void Pivot3D::addChild(const Ref<Pivot3D>& child) {
    NotBuiltYet("3D scene graph");
}

void Pivot3D::removeFromParent() {
    NotBuiltYet("3D scene graph");
}

void Pivot3D::dispose() {
    NotBuiltYet("3D scene graph");
}

double Pivot3D::x() const {
    NotBuiltYet("3D node transforms");
    return 0;
}

double Pivot3D::y() const {
    NotBuiltYet("3D node transforms");
    return 0;
}

double Pivot3D::z() const {
    NotBuiltYet("3D node transforms");
    return 0;
}

void Pivot3D::setPosition(double /*x*/, double /*y*/, double /*z*/, bool /*local*/) {
    NotBuiltYet("3D node transforms");
}

Vec3& Pivot3D::getPosition(Vec3& out, bool /*local*/) const {
    NotBuiltYet("3D node transforms");
    return out.init(0, 0, 0);
}

Vec3& Pivot3D::getDir(Vec3& out, bool /*local*/) const {
    NotBuiltYet("3D node transforms");
    return out.init(0, 0, 1);
}

Vec3& Pivot3D::getRotation(Vec3& out) const {
    NotBuiltYet("3D node transforms");
    return out.init(0, 0, 0);
}

void Pivot3D::lookAt(double /*x*/, double /*y*/, double /*z*/) {
    NotBuiltYet("3D node transforms");
}

void Pivot3D::setOrientation(const Vec3& /*forward*/) {
    NotBuiltYet("3D node transforms");
}

void Pivot3D::resetTransform() {
    NotBuiltYet("3D node transforms");
}

void Pivot3D::rotateX(double /*degrees*/) {
    NotBuiltYet("3D node transforms");
}

void Pivot3D::rotateZ(double /*degrees*/) {
    NotBuiltYet("3D node transforms");
}

}  // namespace tl
