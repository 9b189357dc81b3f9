#include "client/game/components/projectiles/Trails3D.h"

#include "base/NotBuiltYet.h"

namespace tl {

void Trails3D::Dispose() {
    NotBuiltYet("projectile trails");
}

}  // namespace tl
