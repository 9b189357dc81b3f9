#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "client/app/DeltaTime.h"
#include "client/app/DeltaTimeFrameClock.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/arena/ArenaTestWorld.h"
#include "client/config/OSConfig.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/materials/MaterialProvider.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/scenes/game/physics/CustomPhysics.h"
#include "client/input/gamepad/Gamepad.h"
#include "client/managers/particles/MeshParticlesManager.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/utils/tween/TweenManager.h"
#include "client/voxel/VoxelAtlases.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/IScene3DListener.h"
#include "engine3d/Input3D.h"
#include "engine3d/Light3D.h"
#include "engine3d/Scene3D.h"
#include "platform/Clock.h"
#include "platform/frame/StageController.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "platform/stage/Stage.h"
#include "platform/stage/StageEvent.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/Sprite.h"
#include "support/SaveScreen.h"

namespace tl::test {

/// Registers the compiled models of a folder of the pack (body, skeleton, weapon, mesh...) under their resource
/// ids, "folder.name", loaded already, as a preloaded pack holds them.
inline void RegisterCompiledModels(const std::string& kind) {
    const std::filesystem::path folder = std::filesystem::path("build/content/assets/models") / kind;
    if (!std::filesystem::exists(folder)) {
        return;
    }
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".3d") {
            continue;
        }
        std::string dotted = std::filesystem::relative(entry.path(), folder).replace_extension().string();
        std::replace(dotted.begin(), dotted.end(), '/', '.');
        const std::string resourceId = kind + "." + dotted;
        if (ResourceManager::GetInstance()->GetResource(resourceId)) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string path =
            "assets/models/" + std::filesystem::relative(entry.path(), "build/content/assets/models").string();
        auto loader = New<ZKM3Loader>(path, nullptr, nullptr);
        ByteArray data(std::move(bytes));
        loader->loadBytesFrom3DFormat(data);
        auto resource = As<ResourceKorvanePivot3D>(ResourceManager::GetInstance()->AddDynamicResource(
            resourceId, path, std::string(DynamicMesh::RESOURCE_TYPE)));
        if (resource) {
            resource->Update(loader);
        }
    }
}

/// The main class's two hooks on the 3D scene's frame step: draw the scene and its far-to-near pass, then advance
/// the scene manager and the shared managers in the program's order.
class PlayFrameListener final : public IScene3DListener {
public:
    explicit PlayFrameListener(Ref<Scene3D> scene) : mScene(std::move(scene)) {}

    void onRender() override {
        const Ref<GlobalData>& global = GlobalData::GetInstance();
        global->pCameraInRender = global->camera();
        mScene->render(global->camera());
        ParticleManager::GetInstance()->Update(DeltaTime::pLastTime, DeltaTime::pLastDeltaTime, true);
        KorvaneRendererAlphaList::GetInstance()->Render();
        mScene->endFrame();
    }

    void onUpdate() override {
        const double time = static_cast<int32_t>(DeltaTime::pLastTime);
        const double delta = static_cast<int32_t>(DeltaTime::pLastDeltaTime);
        SceneManager::GetInstance()->Update(time, delta);
        Sound3DHandler::GetInstance()->Update(time, delta);
        MeshParticlesManager::GetInstance()->Update(time, delta);
        MaterialProvider::Update(time, delta);
        TweenManager::GetInstance()->Update(time, delta);
    }

private:
    Ref<Scene3D> mScene;
};

/// The client as start-up leaves it, without its network steps: a bound stage with a stepped clock, an
/// off-screen GPU context under the 3D scene (main camera, light, the game's physics world) and the 2D layer,
/// the starter pack's blocks and worlds' catalogues, and a fresh scene manager. Frames run through the stage.
class PlaySceneWorld {
public:
    static constexpr double FRAME_MS = 16.667;
    static constexpr int32_t WIDTH = 1024;
    static constexpr int32_t HEIGHT = 768;

