/*
 * Runs one scene at a time and carries the game from one to the next through a chain of callbacks.
 * `ChangeScene` leaves the old scene and waits for the GPU context, `onContextReady` raises the
 * loading screen, `onLoadingScreenEnter` hooks `onStep` to the frame event, and `createScene`
 * unhooks it and starts the new scene's preparation queue, whose end leads to `initializeScene`.
 * `mPreparing` and `mPrepared` tell `Update` whether to run the scene's hooks, count down the
 * preparation time or do nothing. A new change may interrupt these stages, so late callbacks check
 * what they belong to before acting. `Init` must come first, since an empty table refuses each id.
 */
#include "client/managers/scene/SceneManager.h"

#include <utility>

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/loading/LoadingScreen.h"
#include "client/commonui/loading/LoadingScreenBaseDisplayer.h"
#include "client/game/arena/renderers/SkyCloudMap.h"
#include "client/game/arena/renderers/SkyDome.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/materials/MaterialProvider.h"
#include "client/game/components/meshes/CustomComicMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/meshes/KorvaneRendererCustomViewportList.h"
#include "client/game/components/meshes/KorvaneRendererPostRenderList.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/game/components/worlditems/TeslaTowerWorldItemBehavior.h"
#include "client/game/scenes/battle/BattleScene.h"
#include "client/game/scenes/battletutorial/BattleTutorialScene.h"
#include "client/game/scenes/chat/ChatScene.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/PetEditorScene.h"
#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/home/HomeScene.h"
#include "client/game/scenes/horde/HordeScene.h"
#include "client/game/scenes/intro/IntroScene.h"
#include "client/game/scenes/lobby/LobbyScene.h"
#include "client/game/scenes/login/AutoLoginScene.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "client/game/scenes/login/LoginRobotCreatorScene.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialScene.h"
#include "client/game/scenes/parkour/ParkourScene.h"
#include "client/game/scenes/parkour/ParkourTutorialScene.h"
#include "client/game/scenes/test/TestEmptyScene.h"
#include "client/game/scenes/viplobby/VipLobbyScene.h"
#include "client/managers/currencyspawn/CurrencySpawnManager.h"
#include "client/managers/currencyspawn/CurrencySpawnPools.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/particles/MeshParticlesManager.h"
#include "client/managers/particles/Particle2DManager.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/resources/MultipleResourcesLoader.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/pools/GlobalPool.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Input3D.h"
#include "engine3d/Scene3D.h"
#include "engine3d/SkinModifierCache.h"
#include "platform/TimingLog.h"
#include "platform/frame/StageController.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

constexpr double LOADING_CAMERA_FIELD_OF_VIEW = 60;
/// The timing log's names: the whole change, up to the new scene's readiness, and the frames that leave the old
/// one before the new one is made.
constexpr const char* SCENE_CHANGE_STEP = "scene-change-to-";
constexpr const char* SCENE_LEAVE_STEP = "scene-leave";
/// And the work of the new scene done ahead in an idle frame.
constexpr const char* SCENE_WORK_AHEAD_STEP = "scene-work-ahead";

/// The textures whose GPU copies a change keeps: the block atlases and the sky's clouds, the same in every scene.
bool KeptFromSceneToScene(std::string_view name) {
    // Clouds may also be baked ahead from frame 1 on, before `releaseTextures` runs in frame 9, so
    // dropping the second test could throw that work away.
    return VoxelMaterial::IsGlobalTexture(name) || name == SkyCloudMap::TEXTURE_NAME;
}

// Gives each scene class a plain function of one common signature, so that its address fits a
// `SceneFactory` pointer. The class needs a constructor that takes the parameters.
template <class SceneClass>
Ref<BaseScene> MakeScene(const Value& params) {
    return New<SceneClass>(params);
}

