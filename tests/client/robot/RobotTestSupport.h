#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/ByteArray.h"
#include "base/Json.h"
#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/models/ZKM3Loader.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/types/ResourceModels.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/MeshAnimationCatalogItemCollection.h"
#include "client/online/catalogs/ParticlesCatalogItemCollection.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/BulletCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/utils/voxel/managers/RobotChunkManager.h"
#include "client/voxel/VoxelTestWorld.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Light3D.h"
#include "engine3d/Scene3D.h"
#include "platform/Clock.h"
#include "platform/PlatformIo.h"
#include "platform/frame/StageController.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "platform/stage/Stage.h"

namespace tl::test {

inline const std::filesystem::path ROBOT_SOURCE = TL_SOURCE_DIR;
inline const std::filesystem::path ROBOT_CONTENT = ROBOT_SOURCE / "build" / "content";

inline std::string RobotReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline Bytes RobotReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

/// Compiles the starter pack once per program when its robots are missing.
inline void EnsureCompiledContent() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    if (!std::filesystem::exists(ROBOT_CONTENT / "assets" / "robots" / "blocked_avatar.vehicle")) {
        const std::string command = "cd " + ROBOT_SOURCE.string() +
                                    " && PYTHONPATH=content /usr/bin/python3 -m compiler --source content --out "
                                    "build/content >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
}

/// The catalogues a robot reads, from the sources of the starter pack.
inline void LoadRobotPartCatalogues() {
    static bool loaded = false;
    if (loaded) {
        return;
    }
    loaded = true;
    LoadStarterBlocks();
    const auto load = [](const auto& catalog, const std::string& file) {
        const std::string text = RobotReadText(ROBOT_SOURCE / "content" / "catalogues" / file);
        catalog->MarkToRefresh();
        catalog->LoadFromObject(ParseJson(text).value(), std::nullopt);
    };
    load(CatalogsModel::pVehicleBodyCatalog, "carBodies.json");
    load(CatalogsModel::pBodySkinsCatalog, "carBodySkins.json");
    load(CatalogsModel::pVoxelsLayoutsCatalog, "voxelLayouts.json");
    load(CatalogsModel::pMeshAnimationsCatalog, "meshAnimations.json");
    load(CatalogsModel::pParticlesCatalog, "particle.json");
    // The weapons before their skins, so that each skin finds the weapon it belongs to.
    load(CatalogsModel::pVehicleWeaponCatalog, "carWeapons.json");
    load(CatalogsModel::pWeaponSkinsCatalog, "carWeaponSkins.json");
    load(CatalogsModel::pBulletsCatalog, "bullets.json");
}

/// A stage between frames, so that next-frame calls, jobs and delayed calls run as between the game's frames.
class StageFrames {
public:
    StageFrames() { StageController::getInstance()->init(mStage, &DeltaTime::GetTime); }
    ~StageFrames() { StageController::getInstance()->unbind(); }
    StageFrames(const StageFrames&) = delete;
    StageFrames& operator=(const StageFrames&) = delete;

    void StepFor(int32_t frames) {
        for (int32_t frame = 0; frame < frames; ++frame) {
            PollPlatformIo();
            mStage->enterFrame();
        }
    }

private:
    Ref<Stage> mStage = New<Stage>(320, 240);
};

/// An off-screen 3D scene as start-up makes it, with the starter pack's robot catalogues and models registered as
/// loaded resources, as a scene that preloaded them finds them.
class RobotWorld {
public:
    static constexpr int32_t VIEW_WIDTH = 320;
    static constexpr int32_t VIEW_HEIGHT = 320;
    static constexpr double FRAME_MS = 17;

    RobotWorld() {
        Clock::SetProcessMs(1000);
        OSConfig::Initialize();
        DeltaTime::Init();
        ApplicationStateHandler::Init();
        std::string error;
        mContext = GpuContext::CreateOffscreen(error);
        if (mContext) {
            mContext->configureBackBuffer(VIEW_WIDTH, VIEW_HEIGHT);
        }
        mScene = New<Scene3D>();
        if (mContext) {
            mScene->setContext(mContext);
        }
        mScene->setFrameDispatcher(nullptr);
        mCamera->setPosition(0, 26, -60);
        mCamera->lookAt(0, 10, 0);
        mScene->setCamera(mCamera);
        auto light = New<Light3D>("sun", 0xFFFFFF);
        light->setPosition(40, 100, -100);
        light->lookAt(0, 0, 0);
        mScene->addChild(light);
        mScene->setAmbientColor(0.55, 0.55, 0.6);
        GlobalData::GetInstance()->Setup(mScene, nullptr);
        KorvaneRendererAlphaList::GetInstance()->Clean();
        ResourceManager::GetInstance()->Reset();
        ParticleManager::GetInstance()->Clean();
        EnsureCompiledContent();
        LoadRobotPartCatalogues();
        for (const char* folder : {"body", "skeleton", "mesh/shadows", "weapon"}) {
            RegisterModels(folder);
        }
    }

