/*
 * Places a 2D layout over a node of the 3D scene. OnUpdate hides the tooltip first and shows it
 * again only when the tests pass, so an early return leaves it hidden. The vectors at file level
 * are scratch space for all tooltips: the projected point and the node position hold only within
 * one update, the camera position for one frame time. TooltipManager reads pDistanceToCamera for
 * stacking, with -1 meaning not shown.
 */
#include "client/managers/tooltips/BaseTooltip.h"

#include <algorithm>

#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/game/components/objects/GameObject.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"

namespace tl {

namespace {

// Shared by all tooltips, so that a frame of many tooltips allocates nothing and reads the camera once.
Vec3 sTooltipScreenPoint;
Vec3 sTooltipPivotPosition;
Vec3 sTooltipCameraPosition;
// One reading serves each tooltip updated with the same time, which holds only while they share a
// camera.
double sTooltipCameraReadAt = -1;

}  // namespace

BaseTooltip::BaseTooltip(const Ref<Pivot3D>& pivot) : pPivot(pivot) {
    mCamera = GlobalData::GetInstance()->camera();
    if (const Ref<ScreenState>& screen = ApplicationStateHandler::screen) {
        mStageWidth = screen->stageWidth;
        mStageHeight = screen->stageHeight;
    }
}

void BaseTooltip::Disable() {
    if (!mShow) {
        return;
    }
    mShow = false;
    // hide() sets the depth to -1, which TooltipManager skips; the last depth is put back so that
    // a disabled tooltip keeps its place in the stacking.
    const int32_t lastDepth = pDistanceToCamera;
    hide();
    pDistanceToCamera = lastDepth;
}

void BaseTooltip::Enable() {
    if (mShow) {
        return;
    }
    mShow = true;
    OnEnabled();
}

void BaseTooltip::hide() {
    pDistanceToCamera = -1;
    if (mSetAsInvisible) {
        setVisible(false);
    } else {
        setAlpha(0);
    }
    mIsInLineOfSight = false;
    pShowingInView = false;
    if (pAutoTouchable) {
        touchable = false;
    }
}

void BaseTooltip::show(double depth) {
    if (mSetAsInvisible) {
        setVisible(true);
    } else {
        setAlpha(1);
    }
    pShowingInView = true;
    if (pAutoTouchable) {
        touchable = canBeTouchable;
    }
    pDistanceToCamera = static_cast<int32_t>(depth);
}

void BaseTooltip::pivotPosition(Vec3& out) const {
    // mCastPivot holds a reference, so another node cannot take the address while the cached cast
    // is in use.
    if (mCastPivot != pPivot) {
        mCastPivot = pPivot;
        mPivotObject = dynamic_cast<const GameObject*>(pPivot.get());
    }
    if (mPivotObject != nullptr) {
        out = mPivotObject->pPosition;
        return;
    }
    pPivot->getPosition(out, false);
}

void BaseTooltip::OnUpdate(double time, double deltaTime) {
    if (!mShow) {
        return;
    }
    hide();
    Ref<CustomCamera3D> camera = mCamera.lock();
    if (!pPivot || !pPivot->parent() || !pPivot->visible() || !camera) {
        return;
    }
    mIsInLineOfSight = true;
    pivotPosition(sTooltipPivotPosition);
    camera->project(sTooltipPivotPosition, sTooltipScreenPoint);
    const double viewDistance = sTooltipScreenPoint.z;
    const double nearClip = camera->nearClip();
    const double farClip = camera->farClip();
    // Rescales the view distance to 0 at the near plane and farClip at the far one: with planes at
    // 10 and 1010, 510 gives 1010 * 500 / 1000 = 505. Nearer than the near plane is negative and
    // stays hidden, so a shown depth is never -1.
    const double depth = farClip * (viewDistance - nearClip) / (farClip - nearClip);
    const double x = sTooltipScreenPoint.x;
    const double y = sTooltipScreenPoint.y;
    if (x < 0 || x > mStageWidth || y < 0 || y > mStageHeight || depth < 0) {
        return;
    }
    if (pMinVisibilityDistance != -1 && depth > pMinVisibilityDistance) {
        return;
    }
    show(depth);
    if (mScaleBasedOnDistance) {
        if (sTooltipCameraReadAt != time) {
            sTooltipCameraReadAt = time;
            camera->getPosition(sTooltipCameraPosition, false);
        }
        scaleByDistance();
    }
    if (this->x() != x) {
        setX(x);
    }
    if (this->y() != y) {
        setY(y);
    }
    OnInnerUpdate(time, deltaTime);
}

void BaseTooltip::scaleByDistance() {
    const double dx = sTooltipPivotPosition.x - sTooltipCameraPosition.x;
    const double dy = sTooltipPivotPosition.y - sTooltipCameraPosition.y;
    const double dz = sTooltipPivotPosition.z - sTooltipCameraPosition.z;
    // The scale falls with the squared distance: 300 away gives 1 - 90000 / 500000 = 0.82, and
    // with the default limits it stays at 0.5 from 500 on.
    double scale = std::min((dx * dx + dy * dy + dz * dz) / DISTANCE_SCALE_RANGE, 1.0);
    scale = std::max(std::min(1 - scale, mMaxScale), mMinScale);
    if (scaleX() != scale) {
        setScale(scale);
    }
}

void BaseTooltip::OnDispose() {
    DynamicSprite::OnDispose();
    mCamera = nullptr;
    pPivot = nullptr;
    mCastPivot = nullptr;
    mPivotObject = nullptr;
}

}  // namespace tl