// A row is the single source for a scene: `Init` registers it, and both name maps are built from
// it. Rows are filled by position and may stop early, which leaves the remaining hooks null; a row
// with a later hook but not an earlier one must write `nullptr` in between, as the lobby's does.
struct SceneRow {
    int32_t id;
    const char* name;
    SceneManager::SceneFactory factory;
    SceneManager::ScenePreloads preloads = nullptr;
    SceneManager::ScenePreloads preloadsNamed = nullptr;
    SceneManager::SceneWorkAhead workAhead = nullptr;
};

// Every scene class is named like its scene; the home editor's id is declared without a class.
const SceneRow SCENE_TABLE[] = {
    {SceneManager::SCENE_ID_TEST_EMPTY, "TestEmptyScene", &MakeScene<TestEmptyScene>},
    {SceneManager::SCENE_ID_LOBBY, "LobbyScene", &MakeScene<LobbyScene>, &LobbyScene::ResourceIdsKnownAhead, nullptr,
     &SkyDome::BakeCloudsAhead},
    {SceneManager::SCENE_ID_ARENA_CREATOR, "ArenaCreatorScene", &MakeScene<ArenaCreatorScene>},
    {SceneManager::SCENE_ID_BATTLE, "BattleScene", &MakeScene<BattleScene>},
    {SceneManager::SCENE_ID_LOGIN, "GameLoginScene", &MakeScene<GameLoginScene>, &GameLoginScene::ResourceIdsKnownAhead,
     &GameLoginScene::ResourceIdsNamedByItsWorld, &SkyDome::BakeCloudsAhead},
    {SceneManager::SCENE_ID_VEHICLE_CREATOR, "VehicleCreatorScene", &MakeScene<VehicleCreatorScene>},
    {SceneManager::SCENE_ID_AUTO_LOGIN_WITH_DLV, "AutoLoginScene", &MakeScene<AutoLoginScene>},
    {SceneManager::SCENE_ID_PREFAB_CREATOR, "PrefabCreatorScene", &MakeScene<PrefabCreatorScene>},
    {SceneManager::SCENE_ID_INTRO_SCENE, "IntroScene", &MakeScene<IntroScene>},
    {SceneManager::SCENE_ID_LOGIN_ROBOT_CREATOR_SCENE, "LoginRobotCreatorScene", &MakeScene<LoginRobotCreatorScene>,
     &GameLoginScene::ResourceIdsKnownAhead, &GameLoginScene::ResourceIdsNamedByItsWorld, &SkyDome::BakeCloudsAhead},
    {SceneManager::SCENE_ID_CHAT_SCENE, "ChatScene", &MakeScene<ChatScene>},
    {SceneManager::SCENE_ID_PARKOUR_SCENE, "ParkourScene", &MakeScene<ParkourScene>},
    {SceneManager::SCENE_ID_VIP_LOBBY, "VipLobbyScene", &MakeScene<VipLobbyScene>},
    {SceneManager::SCENE_ID_BATTLE_TUTORIAL, "BattleTutorialScene", &MakeScene<BattleTutorialScene>},
    {SceneManager::SCENE_ID_PARKOUR_TUTORIAL, "ParkourTutorialScene", &MakeScene<ParkourTutorialScene>},
    {SceneManager::SCENE_ID_HORDE_MODE, "HordeScene", &MakeScene<HordeScene>},
    {SceneManager::SCENE_ID_MINING_SCENE, "MiningScene", &MakeScene<MiningScene>},
    {SceneManager::SCENE_ID_MINING_TUTORIAL, "MiningTutorialScene", &MakeScene<MiningTutorialScene>},
    {SceneManager::SCENE_ID_PET_EDITOR, "PetEditorScene", &MakeScene<PetEditorScene>},
    {SceneManager::SCENE_ID_HOME, "HomeScene", &MakeScene<HomeScene>},
};

// The slot is allocated once and never deleted, so no destructor runs on it at program exit. It is
// returned by reference so that `ResetInstance` can empty it.
Ref<SceneManager>& SceneManagerInstance() {
    static auto* instance = new Ref<SceneManager>();
    return *instance;
}

}  // namespace

