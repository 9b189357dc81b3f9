#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/Ref.h"

namespace tl {

class DisplayObject;
class DynamicSprite;
class MiningChestData;

/// The chests' markers on the mining HUD's depth gauge: each chest of the mine is marked at its depth, and shown once
/// the players have dug that deep or someone mines a chest below; the giant chest has a marker of its own.
class MiningChestDisplayer final : public virtual Object {
public:
    static constexpr const char* MARKER_PREFIX = "chest_indicator_container_0";
    static constexpr int32_t MARKER_COUNT = 8;
    static constexpr const char* GIANT_MARKER = "big_chest_indicator_container";
    /// The depth of a marker that marks no chest.
    static constexpr int32_t UNREACHABLE_DEPTH = 9999;

    /// Finds the markers in the HUD's layout and hides them.
    MiningChestDisplayer(const Ref<DynamicSprite>& hud, int32_t worldHeight, int32_t chunkSize, double containerHeight);

    void InitializeChests(const std::shared_ptr<std::vector<Ref<MiningChestData>>>& chests);
    /// Reveals, or hides, the markers down to a depth deeper than the last one given.
    void UpdateChestByDepth(int32_t depth, bool visible);
    void UpdateChestByGridPos(int32_t cellY, bool visible);
    /// Hides the markers of a chest that has gone, at the depth of its cell.
    void ChestFinished(int32_t cellY);
    void Reset();

    /// The depth of a cell, counted below the top chunk layer.
    int32_t DepthOf(int32_t cellY) const { return mWorldHeight - cellY - mChunkSize; }
    /// The gauge's layout y of a depth.
    double MarkerY(int32_t depth) const;
    /// The depth that each marker marks, in the markers' order.
    std::vector<int32_t> markedDepths() const;

private:
    void place(DisplayObject& marker, int32_t depth) const;

    std::vector<std::pair<Ref<DisplayObject>, int32_t>> mMarkers;
    Ref<DisplayObject> mGiantMarker;
    int32_t mWorldHeight;
    int32_t mChunkSize;
    double mGaugeOrigin = 0;
    double mLayerHeight = 0;
    int32_t mLatestDepth = 0;
};

}  // namespace tl
