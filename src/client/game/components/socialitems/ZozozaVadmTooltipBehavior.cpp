/*
 * Gives a placed item a tooltip that opens and closes with the robot's distance, and logs where it
 * stands on the stage. OnInitialize builds an anchor on the item and a tooltip on that anchor; the
 * later steps do nothing if the owner was no voxel object and no tooltip was made. While the
 * tooltip is open, the late update reports its place once it has fully opened, and again after it
 * has come to rest elsewhere.
 */
#include "client/game/components/socialitems/ZozozaVadmTooltipBehavior.h"

#include <cstdlib>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/socialitems/tooltips/ZozozaVadmTooltips.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr const char* ANCHOR_NAME = "social_item_tooltip_anchor";
/// A tooltip that settles more than this many pixels from where it was last told is told again.
constexpr int32_t SETTLED_MOVE = 4;

Ref<ZozozaVadmTooltipBase> MakeTooltip(ZozozaVadmTooltipKind kind, const Ref<VoxelMeshObject>& item,
                                       const Ref<Pivot3D>& anchor) {
    // Interaction leaves the switch and shares the return below it, which also serves any value
    // outside the enum.
    switch (kind) {
    case ZozozaVadmTooltipKind::ContentInteraction:
        return New<ZozozaVadmContentInteractionTooltip>(item, anchor);
    case ZozozaVadmTooltipKind::WorldPortal:
        return New<ZozozaVadmWorldPortalTooltip>(item, anchor);
    case ZozozaVadmTooltipKind::TextMessage:
        return New<ZozozaVadmTextMessageTooltip>(item, anchor);
    case ZozozaVadmTooltipKind::Bitmap:
        return New<ZozozaVadmBitmapTooltip>(item, anchor);
    case ZozozaVadmTooltipKind::Interaction:
        break;
    }
    return New<ZozozaVadmInteractionTooltip>(item, anchor);
}

}  // namespace

ZozozaVadmTooltipBehavior::ZozozaVadmTooltipBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                                     ZozozaVadmTooltipKind kind)
    : DistanceBasedObjectBehavior(BehaviorType::BEHAVIOR_DISTANCE_BASED_TOOLTIP), mCatalogItem(catalogItem),
      mKind(kind) {
    setRange(RANGE);
}

void ZozozaVadmTooltipBehavior::OnInitialize() {
    const auto item = As<VoxelMeshObject>(gameObject());
    if (!item) {
        return;
    }
    mAnchor = New<CustomPivot3D>(false, ANCHOR_NAME);
    mAnchor->setPosition(0, ANCHOR_HEIGHT, 0);
    // As a child of the item, the anchor keeps its height above it wherever the item moves.
    item->addChild(mAnchor);
    mTooltip = MakeTooltip(mKind, item, mAnchor);
    TooltipManager::GetInstance()->AddTooltip(mTooltip);
    // The tooltip starts hidden, because the robot may be out of range; OnTrigger is what opens
    // it.
    mTooltip->HideNow();
}

void ZozozaVadmTooltipBehavior::OnTrigger() {
    if (mTooltip) {
        mTooltip->Enable();
        mPlaceToReport = true;
    }
}

void ZozozaVadmTooltipBehavior::OnUntriggered() {
    if (mTooltip) {
        mTooltip->Disable();
    }
}

void ZozozaVadmTooltipBehavior::OnLateUpdate(double time, double deltaTime) {
    DistanceBasedObjectBehavior::OnLateUpdate(time, deltaTime);
    // A scale below 1 means the tooltip is still growing, so its place is not worth telling yet.
    if (!mTooltip || !triggered() || !mTooltip->pShowingInView || mTooltip->ContainerScale() < 1) {
        return;
    }
    if (mPlaceToReport || settledElsewhere()) {
        reportPlace();
    }
}

// Compares whole pixels with the previous call and remembers them for the next, so it must run
// once per frame at most. With a report at x 100, then frames at 103, 106 and 106, only the last
// is still, and its distance of 6 exceeds SETTLED_MOVE, so it is told again. Coming to rest at 104
// would not be.
bool ZozozaVadmTooltipBehavior::settledElsewhere() {
    const int32_t x = ToInt32(mTooltip->x());
    const int32_t y = ToInt32(mTooltip->y());
    const bool still = x == mLastX && y == mLastY;
    mLastX = x;
    mLastY = y;
    return still && (std::abs(x - mReportedX) > SETTLED_MOVE || std::abs(y - mReportedY) > SETTLED_MOVE);
}

void ZozozaVadmTooltipBehavior::reportPlace() {
    mPlaceToReport = false;
    mReportedX = ToInt32(mTooltip->x());
    mReportedY = ToInt32(mTooltip->y());
    LogInfo("social items: the tooltip of {} shows at {},{}", mCatalogItem ? mCatalogItem->Id : std::string("?"),
            mReportedX, mReportedY);
}

void ZozozaVadmTooltipBehavior::OnDispose() {
    // The manager gives up the tooltip before it is disposed, and the anchor it hangs on is
    // detached only afterwards.
    if (Ref<ZozozaVadmTooltipBase> tooltip = std::exchange(mTooltip, nullptr)) {
        TooltipManager::GetInstance()->RemoveTooltip(tooltip);
        tooltip->Dispose();
    }
    if (Ref<CustomPivot3D> anchor = std::exchange(mAnchor, nullptr)) {
        anchor->removeFromParent();
    }
    DistanceBasedObjectBehavior::OnDispose();
}

}  // namespace tl