// The result refers to the shared slot, not to a fixed manager: after `ResetInstance` a stored
// reference reads as null until the next call here. Copy the `Ref` to hold on to one manager.
const Ref<SceneManager>& SceneManager::GetInstance() {
    Ref<SceneManager>& instance = SceneManagerInstance();
    if (!instance) {
        instance = New<SceneManager>();
    }
    return instance;
}

void SceneManager::ResetInstance() {
    SceneManagerInstance() = nullptr;
}

SceneManager::SceneManager() = default;

const Value& SceneManager::FAKE_PARAMETERS() {
    static const auto* parameters = new Value(Value::MakeMap());
    return *parameters;
}

// Built on the first call and kept from then on, from the fixed table only: a class that a test
// puts in through `RegisterScene` does not show up here. `emplace` keeps the first of two rows
// with the same id, whereas `RegisterScene` lets the last one win, so ids must stay unique.
const std::map<int32_t, std::string>& SceneManager::SCENE_ID_TO_NAME() {
    static const auto* names = [] {
        auto* table = new std::map<int32_t, std::string>();
        for (const SceneRow& row : SCENE_TABLE) {
            table->emplace(row.id, row.name);
        }
        return table;
    }();
    return *names;
}

const std::map<std::string, int32_t, std::less<>>& SceneManager::SCENE_NAME_TO_ID() {
    static const auto* ids = [] {
        auto* table = new std::map<std::string, int32_t, std::less<>>();
        for (const SceneRow& row : SCENE_TABLE) {
            table->emplace(row.name, row.id);
        }
        return table;
    }();
    return *ids;
}

// For example, 2 gives "BattleScene", while 19, which has no row, and `NO_SCENE` give an empty
// string. The log lines rely on this when there is no current scene yet.
std::string SceneManager::SceneNameOfId(int32_t sceneId) {
    auto found = SCENE_ID_TO_NAME().find(sceneId);
    return found == SCENE_ID_TO_NAME().end() ? std::string() : found->second;
}

// `NO_SCENE` is the smallest `int32_t` because -1 would not do as a marker: it is the id of the
// test scene.
int32_t SceneManager::SceneIdOfName(const std::string& sceneName) {
    auto found = SCENE_NAME_TO_ID().find(sceneName);
    return found == SCENE_NAME_TO_ID().end() ? NO_SCENE : found->second;
}

// Reads the target and not the current id, so it turns true within `ChangeScene`, long before step
// 13 updates `mCurrentSceneId`. Before the first change the target is `NO_SCENE` and the answer is
// false.
bool SceneManager::IsChangingToLogin() const {
    return !mPrepared && (mTargetId == SCENE_ID_LOGIN || mTargetId == SCENE_ID_AUTO_LOGIN_WITH_DLV);
}

// The 3D scene and the 2D root are read once, here; if either is null at this time, the later
// steps skip their work on it. The table is cleared first, so a test must register its own class
// after this call.
void SceneManager::Init() {
    mScene3D = GlobalData::GetInstance()->scene3D();
    mRoot = GlobalData::GetInstance()->plovetteRoot();
    mScenes.clear();
    for (const SceneRow& row : SCENE_TABLE) {
        RegisterScene(row.id, row.name, row.factory, row.preloads, row.preloadsNamed, row.workAhead);
    }
}

// An entry already held under the id is replaced as a whole, hooks included: hooks that are not
// passed again become null.
void SceneManager::RegisterScene(int32_t sceneId, std::string sceneName, SceneFactory factory, ScenePreloads preloads,
                                 ScenePreloads preloadsNamed, SceneWorkAhead workAhead) {
    mScenes[sceneId] = {std::move(sceneName), factory, preloads, preloadsNamed, workAhead};
}

