/*
 * Brings the client up and then runs it frame by frame. Construction starts a queue of steps that
 * reports to the preloader; when it completes, the always-loaded resources load, with retries
 * behind a maintenance screen. Then the managers are made, the first scene is chosen and this
 * object registers as the 3D scene's listener, so that onRender draws and onUpdate advances the
 * managers. Activation, deactivation and exit can come before start-up has ended, so their
 * handlers test the members that start-up fills in.
 */
#include "client/app/Tessaloom.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "base/Log.h"
#include "base/NotBuiltYet.h"
#include "base/Numbers.h"
#include "base/Value.h"
#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/app/LaunchOptions.h"
#include "client/app/Preloader.h"
#include "client/app/UserActionsHistory.h"
#include "client/app/startup/ProcessInitializationEngine3D.h"
#include "client/app/startup/StartupProcesses.h"
#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/app/state/JavascriptHandler.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/loading/LoadingScreen.h"
#include "client/config/OSConfig.h"
#include "client/game/components/materials/MaterialProvider.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/meshes/KorvaneRendererCustomViewportList.h"
#include "client/game/components/meshes/KorvaneRendererPostRenderList.h"
#include "client/managers/application/NativeContextMenuController.h"
#include "client/managers/application/UnderMaintenanceScreen.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/localization/ProcessLocaleLoadingSplitted.h"
#include "client/managers/localnotifications/LocalNotificationController.h"
#include "client/managers/particles/MeshParticlesManager.h"
#include "client/managers/particles/Particle2DManager.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/pets/PetNeedsManager.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/quest/QuestManager.h"
#include "client/managers/reporter/NativeExceptionsReporter.h"
#include "client/managers/resources/MultipleResourcesLoader.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/DistanceBasedMusicPlayer.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/timebased/events/EventManager.h"
#include "client/managers/timebased/wheel/WheelSeasonManager.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/online/services/host/config/SFSConfig.h"
#include "client/online/services/location/LocationByIPService.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessBundle.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessEnqueueServiceCall.h"
#include "client/utils/process/specific/ProcessTryToLoadContentViewer.h"
#include "client/utils/process/specific/snapshot/SnapshotLoader.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "client/utils/storage/StorageActionHandler.h"
#include "client/utils/storage/cache/LocalFileCache.h"
#include "client/utils/tween/TweenManager.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"
#include "fingrelcustom/core/Fingrel.h"
#include "platform/TimingLog.h"
#include "platform/frame/StageController.h"
#include "platform/gpu/GpuContext.h"
#include "platform/stage/Stage.h"
#include "plovettecustom/Plovette.h"

