#include "engine3d/Texture3D.h"

#include "base/NotBuiltYet.h"

namespace tl {

bool Texture3D::hasBitmap() const {
    NotBuiltYet("3D textures");
    return false;
}

void Texture3D::disposeBitmap() {
    NotBuiltYet("3D textures");
}

void Texture3D::releaseGpu() {
    NotBuiltYet("3D textures");
}

}  // namespace tl
