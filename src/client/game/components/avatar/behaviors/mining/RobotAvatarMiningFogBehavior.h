#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Ref.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class BaseSceneContext;
class MiningLayersCatalogItemValueObject;

/// The own robot's fog in the mine: the fog and the sky take the colour and the thickness of the layer that the
/// robot digs in, and the mine's own sky comes back in a layer without fog.
class RobotAvatarMiningFogBehavior final : public Behavior {
public:
    using Layers = std::vector<Ref<MiningLayersCatalogItemValueObject>>;

    explicit RobotAvatarMiningFogBehavior(int32_t chunkSize);

    /// The layer of a depth in cells: the top layer down to the first chunk's depth, then one layer a chunk, never
    /// past the last; -1 without layers.
    static int32_t LayerIndexFor(int32_t depth, int32_t chunkSize, int32_t layerCount);
    /// The record whose fog a layer shows: the layer just under the top one shows the top layer's.
    static size_t FogRecordIndexFor(int32_t layerIndex);

    /// Applies the fog of the depth's layer when the robot has come into another layer.
    void ApplyDepth(int32_t depth, const Layers& layers, BaseSceneContext& context);

    int32_t lastLayerIndex() const { return mLastIndex; }
    std::optional<uint32_t> lastFogColor() const { return mLastColor; }

private:
    void OnUpdate(double time, double deltaTime) override;
    void applyLayer(const MiningLayersCatalogItemValueObject& layer, BaseSceneContext& context);

    int32_t mChunkSize;
    int32_t mLastIndex = -1;
    std::optional<uint32_t> mLastColor;
};

}  // namespace tl
