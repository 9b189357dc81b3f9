/*
 * Keeps one factor per channel, multiplies them into one scale at each change, and hands that
 * scale to the body's node at the next Update.
 */
#include "client/game/components/pets/PetAvatarScaleData.h"

#include "engine3d/Pivot3D.h"

namespace tl {

void PetAvatarScaleData::ChangeScale(int32_t key, double x, double y, double z) {
    if (key < 0 || key >= CHANNEL_COUNT) {
        return;
    }
    mChannels[key] = Factor{x, y, z};
    multiply();
}

void PetAvatarScaleData::RemoveScale(int32_t key) {
    ChangeScale(key, 1, 1, 1);
}

// Starts from 1 each time instead of adjusting the old product, so even a factor of 0 can be taken
// back.
void PetAvatarScaleData::multiply() {
    pScaleX = 1;
    pScaleY = 1;
    pScaleZ = 1;
    for (const Factor& factor : mChannels) {
        pScaleX *= factor.x;
        pScaleY *= factor.y;
        pScaleZ *= factor.z;
    }
    mChanged = true;
}

void PetAvatarScaleData::Update() {
    if (!mChanged) {
        return;
    }
    // If the node is gone, mChanged stays set and the scale remains pending.
    if (const Ref<Pivot3D> node = mNode.lock()) {
        node->setScale(pScaleX, pScaleY, pScaleZ);
        mChanged = false;
    }
}

}  // namespace tl
