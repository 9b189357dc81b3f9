#include "engine3d/Material3D.h"

#include "base/NotBuiltYet.h"

namespace tl {

void Material3D::dispose() {
    NotBuiltYet("3D materials");
}

void Surface3D::dispose() {
    NotBuiltYet("3D surfaces");
}

}  // namespace tl
