#include "engine3d/physics/colliders/EmbeddedMeshSlope.h"

#include "base/NotBuiltYet.h"

namespace tl {

void EmbeddedMeshSlope::LoadMesh() {
    NotBuiltYet("slope collision model");
}

}  // namespace tl
