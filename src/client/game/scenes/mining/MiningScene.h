#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

class MiningChunkHider;
class MiningModeCrystals;

/// The scene of mining.
class MiningScene final : public BaseScene {
public:
    explicit MiningScene(Value params);

    /// The running scene as this class, or null.
    static Ref<MiningScene> current();

    std::string sceneName() const override { return "MiningScene"; }
    int32_t gameMode() const override { return 8; }

    /// The crystals of the mine's chunks, made with the scene.
    Ref<MiningModeCrystals> pMiningModeCrystals;
    /// Which chunk rows of the mine show.
    Ref<MiningChunkHider> pChunkHider;

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
