/*
 * Builds a small 3D scene, an animated machine on a stage of blocks, and shows it through a
 * render-to-texture image. SetupCamera must run before anything is visible; it builds the scene
 * once and sets the camera. PlayTrade starts a countdown along with the trade clip, and Update
 * runs that countdown, returns the machine to its idle clip and updates the image. After Dispose
 * the other public methods do nothing.
 */
#include "client/commonui/popups/collectibles/CollectorMachineView.h"

#include <memory>
#include <string>
#include <utility>

#include "base/Log.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/voxel/SimpleVoxelMesh.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/utils/voxel/prefabs/EmbeddedPrefabCollection.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "engine3d/Bounds3D.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

constexpr std::string_view STAGE_NODE = "collector_machine_stage";
constexpr std::string_view MACHINE_NODE = "collector_machine";
/// The stage's cells are of two units, the cells of the machine's model.
constexpr double STAGE_CELL = 2;
/// The height of the stage's top, two cells, where the machine stands.
constexpr double STAGE_TOP = 2 * STAGE_CELL;
/// The stage turned so that the machine shows its lever side a little.
constexpr double STAGE_HEADING = 20;
constexpr double CAMERA_HEIGHT = 30;
// From height 30 to the look-at height of 11 the view drops 19 units over a distance of 52, a
// downward tilt of about 20 degrees.
constexpr double CAMERA_DISTANCE = -52;
/// The camera looks at the middle of the machine's height, the stage included.
constexpr double LOOK_AT_HEIGHT = 11;
constexpr double CAMERA_FIELD_OF_VIEW = 45;
constexpr double CAMERA_FAR = 400;
constexpr double MS_PER_FRAME = Pivot3D::ANIMATION_FRAMERATE;
// Used when one clip replaces another; the first clip after loading starts with no blend.
constexpr int32_t CLIP_BLEND_FRAMES = 3;

// Returns null when the resource is absent, its content is not bytes or the data fails to load, so
// callers need a single check.
std::shared_ptr<PrefabComposition> ReadStage() {
    const Ref<Resource> resource =
        ResourceManager::GetInstance()->GetResource(std::string(CollectorMachineView::STAGE));
    const Value content = resource ? resource->content() : Value();
    if (!content.isBytes()) {
        return nullptr;
    }
    auto stage = std::make_shared<PrefabComposition>();
    if (!stage->LoadFromByteArray(EmbeddedPrefabCollection::DATA_VERSION, content.asBytes()).ok()) {
        return nullptr;
    }
    return stage;
}

template <class T>
void DetachAndDispose(Ref<T>& node) {
    if (Ref<T> held = std::exchange(node, nullptr)) {
        held->setParent(nullptr);
        held->dispose();
    }
}

}  // namespace

CollectorMachineView::CollectorMachineView(const Ref<RenderToTextureHandler>& image) : mImage(image) {}

void CollectorMachineView::SetupCamera() {
    if (mDisposed || !mImage) {
        return;
    }
    // The stage's existence marks the scene as built, so later calls only place the camera again.
    if (!mStage) {
        mStage = New<CustomPivot3D>(false, STAGE_NODE);
        mStage->setRotation(0, STAGE_HEADING, 0);
        buildStage();
        buildMachine();
        mImage->pRotate = false;
        mImage->pFitOnCamera = false;
        mImage->ShowContent(mStage, Value());
    }
    placeCamera();
}

// The blocks stand centred under the machine: the stage's cells start at its corner.
void CollectorMachineView::buildStage() {
    const std::shared_ptr<PrefabComposition> stage = ReadStage();
    // A stage that cannot be read is not fatal: the machine is still built, at a height that comes
    // from STAGE_TOP and not from the blocks.
    if (!stage || !stage->variant(PrefabComposition::ROTATION_CASE_0)) {
        LogWarn("collectibles: the collector machine's stage {} could not be read", STAGE);
        return;
    }
    mStageBlocks = New<SimpleVoxelMesh>(STAGE_CELL, SimpleVoxelMesh::Look::Prefab, mStage);
    mStageBlocks->InitWithPrefab(*stage);
    // The blocks' box decides where they stand: their top's middle comes under the machine's feet.
    Bounds3D blocks;
    mStageBlocks->node()->getBounds(blocks);
    if (!blocks.empty) {
        Vec3 cell;
        const double scale = mStageBlocks->node()->getScale(cell).x;
        // The box is multiplied by the node's scale to get stage units. At scale 2, a box with its
        // middle at x 4 and its top at y 2 is placed at x -8 and y 0, which puts its top at 4. The
        // x scale serves all three axes, so the scale must be uniform.
        mStageBlocks->setPosition(-blocks.center.x * scale, STAGE_TOP - blocks.max.y * scale, -blocks.center.z * scale);
    }
}

