#include "client/managers/sound/Sound3D.h"

#include "base/NotBuiltYet.h"

namespace tl {

void Sound3D::Dispose() {
    NotBuiltYet("positional sound");
}

}  // namespace tl