void SceneManager::ChangeScene(int32_t sceneId, Value params) {
    if (mScenes.find(sceneId) == mScenes.end()) {
        // Refused before anything is left, so that the player keeps the scene that runs.
        LogError("GameSceneManager.ChangeScene() - ID: {} Not Found", sceneId);
        return;
    }
    // The signals and scene calls below may run code that drops the manager, for instance through
    // `ResetInstance`; this reference keeps it alive until the method returns.
    Ref<SceneManager> self(this);
    LogInfo("scene: changing to {} from {}", SceneNameOfId(sceneId), SceneNameOfId(mCurrentSceneId));
    markChangeBegun(SceneNameOfId(sceneId));
    // Until step 13 the current id still names the scene being left. Going from the lobby (0) to
    // battle (2) and interrupting that in frame 5 with horde (14) therefore gives previous 0 both
    // times, and battle never counts as a scene that was entered.
    mPreviousSceneId = mCurrentSceneId;
    if (Ref<BaseScene> current = pCurrentScene) {
        current->Exit();
        dispatchSceneAction(GameAction::SCENE_EXIT, current);
    }
    mTargetId = sceneId;
    // Null parameters become the shared empty map, so a factory gets a map even when the caller
    // passed nothing.
    mTargetParams = params.isNull() ? FAKE_PARAMETERS() : std::move(params);
    // Must come before `mPreparing` is cleared, because it finds the queue to detach from through
    // that field.
    stopListeningToPreparation();
    mPreparing = nullptr;
    mPrepared = false;
    const Ref<Context3DHandler>& context = ApplicationStateHandler::context;
    // Withdraws the initialisation that an interrupted preparation may have registered with the
    // context, before this change registers its own callback.
    context->Unregister(Bind(this, &SceneManager::initializeScene));
    context->RegisterAndCall(Bind(this, &SceneManager::onContextReady));
}

void SceneManager::markChangeBegun(const std::string& sceneName) {
    // A change that interrupts another one ends the other's steps where it took over.
    TimingLog::EndStep(SCENE_LEAVE_STEP, std::exchange(mLeaveStep, 0));
    // Ended under the old name, so this has to stay above the assignment of the new one. Swapping
    // the number for 0 keeps a step from being ended twice.
    TimingLog::EndStep(mChangeStepName, std::exchange(mChangeStep, 0));
    mChangeStepName = SCENE_CHANGE_STEP + sceneName;
    mChangeStep = TimingLog::BeginStep(mChangeStepName);
    mLeaveStep = TimingLog::BeginStep(SCENE_LEAVE_STEP);
}

void SceneManager::onContextReady() {
    Ref<SceneManager> self(this);
    Ref<LoadingScreen> loading = mRoot ? mRoot->pLoadingScreen : nullptr;
    if (loading && !loading->showing()) {
        // The listener is added before the screen is shown, so that a screen which enters at once
        // is not missed. The steps run from the frame event and not from this call.
        loading->pOnEnter->add(Bind(this, &SceneManager::onLoadingScreenEnter));
        loading->ShowForScene(mTargetId);
        pExitSceneSignal->dispatch(mPreviousSceneId);
        return;
    }
    // A change that interrupts another one finds the screen up; without a 2D root there is none to wait for.
    pExitSceneSignal->dispatch(mPreviousSceneId);
    onLoadingScreenEnter();
}

void SceneManager::onLoadingScreenEnter() {
    NativeDialogController::HideSpinner();
    if (mRoot) {
        mRoot->HideActivityBar();
        if (mRoot->pLoadingScreen) {
            // Taken off again so that a later entry of the screen, outside this change, does not
            // restart the steps.
            mRoot->pLoadingScreen->pOnEnter->remove(Bind(this, &SceneManager::onLoadingScreenEnter));
        }
    }
    if (const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera()) {
        camera->setFieldOfView(LOADING_CAMERA_FIELD_OF_VIEW);
    }
    Input3D::Reset();
    // `onStep` counts up before it acts, so -1 makes the next ready frame step 0. An interrupting
    // change restarts the sequence this way, while the `mStepping` test keeps the frame listener
    // from being added twice.
    mStepCounter = -1;
    mWorkAheadDone = false;
    if (!mStepping) {
        mStepping = true;
        StageController::getInstance()->enterFrame()->add(Bind(this, &SceneManager::onStep));
    }
}

