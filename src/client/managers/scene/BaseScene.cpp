/*
 * Carries a scene from construction to disposal, leaving the content to subclass hooks. Resource
 * ids collect in one preloading bundle, which construction hands to the initialization queue; Init
 * later builds the interface and the 3D world. Bundles, queue, ready signal, context and views
 * belong to the scene, and Dispose takes them down in a fixed order.
 */
#include "client/managers/scene/BaseScene.h"

#include <utility>

#include "base/Errors.h"
#include "client/app/GlobalData.h"
#include "client/managers/resources/process/ProcessResourcesBundleLoading.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SomaSound.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ParticlesCatalogItemCollection.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/ProcessQueue.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/Scene3D.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

constexpr double SCENE_AMBIENT_LEVEL = 0.5;

// Scenes without a context of their own get this one object, so state kept in it carries over from
// scene to scene. It is never deleted, which keeps it valid even while other statics are destroyed
// at program exit.
const Ref<BaseSceneContext>& SharedEmptyContext() {
    static auto* context = new Ref<BaseSceneContext>(New<BaseSceneContext>());
    return *context;
}

}  // namespace

BaseScene::BaseScene(Value params) : pParams(std::move(params)) {}

// Kept out of the constructor because sceneName and OnPreInitialization are virtual: called from
// there, they would reach the base versions, and the base sceneName throws.
void BaseScene::OnConstructed() {
    // Must come before any preload, since PreloadResource silently drops ids while there is no
    // bundle.
    mPreloading = GetAndRegisterResourcesBundle(LoadingMessageConstants::KT_LOADING_STEP_PREPARING_RESOURCES);
    pInitializationProcessQueue = New<ProcessQueue>(true);
    pKorvaneView = New<Pivot3D>();
    pKorvaneView->name = KORVANE_VIEW_NAME;
    pPlovetteView = New<Sprite>();
    pPlovetteView->name = PLOVETTE_VIEW_NAME;
    if (const Ref<Scene3D>& scene3D = GlobalData::GetInstance()->scene3D()) {
        scene3D->setAmbientColor(SCENE_AMBIENT_LEVEL, SCENE_AMBIENT_LEVEL, SCENE_AMBIENT_LEVEL);
    }
    const int32_t sceneId = SceneManager::SceneIdOfName(sceneName());
    PreloadResources(TutorialManager::GetInstance()->GetResourcesForScene(sceneId));
    OnPreInitialization();
    pInitializationProcessQueue->RegisterAt(mPreloading);
}

Ref<BaseScene> BaseScene::current() {
    return SceneManager::GetInstance()->pCurrentScene;
}

std::string BaseScene::sceneName() const {
    throw ProgramError("GameScene - sceneName must be implemented to be able to track this scene properly");
}

void BaseScene::PreloadResource(const std::string& id) {
    // Skipping empty ids lets PreloadParticle and PreloadSound pass on the empty string that their
    // lookups give for something unknown.
    if (mPreloading && !id.empty()) {
        mPreloading->RegisterResourceId(id);
    }
}

const std::vector<std::string>& BaseScene::preloadedResourceIds() const {
    // A static list gives the returned reference something lasting to bind to once Dispose has
    // cleared the bundle.
    static const std::vector<std::string> none;
    return mPreloading ? mPreloading->resourceIds() : none;
}

void BaseScene::PreloadResources(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        PreloadResource(id);
    }
}

void BaseScene::PreloadParticle(const std::string& id) {
    PreloadResource(ParticleResourceId(id));
}

void BaseScene::PreloadSound(const Ref<SoundConfig>& soundConfig) {
    PreloadResource(SoundResourceId(soundConfig));
}

std::string BaseScene::ParticleResourceId(const std::string& id) {
    const Ref<ParticleCatalogItemValueObject> particle = CatalogsModel::pParticlesCatalog->GetValueObject(id);
    return particle ? particle->ViewId() : std::string();
}

std::string BaseScene::SoundResourceId(const Ref<SoundConfig>& soundConfig) {
    const Ref<SomaSound> sound = soundConfig ? Soma::GetInstance()->GetSound(soundConfig) : nullptr;
    return sound ? sound->pResourceId : std::string();
}

void BaseScene::SceneReady() {
    mReady = true;
    // The local reference keeps the signal alive during dispatch, because a callback may dispose
    // the scene and so clear mReadySignal.
    if (Ref<CustomSignal<>> signal = mReadySignal) {
        signal->dispatch();
    }
}

void BaseScene::RegisterToReadySignal(const Callback<void()>& callback) {
    if (!mReadySignal) {
        mReadySignal = CustomSignal<>::getSignal();
    }
    mReadySignal->add(callback);
}

void BaseScene::UnRegisterSignal(const Callback<void()>& callback) {
    if (mReadySignal) {
        mReadySignal->remove(callback);
    }
}

void BaseScene::Init() {
    OnTrackFeature();
    InitUI();
    InitScene3D();
    OnInitialized();
}

void BaseScene::Exit() {
    // Set before the hook, so exited() is already true for whatever OnExit calls.
    mExited = true;
    OnExit();
}

Ref<ProcessResourcesBundleLoading> BaseScene::GetAndRegisterResourcesBundle(const std::string& id) {
    Ref<ProcessResourcesBundleLoading> bundle = New<ProcessResourcesBundleLoading>(id);
    // Being on this list is what gets a bundle released in Dispose; the preloading bundle is on it
    // too.
    mBundles.push_back(bundle);
    return bundle;
}

Ref<BaseSceneContext> BaseScene::sceneContext() const {
    return mSceneContext ? mSceneContext : SharedEmptyContext();
}

void BaseScene::Dispose() {
    if (mDisposed) {
        return;
    }
    // Holds the scene until the end, as the releases below may drop the last outside reference.
    Ref<BaseScene> self(this);
    // Set before any release, so a nested Dispose call returns at once.
    mDisposed = true;
    if (Ref<BaseSceneContext> context = std::exchange(mSceneContext, nullptr)) {
        context->Dispose();
    }
    std::vector<Ref<ProcessResourcesBundleLoading>> bundles = std::move(mBundles);
    mBundles.clear();
    mPreloading = nullptr;
    for (const Ref<ProcessResourcesBundleLoading>& bundle : bundles) {
        bundle->ResourcesDispose();
    }
    if (Ref<ProcessQueue> queue = std::exchange(pInitializationProcessQueue, nullptr)) {
        queue->Dispose();
    }
    if (Ref<CustomSignal<>> signal = std::exchange(mReadySignal, nullptr)) {
        CustomSignal<>::releaseSignal(signal);
    }
    // The hooks still find both views and pParams, but the bundles, queue and signal are gone, and
    // sceneContext() now returns the shared empty context.
    OnDispose();
    OnDispose3D();
    OnDisposeUI();
    OnFullyDisposed();
    if (Ref<Pivot3D> view = std::exchange(pKorvaneView, nullptr)) {
        if (view->hasParent()) {
            view->removeFromParent();
        }
        view->dispose();
    }
    if (Ref<Sprite> view = std::exchange(pPlovetteView, nullptr)) {
        view->removeFromParent(true);
    }
    pParams = Value();
}

}  // namespace tl
