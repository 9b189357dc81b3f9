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

}  // namespace tl