void SceneManager::onStep(double) {
    // Frames without a ready context are not counted, so no step is skipped when the context is
    // lost midway; the sequence resumes at the next number.
    if (!ApplicationStateHandler::context->IsReady()) {
        return;
    }
    Ref<SceneManager> self(this);
    ++mStepCounter;
    // The order matters: the scene goes before the services it used, and those before the pools,
    // resources and GPU objects. The default branch gets frames 1, 3, 5, 7, 8, 10 and 12, so an
    // uninterrupted change offers seven calls of work ahead.
    switch (mStepCounter) {
    case STEP_CLOSE_POPUPS:
        closePopups();
        break;
    case STEP_DISPOSE_SCENE:
        disposeCurrentScene();
        break;
    case STEP_CLEAN_SERVICES:
        cleanSharedServices();
        break;
    case STEP_RELEASE_POOLS_AND_RESOURCES:
        releasePoolsAndResources();
        break;
    case STEP_RELEASE_GPU_OBJECTS:
        releaseGpuObjects();
        break;
    case STEP_COLLECT:
        // Objects are freed when their last reference goes: there is no collector to ask, and the frame
        // stays idle like the ones between the steps.
        break;
    case STEP_CREATE_SCENE:
        createScene();
        break;
    default:
        doWorkAhead();
        break;
    }
}

void SceneManager::closePopups() {
    PopupManager::GetInstance()->RemoveAll();
    NativeDialogController::HideSpinner(true);
    if (mRoot) {
        mRoot->HideCameraSnapshotEffect();
    }
}

void SceneManager::disposeCurrentScene() {
    if (Ref<BaseScene> scene = pCurrentScene) {
        scene->Dispose();
    }
    mPrepared = false;
}

// These services are shared between scenes, so whatever a scene left in them would show up in the
// next one. Running after the scene's `Dispose` also catches what it adds to them while it is
// being disposed.
void SceneManager::cleanSharedServices() {
    Sound3DHandler::GetInstance()->Clean();
    ParticleManager::GetInstance()->Clean();
    Particle2DManager::GetInstance()->Clean();
    MeshParticlesManager::GetInstance()->Dispose();
    TooltipManager::GetInstance()->Clean();
    KorvaneRendererAlphaList::GetInstance()->Clean();
    KorvaneRendererCustomViewportList::GetInstance()->Clean();
    KorvaneRendererPostRenderList::GetInstance()->Clean();
    CurrencySpawnManager::GetInstance()->Clean();
    SkinModifierCache::CleanAll();
    if (mRoot) {
        mRoot->CleanAllNotifications();
    }
    cleanPlayerSessionState();
}

void SceneManager::releasePoolsAndResources() {
    GlobalPool::Init();
    CurrencySpawnPools::Init();
    CustomComicMesh::DisposePool();
    TeslaTowerWorldItemBehavior::DisposePool();
    MaterialProvider::DisposePools();
    UserSessionHelper::pGame->pLevel->Clean();
    // The old preloads are let go and the old resources disposed before the target's are asked for
    // at the end of this method; the other way round, the disposal would hit what was just
    // requested. Loading then has frames 7 to 12 before the scene is made.
    letGoOfPreloads();
    ResourceManager::GetInstance()->DisposeLoadedResources();
    Soma::GetInstance()->UnloadAllResources();
    preloadTargetResources();
}

// The tutorial's ids come first, then those of the class. Ids named by both are not merged here,
// and an unregistered scene yields the tutorial's alone.
std::vector<std::string> SceneManager::ResourcesKnownAhead(int32_t sceneId) const {
    std::vector<std::string> ids = TutorialManager::GetInstance()->GetResourcesForScene(sceneId);
    auto entry = mScenes.find(sceneId);
    if (entry != mScenes.end() && entry->second.preloads) {
        // Kept in a variable because each call of the hook returns a new vector, and `begin` and
        // `end` must come from the same one.
        const std::vector<std::string> own = entry->second.preloads();
        ids.insert(ids.end(), own.begin(), own.end());
    }
    return ids;
}

