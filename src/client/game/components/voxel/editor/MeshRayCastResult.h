#pragma once

#include "base/Ref.h"

namespace tl {

class Pivot3D;

/// A mesh pick: the registered scene node that was hit and the world point of the hit, (-1, -1, -1) for none.
class MeshRayCastResult final : public virtual Object {
public:
    void Reset() {
        pMesh = nullptr;
        pHitX = -1;
        pHitY = -1;
        pHitZ = -1;
    }

    Ref<Pivot3D> pMesh;
    double pHitX = -1;
    double pHitY = -1;
    double pHitZ = -1;
};

}  // namespace tl
