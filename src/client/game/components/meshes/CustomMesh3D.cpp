/*
 * Makes a mesh's disposal run once: the flag is set before OnDispose, so a nested dispose call
 * returns.
 */
#include "client/game/components/meshes/CustomMesh3D.h"

namespace tl {

CustomMesh3D::CustomMesh3D(std::string_view name) : Mesh3D(name.empty() ? std::string_view("CustomMesh3D") : name) {}

void CustomMesh3D::dispose() {
    if (mBaseDisposed) {
        return;
    }
    mBaseDisposed = true;
    OnDispose();
    Mesh3D::dispose();
}

}  // namespace tl
