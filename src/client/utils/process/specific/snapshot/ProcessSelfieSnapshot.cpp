/*
 * Takes a photo through the lens of a camera model standing in the scene, by lending the main
 * camera to the lens for one extra draw. onExecute waits for the white flash, and onScreenWhite
 * then renders, lowers the flash, hands over the picture and finishes the step. If no picture can
 * be rendered, a drawn placeholder takes its place, so the receiver gets a picture either way.
 * render puts the camera and the hidden nodes back before it returns.
 */
#include "client/utils/process/specific/snapshot/ProcessSelfieSnapshot.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "client/app/GlobalData.h"
#include "client/commonui/effects/FullScreenEffects.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/utils/SnapshotIsolation.h"
#include "client/utils/Utils.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/Scene3D.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "platform/image/BitmapCanvas.h"

namespace tl {
namespace {

/// Hides every node of a subtree for one draw, noting how each was, so that they are shown again as they were.
void HideForTheShot(Pivot3D& node, std::vector<std::pair<Pivot3D*, bool>>& hidden) {
    // The state is noted before it is changed. The list holds plain pointers, so the subtree must
    // not change until the nodes are shown again.
    hidden.emplace_back(&node, node.visible());
    node.setOwnVisibility(false);
    for (const Ref<Pivot3D>& child : node.children()) {
        HideForTheShot(*child, hidden);
    }
}

constexpr Argb PLACEHOLDER_SKY_TOP = 0xFF4FA8F0;
constexpr Argb PLACEHOLDER_SKY_BOTTOM = 0xFFBFE6FF;
constexpr Argb PLACEHOLDER_GROUND = 0xFF6CC24A;
constexpr double PLACEHOLDER_HORIZON = 0.7;

/// The middle of a view, scaled to cover the photo's frame.
Ref<Bitmap> CoverFrame(const Bitmap& view) {
    auto photo = New<Bitmap>(ProcessSelfieSnapshot::WIDTH, ProcessSelfieSnapshot::HEIGHT, false, 0xFF000000);
    // The larger ratio fills the frame and lets the rest hang over. For a frame of 400 by 300, a
    // view of 800 by 400 gives 0.5 and 0.75; at 0.75 it becomes 600 by 300, so x is -100 and 100
    // pixels are cut from each side.
    const double scale = std::max(static_cast<double>(ProcessSelfieSnapshot::WIDTH) / view.width(),
                                  static_cast<double>(ProcessSelfieSnapshot::HEIGHT) / view.height());
    const double x = (ProcessSelfieSnapshot::WIDTH - view.width() * scale) / 2;
    const double y = (ProcessSelfieSnapshot::HEIGHT - view.height() * scale) / 2;
    BitmapCanvas canvas(*photo);
    canvas.drawBitmap(view, BitmapTransform{scale, 0, 0, scale, x, y}, true);
    return photo;
}

}  // namespace

ProcessSelfieSnapshot::ProcessSelfieSnapshot(const Ref<Pivot3D>& cameraNode, const Done& done,
                                             const Callback<void()>& effectShown)
    : mCameraNode(cameraNode), mDone(done), mEffectShown(effectShown) {}

Ref<Bitmap> ProcessSelfieSnapshot::Placeholder() {
    // The ground color fills the whole picture first; the sky then covers the upper 70 percent and
    // leaves the lower 30 as ground.
    auto picture = New<Bitmap>(WIDTH, HEIGHT, false, PLACEHOLDER_GROUND);
    BitmapCanvas canvas(*picture);
    canvas.fillVerticalGradient(0, 0, WIDTH, HEIGHT * PLACEHOLDER_HORIZON,
                                {{0, PLACEHOLDER_SKY_TOP}, {1, PLACEHOLDER_SKY_BOTTOM}});
    return picture;
}

void ProcessSelfieSnapshot::AimThroughTheLens(CustomCamera3D& camera, const Pivot3D& lens, double fieldOfView) {
    // The lens sits inside the camera model, so its world placement is used rather than the one
    // relative to its parent.
    camera.setWorld(lens.world());
    camera.setFieldOfView(fieldOfView);
}

void ProcessSelfieSnapshot::onExecute() {
    if (Ref<CameraSnapshotEffect> flash = CameraSnapshotEffect::Current()) {
        flash->ShowUntilBlock(Bind(this, &ProcessSelfieSnapshot::onScreenWhite));
    } else {
        onScreenWhite();
    }
}

void ProcessSelfieSnapshot::onScreenWhite() {
    // The receiver or Finish may release the last outside reference, so the process holds itself
    // until the end.
    Ref<ProcessSelfieSnapshot> self(this);
    // The step can be disposed while it waits for the flash; nothing is rendered or reported then.
    if (mDisposed) {
        return;
    }
    if (Callback<void()> shown = std::exchange(mEffectShown, nullptr)) {
        shown();
    }
    Ref<Bitmap> picture = render();
    if (!picture) {
        picture = Placeholder();
    }
    // The flash is lowered only after render has put the main camera back, so the borrowed view
    // stays hidden behind the white.
    if (Ref<CameraSnapshotEffect> flash = CameraSnapshotEffect::Current()) {
        flash->HideFromBlock();
    }
    if (Done done = std::exchange(mDone, nullptr)) {
        done(picture);
    }
    Finish();
}

Ref<Bitmap> ProcessSelfieSnapshot::render() const {
    const Ref<Pivot3D> lens = mCameraNode ? mCameraNode->getChildByName(LENS_NAME) : nullptr;
    // A missing camera node, a missing lens or a graphics context that cannot shoot all give null,
    // which the caller turns into the placeholder.
    if (!lens || !SnapshotIsolation::CanShoot()) {
        return nullptr;
    }
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    // The scene's own camera is used for the shot, so its pose and field of view are kept to be
    // set again below.
    const Mat44 cameraTransform = camera->transform();
    const double fieldOfView = camera->fieldOfView();
    // The camera does not photograph itself: its lens lies in its own model.
    std::vector<std::pair<Pivot3D*, bool>> hidden;
    HideForTheShot(*mCameraNode, hidden);
    AimThroughTheLens(*camera, *lens, mFieldOfView);
    const Ref<GpuContext>& context = scene->context();
    // A leftover scissor rectangle would limit the drawing to a part of the picture.
    context->setScissorRectangle(std::nullopt);
    context->clear(0, 0, 0, 1);
    scene->render(camera);
    // The meshes in this list are drawn by a call of their own after the scene, and both draws
    // must come before the screenshot.
    KorvaneRendererAlphaList::GetInstance()->Render();
    const Ref<Bitmap> view = Utils::CreateScreenshot(scene, WIDTH, HEIGHT, false, false);
    camera->setTransform(cameraTransform);
    camera->setFieldOfView(fieldOfView);
    for (const auto& [node, shown] : hidden) {
        node->setOwnVisibility(shown);
    }
    // A view without width or height would make CoverFrame divide by zero, so it counts as no
    // picture.
    return view && view->width() > 0 && view->height() > 0 ? CoverFrame(*view) : nullptr;
}

void ProcessSelfieSnapshot::dispose() {
    // Dropping the callbacks and the node releases what they hold and keeps a disposed step from
    // reporting.
    mDone = nullptr;
    mEffectShown = nullptr;
    mCameraNode = nullptr;
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
