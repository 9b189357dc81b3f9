/*
 * Builds the main camera, the 3D scene and the 2D layer from the facts that the GPU probe recorded
 * in the shared application state. Control runs in one chain: onExecute checks the facts and makes
 * the camera, createScene builds the scene around it, and onContextCreated adds the layer and the
 * shared objects. The step therefore finishes before onExecute returns, except on an incompatible
 * GPU, where it does not finish at all.
 */
#include "client/app/startup/ProcessInitializationEngine3D.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/app/DeltaTimeFrameClock.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/config/OSConfig.h"
#include "client/constants/RendererConstants.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/game/physics/CustomPhysics.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/online/services/host/settings/GameSystemStatusMessage.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Light3D.h"
#include "engine3d/Scene3D.h"
#include "platform/stage/Stage.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/particles/ParticleSystem.h"

namespace tl {
namespace {

// Rounds to the nearest channel value and repeats it for red, green and blue: 0.4 * 255 + 0.5 is
// 102.5, cut to 102, which gives 0x666666. The level must lie between 0 and 1, as a larger one
// would spill into the next channel.
uint32_t StartupGreyOfLevel(double level) {
    constexpr double CHANNEL_MAX = 255;
    const auto channel = static_cast<uint32_t>(level * CHANNEL_MAX + 0.5);
    return (channel << 16) | (channel << 8) | channel;
}

}  // namespace

// All four offsets are subtracted, the sizes' too, so a margin that narrowed the viewport must be
// held as a negative width. With x 40 and width 1200, and offsets of 40 and -80, the result is x 0
// and width 1280.
GpuRect ProcessInitializationEngine3D::PreviewViewport(const ScreenState& screen) {
    const ScreenRect& viewport = screen.viewport;
    const ScreenRect& offsets = screen.viewportOffsets;
    return GpuRect{ToInt32(viewport.x - offsets.x), ToInt32(viewport.y - offsets.y),
                   ToInt32(viewport.width - offsets.width), ToInt32(viewport.height - offsets.height)};
}

ProcessInitializationEngine3D::ProcessInitializationEngine3D(const Ref<Stage>& stage)
    : BaseEnqueableProcess("ProcessInitializationEngine3D"), mStage(stage) {}

void ProcessInitializationEngine3D::onExecute() {
    // Filled in by the GPU probe step, which has to finish before this one starts.
    const Context3DInformation& facts = ApplicationStateHandler::context->information;
    if (!facts.compatible) {
        // Start-up stops here for good, under the alert.
        Ref<GameSystemStatusMessage> message = OSConfig::IsWeb()
                                                   ? GameSystemStatusMessage::GetHardwareAccelerationWarning()
                                                   : GameSystemStatusMessage::GetNonCompatibleDeviceMessage();
        LogWarn("start-up: the GPU cannot run the game; start-up stops");
        if (OSConfig::IsWeb()) {
            NativeDialogController::ShowHardwareAccelerationPrompt(message->pTitle, message->pMessage, message->pLabel);
        } else {
            NativeDialogController::ShowAlert(message->pTitle, message->pMessage, message->pLabel);
        }
        return;
    }
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    // Applied before the viewport is read for the camera and the layer. Either limit may be -1,
    // which stands for unknown.
    screen->ApplyContext3DBufferLimits(facts.maxBackBufferWidth, facts.maxBackBufferHeight);
    // Both conditions are needed: a low-end card keeps full textures while the smallest scale is 1
    // or less.
    if (screen->scale.min > 1 && facts.isALowEndGraphicsCard) {
        screen->SetHalfResolutionTextures();
    }
    // Slow but usable: unlike the incompatible case above, the same prompt is shown here and
    // start-up goes on.
    if (OSConfig::IsWeb() && facts.isSoftwareMode) {
        Ref<GameSystemStatusMessage> message = GameSystemStatusMessage::GetHardwareAccelerationWarning();
        NativeDialogController::ShowHardwareAccelerationPrompt(message->pTitle, message->pMessage, message->pLabel);
    }
    Plovette::setMultitouchEnabled(true);
    mCamera = New<CustomCamera3D>(MAIN_CAMERA_NAME);
    // Only the sizes are taken and the origin is 0, 0, whereas the 2D layer later receives the
    // viewport's x and y as well.
    mCamera->setViewport(
        GpuRect{0, 0, static_cast<int32_t>(screen->viewport.width), static_cast<int32_t>(screen->viewport.height)});
    createScene();
}

void ProcessInitializationEngine3D::createScene() {
    // Drops the scene of an earlier call before making another. The camera is a field of its own
    // and is set on the new scene.
    if (mScene) {
        mScene->dispose();
        mScene = nullptr;
    }
    mScene = New<Scene3D>();
    mScene->name = MAIN_SCENE_NAME;
    mScene->setCamera(mCamera);
    mScene->setFrameClock(New<DeltaTimeFrameClock>());
    mScene->setStage(mStage);
    Ref<Light3D> light = New<Light3D>("defaultLight", StartupGreyOfLevel(DEFAULT_LIGHT_LEVEL));
    light->setPosition(LIGHT_X, LIGHT_HEIGHT, LIGHT_Z);
    // The light stands straight above its target and looks down the y axis, so the up vector has
    // to lie along another axis; here it is z.
    light->lookAt(LIGHT_X, 0, LIGHT_Z, Vec3(0, 0, 1));
    mScene->addChild(light);
    Ref<CustomPhysics> physics = New<CustomPhysics>();
    physics->setGravity(0, 0, 0);
    mScene->setPhysics(physics);
    mScene->setClearColor(0, 0, 0, 1);
    mScene->setLayerSortMode(SORTED_LAYER, SortMode::FrontToBack);
    SkyDome::DrawBehindWorld(*mScene);
    RobotAvatar::DrawByDrawState(*mScene);
    // The world, its landscape and sky take most of a software rasteriser's work and little of the drawing
    // thread's, the robots the other way round: handed over before the robots, the world is shaded by the
    // rasteriser's threads while the robots are drawn.
    mScene->setHandOverBefore(RendererConstants::KORVANE_LAYER_ROBOT_MAIN);
    mScene->setEnableUpdateAndRender(true);
    // The main loop shows each frame once the overlay lies over it.
    mScene->pPresent = false;
    // The program made the window's context before start-up, so the scene's context exists at once.
    mScene->setContext(mStage->gpuContext());
    onContextCreated();
}

void ProcessInitializationEngine3D::onContextCreated() {
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    const Context3DInformation& facts = ApplicationStateHandler::context->information;
    Rectangle viewport{screen->viewport.x, screen->viewport.y, screen->viewport.width, screen->viewport.height};
    Ref<Plovette> layer =
        New<Plovette>(ClassOf<Object>::Of<PlovetteRoot>(), mStage, viewport, facts.renderMode,
                      facts.availableProfile.value_or("standard"), screen->stageWidth, screen->stageHeight);
    layer->start();
    layer->initialize();
    // The root is read only after the layer has been started and initialized. The cast relies on
    // the class handed to the layer's constructor above.
    GlobalData::GetInstance()->Setup(mScene, As<PlovetteRoot>(layer->root()));
    RendererConstants::InitCameras(PreviewViewport(*screen));
    // Positional sound is heard from the main camera until a play scene's own robot takes over.
    Sound3DHandler::GetInstance()->setListener(mCamera);
    ParticleSystem::init(PARTICLE_POOL_SIZE, false, PARTICLE_BUFFER_SIZE, PARTICLE_BUFFER_COUNT);
    LogInfo("start-up: 3D scene and 2D layer on the GPU context");
    // Comes last, so a step that waits for this one finds the shared data, the preview cameras,
    // the sound listener and the particle system already set up.
    Finish();
}

}  // namespace tl