namespace tl {
namespace {

constexpr double TESSALOOM_ACTIVE_FRAME_RATE = 60;
/// The timing log's name for loading the resources that stay loaded, after the start-up queue.
constexpr std::string_view ALWAYS_LOADED_STEP = "always-loaded-resources";
// The activation handlers apply the active and inactive rates only on real mobile devices.
constexpr double TESSALOOM_INACTIVE_FRAME_RATE = 5;
constexpr int32_t TESSALOOM_CONNECTION_LOCK = 16;
constexpr uint32_t TESSALOOM_KEY_ESCAPE = 27;
constexpr uint32_t TESSALOOM_KEY_ANDROID_BACK = 0x01000016;
constexpr uint32_t TESSALOOM_KEY_S = 83;

}  // namespace

Tessaloom::Tessaloom(const Ref<Preloader>& preloader) : mStage(preloader->stage()), mPreloader(preloader) {}

// The order matters: the instance pointer is set first so that code called from here can reach
// this object, and the application state must exist before handlers are registered on it. The
// queue comes last because its nodes take pointers from the services and it starts at once.
void Tessaloom::OnConstructed() {
    pInstance = Weak<Tessaloom>(Ref<Tessaloom>(this));
    LogInfo("start-up: main class created");
    UserActionsHistory::Start();
    // The stage controller, the frame clock and the gamepad were bound by the program before the preloader's first
    // frame, since the preloader itself runs on the frame dispatch.
    ApplicationStateHandler::Init();
    ServiceManager::Init();
    GameModels::Create();
    registerApplicationHandlers();
    buildStartupQueue();
}

void Tessaloom::registerApplicationHandlers() {
    Ref<Tessaloom> self(this);
    const Ref<AppState>& app = ApplicationStateHandler::app;
    app->RegisterOnActivation(Bind(this, &Tessaloom::HandleApplicationActivate));
    app->RegisterOnDeactivation(Bind(this, &Tessaloom::HandleApplicationDeactivate));
    app->RegisterOnExit(Bind(this, &Tessaloom::HandleApplicationExiting));
    if (OSConfig::IsRunningAmbrel()) {
        // The exit handler removes this with a newly bound callback, which relies on two binds of
        // the same object and method comparing equal.
        StageController::getInstance()->keyDown()->add(Bind(this, &Tessaloom::onStageKeyDown));
    }
    if (OSConfig::IsWeb() && ApplicationStateHandler::javascript) {
        // The page may announce that it leaves or comes back; the game keeps running either way.
        ApplicationStateHandler::javascript->addCallback("OnWebsiteExit", [](const Value&) { return Value(); });
        ApplicationStateHandler::javascript->addCallback("OnWebsiteResume", [](const Value&) { return Value(); });
    }
}

// Registers the steps in the order they run and starts them. The total counts the nodes inside
// bundles, not the bundles: it is 14 with the cursor step and 13 without it.
void Tessaloom::buildStartupQueue() {
    mQueue = New<ProcessQueue>();
    mQueue->processDone()->add(Bind(this, &Tessaloom::onStartupNodeDone));
    int32_t registered = 0;
    auto add = [this, &registered](const Ref<IProcess>& node, int32_t steps = 1) {
        mQueue->Register(node);
        registered += steps;
    };
    add(New<ProcessInitializationGetContext3D>(mStage));
    add(New<ProcessInitializationNativeSystem>());
    // Steps that need nothing of each other run together, and count as the steps they are.
    auto addTogether = [this, &add](const Ref<ProcessBundle>& together) {
        // A node inside a bundle reports by itself, so the bar moves while the rest of the bundle
        // is still running.
        together->nodeDone()->add(Bind(this, &Tessaloom::onStartupNodeDone));
        add(together, together->nodeCount());
    };
    // The settings' country is only named in the report of their failure, so they need no location.
    addTogether(New<ProcessBundle>()
                    ->Register(ProcessEnqueueServiceCall::Of("Location_by_ip", ServiceManager::pLocationByIPService,
                                                             &LocationByIPService::GetLocation))
                    ->Register(New<ProcessGetConfigData>()));
    add(New<ProcessGetEndpointFile>());
    // Placed before the engine, game system and catalog steps, so that a version no longer active
    // stops before any of them starts.
    add(New<ProcessCallback>(Bind(this, &Tessaloom::checkGameState), "check_game_state"));
    add(New<ProcessInitializationEngine3D>(mStage));
    add(New<ProcessInitializationGameSystem>());
    add(New<ProcessEnqueueServiceCall>("get_amazon_data",
                                       ProcessEnqueueServiceCall::ServiceCall([](const Callback<void()>& onSuccess) {
                                           ContentStorage::RequestContentDataFromServer(onSuccess);
                                       })));
    add(New<ProcessGetCatalogs>());
    add(New<ProcessContentEraser>());
    add(New<ProcessCallback>(Bind(this, &Tessaloom::initializeNativeExceptions), "initialize_native_exceptions"));
    // The cursor's picture and the locale's files are loaded together: neither reads the other.
    Ref<ProcessBundle> cursorAndLocale = New<ProcessBundle>();
    if (ProcessCursorLoading::IsAvailable()) {
        cursorAndLocale->Register(New<ProcessCursorLoading>(MOUSE_CURSOR, MOUSE_CURSOR_NAME));
    }
    cursorAndLocale->Register(New<ProcessLocaleLoadingWithRetry>());
    addTogether(cursorAndLocale);
    // Both counters are set before Start, because a step that finishes at once reports against
    // them.
    mQueueTotal = registered;
    mQueueDone = 0;
    LogInfo("start-up: {} steps", mQueueTotal);
    mQueue->Start(Bind(this, &Tessaloom::onStartupQueueDone));
}

void Tessaloom::onStartupNodeDone() {
    // The queue is null after it has completed, was stopped by checkGameState or was disposed at
    // exit; a late report must not move the bar then.
    if (!mQueue) {
        return;
    }
    // Capped, so that extra reports cannot push the bar beyond the share set aside for these
    // steps.
    mQueueDone = std::min(mQueueDone + 1, mQueueTotal);
    LogInfo("start-up: step {} of {} done", mQueueDone, mQueueTotal);
    mPreloader->BaseInitializationNodeFinished(mQueueDone, mQueueTotal);
}

// Lets start-up go on only for an active version. Otherwise it disposes the queue from within one
// of the queue's own steps, so the steps after it do not run and the preloader stays as it is.
void Tessaloom::checkGameState() {
    if (SFSConfig::IsVersionActive()) {
        return;
    }
    LogInfo("start-up: this version is no longer active; start-up ends behind the update screen");
    // The local reference keeps the queue alive through Dispose, and clearing the member first
    // makes onStartupNodeDone ignore anything reported meanwhile.
    Ref<ProcessQueue> queue = mQueue;
    mQueue = nullptr;
    queue->Dispose();
}

// Runs as a queue step after the catalogs; what it does is refresh the seasons and set up the
// content services.
void Tessaloom::initializeNativeExceptions() {
    StartupServices::RefreshSeasons();
    StartupServices::InitializeContentServices();
}

void Tessaloom::onStartupQueueDone() {
    mQueue = nullptr;
    LogInfo("start-up: queue complete");
    ServiceManager::SetupMingleron();
    // Recording began in OnConstructed, before the catalogs were there to say whether it is
    // wanted, so the answer is applied only now.
    if (!CatalogsModel::pGameParameters->pEnableUserActionsHistory) {
        UserActionsHistory::Stop();
    }
    // A copy, since the list is moved onwards and the manager's own must stay whole. Without a
    // list the loader gets an empty one.
    std::vector<Ref<Resource>> resources;
    if (const auto& always = ResourceManager::GetInstance()->alwaysLoaded()) {
        resources = *always;
    }
    // Begun once here and ended in onAlwaysLoadedDone, so the measured time includes retries and
    // the wait for them.
    mAlwaysLoadedStep = TimingLog::BeginStep(ALWAYS_LOADED_STEP);
    loadAlwaysLoadedResources(std::move(resources));
}

// Starts a new loader, the first time with the whole list and on a retry with only the resources
// that failed.
void Tessaloom::loadAlwaysLoadedResources(std::vector<Ref<Resource>> resources) {
    mFailedAlwaysLoaded.clear();
    mAlwaysLoaded = New<MultipleResourcesLoader>();
    mAlwaysLoaded->AddResources(resources);
    mAlwaysLoaded->Load(Bind(this, &Tessaloom::onAlwaysLoadedDone), Bind(this, &Tessaloom::onAlwaysLoadedError),
                        Bind(this, &Tessaloom::onAlwaysLoadedStep));
    // Load may finish before it returns, and onAlwaysLoadedDone has then cleared the loader. The
    // total is taken from the first load only: when 3 of 40 are retried it stays 40, so the bar
    // goes on from where it was instead of starting over.
    if (mAlwaysLoaded && mAlwaysLoadedTotal == 0) {
        mAlwaysLoadedTotal = mAlwaysLoaded->total();
        LogInfo("start-up: {} always-loaded resources to load", mAlwaysLoadedTotal);
    }
}

void Tessaloom::onAlwaysLoadedStep() {
    ++mAlwaysLoadedDone;
    // A step that comes before Load has returned finds the total still 0; 1 is used in its place,
    // and BarPercent caps the result at 100.
    mPreloader->BaseResourceNodeFinished(std::max(0, mAlwaysLoadedDone), std::max(1, mAlwaysLoadedTotal));
}

// Collects failures until each resource has either loaded or failed, then offers a retry or gives
// up. A resource reported twice is counted once, and reports without a current loader are ignored.
void Tessaloom::onAlwaysLoadedError(Ref<Resource> resource) {
    // The phase must not hang on a resource that failed: the maintenance screen retries the ones that failed.
    if (!mAlwaysLoaded ||
        std::find(mFailedAlwaysLoaded.begin(), mFailedAlwaysLoaded.end(), resource) != mFailedAlwaysLoaded.end()) {
        return;
    }
    LogWarn("start-up: always-loaded resource {} failed", resource->pId);
    mFailedAlwaysLoaded.push_back(resource);
    // With 40 resources, 37 loaded and 2 failed make 39, so it waits; the third failure makes 40
    // and the decision is taken.
    const int32_t settled = mAlwaysLoaded->current() + static_cast<int32_t>(mFailedAlwaysLoaded.size());
    if (settled < mAlwaysLoaded->total()) {
        return;
    }
    if (mAlwaysLoadedRetries >= MAX_ALWAYS_LOADED_RETRIES) {
        // A picture that this client cannot use will not load on a later try either: start without it.
        LogWarn("start-up: going on without {} always-loaded resources", mFailedAlwaysLoaded.size());
        // Must be emptied before the call below, because onAlwaysLoadedDone returns at once while
        // failures are listed.
        mFailedAlwaysLoaded.clear();
        UnderMaintenanceScreen::Hide();
        onAlwaysLoadedDone();
        return;
    }
    ++mAlwaysLoadedRetries;
    UnderMaintenanceScreen::ShowForRetry(Bind(this, &Tessaloom::retryAlwaysLoadedResources));
}

void Tessaloom::retryAlwaysLoadedResources() {
    // The retry may be asked for after exit has released the loader; no new load may begin then.
    if (mExited) {
        return;
    }
    std::vector<Ref<Resource>> failed = std::move(mFailedAlwaysLoaded);
    LogInfo("start-up: loading {} always-loaded resources again", failed.size());
    loadAlwaysLoadedResources(std::move(failed));
}

// Ends the loading phase once. While failures are listed the error path decides instead, and a
// null loader means that this has already run or that the client has exited.
void Tessaloom::onAlwaysLoadedDone() {
    if (!mFailedAlwaysLoaded.empty() || !mAlwaysLoaded) {
        return;
    }
    mAlwaysLoaded = nullptr;
    UnderMaintenanceScreen::Hide();
    LogInfo("start-up: always-loaded resources in place");
    TimingLog::EndStep(ALWAYS_LOADED_STEP, std::exchange(mAlwaysLoadedStep, 0));
    // Comes before endStartup, so that the snapshot already covers the screen while the first
    // scene is set up under it.
    mPreloader->FinishPreloading();
    endStartup();
}

// Gathers the objects the queue's steps left behind, makes the managers and enters the first
// scene. The remembered login and the launch parameters are settled before the scene is chosen,
// since the choice depends on both.
void Tessaloom::endStartup() {
    const Ref<GlobalData>& global = GlobalData::GetInstance();
    mScene3D = global->scene3D();
    mAlphaList = KorvaneRendererAlphaList::GetInstance();
    mCustomViewportList = KorvaneRendererCustomViewportList::GetInstance();
    mPostRenderList = KorvaneRendererPostRenderList::GetInstance();
    mPlovette = Plovette::current();
    mPlovetteRoot = global->plovetteRoot();
    obtainManagers();
    // Without a 2D root neither the tooltips nor the popups are initialised, though their managers
    // still exist.
    if (mPlovetteRoot) {
        mPlovetteRoot->Init();
        TooltipManager::GetInstance()->Init(mPlovetteRoot);
        mPopupManager->Init();
    }
    invalidateRememberedLogin();
    // On the web the parameters come from the page's address, elsewhere from the launch arguments.
    // They are parsed before ChooseFirstScene, which asks for the content type.
    if (OSConfig::IsWeb() && ApplicationStateHandler::javascript) {
        const Value address = ApplicationStateHandler::javascript->call("window.location.href.toString");
        if (address.isText()) {
            CrossProductController::ParseURLParams(address.asText());
        }
    } else if (!LaunchOptions::Current().launchArguments.empty()) {
        CrossProductController::ParseURLParamsFromArguments(LaunchOptions::Current().launchArguments);
    }
    LoginHelper::ValidateSite();
    const int32_t firstScene =
        ChooseFirstScene(LoginHelper::autoLogin(), OSConfig::IsWeb(), OSConfig::IsRunningAmbrel());
    LogInfo("start-up: complete; first scene {} ({})", firstScene, SceneManager::SceneNameOfId(firstScene));
    mSceneManager->ChangeScene(firstScene);
    if (mScene3D) {
        // The application may have been activated or deactivated while mScene3D was still null,
        // when the handlers could not pass it on, so the present state is applied here.
        mScene3D->setEnableUpdateAndRender(ApplicationStateHandler::app->isActivated);
        // Registered only after the managers exist and the scene is chosen, because onUpdate uses
        // the popup, scene and tween managers without testing them.
        mScene3D->registerListener(Ref<IScene3DListener>(this));
    }
    NativeContextMenuController::Init();
}

void Tessaloom::obtainManagers() {
    // Made here, in this order, so that those that follow the scenes (the tutorial, the quests) hear the first one.
    mPopupManager = PopupManager::GetInstance();
    mSceneManager = SceneManager::GetInstance();
    // Where the result is dropped, the call is made only so that the instance exists from here on.
    ParticleManager::GetInstance();
    MeshParticlesManager::GetInstance();
    Sound3DHandler::GetInstance();
    TutorialManager::GetInstance();
    QuestManager::GetInstance();
    Particle2DManager::GetInstance();
    EventManager::GetInstance();
    SeasonManager::GetInstance();
    WheelSeasonManager::GetInstance();
    PetNeedsManager::GetInstance();
    mTweenManager = TweenManager::GetInstance();
    mUser = GameModels::pUser;
}

// A missing entry, or one that is not a number, reads as 0, so it matches only a catalog word of
// 0.
int32_t Tessaloom::StoredCredentialsWord() {
    const Value stored = SmartSharedObject::GetObject(USER_CREDENTIALS_KEY);
    return stored.isNumber() ? ToInt32(stored.asNumber()) : 0;
}

// Lets the catalogs force a new sign-in. With 3 stored and 4 in the catalogs the login is reset
// and 4 is stored, so the next start finds them equal and leaves the login alone.
void Tessaloom::invalidateRememberedLogin() {
    const int32_t word = CatalogsModel::pGameParameters->pUserCredentialsWord;
    if (StoredCredentialsWord() != word) {
        LogInfo("start-up: the remembered login is forgotten, its magic word changed");
        LoginHelper::Reset();
        SmartSharedObject::SetObject(USER_CREDENTIALS_KEY, Value(static_cast<double>(word)));
    }
}

// Content named at launch wins over automatic login, but only in the installed client. With
// automatic login on, a world opens the arena creator, while an unknown content type keeps the
// automatic login scene.
int32_t Tessaloom::ChooseFirstScene(bool autoLogin, bool isWeb, bool isInstalled) {
    int32_t scene = SceneManager::SCENE_ID_LOGIN;
    if (autoLogin && !isWeb) {
        scene = SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV;
    }
    if (isInstalled && CrossProductController::ContainsContentViewParameters()) {
        scene = SceneForContentType(CrossProductController::ContentType(), scene);
    }
    return scene;
}

// Prefabs and robot parts share one editor. An unlisted type gives the caller's fallback: the
// scene chosen so far at start-up, the login scene for a later launch.
int32_t Tessaloom::SceneForContentType(int32_t contentType, int32_t fallback) {
    switch (contentType) {
    case CONTENT_TYPE_WORLD:
        return SceneManager::SCENE_ID_ARENA_CREATOR;
    case CONTENT_TYPE_ROBOT:
        return SceneManager::SCENE_ID_VEHICLE_CREATOR;
    case CONTENT_TYPE_WORLD_PREFAB:
    case CONTENT_TYPE_ROBOT_PART:
        return SceneManager::SCENE_ID_PREFAB_CREATOR;
    default:
        return fallback;
    }
}

// Draws in a fixed order: 3D scene, particles, alpha list, custom viewports, 2D layer, post-render
// list. It runs before the frame's update, so mTime and mDeltaTime are those stored by the update
// before. Nothing is drawn while the application is inactive.
void Tessaloom::onRender() {
    if (!ApplicationStateHandler::app->isActivated || !mScene3D) {
        return;
    }
    const Ref<GlobalData>& global = GlobalData::GetInstance();
    // Assigned even when there is no camera, so that code run during this pass does not find the
    // camera of an earlier frame.
    global->pCameraInRender = global->camera();
    if (m3DRender && global->camera()) {
        mScene3D->render(global->camera());
    }
    // Called with the 3D layer off as well; the flag passes that state on.
    ParticleManager::GetInstance()->Update(mTime, mDeltaTime, m3DRender);
    if (m3DRender && mAlphaList) {
        mAlphaList->Render();
    }
    if (mCustomViewportList) {
        mCustomViewportList->Render();
    }
    mScene3D->endFrame();
    // The 3D scene goes to the GPU before the 2D layer is drawn, and the whole frame before the game's update, so that
    // a software rasteriser shades each while the game goes on.
    const Ref<GpuContext>& context = mScene3D->context();
    if (context) {
        context->flush();
    }
    if (mPlovetteRender && mPlovette) {
        mPlovette->nextFrame(mTime, mDeltaTime);
    }
    // Each of its draws sets up the 3D frame for the main camera again, after the 2D layer or without a scene pass.
    if (mPostRenderList && mPostRenderList->count() > 0) {
        mPostRenderList->Render();
        mScene3D->endFrame();
    }
    if (context) {
        context->flush();
    }
}

// Reads the clock once, so that all the managers get the same time in one frame. The values are
// cut to whole milliseconds: a frame of 16.67 ms is passed on as 16.
void Tessaloom::onUpdate() {
    mTime = static_cast<int32_t>(DeltaTime::pLastTime);
    mDeltaTime = static_cast<int32_t>(DeltaTime::pLastDeltaTime);
    if (mUser) {
        mUser->Update(mTime, mDeltaTime);
    }
    if (mPlovetteRoot) {
        mPlovetteRoot->Update(mTime, mDeltaTime);
    }
    mPopupManager->Update(mTime, mDeltaTime);
    mSceneManager->Update(mTime, mDeltaTime);
    TooltipManager::GetInstance()->Update(mTime, mDeltaTime);
    Particle2DManager::GetInstance()->Update(mTime, mDeltaTime);
    Sound3DHandler::GetInstance()->Update(mTime, mDeltaTime);
    TutorialManager::GetInstance()->Update(mTime, mDeltaTime);
    MeshParticlesManager::GetInstance()->Update(mTime, mDeltaTime);
    MaterialProvider::Update(mTime, mDeltaTime);
    mTweenManager->Update(mTime, mDeltaTime);
    if (const Ref<DistanceBasedMusicPlayer>& music = GlobalData::GetInstance()->pMusicPlayer) {
        music->Update(mTime, mDeltaTime);
    }
    EventManager::GetInstance()->Update(mTime, mDeltaTime);
    SeasonManager::GetInstance()->Update(mTime, mDeltaTime);
    WheelSeasonManager::GetInstance()->Update(mTime, mDeltaTime);
    PetNeedsManager::GetInstance()->Update(mTime, mDeltaTime);
}

// A visible loading screen overrides a request to show the 3D layer. Scene and tooltips are told
// only when a value changes, so calling this again with the same arguments has no effect.
void Tessaloom::enable3DLayer(bool render3D, bool useGpu) {
    if (mPlovetteRoot && mPlovetteRoot->pLoadingScreen && mPlovetteRoot->pLoadingScreen->showing()) {
        render3D = false;
    }
    if (useGpu != mLastGpuUsage) {
        mLastGpuUsage = useGpu;
        if (const Ref<BaseScene> scene = BaseScene::current()) {
            scene->setGpuUsage(useGpu);
        }
    }
    if (render3D != m3DRender) {
        m3DRender = render3D;
        TooltipManager::GetInstance()->setVisible(render3D);
    }
}

void Tessaloom::enablePlovetteLayer(bool enabled) {
    // Takes effect in the next onRender, which skips the 2D layer while this is false.
    mPlovetteRender = enabled;
}

// Activates at once unless the 3D scene exists and its context, initialised earlier, is not ready.
// In that case the context handler gets the callback, so that rendering is not switched on without
// a context.
void Tessaloom::HandleApplicationActivate() {
    const Ref<Context3DHandler>& context = ApplicationStateHandler::context;
    if (!context->HasBeenInitialized() || !mScene3D || context->IsReady()) {
        internalActivation();
        return;
    }
    context->RegisterAndCall(Bind(this, &Tessaloom::internalActivation));
}

// The counterpart of HandleApplicationDeactivate. It can run before start-up has ended, hence the
// tests for the 2D layer, the 3D scene and the managers.
void Tessaloom::internalActivation() {
    UserActionsHistory::AppendRaw("Application Activated");
    if (OSConfig::IsRealMobile()) {
        mStage->setFrameRate(TESSALOOM_ACTIVE_FRAME_RATE);
        if (mPlovette) {
            mPlovette->start();
        }
        if (mScene3D) {
            mScene3D->pRender = true;
            mScene3D->setEnableUpdateAndRender(true);
        }
        enable3DLayer(true, true);
        Soma::GetInstance()->ResumeAllSounds();
    }
    if (mPopupManager) {
        mPopupManager->setActivated(true);
    }
    LocalNotificationController::UnsuscribeNotifications();
    const bool keepRunning = ApplicationStateHandler::app->keepRunning;
    // The same conditions guard the deactivation, so the connection is taken up again only where
    // it would have been let go: on a mobile device, with the application kept running, outside
    // the login scene.
    if (OSConfig::IsRealMobile() && keepRunning && mSceneManager &&
        mSceneManager->currentScene() != SceneManager::SCENE_ID_LOGIN) {
        ConnectionController::GetInstance()->Reactivate(TESSALOOM_CONNECTION_LOCK);
        ConnectionController::GetInstance()->StopDelayedDispose();
    }
}

void Tessaloom::HandleApplicationDeactivate() {
    // Done on each platform, so that no gesture begun before the switch is still active when the
    // player returns.
    Fingrel::cleanActiveGestures();
    // Only real mobile devices slow to 5 frames a second and stop drawing and sound; elsewhere the
    // client runs on at its usual rate.
    if (OSConfig::IsRealMobile()) {
        mStage->setFrameRate(TESSALOOM_INACTIVE_FRAME_RATE);
        UserActionsHistory::AppendRaw("Application Deactivated");
        if (mPlovette) {
            mPlovette->stop(true);
        }
        if (mScene3D) {
            mScene3D->pRender = false;
        }
        enable3DLayer(false, false);
        Soma::GetInstance()->PauseAllSounds();
    }
    if (mPopupManager) {
        mPopupManager->setActivated(false);
    }
    LocalNotificationController::SuscribeNotifications();
    const bool keepRunning = ApplicationStateHandler::app->keepRunning;
    if (OSConfig::IsRealMobile() && keepRunning && mSceneManager &&
        mSceneManager->currentScene() != SceneManager::SCENE_ID_LOGIN) {
        ConnectionController::GetInstance()->DeactivateTemporary(TESSALOOM_CONNECTION_LOCK);
        // The connection is not disposed at once, and a player who returns in time keeps it:
        // internalActivation stops this delayed disposal.
        ConnectionController::GetInstance()->StartDelayedDispose();
    }
}

// Handles a launch that reaches a client already running. The arguments are parsed before the test
// for started, so those that come during start-up are not dropped; the scene changes only after
// start-up and only while nobody is signed in.
void Tessaloom::HandleApplicationInvoke(const std::vector<std::string>& arguments) {
    if (!arguments.empty()) {
        CrossProductController::ParseURLParamsFromArguments(arguments);
    }
    if (!started()) {
        return;
    }
    // A player who signed in meanwhile stays where they are: the editors are theirs now.
    if (GameModels::pUser && GameModels::pUser->ActorId != UserModel::NO_ACTOR) {
        return;
    }
    // A later launch starts afresh: the editor forgets what it was opened on.
    UserSessionHelper::pEditor->pCurrentContent = nullptr;
    if (!ProcessTryToLoadContentViewer::ShowsLaunchContent()) {
        return;
    }
    // With an unknown content type the player lands on the login scene.
    const int32_t scene = SceneForContentType(CrossProductController::ContentType(), SceneManager::SCENE_ID_LOGIN);
    mSceneManager->ChangeScene(scene);
}

// Passes the key to onKeyDown, which only decides, and holds back the platform's own reaction when
// told to.
void Tessaloom::onStageKeyDown(const StageEvent& event) {
    bool prevent = false;
    onKeyDown(static_cast<int32_t>(event.keyCode), event.ctrlKey, prevent);
    if (prevent) {
        event.preventDefault();
    }
}

void Tessaloom::onKeyDown(int32_t keyCode, bool ctrl, bool& preventDefault) {
    const auto code = static_cast<uint32_t>(keyCode);
    // Assigned on each call, whatever the caller passed in. Ctrl+S is held back, while S alone
    // goes through.
    preventDefault =
        code == TESSALOOM_KEY_ESCAPE || code == TESSALOOM_KEY_ANDROID_BACK || (code == TESSALOOM_KEY_S && ctrl);
}

// Releases the client once, at whatever point of start-up or play the exit comes; mExited also
// stops a later retry of the resources.
void Tessaloom::HandleApplicationExiting() {
    if (mExited) {
        return;
    }
    mExited = true;
    // Keeps this object alive while the listeners, the preloader and the queue that may hold it
    // are let go.
    Ref<Tessaloom> self(this);
    LogInfo("exit: releasing the client");
    if (OSConfig::IsRunningAmbrel()) {
        StageController::getInstance()->keyDown()->remove(Bind(this, &Tessaloom::onStageKeyDown));
    }
    mPreloader->Dispose();
    // The member is emptied before Dispose, so a step reported during it finds no queue and is
    // ignored.
    if (Ref<ProcessQueue> queue = std::exchange(mQueue, nullptr)) {
        queue->Dispose();
    }
    // Emptied first for the same reason: both the done and the error handler return when there is
    // no loader.
    if (Ref<MultipleResourcesLoader> loader = std::exchange(mAlwaysLoaded, nullptr)) {
        loader->DisposeLoadedResources();
    }
    // The time of the scene being left reaches the server with the completions still pending.
    if (const Ref<BaseScene>& scene = SceneManager::GetInstance()->pCurrentScene) {
        TutorialManager::GetInstance()->LeavingScene(SceneManager::SceneIdOfName(scene->sceneName()));
    }
    UnderMaintenanceScreen::Hide();
    // Cached pictures live for one run: the loaders let their textures go, then the file cache empties its folder.
    SnapshotLoader::CleanAll();
    StorageActionHandler::Clean();
    LocalFileCache::Clean();
    NativeExceptionsReporter::Clean();
    if (const Ref<SocialService>& social = ServiceManager::pSocialService) {
        social->Logout();
    }
    if (mPlovette) {
        mPlovette->stop(true);
    }
    if (mScene3D) {
        mScene3D->setEnableUpdateAndRender(false);
    }
    // Left to the end, so that the steps above still find their connections in place.
    ConnectionController::GetInstance()->DisposeAll();
}

}  // namespace tl