    ~RobotWorld() {
        ParticleManager::GetInstance()->Clean();
        KorvaneRendererAlphaList::GetInstance()->Clean();
        ResourceManager::GetInstance()->Reset();
        mScene->dispose();
        ApplicationStateHandler::Reset();
        GlobalData::GetInstance()->Clear();
        Clock::UseRealClocks();
    }

    RobotWorld(const RobotWorld&) = delete;
    RobotWorld& operator=(const RobotWorld&) = delete;

    /// Every compiled model of a folder below assets/models, under its resource id ("body.wheels_default").
    void RegisterModels(const std::string& folder) {
        const std::filesystem::path root = ROBOT_CONTENT / "assets" / "models" / folder;
        std::string prefix = folder;
        std::replace(prefix.begin(), prefix.end(), '/', '.');
        for (const auto& entry : std::filesystem::directory_iterator(root)) {
            if (entry.path().extension() != ".3d") {
                continue;
            }
            const std::string id = prefix + "." + entry.path().stem().string();
            const std::string path = "assets/models/" + folder + "/" + entry.path().filename().string();
            Fill(UnloadedModel(id, path), path);
        }
    }

    /// A model resource known to the registry and not loaded yet; the content storage lists none of them, so each
    /// load of it fails as a download that the server refused.
    Ref<ResourceKorvanePivot3D> UnloadedModel(const std::string& id, const std::string& path) {
        return As<ResourceKorvanePivot3D>(ResourceManager::GetInstance()->AddDynamicResource(id, path, "korvane-mesh"));
    }

    /// Gives a model resource the compiled model at `path`, as a download that arrived would.
    void Fill(const Ref<ResourceKorvanePivot3D>& resource, const std::string& path) {
        auto loader = New<ZKM3Loader>(path, nullptr, mScene);
        ByteArray bytes(RobotReadBytes(ROBOT_CONTENT / path));
        loader->loadBytesFrom3DFormat(bytes);
        resource->Update(loader);
    }

    /// A built-in robot of the starter pack, built from its blob and loaded at once; a player's own robot in a play
    /// scene has materials that can fade.
    Ref<RobotAvatar> Robot(const std::string& resourceId, bool fadable = false) {
        auto robot = New<RobotAvatar>();
        if (fadable) {
            robot->SetupTransparency();
        }
        const Bytes blob = RobotReadBytes(ROBOT_CONTENT / "assets" / "robots" / (resourceId + ".vehicle"));
        EXPECT_TRUE(robot->InitFromBytearray(blob)) << resourceId;
        // The game builds a body once the 2D layer holds the GPU context, which this world has none of: its body is
        // built as the context's arrival builds it.
        if (robot->pChunkManager) {
            robot->pChunkManager->OnContext3DReady();
        }
        mScene->addChild(robot);
        return robot;
    }

    /// Runs whole frames of a game object: the update pass, then the late pass.
    void Frames(GameObject& object, int32_t count) {
        for (int32_t frame = 0; frame < count; ++frame) {
            mTime += FRAME_MS;
            DeltaTime::pLastTime = mTime;
            object.Update(mTime, FRAME_MS);
            object.LateUpdate(mTime, FRAME_MS);
        }
    }

    /// Draws the scene without reading the picture back.
    void Draw() {
        mContext->clear(0.55, 0.8, 1.0, 1);
        mScene->render(mCamera);
        mScene->endFrame();
    }

    Ref<Bitmap> Picture() {
        Draw();
        return mContext->drawToBitmap();
    }

    bool hasGpu() const { return static_cast<bool>(mContext); }
    const Ref<GpuContext>& context() const { return mContext; }
    const Ref<Scene3D>& scene() const { return mScene; }
    const Ref<CustomCamera3D>& camera() const { return mCamera; }
    double time() const { return mTime; }

private:
    Ref<GpuContext> mContext;
    Ref<Scene3D> mScene;
    Ref<CustomCamera3D> mCamera = New<CustomCamera3D>();
    double mTime = 1000;
};

}  // namespace tl::test
