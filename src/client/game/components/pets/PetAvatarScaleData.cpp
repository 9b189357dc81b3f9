#include "client/game/components/pets/PetAvatarScaleData.h"

#include "base/math/Vec3.h"
#include "engine3d/Pivot3D.h"

namespace tl {

void PetAvatarScaleData::Update() {
    const Ref<Pivot3D> node = mNode.lock();
    if (!node) {
        return;
    }
    Vec3 scale;
    node->getScale(scale);
    pScaleX = scale.x;
    pScaleY = scale.y;
    pScaleZ = scale.z;
}

}  // namespace tl
