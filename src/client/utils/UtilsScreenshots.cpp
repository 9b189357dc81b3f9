/*
 * Takes pictures of the game by drawing into the GPU back buffer, reading it back as a bitmap and
 * cutting, scaling or encoding the result. The capture methods share one pattern: clear, render,
 * read back, then crop around a point below the view's centre. `CroppedScreenshotWindow` states
 * that same crop in normalised view coordinates, so the camera-fitting methods can place a camera
 * by arithmetic alone, before a frame is drawn. The two must agree, so a change to the crop in
 * `CreateScreenshot` has to be made in both. Captures that touch the main camera keep its zoom in
 * one shared variable between the store and restore calls.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/config/OSConfig.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/chassis/JoinedChassisParts.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/ISnapshotScene.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/utils/SnapshotIsolation.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"
#include "client/valueobjects/catalog/CameraConfigCatalogItemValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "engine3d/Bounds3D.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Scene3D.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "platform/image/BitmapCanvas.h"
#include "platform/image/BitmapFilters.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/RenderSupport.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/PlovetteStage.h"

namespace tl {
namespace {

/// The window of a screenshot lies this many scaled pixels below the view's centre.
constexpr double SCREENSHOT_CENTRE_DROP = 84;
constexpr double SCREENSHOT_BORDER_BLUR = 8;
constexpr double SCREENSHOT_BORDER_STRENGTH = 16;
constexpr int32_t REPORT_SCREENSHOT_WIDTH = 1024;
constexpr int32_t REPORT_SCREENSHOT_HEIGHT = 768;
constexpr double PET_CAMERA_BASE_HEIGHT = 10;
// Camera lift for each whole unit of height above the base, added on top of the move back along
// the view.
constexpr double PET_CAMERA_RISE = 0.33;
constexpr int32_t REPEAT_LAST_FRAME = -1;
constexpr double MIN_PREFAB_CAMERA_DISTANCE = 6;
constexpr double ROBOT_SNAPSHOT_DISTANCE = 70;
constexpr double OBJECT_SNAPSHOT_DISTANCE = 30;
constexpr double OBJECT_SNAPSHOT_HALF_HEIGHT = 10;
constexpr double IN_WORLD_SNAPSHOT_DISTANCE = 49;
// Shares of the target's half-height, counted up from its own y. With a half-height of 10 the eye
// stands 6.5 above it and the aim point 6, so the camera looks very slightly down.
constexpr double IN_WORLD_EYE_SHARE = 0.65;
constexpr double IN_WORLD_AIM_SHARE = 0.6;
constexpr double PREFAB_CAMERA_HEIGHT_SHARE = 0.7;
constexpr double PREFAB_CAMERA_RAISE = 5;
constexpr double PREFAB_CAMERA_BACK = 2.2;
constexpr const char* CONTENT_SNAPSHOT_FILE_NAME = "snapshot.png";
// A box that the camera must be moved for is framed with this share of the window's half-size left free each side.
constexpr double BOX_FRAME_MARGIN = 0.08;
// The camera backs away by this factor a step, at most to this many times its first distance.
constexpr double BOX_FRAME_STEP = 1.04;
// With a step of 1.04 this allows 53 steps, since 1.04 to the 53rd power is about 7.99, which also
// bounds the fitting loop when the box can never fit.
constexpr double BOX_FRAME_MAX_PULL = 8;

// The main camera's zoom, kept by `StoreCameraPosition` for a capture and given back by `RestoreCameraPosition`.
double mStoredCameraZoom = 0;

// Without a screen state, or with a scale that is not positive, the answer is 1, because callers
// divide by it.
double ScreenshotHeightScale() {
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    return screen && screen->scale.height > 0 ? screen->scale.height : 1;
}

/// The part of the view that a cropped screenshot keeps, in normalised view coordinates (x right, y up, -1 to 1).
struct ScreenshotWindow {
    // The defaults describe the whole view, which `FitNodeInView` relies on when it passes an
    // untouched window.
    double centreX = 0;
    double centreY = 0;
    double halfWidth = 1;
    double halfHeight = 1;
};

/// One side of the window, cut to what the view holds.
void ClampWindowSide(double& centre, double& half) {
    // Cutting one end shifts the centre as well: centre -0.2 with half 0.9 spans -1.1 to 0.7, is
    // cut to -1 to 0.7, and becomes centre -0.15 with half 0.85. A side wholly outside the view
    // ends with half 0, not a negative size.
    const double low = std::max(-1.0, centre - half);
    const double high = std::min(1.0, centre + half);
    centre = (low + high) / 2;
    half = std::max(0.0, (high - low) / 2);
}

/// The window that `CreateScreenshot` cuts from a view of this many pixels, at its default size.
ScreenshotWindow CroppedScreenshotWindow(double viewWidth, double viewHeight) {
    const double s = ScreenshotHeightScale();
    ScreenshotWindow window;
    // The view's height spans 2 units, hence the factor 2, and y points up, hence the minus sign.
    // At scale 1 in a view 840 pixels high, the drop of 84 pixels gives -0.2.
    window.centreY = -2 * SCREENSHOT_CENTRE_DROP * s / viewHeight;
    // Half the crop over half the view equals the whole crop over the whole view, so no halves
    // appear here. A crop wider than the view gives more than 1 and is cut by the clamp below.
    window.halfWidth = Utils::SCREENSHOT_DEFAULT_WIDTH * s / viewWidth;
    window.halfHeight = Utils::SCREENSHOT_DEFAULT_HEIGHT * s / viewHeight;
    ClampWindowSide(window.centreX, window.halfWidth);
    ClampWindowSide(window.centreY, window.halfHeight);
    return window;
}

/// A camera's unit axes and the slopes of its field, for projecting without a GPU.
struct ViewAxes {
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    double slopeX = 1;
    double slopeY = 1;
};

ViewAxes AxesOf(const CustomCamera3D& camera) {
    ViewAxes axes;
    Vec3 raw;
    // The axes are normalised so that dot products with them measure plain distances, even when
    // the camera's transform carries a scale.
    axes.right.normalize(camera.getRight(raw, false));
    axes.up.normalize(camera.getUp(raw, false));
    axes.forward.normalize(camera.getDir(raw, false));
    const double aspect =
        camera.aspectRatio() > 0 ? camera.aspectRatio() : camera.viewWidth() / std::max(1.0, camera.viewHeight());
    // The field of view is the full vertical angle in degrees, so dividing by 360 gives half of it
    // in radians. At 90 degrees the slope is 1: the view reaches one unit up for each unit of
    // depth.
    axes.slopeY = std::tan(camera.fieldOfView() * std::numbers::pi / 360);
    axes.slopeX = axes.slopeY * aspect;
    return axes;
}

/// Grows the world box by the meshes of the subtree that are drawn: hidden helpers (an editor's grid) are left out,
/// and so is a chassis's joined draw, whose box reaches every pose of the parts that are measured themselves.
void AddShownMeshBounds(Pivot3D& node, Bounds3D& world) {
    // A hidden node ends the walk for its whole subtree, including children that are themselves
    // marked visible.
    if (!node.visible()) {
        return;
    }
    if (auto* mesh = dynamic_cast<Mesh3D*>(&node); mesh && mesh->name != JoinedChassisParts::NODE_NAME) {
        const Bounds3D& own = mesh->bounds();
        // All eight corners are placed in the world, since under rotation the local minimum and
        // maximum need not stay the extremes. The bits of `corner` choose min or max on x, y and
        // z: corner 5 takes max x, min y, max z. An empty box adds no point.
        for (int corner = 0; corner < 8 && !own.empty; ++corner) {
            const Vec3 point((corner & 1) ? own.max.x : own.min.x, (corner & 2) ? own.max.y : own.min.y,
                             (corner & 4) ? own.max.z : own.min.z);
            Vec3 placed;
            mesh->localToGlobal(point, placed);
            world.addPoint(placed.x, placed.y, placed.z);
        }
    }
    // Children are visited even below a joined chassis node, because only that mesh's own box is
    // skipped.
    for (const Ref<Pivot3D>& child : node.children()) {
        AddShownMeshBounds(*child, world);
    }
}

/// Poses each shown skinned mesh of the subtree for its own frame, so that the parts hung on its bones stand as its
/// next draw puts them rather than as another copy of the model left the shared bones.
void PoseShownSkins(Pivot3D& node) {
    if (!node.visible()) {
        return;
    }
    if (auto* mesh = dynamic_cast<Mesh3D*>(&node)) {
        // The parent is posed before its children are visited.
        mesh->PoseSkin();
    }
    for (const Ref<Pivot3D>& child : node.children()) {
        PoseShownSkins(*child);
    }
}

/// The box of the subtree's shown meshes, posed as they are drawn.
Bounds3D ShownMeshBounds(Pivot3D& node) {
    // Posing must come before measuring, because the global placement of parts hung on bones
    // depends on the pose.
    PoseShownSkins(node);
    Bounds3D world;
    AddShownMeshBounds(node, world);
    world.finish();
    return world;
}

/// Whether every corner of the box lies before an eye with these axes and inside the window, shrunk on each side
/// by `margin` of its half-size.
bool WindowHoldsBox(const Vec3& eye, const ViewAxes& axes, const ScreenshotWindow& window, const Bounds3D& box,
                    double margin) {
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                         (corner & 4) ? box.max.z : box.min.z);
        Vec3 offset;
        offset.sub(point, eye);
        const double depth = offset.dot(axes.forward);
        // A corner level with the eye or behind it has no valid projection: dividing by its depth
        // would fail or mirror it into the window.
        if (depth <= 0) {
            return false;
        }
        const double x = offset.dot(axes.right) / (depth * axes.slopeX);
        const double y = offset.dot(axes.up) / (depth * axes.slopeY);
        // With half-width 0.5 and margin 0.08 a corner may lie at most 0.46 from the window's
        // centre. A margin of 0 accepts corners exactly on the edge.
        if (std::abs(x - window.centreX) > window.halfWidth * (1 - margin) ||
            std::abs(y - window.centreY) > window.halfHeight * (1 - margin)) {
            return false;
        }
    }
    return true;
}

/// Backs a placed camera away along its view, and moves it sideways, until the box stands whole inside the window
/// of its view, centred in it; a box already held whole leaves the camera where it is.
void FitBoxInWindow(CustomCamera3D& camera, const Bounds3D& box, const ScreenshotWindow& window);

}  // namespace

// Reads whatever the back buffer holds now and draws no scene itself, so the caller must have
// rendered the frame first. Without cropping the whole view is returned and `width` and `height`
// are ignored.
Ref<Bitmap> Utils::CreateScreenshot(const Ref<Scene3D>& scene, int32_t width, int32_t height, bool alpha,
                                    bool cropped) {
    const Ref<GpuContext>& context = scene->context();
    Ref<Bitmap> full = context->drawToBitmap();
    if (!alpha) {
        full = full->cloneAs(false);
    }
    if (!cropped) {
        return full;
    }
    const double s = ScreenshotHeightScale();
    const double viewWidth = full->width();
    const double viewHeight = full->height();
    // Scales the view down by `s` and brings the point 84 scaled pixels below its centre to the
    // middle of the result. With s = 2, a 1600x1200 view and a 400x300 result, the offsets are
    // -200 and -234, so view pixel (800, 768) lands on (200, 150).
    const BitmapTransform transform{1 / s,
                                    0,
                                    0,
                                    1 / s,
                                    (width / 2.0 * s - viewWidth / 2) / s,
                                    (height / 2.0 * s - viewHeight / 2 - SCREENSHOT_CENTRE_DROP * s) / s};
    auto result = New<Bitmap>(width, height, alpha, 0);
    BitmapCanvas canvas(*result);
    canvas.drawBitmap(*full, transform, false);
    return result;
}

// Changes the bitmap in place. The high strength makes the blurred edge almost solid, so the glow
// reads as an outline rather than a soft shadow.
void Utils::ApplyDefaultBlackBorderTo(Bitmap& snapshot) {
    BitmapGlow glow;
    glow.color = 0x000000;
    glow.alpha = 1;
    glow.blurX = SCREENSHOT_BORDER_BLUR;
    glow.blurY = SCREENSHOT_BORDER_BLUR;
    glow.strength = SCREENSHOT_BORDER_STRENGTH;
    glow.quality = 1;
    glow.applyTo(snapshot);
}

// Draws the scene without the node first, then the node alone over the depth that scene left. The
// node ends hidden whatever its state was before, so a caller that wants it on screen must show it
// again.
Ref<Bitmap> Utils::CreateGenericScreenshotOfPivot(const Ref<Pivot3D>& pivot) {
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    if (!ApplicationStateHandler::context || !ApplicationStateHandler::context->IsReady() || !scene || !pivot) {
        return nullptr;
    }
    const Ref<GpuContext>& context = scene->context();
    // Held by value so that the parent stays alive and known while the node is detached.
    Ref<Pivot3D> parent = pivot->parent();
    pivot->removeFromParent();
    context->clear(0, 0, 0, 0);
    scene->render(GlobalData::GetInstance()->camera());
    // The rest of the scene leaves its depth, so that what stands in front of the node still hides it.
    context->clear(0, 0, 0, 0, 1, 0, CLEAR_COLOR | CLEAR_STENCIL);
    if (parent) {
        pivot->setParent(parent);
    }
    // Shown only for its own draw, after the scene render that must not contain it.
    pivot->show();
    scene->drawNode(pivot, true);
    pivot->hide();
    return CreateScreenshot(scene, SCREENSHOT_DEFAULT_WIDTH, SCREENSHOT_DEFAULT_HEIGHT);
}

// The isolation object carries the whole capture and its calls must keep their order: construct,
// aim, shoot, restore. The picture is null when there is no target or when `CanShoot` refuses.
Ref<Bitmap> Utils::TakeRobotAvatarSnapshot(const Ref<GameObject>& target, const Ref<Pivot3D>& korvaneView,
                                           bool hideBackground, bool renderAlphaItems) {
    if (!target || !SnapshotIsolation::CanShoot()) {
        return nullptr;
    }
    Ref<RobotAvatar> robot = As<RobotAvatar>(target);
    const double distance =
        (robot ? ROBOT_SNAPSHOT_DISTANCE : OBJECT_SNAPSHOT_DISTANCE) * SnapshotIsolation::WidthScale();
    // A robot's height comes from its data; anything else is framed with one fixed half-height.
    const double halfHeight = robot ? robot->GetHighestYBasedOnData() * 0.5 : OBJECT_SNAPSHOT_HALF_HEIGHT;
    const double angle = SnapshotIsolation::VIEW_ANGLE * std::numbers::pi / 180;
    SnapshotIsolation isolation(target, korvaneView, hideBackground);
    if (hideBackground) {
        // With the background hidden the view is centred on the origin, not on the target's world
        // position. Eye and aim share one height, so the camera looks level from exactly
        // `distance` away, as the squares of sine and cosine add up to 1.
        isolation.Aim(std::sin(angle) * distance, halfHeight, std::cos(angle) * distance, 0, halfHeight, 0, distance);
    } else {
        const double x = target->x();
        const double y = target->y();
        const double z = target->z();
        // In the world the eye is offset from the target's own position and on the opposite side,
        // as both sine and cosine terms are subtracted here.
        isolation.Aim(x - std::sin(angle) * IN_WORLD_SNAPSHOT_DISTANCE, y + IN_WORLD_EYE_SHARE * halfHeight,
                      z - std::cos(angle) * IN_WORLD_SNAPSHOT_DISTANCE, x, y + IN_WORLD_AIM_SHARE * halfHeight, z,
                      distance);
    }
    Ref<Bitmap> picture = isolation.Shoot(SCREENSHOT_DEFAULT_WIDTH, SCREENSHOT_DEFAULT_HEIGHT, renderAlphaItems);
    isolation.Restore();
    return picture;
}

Ref<Bitmap> Utils::CreateContentGenericScreenshot(bool alpha, bool forceOnlyContent, bool cropped) {
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    if (!scene) {
        return nullptr;
    }
    bool renderAll = true;
    // Null when the current scene does not offer the snapshot interface; the capture then goes on
    // without particles or the alpha list.
    Ref<ISnapshotScene> snapshotScene = forceOnlyContent ? As<ISnapshotScene>(BaseScene::current()) : nullptr;
    if (forceOnlyContent) {
        renderAll = false;
        if (snapshotScene) {
            // Prepared before `RenderAll` is asked and before anything is drawn; `SnapshotTaken`
            // pairs with it once the image has been read back.
            snapshotScene->PrepareForSnapshot();
            renderAll = snapshotScene->RenderAll();
        }
    }
    StoreCameraPosition();
    const std::array<float, 4>& clear = scene->clearColor();
    // Clearing with alpha 0 leaves the pixels that nothing covers transparent; otherwise the
    // scene's clear colour is opaque.
    scene->context()->clear(clear[0], clear[1], clear[2], alpha ? 0 : 1);
    scene->render(GlobalData::GetInstance()->camera());
    if (renderAll) {
        // Drawn after the scene and before the read-back, so that both appear in the picture over
        // the scene.
        ParticleManager::GetInstance()->Update(REPEAT_LAST_FRAME, REPEAT_LAST_FRAME, true);
        KorvaneRendererAlphaList::GetInstance()->Render();
    }
    Ref<Bitmap> image = CreateScreenshot(scene, SCREENSHOT_DEFAULT_WIDTH, SCREENSHOT_DEFAULT_HEIGHT, alpha, cropped);
    RestoreCameraPosition();
    if (forceOnlyContent) {
        if (snapshotScene) {
            snapshotScene->SnapshotTaken();
        }
        if (image && !OSConfig::IsRealMobile()) {
            // Works on the same bitmap that is returned, so the caller also receives the filled
            // version.
            FillSurroundedPixels(*image);
            NativeDialogController::OfferToSave(ImageProcessor::Encode(*image, ImageProcessor::FORMAT_PNG),
                                                CONTENT_SNAPSHOT_FILE_NAME);
        }
    }
    return image;
}

// Makes a partly transparent pixel opaque when none of its neighbours is fully transparent, so
// holes inside a shape close while its soft outline stays. 0x80336699 becomes 0xFF336699 inside a
// shape, but keeps its alpha beside an empty pixel.
void Utils::FillSurroundedPixels(Bitmap& picture) {
    const int32_t width = picture.width();
    const int32_t height = picture.height();
    const Ref<Bitmap> before = picture.clone();
    const auto shows = [&](int32_t x, int32_t y) {
        return (before->getPixel32(x, y) >> 24) != 0;
    };
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const Argb colour = before->getPixel32(x, y);
            const uint32_t alpha = colour >> 24;
            if (alpha == 0 || alpha == 0xFF) {
                continue;
            }
            bool surrounded = true;
            // Neighbours outside the picture do not count, on any edge.
            for (int32_t dy = -1; dy <= 1 && surrounded; ++dy) {
                for (int32_t dx = -1; dx <= 1 && surrounded; ++dx) {
                    const int32_t nx = x + dx;
                    const int32_t ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < width && ny < height) {
                        surrounded = shows(nx, ny);
                    }
                }
            }
            if (surrounded) {
                picture.setPixel32(x, y, 0xFF000000 | (colour & 0xFFFFFF));
            }
        }
    }
}

// Draws the object over the cleared back buffer and copies out its rectangle; null when the
// object, the layer, the context or the read-back is missing.
Ref<Bitmap> Utils::CreatePlovetteScreenshot(const Ref<DisplayObject>& disp, double scale) {
    const Ref<Plovette>& layer = Plovette::current();
    const Ref<GpuContext> context = Plovette::context();
    if (!disp || !layer || !context) {
        return nullptr;
    }
    // Measured in the object's own coordinates, so where it stands on the stage plays no part.
    // Fractions are cut off, but each side keeps at least one pixel.
    const Rectangle bounds = disp->getBounds(disp.get());
    const int32_t width = std::max(1, static_cast<int32_t>(bounds.width));
    const int32_t height = std::max(1, static_cast<int32_t>(bounds.height));
    const double stageWidth = layer->stage()->stageWidth;
    const double stageHeight = layer->stage()->stageHeight;
    // Drawn alone at the top-left corner of the back buffer, which is where the read-back starts.
    auto support = New<RenderSupport>();
    context->setScissorRectangle(std::nullopt);
    RenderSupport::clear(0, 0);
    support->setProjectionMatrix(0, 0, stageWidth, stageHeight, stageWidth, stageHeight);
    RenderSupport::setDefaultBlendFactors(true);
    // Moves the corner of the bounds to the origin: bounds starting at (-20, -5) shift the drawing
    // by (20, 5), so parts left of or above the object's own origin are kept.
    support->translateMatrix(-bounds.x, -bounds.y);
    support->pushMatrix();
    support->setBlendMode(disp->blendMode());
    disp->render(*support, 1);
    // Quads still waiting in the batch must be sent to the GPU before the back buffer is read, or
    // they would be missing from the picture.
    support->finishQuadBatch();
    support->popMatrix();
    support->dispose();
    Ref<Bitmap> backBuffer = context->drawToBitmap();
    if (!backBuffer) {
        return nullptr;
    }
    auto picture = New<Bitmap>(width, height, true, 0);
    picture->copyPixels(*backBuffer, PixelRect{0, 0, width, height}, 0, 0);
    if (scale == 1) {
        return picture;
    }
    auto scaled = New<Bitmap>(std::max(1, static_cast<int32_t>(width * scale)),
                              std::max(1, static_cast<int32_t>(height * scale)), true, 0);
    BitmapCanvas(*scaled).drawBitmap(*picture, BitmapTransform::Scale(scale, scale), false);
    return scaled;
}

// Renders the 3D scene again and keeps the part under the display object, which only supplies the
// rectangle and is not drawn here.
Ref<Bitmap> Utils::CreateScreenshotFromBounds(const Ref<DisplayObject>& displayObject, bool alpha, bool applyScale) {
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    const Ref<Plovette>& layer = Plovette::current();
    if (!scene || !displayObject || !layer) {
        return nullptr;
    }
    StoreCameraPosition();
    const std::array<float, 4>& clear = scene->clearColor();
    scene->context()->clear(clear[0], clear[1], clear[2], alpha ? 0 : 1);
    scene->render(GlobalData::GetInstance()->camera());
    ParticleManager::GetInstance()->Update(REPEAT_LAST_FRAME, REPEAT_LAST_FRAME, true);
    KorvaneRendererAlphaList::GetInstance()->Render();
    // Taken in stage coordinates, which are then used one to one as back buffer pixels.
    const Rectangle bounds = displayObject->getBounds(layer->stage().get());
    Ref<Bitmap> full = scene->context()->drawToBitmap();
    if (!alpha) {
        full = full->cloneAs(false);
    }
    // Only the frame's area is kept: a frame that is not square leaves the rest of a fitted picture empty.
    auto framed = New<Bitmap>(static_cast<int32_t>(bounds.width), static_cast<int32_t>(bounds.height), alpha, 0);
    BitmapCanvas(*framed).drawBitmap(*full, BitmapTransform::Translation(-bounds.x, -bounds.y), true);
    Ref<Bitmap> result = framed;
    if (applyScale) {
        // The smaller ratio lets the whole frame fit: if the width could grow 3 times but the
        // height only 2, both grow 2 times and the rest of the width stays unfilled.
        const double k = std::min(SCREENSHOT_DEFAULT_WIDTH / bounds.width, SCREENSHOT_DEFAULT_HEIGHT / bounds.height);
        result = New<Bitmap>(SCREENSHOT_DEFAULT_WIDTH, SCREENSHOT_DEFAULT_HEIGHT, alpha, 0);
        BitmapCanvas(*result).drawBitmap(*framed, BitmapTransform::Scale(k, k), true);
    }
    RestoreCameraPosition();
    return result;
}

Ref<Bitmap> Utils::CreateReportScreenShot(const Ref<Scene3D>& scene) {
    return CreateScreenshot(scene, REPORT_SCREENSHOT_WIDTH, REPORT_SCREENSHOT_HEIGHT, false);
}

// Keeps the field of view only, not the position. There is a single slot, so a second store before
// the restore replaces the first value.
void Utils::StoreCameraPosition() {
    if (const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera()) {
        mStoredCameraZoom = camera->fieldOfView();
    }
}

void Utils::RestoreCameraPosition() {
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    // Zero means that nothing has been stored yet, and the camera is then left alone. The value is
    // not reset, so another restore applies it again.
    if (camera && mStoredCameraZoom > 0) {
        camera->setFieldOfView(mStoredCameraZoom);
    }
}

std::vector<uint8_t> Utils::BitmapDataToByteArray(const Bitmap& bitmap, bool reduceContent, std::string_view format) {
    // Encoding works on a copy, so the caller's bitmap stays as it was.
    Ref<Bitmap> copy = bitmap.clone();
    if (reduceContent) {
        copy = GetReducedSnapshot(copy);
    }
    return ImageProcessor::Encode(*copy, format);
}

Ref<Bitmap> Utils::GetReducedSnapshot(const Ref<Bitmap>& content) {
    // A picture already within the limit on both sides is returned as the same object, not a copy,
    // so changing the result changes the input too.
    if (content->width() <= SCREENSHOT_MIN_SIZE && content->height() <= SCREENSHOT_MIN_SIZE) {
        return content;
    }
    // The longer side decides and the proportions stay: were the limit 100, a 400x200 picture
    // would get 0.25 and become 100x50.
    const double k = std::min(static_cast<double>(SCREENSHOT_MIN_SIZE) / content->width(),
                              static_cast<double>(SCREENSHOT_MIN_SIZE) / content->height());
    auto reduced =
        New<Bitmap>(static_cast<int32_t>(content->width() * k), static_cast<int32_t>(content->height() * k), true, 0);
    BitmapCanvas canvas(*reduced);
    canvas.drawBitmap(*content, BitmapTransform::Scale(k, k), true);
    return reduced;
}

void Utils::AdjustCameraForPetRenderToTexture(double petHeight, const Ref<Camera3D>& camera) {
    // The fraction is dropped: height 14.6 gives 4, which moves the camera 4 back along its view
    // and 1.32 up. A height of 7 gives -3 and moves it closer and lower. Each call starts from the
    // current position, so repeated calls add up.
    const double d = ToInt32(petHeight - PET_CAMERA_BASE_HEIGHT);
    Vec3 position;
    Vec3 view;
    camera->getPosition(position, false);
    camera->getDir(view, false);
    camera->setPosition(position.x - view.x * d, position.y - view.y * d + PET_CAMERA_RISE * d, position.z - view.z * d,
                        false);
}

void Utils::FitBoxInContentScreenshot(CustomCamera3D& camera, const Bounds3D& box) {
    // The view's size becomes a divisor in the window calculation, so a view without a real size
    // is left alone, as is an empty box.
    if (box.empty || camera.viewWidth() <= 1 || camera.viewHeight() <= 1) {
        return;
    }
    FitBoxInWindow(camera, box, CroppedScreenshotWindow(camera.viewWidth(), camera.viewHeight()));
}

void Utils::FitNodeInContentScreenshot(CustomCamera3D& camera, Pivot3D& node) {
    FitBoxInContentScreenshot(camera, ShownMeshBounds(node));
}

void Utils::FitNodeInView(CustomCamera3D& camera, Pivot3D& node) {
    const Bounds3D world = ShownMeshBounds(node);
    // Checked here because `FitBoxInWindow` expects a box with contents.
    if (!world.empty) {
        FitBoxInWindow(camera, world, ScreenshotWindow{});
    }
}

namespace {

void FitBoxInWindow(CustomCamera3D& camera, const Bounds3D& box, const ScreenshotWindow& window) {
    const ViewAxes axes = AxesOf(camera);
    Vec3 eye;
    camera.getPosition(eye, false);
    // Tested without a margin, while the new placement below asks for one. A camera that already
    // holds the box exactly is therefore not moved just to gain the spare border.
    if (WindowHoldsBox(eye, axes, window, box, 0)) {
        return;
    }
    // The box's centre stays on the ray through the window's centre while the camera backs away along it.
    Vec3 centre;
    centre.add(box.min, box.max).scaleEqual(0.5);
    Vec3 offset;
    // A box centre close to the eye or behind it would give a tiny or negative start distance, so
    // at least twice the near clip is used.
    const double firstDistance = std::max(offset.sub(centre, eye).dot(axes.forward), camera.nearClip() * 2);
    Vec3 towardsCentre = axes.forward;
    Vec3 part;
    // The forward part of this vector stays 1, so `distance` remains the true depth of the box's
    // centre. With centreY -0.2 and slopeY 0.5 it drops 0.1 per unit: at distance 10 the eye
    // stands 1 above the box's centre, which projects to -1 / (10 * 0.5) = -0.2.
    towardsCentre.addEqual(part.scale(axes.up, window.centreY * axes.slopeY));
    towardsCentre.addEqual(part.scale(axes.right, window.centreX * axes.slopeX));
    double distance = firstDistance;
    Vec3 placed;
    while (true) {
        placed.sub(centre, part.scale(towardsCentre, distance));
        // The fit is tested before the limit, so the first distance is tried as it is. At the
        // limit the last placement is used even if the box still does not fit.
        if (WindowHoldsBox(placed, axes, window, box, BOX_FRAME_MARGIN) ||
            distance * BOX_FRAME_STEP > firstDistance * BOX_FRAME_MAX_PULL) {
            break;
        }
        distance *= BOX_FRAME_STEP;
    }
    camera.setPosition(placed.x, placed.y, placed.z, false);
    // The target lies straight ahead on the old forward axis, so the camera keeps its viewing
    // direction and only its place changes.
    camera.lookAt(placed.x + axes.forward.x * distance, placed.y + axes.forward.y * distance,
                  placed.z + axes.forward.z * distance);
}

}  // namespace

// Places the camera from the layout's camera config and the size of the prefab's first rotation
// case. If any piece of that data is missing, the camera is left untouched.
void Utils::FitPrefabInCameraView(const Ref<CustomCamera3D>& camera, const Ref<UserPrefabValueObject>& content) {
    if (!camera || !content || !content->LayoutId || !content->PrefabVoxelComposition ||
        content->PrefabVoxelComposition->pPrefabRotationCases.empty()) {
        return;
    }
    const auto layout = CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject(*content->LayoutId);
    const Ref<PrefabCompositionData>& composition = content->PrefabVoxelComposition->pPrefabRotationCases.front();
    const auto config = layout ? CatalogsModel::pCameraCatalog->GetValueObject(layout->pCameraConfigId) : nullptr;
    if (!layout || !layout->pVoxelConfig || !composition || !config) {
        return;
    }
    const double cells = layout->pVoxelConfig->pVoxelsPerWidth;
    const double largest = std::max({composition->pWidth, composition->pDepth, composition->pHeight});
    // The terms in `cells` cancel, leaving the largest dimension with a floor of 6: 32 cells and a
    // largest side of 8 give 32 - 0.75 * 32 = 8.
    const double distance = std::max(MIN_PREFAB_CAMERA_DISTANCE, cells - (1 - largest / cells) * cells);
    const double minimumHeight = std::max(MIN_PREFAB_CAMERA_DISTANCE, std::trunc(PREFAB_CAMERA_HEIGHT_SHARE * cells));
    // With distance 8 and a look height of 2 the first term is 5, but 32 cells set the floor at
    // trunc(22.4) = 22, so small prefabs in a large layout are seen from well above.
    const double y = std::max(config->pLookY + distance - PREFAB_CAMERA_RAISE, minimumHeight);
    camera->setPosition(config->pLookX, y, -(config->pLookZ - PREFAB_CAMERA_BACK * distance));
    camera->lookAt(config->pLookX, config->pLookY, config->pLookZ);
    camera->setFieldOfView(config->pFieldOfView);
    camera->setFarClip(config->pFar);
    camera->setNearClip(config->pNear);
    camera->name = config->Id;
}

Vec3& Utils::GetScreenCoords(const Vec3& point, const Ref<Camera3D>& camera, const GpuRect& viewPort, Vec3& out) {
    const Mat44& m = camera->viewProjection();
    const double px = m.e00 * point.x + m.e01 * point.y + m.e02 * point.z + m.e03;
    const double py = m.e10 * point.x + m.e11 * point.y + m.e12 * point.z + m.e13;
    const double pz = m.e20 * point.x + m.e21 * point.y + m.e22 * point.z + m.e23;
    const double halfWidth = viewPort.width / 2.0;
    const double halfHeight = viewPort.height / 2.0;
    // Maps normalised -1 to 1 onto the viewport: x of -1, 0 and 1 gives its left edge, middle and
    // right edge. The sign of y is turned because screen rows count downwards.
    out.init(px / pz * halfWidth + halfWidth + viewPort.x, -py / pz * halfHeight + halfHeight + viewPort.y, pz);
    return out;
}

}  // namespace tl