void SceneManager::preloadTargetResources() {
    // The frames up to the new scene's making are idle: its resources load in them, so that the scene finds them
    // loaded instead of waiting the frames of their loading after it is made.
    Ref<MultipleResourcesLoader> preloads = New<MultipleResourcesLoader>();
    // Stored before `Load` is called, so that a load which finishes at once already passes the
    // identity test in `preloadWhatThePreloadsName`.
    mPreloads = preloads;
    preloads->AddIds(ResourcesKnownAhead(mTargetId));
    // Both captures are weak: the pending load does not keep a dropped manager alive, and the
    // loader does not hold itself through its own callback.
    Weak<SceneManager> self(Ref<SceneManager>(this));
    Weak<MultipleResourcesLoader> loaded(preloads);
    preloads->Load(Callback<void()>([self, loaded] {
        Ref<SceneManager> manager = self.lock();
        Ref<MultipleResourcesLoader> finished = loaded.lock();
        if (manager && finished) {
            manager->preloadWhatThePreloadsName(finished);
        }
    }));
    LogInfo("scene: {} of the {} resources known ahead of {} load while the change waits", preloads->total(),
            preloads->ids().size(), SceneNameOfId(mTargetId));
}

void SceneManager::preloadWhatThePreloadsName(const Ref<MultipleResourcesLoader>& preloads) {
    // A world names its sky and landscape: once it has loaded, they too load in the change's idle frames. Once the
    // scene is made, or another change has begun, the scene asks for them itself.
    auto entry = mScenes.find(mTargetId);
    // The first test drops a loader that has since been replaced or let go. `mStepping` turns
    // false in `createScene`, which closes the window for this second round of loading.
    if (preloads != mPreloads || !mStepping || entry == mScenes.end() || !entry->second.preloadsNamed) {
        return;
    }
    mPreloadsNamed = New<MultipleResourcesLoader>();
    mPreloadsNamed->AddIds(entry->second.preloadsNamed());
    mPreloadsNamed->Load(nullptr);
    LogInfo("scene: {} of the {} resources that they name load while the change waits", mPreloadsNamed->total(),
            mPreloadsNamed->ids().size());
}

void SceneManager::letGoOfPreloads() {
    // They were the scene's, which found them loaded and so never held them itself: they go with the resources
    // of the scene that is left.
    for (Ref<MultipleResourcesLoader>* held : {&mPreloads, &mPreloadsNamed}) {
        // The field is emptied before the disposal, so no half-disposed loader can be reached
        // through it, and a second call does nothing.
        if (Ref<MultipleResourcesLoader> preloads = std::exchange(*held, nullptr)) {
            preloads->DisposeLoadedResources();
        }
    }
}

void SceneManager::releaseGpuObjects() {
    if (Ref<Scene3D> scene3D = mScene3D) {
        scene3D->resetAssetLibrary();
        scene3D->releaseMaterials(&MaterialProvider::IsGlobalMaterial);
        scene3D->releaseSurfaces();
        scene3D->releaseTextures(&KeptFromSceneToScene);
    }
}

// The first call falls in frame 1, before the old scene is disposed, so a hook must not count on
// that scene being gone, and what it makes must survive the cleaning up to frame 9. A hook
// returning false, false and then true runs in frames 1, 3 and 5 and is skipped after that. What
// is not done by step 13 is left to the scene.
void SceneManager::doWorkAhead() {
    auto entry = mScenes.find(mTargetId);
    if (mWorkAheadDone || entry == mScenes.end() || !entry->second.workAhead) {
        return;
    }
    const uint32_t step = TimingLog::BeginStep(SCENE_WORK_AHEAD_STEP);
    mWorkAheadDone = entry->second.workAhead();
    TimingLog::EndStep(SCENE_WORK_AHEAD_STEP, step);
}

