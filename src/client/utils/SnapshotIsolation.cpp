/*
 * Photographs one game object with the shared main camera and scene, then puts back the saved
 * transforms, parents and camera settings. The constructor saves that state and, when the
 * background is to be hidden, isolates the object. Aim then places the camera, Shoot draws and
 * reads the picture, and Restore or the destructor ends the loan. CanShoot has to hold before
 * construction, since the constructor reads the camera at once.
 */
#include "client/utils/SnapshotIsolation.h"

#include <cmath>
#include <numbers>

#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/GameObject.h"
#include "client/utils/Utils.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"

namespace tl {

bool SnapshotIsolation::CanShoot() {
    const Ref<Context3DHandler>& context = ApplicationStateHandler::context;
    return context && context->IsReady() && GlobalData::GetInstance()->scene3D() && GlobalData::GetInstance()->camera();
}

double SnapshotIsolation::WidthScale() {
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    // A missing screen or a scale that is not positive counts as 1, which keeps the division in
    // Aim away from zero.
    return screen && screen->scale.width > 0 ? screen->scale.width : 1;
}

SnapshotIsolation::SnapshotIsolation(const Ref<GameObject>& target, const Ref<Pivot3D>& view, bool hideBackground)
    : mTarget(target), mView(view), mScene(GlobalData::GetInstance()->scene3D()),
      mCamera(GlobalData::GetInstance()->camera()), mHidesBackground(hideBackground) {
    mTargetParent = target->parent();
    target->show();
    mFieldOfView = mCamera->fieldOfView();
    mAspectRatio = mCamera->aspectRatio();
    mViewport = mCamera->viewport();
    mCameraTransform = mCamera->transform();
    mTargetTransform = target->transform();
    if (mViewport) {
        mCamera->setViewport(GpuRect{0, 0, mViewport->width, mViewport->height});
    }
    if (!hideBackground) {
        return;
    }
    // The world leaves the scene graph with the view node; the object stands alone at the origin.
    target->setParent(mScene);
    // The object already hangs from the scene root, so detaching the view does not take it along
    // even if it stood below the view.
    if (mView) {
        mViewParent = mView->parent();
        mView->removeFromParent();
    }
    target->resetTransform();
}

SnapshotIsolation::~SnapshotIsolation() {
    Restore();
}

void SnapshotIsolation::Aim(double x, double y, double z, double lookX, double lookY, double lookZ, double distance) {
    mCamera->setPosition(x, y, z);
    mCamera->lookAt(lookX, lookY, lookZ);
    // Must follow lookAt, as the shift runs along the camera's own axis. With distance 100, a
    // width scale of 2 shifts it by 100 - 50 = 50, a scale of 1 by 0 and a scale of 0.5 by -100.
    mCamera->translateZ(distance - distance / WidthScale());
}

Ref<Bitmap> SnapshotIsolation::Shoot(int32_t width, int32_t height, bool renderAlphaItems) {
    const Ref<GpuContext>& context = mScene->context();
    context->setScissorRectangle(std::nullopt);
    // Zero alpha leaves undrawn pixels transparent, which the outline step needs to find the
    // object's edge.
    context->clear(0, 0, 0, 0);
    mScene->render(mCamera);
    if (renderAlphaItems) {
        KorvaneRendererAlphaList::GetInstance()->Render();
    }
    // An object drawn in the far-to-near pass stays hidden in the normal one: it is drawn here and hidden again.
    if (mTarget->GetBehaviorByType(BehaviorType::BEHAVIOR_POST_RENDER)) {
        mTarget->show();
        mScene->drawNode(mTarget);
        mTarget->hide();
    }
    // Reads the back buffer, so all drawing has to come before it.
    Ref<Bitmap> picture = Utils::CreateScreenshot(mScene, width, height, true);
    if (picture) {
        Utils::ApplyDefaultBlackBorderTo(*picture);
    }
    return picture;
}

void SnapshotIsolation::Restore() {
    // Makes the destructor harmless after an explicit Restore: a second run would overwrite camera
    // changes made since.
    if (mRestored) {
        return;
    }
    mRestored = true;
    mTarget->setTransform(mTargetTransform);
    if (mTargetParent) {
        mTarget->setParent(mTargetParent);
    } else {
        mTarget->removeFromParent();
    }
    // The view's parent is set only when the constructor detached the view, so a kept background
    // skips this.
    if (mView && mViewParent) {
        mView->setParent(mViewParent);
    }
    mCamera->setTransform(mCameraTransform);
    mCamera->setFieldOfView(mFieldOfView);
    mCamera->setAspectRatio(mAspectRatio);
    mCamera->setViewport(mViewport);
}

}  // namespace tl
