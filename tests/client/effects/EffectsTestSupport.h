/*
 * Puts the process-wide singletons that particle effects run on into a known state for the
 * lifetime of one object and empties them again afterwards. The constructor goes from clock and
 * configuration to stage, GPU context, scene and camera, and clears the managers last; the
 * destructor empties the managers before it disposes the scene that their nodes stand in. A failed
 * GPU context does not stop the construction, so a fixture has to ask hasGpu before it draws. The
 * static helpers write to the shared catalogue and resource registry, not to the object.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/Json.h"
#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/OSConfig.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/types/ResourceModels.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ParticlesCatalogItemCollection.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/particles/Particles3D.h"
#include "platform/Clock.h"
#include "platform/frame/StageController.h"
#include "platform/gpu/GpuContext.h"
#include "platform/stage/Stage.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/Sprite.h"

namespace tl::test {

/// A bound stage with a stepped clock, an off-screen GPU context under the 2D layer, a 3D scene on it as the
/// shared scene, and empty particle and resource registries: what the particle effects need of the running client.
class EffectsWorld {
public:
    static constexpr int32_t VIEW_WIDTH = 320;
    static constexpr int32_t VIEW_HEIGHT = 240;
    static constexpr double FRAME_MS = 16.667;

    // The stage and the camera exist before this body runs, because their member initialisers
    // create them.
    EffectsWorld() {
        Clock::SetProcessMs(1000);
        OSConfig::Initialize();
        DeltaTime::Init();
        StageController::getInstance()->init(mStage, &DeltaTime::GetTime);
        ApplicationStateHandler::Init();
        std::string error;
        // The reason for a failure is kept, so that a fixture can print it when hasGpu is false.
        mContext = GpuContext::CreateOffscreen(error);
        mError = error;
        // The 2D layer is made only over a context, which is why the destructor tests mLayer
        // before disposing it.
        if (mContext) {
            mContext->configureBackBuffer(VIEW_WIDTH, VIEW_HEIGHT);
            mStage->setGpuContext(mContext);
            mLayer = New<Plovette>(ClassOf<Object>::Of<Sprite>(), mStage);
            mLayer->initialize();
        }
        mScene = New<Scene3D>();
        if (mContext) {
            mScene->setContext(mContext);
        }
        mScene->setFrameDispatcher(nullptr);
        mCamera->setPosition(0, 60, -160);
        mCamera->lookAt(0, 20, 0);
        mScene->setCamera(mCamera);
        GlobalData::GetInstance()->Setup(mScene, nullptr);
        KorvaneRendererAlphaList::GetInstance()->Clean();
        ResourceManager::GetInstance()->Reset();
        ParticleManager::GetInstance()->Clean();
    }

    ~EffectsWorld() {
        ParticleManager::GetInstance()->Clean();
        KorvaneRendererAlphaList::GetInstance()->Clean();
        ResourceManager::GetInstance()->Reset();
        // The catalogue is static and outlives this object. Loading an empty map keeps the entries
        // of one test from reaching the next.
        CatalogsModel::pParticlesCatalog->MarkToRefresh();
        CatalogsModel::pParticlesCatalog->LoadFromObject(Value::MakeMap(), "0");
        mScene->dispose();
        if (mLayer) {
            mLayer->dispose();
        }
        ApplicationStateHandler::Reset();
        StageController::getInstance()->unbind();
        GlobalData::GetInstance()->Clear();
        // The real clocks come back last, after everything that was set up under the stepped one
        // has been taken down.
        Clock::UseRealClocks();
    }

    // A copy would run the destructor twice and clear the shared managers under the object still
    // in use.
    EffectsWorld(const EffectsWorld&) = delete;
    EffectsWorld& operator=(const EffectsWorld&) = delete;

    /// Replaces the particle catalogue by entries written as JSON.
    static void Catalogue(const std::string& json) {
        Result<Value> data = ParseJson(json);
        // A failed assertion returns from this helper only: the calling test is marked as failed
        // but runs on with the previous catalogue.
        ASSERT_TRUE(data.ok()) << data.error();
        CatalogsModel::pParticlesCatalog->MarkToRefresh();
        CatalogsModel::pParticlesCatalog->LoadFromObject(data.value(), "0");
    }

    /// Registers a particle model under a resource id, loaded already, as a scene that preloaded it finds it.
    static Ref<ResourceKorvanePivot3D> LoadedModel(const std::string& id, const Ref<Pivot3D>& model) {
        // The path is built from the id: "particle.puff" gives "particles/particle.puff.3d".
        auto resource = As<ResourceKorvanePivot3D>(
            ResourceManager::GetInstance()->AddDynamicResource(id, "particles/" + id + ".3d", "korvane-particle"));
        resource->Update(model);
        return resource;
    }

    /// A model of two emitters under one root, as the compiler writes effects.
    static Ref<Pivot3D> TwoEmitterModel() {
        // The root is a plain pivot, not an emitter, so a handler holding a copy of this tree
        // reports 2 emitters and not 3.
        auto root = New<Pivot3D>("effect");
        for (const char* name : {"core", "sparks"}) {
            auto emitter = New<Particles3D>(name, 3);
            emitter->settings.numParticles = 8;
            emitter->settings.area = Vec3(4, 4, 4);
            root->addChild(emitter);
        }
        return root;
    }

    bool hasGpu() const { return static_cast<bool>(mContext); }
    const std::string& gpuError() const { return mError; }
    const Ref<GpuContext>& context() const { return mContext; }
    const Ref<Scene3D>& scene() const { return mScene; }
    const Ref<CustomCamera3D>& camera() const { return mCamera; }

private:
    Ref<Stage> mStage = New<Stage>(VIEW_WIDTH, VIEW_HEIGHT);
    Ref<GpuContext> mContext;
    std::string mError;
    Ref<Plovette> mLayer;
    Ref<Scene3D> mScene;
    Ref<CustomCamera3D> mCamera = New<CustomCamera3D>();
};

}  // namespace tl::test
