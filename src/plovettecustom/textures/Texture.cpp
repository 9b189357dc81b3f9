#include "plovettecustom/textures/Texture.h"

#include "base/NotBuiltYet.h"

namespace tl {

void Texture::dispose() {
    NotBuiltYet("2D textures");
}

}  // namespace tl
