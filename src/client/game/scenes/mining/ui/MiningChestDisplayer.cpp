/*
 * Places a marker on the depth gauge for each chest record it has a marker for, and controls when
 * it is seen. The constructor measures the gauge from the first marker, InitializeChests pairs
 * records with markers, and the update methods reveal them as the depth grows. Each ordinary
 * marker carries the depth it stands for, with UNREACHABLE_DEPTH meaning that it is free.
 * mLatestDepth is the shared threshold that makes repeated or shallower updates do nothing.
 */
#include "client/game/scenes/mining/ui/MiningChestDisplayer.h"

#include <algorithm>
#include <string>

#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/online/models/room/MiningGameData.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {

MiningChestDisplayer::MiningChestDisplayer(const Ref<DynamicSprite>& hud, int32_t worldHeight, int32_t chunkSize,
                                           double containerHeight)
    : mWorldHeight(worldHeight), mChunkSize(chunkSize) {
    for (int32_t index = 1; hud && index <= MARKER_COUNT; ++index) {
        const auto marker = hud->GetComponentByName<DisplayObject>(MARKER_PREFIX + std::to_string(index));
        if (!marker) {
            continue;
        }
        // The first marker's layout position is the gauge's zero, so it must be read before any
        // marker is moved. With a world of 100 rows, chunks of 10, a container height of 460 and
        // an origin of 10, a row takes (460 - 10) / 90 = 5 pixels.
        if (index == 1) {
            mGaugeOrigin = marker->y();
            const int32_t rows = worldHeight - chunkSize;
            mLayerHeight = rows > 0 ? (containerHeight - mGaugeOrigin) / rows : 0;
        }
        mMarkers.emplace_back(marker, UNREACHABLE_DEPTH);
    }
    mGiantMarker = hud ? hud->GetComponentByName<DisplayObject>(GIANT_MARKER) : nullptr;
    Reset();
}

double MiningChestDisplayer::MarkerY(int32_t depth) const {
    // Cells inside the top chunk layer have a negative depth and are held at the origin: in a
    // world of 100 with chunks of 10, cell 95 gives -5.
    return std::max(mGaugeOrigin, mGaugeOrigin + depth * mLayerHeight);
}

void MiningChestDisplayer::place(DisplayObject& marker, int32_t depth) const {
    marker.setY(MarkerY(depth));
}

void MiningChestDisplayer::InitializeChests(const std::shared_ptr<std::vector<Ref<MiningChestData>>>& chests) {
    const Ref<UserModel>& user = GameModels::pUser;
    const int32_t deepest = user && user->MiningData ? user->MiningData->GetDeepestMined() : 0;
    // The threshold is set even when there is no chest list, so later updates count from the
    // player's own record.
    mLatestDepth = deepest;
    if (!chests) {
        return;
    }
    size_t record = 0;
    for (auto& [marker, markedDepth] : mMarkers) {
        if (record >= chests->size()) {
            break;
        }
        const Ref<MiningChestData>& chest = (*chests)[record++];
        const int32_t depth = DepthOf(chest->pY);
        // The giant chest has its marker apart and uses up this one, which stays as it was.
        if (chest->pType == MiningChestData::GIANT_CHEST_TYPE) {
            // The giant chest is shown at once, however deep the player has dug.
            if (mGiantMarker) {
                place(*mGiantMarker, depth);
                mGiantMarker->setVisible(true);
            }
            continue;
        }
        place(*marker, depth);
        markedDepth = depth;
        if (deepest >= depth) {
            marker->setVisible(true);
        }
    }
}

void MiningChestDisplayer::UpdateChestByDepth(int32_t depth, bool visible) {
    // Only a strictly deeper value passes, so a second call at the same depth cannot change
    // visibility, not even to hide.
    if (depth <= mLatestDepth) {
        return;
    }
    for (auto& [marker, markedDepth] : mMarkers) {
        if (markedDepth <= depth) {
            marker->setVisible(visible);
        }
    }
    mLatestDepth = depth;
}

void MiningChestDisplayer::UpdateChestByGridPos(int32_t cellY, bool visible) {
    UpdateChestByDepth(DepthOf(cellY), visible);
}

void MiningChestDisplayer::ChestFinished(int32_t cellY) {
    const int32_t depth = DepthOf(cellY);
    for (auto& [marker, markedDepth] : mMarkers) {
        if (markedDepth == depth) {
            marker->setVisible(false);
            // Without this the next deeper update would show the marker of the finished chest
            // again.
            markedDepth = UNREACHABLE_DEPTH;
        }
    }
}

// mLatestDepth is left as it is here; InitializeChests sets it anew.
void MiningChestDisplayer::Reset() {
    for (auto& [marker, markedDepth] : mMarkers) {
        marker->setVisible(false);
        markedDepth = UNREACHABLE_DEPTH;
    }
    if (mGiantMarker) {
        mGiantMarker->setVisible(false);
    }
}

std::vector<int32_t> MiningChestDisplayer::markedDepths() const {
    std::vector<int32_t> depths;
    for (const auto& [marker, depth] : mMarkers) {
        depths.push_back(depth);
    }
    return depths;
}

}  // namespace tl