void SceneManager::createScene() {
    Ref<SceneManager> self(this);
    TimingLog::EndStep(SCENE_LEAVE_STEP, std::exchange(mLeaveStep, 0));
    mStepping = false;
    StageController::getInstance()->enterFrame()->remove(Bind(this, &SceneManager::onStep));
    auto entry = mScenes.find(mTargetId);
    if (entry == mScenes.end() || !entry->second.factory) {
        LogError("GameSceneManager.ChangeScene() - ID: {} Not Found", mTargetId);
        return;
    }
    // Holds the old scene, disposed since step 2, until this method returns. `gameMode` is still
    // read from it below, so it has to answer after `Dispose`.
    Ref<BaseScene> previous = pCurrentScene;
    pCurrentScene = nullptr;
    Ref<BaseScene> scene = entry->second.factory(mTargetParams);
    // `pCurrentScene` is null and `mCurrentSceneId` still old at this point, so listeners must
    // take the scene from the action's parameters.
    dispatchSceneAction(GameAction::SCENE_ENTER, scene);
    if (const Ref<UserService>& users = ServiceManager::pUserService) {
        users->UpdateCurrentlyPlayingScene(scene);
    }
    mPreparationTimeLeft = MAX_PREPARATION_TIME;
    mPreparing = scene;
    pCurrentScene = scene;
    if (const Ref<Fog>& fog = GlobalData::GetInstance()->fog()) {
        fog->setEnabled(scene->sceneContext()->showFog());
        fog->setIntensity(0);
    }
    if (mScene3D) {
        mScene3D->addChild(scene->pKorvaneView);
    }
    // Two scenes of the same game mode keep the game connection across the change; it is disposed
    // only when the mode differs.
    if (previous && previous->gameMode() != scene->gameMode()) {
        ConnectionController::GetInstance()->DisposeGameConnection(previous->gameMode());
    }
    Ref<ProcessQueue> queue = scene->pInitializationProcessQueue;
    queue->processDone()->add(Bind(this, &SceneManager::onPreparationStep));
    mCurrentSceneId = mTargetId;
    // The scene owns the queue and the queue holds the callback, so a strong reference here could
    // keep a superseded scene alive in a circle.
    Weak<BaseScene> prepared(scene);
    // `mPreparing`, `pCurrentScene` and `mCurrentSceneId` are all set by now, so a queue that
    // finishes within `Start` can lead straight into `initializeScene`.
    queue->Start(Callback<void()>([self, prepared] {
        // Only the scene still being prepared may be initialised; a superseded one's late end is ignored.
        Ref<BaseScene> finished = prepared.lock();
        if (finished && finished == self->mPreparing) {
            ApplicationStateHandler::context->RegisterAndCall(Bind(self.get(), &SceneManager::initializeScene));
        }
    }));
}

// Called by the queue as it advances; a scene that wants no loading bar, or a game without a 2D
// root, shows no progress but prepares all the same.
void SceneManager::onPreparationStep() {
    Ref<BaseScene> scene = mPreparing;
    if (!scene || !scene->showLoadingBar() || !scene->pInitializationProcessQueue || !mRoot || !mRoot->pLoadingScreen) {
        return;
    }
    const Ref<ProcessQueue>& queue = scene->pInitializationProcessQueue;
    mRoot->pLoadingScreen->pBaseDisplayer->UpdateLoadingBarProgress(queue->progress(), queue->currentMessage());
}

void SceneManager::initializeScene() {
    Ref<BaseScene> scene = mPreparing;
    // A second call finds nothing in preparation and stops here, so a scene is initialised at most
    // once.
    if (!scene) {
        return;
    }
    Ref<SceneManager> self(this);
    if (ApplicationStateHandler::app) {
        ApplicationStateHandler::app->keepRunning = true;
    }
    stopListeningToPreparation();
    mPreparing = nullptr;
    // Set before `scene->Init()`, so that `IsSceneReady` is already true inside it, and a change
    // begun from there sets the flag back to false without it being overwritten afterwards.
    mPrepared = true;
    if (mRoot) {
        if (scene->sceneContext()->UseActivityBar()) {
            mRoot->ShowActivityBar();
        } else {
            mRoot->HideActivityBar();
        }
        if (scene->pHideBlocker && mRoot->pLoadingScreen) {
            mRoot->pLoadingScreen->Hide();
        }
    }
    scene->Init();
    // Tested only after `Init`, so a 2D view that the scene creates there is still attached. The
    // 3D view is attached in `createScene` and has to exist once the scene is constructed.
    if (mRoot && mRoot->pIngameUILayer && scene->pPlovetteView) {
        mRoot->pIngameUILayer->addChild(scene->pPlovetteView);
    }
    LogInfo("scene: {} entered", SceneNameOfId(mCurrentSceneId));
    dispatchSceneAction(GameAction::SCENE_ENTERED, scene);
    pEnterSceneSignal->dispatch(mCurrentSceneId);
    TimingLog::Mark("scene-ready", scene->sceneName());
    TimingLog::EndStep(mChangeStepName, std::exchange(mChangeStep, 0));
}

