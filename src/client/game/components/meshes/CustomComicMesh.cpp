#include "client/game/components/meshes/CustomComicMesh.h"

#include "base/NotBuiltYet.h"

namespace tl {

void CustomComicMesh::DisposePool() {
    NotBuiltYet("comic effect meshes");
}

}  // namespace tl