    PlaySceneWorld() {
        Clock::SetProcessMs(1000);
        OSConfig::Initialize();
        DeltaTime::Init();
        StageController::getInstance()->init(mStage, &DeltaTime::GetTime);
        ApplicationStateHandler::Init();
        std::string error;
        mContext = GpuContext::CreateOffscreen(error);
        mError = error;
        if (!mContext) {
            return;
        }
        mContext->configureBackBuffer(WIDTH, HEIGHT);
        mStage->setGpuContext(mContext);
        mLayer = New<Plovette>(ClassOf<Object>::Of<Sprite>(), mStage);
        mLayer->initialize();
        buildScene3D();
        LoadArenaCatalogues();
        LoadBlockAtlases();
        for (const char* kind : {"body", "skeleton", "weapon", "mesh", "particle"}) {
            RegisterCompiledModels(kind);
        }
        Input3D::Attach(mStage);
        Gamepad::init(mStage);
        SceneManager::ResetInstance();
        SceneManager::GetInstance()->Init();
    }

    ~PlaySceneWorld() {
        // The program never ends a scene without disposing it; neither does a test.
        if (Ref<BaseScene> scene = BaseScene::current()) {
            scene->Dispose();
        }
        SceneManager::ResetInstance();
        Input3D::Attach(nullptr);
        Input3D::Reset();
        Gamepad::resetForTests();
        KorvaneRendererAlphaList::GetInstance()->Clean();
        if (mScene) {
            mScene->dispose();
        }
        if (mLayer) {
            mLayer->dispose();
        }
        ApplicationStateHandler::Reset();
        StageController::getInstance()->unbind();
        GlobalData::GetInstance()->Clear();
        Clock::UseRealClocks();
    }

    PlaySceneWorld(const PlaySceneWorld&) = delete;
    PlaySceneWorld& operator=(const PlaySceneWorld&) = delete;

    /// One frame of a 60-fps run.
    void frame(double ms = FRAME_MS) {
        Clock::AdvanceProcessMs(ms);
        mStage->enterFrame();
    }

    void frames(int32_t count, double ms = FRAME_MS) {
        for (int32_t index = 0; index < count; ++index) {
            frame(ms);
        }
    }

    /// A key pressed or let go, as the window reports it.
    void key(uint32_t keyCode, bool down) {
        StageEvent event;
        event.type = down ? StageEventType::KEY_DOWN : StageEventType::KEY_UP;
        event.keyCode = keyCode;
        mStage->dispatchEvent(event);
    }

    /// Saves the last drawn frame to build/screens/playscene_NAME.png.
    void save(const std::string& name) { SaveShownScreen("playscene_" + name, *mContext->drawToBitmap()); }

    bool hasGpu() const { return static_cast<bool>(mContext); }
    const std::string& gpuError() const { return mError; }
    const Ref<Scene3D>& scene3D() const { return mScene; }
    const Ref<GpuContext>& context() const { return mContext; }

private:
    void buildScene3D() {
        constexpr double FIELD_OF_VIEW = 55;
        constexpr double FAR_CLIP = 2800;
        mCamera = New<CustomCamera3D>();
        mCamera->setFieldOfView(FIELD_OF_VIEW);
        mCamera->setFarClip(FAR_CLIP);
        mCamera->setViewport(GpuRect{0, 0, WIDTH, HEIGHT});
        mScene = New<Scene3D>();
        mScene->setCamera(mCamera);
        mScene->setFrameClock(New<DeltaTimeFrameClock>());
        mScene->setStage(mStage);
        auto sun = New<Light3D>("sun", 0xFFF4E0, 0.62);
        sun->setPosition(-300, 800, -400);
        sun->lookAt(0, 0, 0);
        mScene->addChild(sun);
        mScene->setAmbientColor(0.42, 0.44, 0.48);
        auto physics = New<CustomPhysics>();
        physics->setGravity(0, 0, 0);
        mScene->setPhysics(physics);
        mScene->setClearColor(0.55, 0.8, 1, 1);
        // The layers in the game's order: the sky behind the world, where the world hides it.
        SkyDome::DrawBehindWorld(*mScene);
        RobotAvatar::DrawByDrawState(*mScene);
        mScene->pPresent = false;
        mScene->setContext(mContext);
        mScene->setEnableUpdateAndRender(true);
        GlobalData::GetInstance()->Setup(mScene, nullptr);
        mFrame = New<PlayFrameListener>(mScene);
        mScene->registerListener(mFrame);
    }

    Ref<Stage> mStage = New<Stage>(WIDTH, HEIGHT);
    Ref<GpuContext> mContext;
    std::string mError;
    Ref<Plovette> mLayer;
    Ref<Scene3D> mScene;
    Ref<CustomCamera3D> mCamera;
    Ref<PlayFrameListener> mFrame;
};

}  // namespace tl::test