void SceneManager::Update(double time, double deltaTime) {
    if (mPrepared && pCurrentScene) {
        // One reference serves all three hooks: if `EarlyUpdate` begins a change, `Update` and
        // `LateUpdate` still run on the same scene in this frame, after its `Exit`.
        Ref<BaseScene> scene = pCurrentScene;
        scene->EarlyUpdate(time, deltaTime);
        scene->Update(time, deltaTime);
        scene->LateUpdate(time, deltaTime);
        return;
    }
    if (!mPreparing) {
        return;
    }
    mPreparationTimeLeft -= deltaTime;
    // With frames of 16 ms the 60000 ms are used up on the 3750th. The login scene is exempt, as
    // it is the last fallback: battle times out into the lobby, the lobby into the login, and that
    // one waits as long as it takes.
    if (mPreparationTimeLeft <= 0 && mCurrentSceneId != SCENE_ID_LOGIN) {
        timeOut();
    }
}

void SceneManager::timeOut() {
    AbandonPreparation(ServerError::SceneCreationTimeOut);
}

void SceneManager::AbandonPreparation(const Ref<ServerError>& error) {
    Ref<SceneManager> self(this);
    Ref<BaseScene> scene = mPreparing;
    if (!scene) {
        return;
    }
    stopListeningToPreparation();
    ApplicationStateHandler::context->Unregister(Bind(this, &SceneManager::initializeScene));
    // Cleared before `Dispose`, so that a nested call made while the scene is being disposed
    // returns at once.
    mPreparing = nullptr;
    scene->Dispose();  // it stays the current scene until the next change replaces it
    // Stored before the change begins, so that the error is already in place for whatever reads it
    // on the way to the next scene.
    UserSessionHelper::pError->pValue = error;
    // `mCurrentSceneId` names the scene whose preparation failed. Sending a failed lobby back to
    // the lobby could repeat the failure, hence the login for it and for the automatic login.
    const bool backToLogin = mCurrentSceneId == SCENE_ID_AUTO_LOGIN_WITH_DLV || mCurrentSceneId == SCENE_ID_LOBBY;
    ChangeScene(backToLogin ? SCENE_ID_LOGIN : SCENE_ID_LOBBY);
}

void SceneManager::stopListeningToPreparation() {
    Ref<BaseScene> scene = mPreparing;
    // Does nothing when no scene prepares, or when its queue has no progress signal to remove the
    // listener from.
    if (scene && scene->pInitializationProcessQueue && scene->pInitializationProcessQueue->hasProcessDone()) {
        scene->pInitializationProcessQueue->processDone()->remove(Bind(this, &SceneManager::onPreparationStep));
    }
}

// Runs in step 4 of each change, so temporary inventory and session effects last no longer than
// the scene they were gained in. Without a user model there is nothing to clean.
void SceneManager::cleanPlayerSessionState() {
    if (const Ref<UserModel>& user = GameModels::pUser) {
        user->Inventory->CleanTemporaryInventory();
        user->UserEffects->RemoveSessionEffects();
    }
}

void SceneManager::dispatchSceneAction(const Ref<GameAction>& action, const Ref<BaseScene>& scene) {
    action->DispatchWithParams(Value(scene));
}

}  // namespace tl