void CollectorMachineView::buildMachine() {
    mMachine = New<DynamicMesh>(MACHINE_NODE, 0);
    mMachine->setPosition(0, STAGE_TOP, 0);
    mStage->addChild(mMachine);
    // The listener is added before Load, so a load that finishes at once is not missed.
    mMachine->loaded()->add(Bind(this, &CollectorMachineView::onMachineLoaded));
    mMachine->Load(std::string(MODEL));
}

void CollectorMachineView::onMachineLoaded() {
    if (mDisposed || !mMachine) {
        return;
    }
    // A trade may have been asked for while the model was still loading; its clip then starts here
    // in place of the idle one.
    mMachine->gotoAndPlay(isTrading() ? TRADE_CLIP : IDLE_CLIP, 0,
                          isTrading() ? AnimationMode::Stop : AnimationMode::Loop);
}

void CollectorMachineView::placeCamera() {
    if (!mCamera) {
        mCamera = New<CustomCamera3D>("collector_machine_camera");
        mCamera->setFieldOfView(CAMERA_FIELD_OF_VIEW);
        mCamera->setAspectRatio(1);
        mCamera->setFarClip(CAMERA_FAR);
    }
    mCamera->setPosition(0, CAMERA_HEIGHT, CAMERA_DISTANCE);
    // Aiming comes after positioning, as the direction depends on where the camera stands.
    mCamera->lookAt(0, LOOK_AT_HEIGHT, 0);
    mImage->setCamera(mCamera);
}

void CollectorMachineView::PlayTrade() {
    if (mDisposed) {
        return;
    }
    // The countdown starts even when the model is not loaded, which lets onMachineLoaded pick up
    // the trade. Another trade during the clip restarts both countdown and clip.
    mTradeLeftMs = TRADE_FRAMES * MS_PER_FRAME;
    if (mMachine && mMachine->pIsLoaded) {
        mMachine->gotoAndPlay(TRADE_CLIP, CLIP_BLEND_FRAMES, AnimationMode::Stop);
    }
}

void CollectorMachineView::Update(double time, double deltaTime) {
    if (mDisposed || !mImage) {
        return;
    }
    if (mTradeLeftMs > 0) {
        mTradeLeftMs -= deltaTime;
        // With 10 ms left and a frame of 16 the countdown ends at -6 and the idle clip starts; the
        // outer check then keeps this from repeating on later frames.
        if (mTradeLeftMs <= 0 && mMachine && mMachine->pIsLoaded) {
            mMachine->gotoAndPlay(IDLE_CLIP, CLIP_BLEND_FRAMES, AnimationMode::Loop);
        }
    }
    mImage->Update(time, deltaTime);
}

void CollectorMachineView::Dispose() {
    if (mDisposed) {
        return;
    }
    // Set before the teardown, so a call that comes back in during it returns at once.
    mDisposed = true;
    if (Ref<SimpleVoxelMesh> blocks = std::exchange(mStageBlocks, nullptr)) {
        blocks->Dispose();
    }
    if (mMachine) {
        // The listener goes before the machine does, so a load that finishes late cannot call into
        // this view.
        mMachine->loaded()->remove(Bind(this, &CollectorMachineView::onMachineLoaded));
        Ref<DynamicMesh> machine = std::exchange(mMachine, nullptr);
        machine->setParent(nullptr);
        machine->Dispose();
    }
    // The stage goes after the blocks and the machine, which were both attached to it.
    DetachAndDispose(mStage);
    if (mImage) {
        // The image was handed in by the creator, so it is only emptied and released here, not
        // disposed.
        mImage->Clean();
        mImage = nullptr;
    }
    mCamera = nullptr;
}

}  // namespace tl
