#include "plovettecustom/display/particles/ParticleSystem.h"

#include "base/NotBuiltYet.h"

namespace tl {

void ParticleSystem::onContextRestored() {
    NotBuiltYet("2D particle system");
}

}  // namespace tl
