#pragma once

#include "client/game/components/meshes/DynamicMesh.h"

namespace tl {

/// A column of soft light that rises from a chest while players mine it, so that others see where help is wanted.
/// It stands where the chest stands; its owner puts it in and out of the far-to-near pass.
class MiningChestBeacon final : public DynamicMesh {
public:
    static constexpr const char* MODEL_ID = "mesh.mining.chest_beacon";
    static constexpr const char* NAME = "mining_chest_beacon";
    static constexpr int32_t LAYER = 12;

    explicit MiningChestBeacon(const Ref<Pivot3D>& chest);
    void OnConstructed() override;

private:
    Weak<Pivot3D> mChest;
};

}  // namespace tl
