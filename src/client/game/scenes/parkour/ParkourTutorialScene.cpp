/*
 * Builds a numbered practice course out of a preloaded arena resource and runs it locally, from
 * countdown to finish. The constructor fixes the course number and its resource name, the loading
 * queue calls buildCourse to fill the arena and the session's level, and OnInitialized spawns the
 * robot and starts the first run. From then on the round state drives everything: restart enters
 * the countdown, a delayed call enters the run, and OnUpdate polls for the robot at the end until
 * finish records the time and enters the end state. A fall either resumes at a lit checkpoint or
 * starts over through restart. The run counter and the last checked position tie the delayed call
 * and the finish check to the current run.
 */
#include "client/game/scenes/parkour/ParkourTutorialScene.h"

#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/npc/RobotAvatarFactory.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/objects/common/LookAtBehaviors.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/parkour/ParkourRespawnPointItemBehavior.h"
#include "client/game/components/worlditems/parkour/ParkourTutorialVuveAdviceBehavior.h"
#include "client/game/scenes/parkour/ParkourCommandHandler.h"
#include "client/game/scenes/parkour/popups/ParkourTutorialPostRoundPopup.h"
#include "client/game/scenes/parkour/states/ParkourSceneStates.h"
#include "client/game/scenes/parkour/ui/ParkourSceneHUD.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/process/LoadingMessageConstants.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/ProcessChunksPrepare.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "platform/DelayedCalls.h"

namespace tl {
namespace {

using TrainingMessages = LoadingMessageConstants;

constexpr int32_t TRAINING_END_TYPE = 19;
constexpr int32_t TRAINING_START_TYPE = 18;
constexpr int32_t FIRST_COURSE = 1;
/// How near the end's middle, in cells across and up, the own robot finishes the run.
constexpr double END_REACH_CELLS = 1;
// Counts both up and down from the end's middle, so the box that finishes a run is four cells high
// and two cells wide.
constexpr double END_HEIGHT_CELLS = 2;
/// Points along the way since the last check at which the end is looked for.
constexpr int32_t END_SAMPLES = 8;

}  // namespace

// Accepts the level as text or as a number. The text "3" gives 3, while text that is no number
// becomes 0 and then, like any value below 1, falls back to the first course.
int32_t ParkourTutorialScene::LevelOf(const Value& params) {
    const Value& given = params.get(TUTORIAL_LEVEL);
    const int32_t level = given.isText() ? ToInt32(TextToNumber(given.asText()).value_or(0)) : given.asInt();
    return level > 0 ? level : FIRST_COURSE;
}

// Both fields are settled here because OnPreInitialization preloads by mCourseFile and buildCourse
// later fetches the resource by the same name.
ParkourTutorialScene::ParkourTutorialScene(Value params) : ParkourScene(std::move(params)) {
    mLevel = LevelOf(pParams);
    const Ref<GameModeCatalogItemValueObject> mode =
        CatalogsModel::pGameModeCatalog ? CatalogsModel::pGameModeCatalog->GetValueObject(GAME_MODE) : nullptr;
    // The name is the prefix, the mode's arena file and the level: an ArenaFile of "foo" and level
    // 2 give "arena.foo2". Without the catalog or the mode the middle part is empty.
    mCourseFile = std::string(ARENA_PREFIX) + (mode ? mode->ArenaFile : std::string()) + std::to_string(mLevel);
}

// The cast makes this null while a scene of another kind is running, which the delayed call in
// restart relies on to recognise that the player has moved on.
Ref<ParkourTutorialScene> ParkourTutorialScene::current() {
    return As<ParkourTutorialScene>(BaseScene::current());
}

// Preparation.

void ParkourTutorialScene::OnPreInitialization() {
    // The course has to be loaded before the queue runs, since buildCourse takes it from the
    // ResourceManager without waiting.
    PreloadResource(mCourseFile);
    PreloadResources({"chat_room_npc_username_json_sprite", SeasonManager::GetInstance()->GetVuveVehicleFile()});
    PreloadParticle(ParkourTutorialVuveAdviceBehavior::SPAWN_PARTICLE);
    PreloadResources(ParkourTutorialPostRoundPopup::RESOURCES_DEPENDENCIES());
    PreloadSound(SoundConfig::SPAWN_EFFECT_IN());
    ParkourScene::OnPreInitialization();
}

// Only registers the work, and buildCourse runs when the queue reaches it. The captured reference
// keeps the scene alive for as long as the queue holds the callback.
void ParkourTutorialScene::InitializeQueue() {
    Ref<ParkourTutorialScene> self(this);
    pInitializationProcessQueue->Register(New<ProcessCallback>(Callback<void()>([self] { self->buildCourse(); }),
                                                               TrainingMessages::KT_LOADING_STEP_PROCESSING_VOXELS));
}

// Fills the arena, places the robots and makes the course the session's level. A course that fails
// to load is only logged here, and the steps after it still run; OnInitialized is where a course
// without its ends sends the player back to the lobby.
void ParkourTutorialScene::buildCourse() {
    const Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(mCourseFile);
    const Value content = resource ? resource->content() : Value();
    auto world = New<UserArenaValueObject>();
    if (!content.isBytes() || !pArena->InitFromBytearray(content.asBytes(), world)) {
        LogWarn("parkour: the training course {} did not load", mCourseFile);
    }
    pArena->pRealTimeSkydome = true;
    if (pArena->pChunkManager) {
        pArena->pChunkManager->InitLineChecker();
    }
    pArena->setWorldClientTestMode(true);
    pKorvaneView->addChild(pArena);
    createGuide();
    CreateUserRobot();
    createInputScheme();
    addOwnRobotToRoster();
    // The course is the session's level, numbered by its course, in a room of the training's mode.
    world->ContentId = mLevel;
    // The session has to name this world, because ParkourPostRoundPopup reads the best times from
    // pSelectedLevel and the room below is set up from the same object.
    UserSessionHelper::pGame->pLevel->pSelectedLevel = world;
    auto room = New<GameInstanceAggregate>();
    room->SetupFromValueObject(world, GAME_MODE);
    UserSessionHelper::pGame->pLevel->pAggregate = room;
    // The scene changes its round states by itself, so the command handler is not left listening.
    if (pCommandHandler) {
        pCommandHandler->StopListening();
    }
    // Registered from within the running step, not in InitializeQueue, because the process takes
    // the chunk manager of an arena that has only now been filled.
    if (pArena->pChunkManager) {
        pInitializationProcessQueue->Register(New<ProcessChunksPrepare>(
            pArena->pChunkManager, TrainingMessages::KT_LOADING_STEP_PROCESSING_VOXELS, true));
    }
}

// Without a robot pAnchorCharacter stays null and the course goes on without a guide, so code that
// uses the guide has to check for null.
void ParkourTutorialScene::createGuide() {
    pAnchorCharacter = RobotAvatarFactory::GetNPC(GUIDE_TYPE, GUIDE_CHAT_RANGE);
    if (!pAnchorCharacter) {
        LogWarn("parkour: the training's guide has no robot");
        return;
    }
    pAnchorCharacter->AddBehavior(New<LookAtBehavior>(pMainUserRobot));
}

Ref<ParkourSceneHUD> ParkourTutorialScene::CreateHud() {
    return New<ParkourTutorialSceneHUD>(Ref<GameScene>(this));
}

ClassOf<BasePopup> ParkourTutorialScene::postRoundPopupClass() const {
    return ClassOf<BasePopup>::Of<ParkourTutorialPostRoundPopup>();
}

// A run.

void ParkourTutorialScene::OnInitialized() {
    ParkourScene::OnInitialized();
    // The step is completed on arrival, before any run is finished and before the course's ends
    // are checked.
    TutorialManager::GetInstance()->CompleteStepById(TUTORIAL_STEP);
    // Kept for the whole life of the scene, since each finish check asks this mesh for its end
    // behavior.
    mEnd = pArena ? pArena->GetMeshByType(TRAINING_END_TYPE) : nullptr;
    // A course without its two ends cannot be run.
    if (!mEnd || !pArena->GetMeshByType(TRAINING_START_TYPE)) {
        LogWarn("parkour: the training course {} has no start or no end", mCourseFile);
        SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
        return;
    }
    // The robot is spawned between limbo and the countdown that restart enters, so it already
    // stands at its place when the three seconds begin.
    ChangeRoundState(STATE_LIMBO);
    SpawnRobotByRelatedGameMode();
    restart();
}

// Does not move the robot: callers that need it back at the start spawn it themselves, as
// OnInitialized and OnTrainingFall do before calling.
void ParkourTutorialScene::restart() {
    ChangeRoundState(STATE_COUNTDOWN);
    // Without this the first check of the new run would trace the way from the last run's
    // position, which may be the end itself, and finish at once.
    mLastCheckedPosition.reset();
    mFinished = false;
    // Each countdown remembers its own number. If run 1 starts at 0 ms and a fall at 1000 ms
    // starts run 2, the call at 3000 ms sees that mRun is 2 and does nothing, and the call at 4000
    // ms starts the run.
    const int32_t run = ++mRun;
    Weak<ParkourTutorialScene> weak(Ref<ParkourTutorialScene>(this));
    DelayedCalls::After(COUNTDOWN_MS, Callback<void()>([weak, run] {
                            const Ref<ParkourTutorialScene> scene = weak.lock();
                            if (scene && scene == current() && scene->mRun == run) {
                                scene->onCountdownOver();
                            }
                        }));
}

void ParkourTutorialScene::onCountdownOver() {
    ChangeRoundState(STATE_RUN);
}

void ParkourTutorialScene::OnUpdate(double time, double deltaTime) {
    ParkourScene::OnUpdate(time, deltaTime);
    // The guide is no player: the roster does not move it.
    if (pAnchorCharacter && pAnchorCharacter->parent()) {
        pAnchorCharacter->Update(time, deltaTime);
    }
    checkFinish(deltaTime);
}

void ParkourTutorialScene::OnLateUpdate(double time, double deltaTime) {
    ParkourScene::OnLateUpdate(time, deltaTime);
    // The guide is updated only while it hangs in the view, under the same condition as in
    // OnUpdate.
    if (pAnchorCharacter && pAnchorCharacter->parent()) {
        pAnchorCharacter->LateUpdate(time, deltaTime);
    }
}

// Looks for the end about twice a second instead of every frame. With frames of 16 ms the wait
// falls from 500 to -12 on the 32nd frame, when the check is made and the wait is set back to the
// full 500.
void ParkourTutorialScene::checkFinish(double deltaTime) {
    mFinishCheck -= deltaTime;
    if (mFinishCheck > 0) {
        return;
    }
    mFinishCheck = FINISH_CHECK_MS;
    // ownRobotAtEnd stands last because it also records the position: outside STATE_RUN it is not
    // called, so movement during the countdown leaves no trace.
    if (!mFinished && pStateManager && pStateManager->pCurrentStateId == STATE_RUN && ownRobotAtEnd()) {
        finish();
    }
}

// Tells whether the robot touched the end's box since the last check, and stores the current
// position for the next one. It must be called once per check, as a second call would see only an
// empty way.
bool ParkourTutorialScene::ownRobotAtEnd() {
    const auto end =
        mEnd ? As<WorldItemBehavior>(mEnd->GetBehaviorByType(BehaviorType::BEHAVIOR_WORLD_PARKOUR_END)) : nullptr;
    if (!end || !pMainUserRobot || !pArena->pChunkManager) {
        return false;
    }
    // Only the player's own robot finishes a run, and one that crossed the end between two checks finishes too:
    // the way since the last check is looked at, not only where the robot stands now.
    const double grid = pArena->pChunkManager->pVoxelsConfig->pGridSize;
    const Vec3 now = pMainUserRobot->position();
    // On the first check of a run there is no earlier position, so the way shrinks to the point
    // where the robot stands.
    const Vec3 before = mLastCheckedPosition.value_or(now);
    mLastCheckedPosition = now;
    for (int32_t step = 0; step <= END_SAMPLES; ++step) {
        // Step 0 is the old position and step 8 the new one. A straight move of 16 cells along one
        // axis is looked at every 2 cells, which is just the width of the box.
        const double share = static_cast<double>(step) / END_SAMPLES;
        const double x = before.x + (now.x - before.x) * share;
        const double y = before.y + (now.y - before.y) * share;
        const double z = before.z + (now.z - before.z) * share;
        if (std::abs(x - end->pWorldX) <= END_REACH_CELLS * grid &&
            std::abs(z - end->pWorldZ) <= END_REACH_CELLS * grid &&
            std::abs(y - end->pWorldY) <= END_HEIGHT_CELLS * grid) {
            return true;
        }
    }
    return false;
}

// Expects pStateManager to be set, which checkFinish has tested. The result is recorded and the
// HUD reset before the state changes, so that STATE_END begins with the time already in the
// player's record.
void ParkourTutorialScene::finish() {
    // Keeps the following checks from finishing the same run again; restart clears it.
    mFinished = true;
    const auto run = As<ParkourSceneInParkourState>(pStateManager->GetState(STATE_RUN));
    if (const Ref<GameModeUserData> own = ownParticipant()) {
        own->Parkour->ProcessRound(run ? run->currentTime() : ParkourData::NO_TIME);
        own->Parkour->Clean();
    }
    LogInfo("parkour: the training course {} is run in {:.0f} ms", mLevel, run ? run->currentTime() : -1.0);
    if (pHud) {
        pHud->ResetTime(0);
    }
    ChangeRoundState(STATE_END);
}

// A checkpoint counts only during a run: there the robot returns to it and neither the state nor
// the run number changes. In the countdown, after the finish or with no checkpoint lit, a whole
// new run starts.
void ParkourTutorialScene::OnTrainingFall() {
    // The robot is put somewhere else: the way to it is no way that it went.
    mLastCheckedPosition.reset();
    const auto lit = [this]() -> Ref<ParkourRespawnPointItemBehavior> {
        for (const Ref<Behavior>& behavior : pArena->GetBehaviorList<ParkourRespawnPointItemBehavior>(true)) {
            if (const auto checkpoint = As<ParkourRespawnPointItemBehavior>(behavior);
                checkpoint && checkpoint->toggled()) {
                return checkpoint;
            }
        }
        return nullptr;
    }();
    if (lit && pStateManager && pStateManager->pCurrentStateId == STATE_RUN) {
        Spawn(pMainUserRobot, lit->pWorldX, lit->pWorldY, lit->pWorldZ, KEEP_HEADING);
        return;
    }
    // No checkpoint is named to stay lit, so that a fall in the new run does not lead back to one
    // reached in the old run.
    ParkourRespawnPointItemBehavior::ToggleOnly(pArena, nullptr);
    SpawnRobotByRelatedGameMode();
    restart();
}

void ParkourTutorialScene::OnDispose3D() {
    // Makes a countdown that is still pending stale, even if something else keeps this scene
    // object alive until it fires.
    ++mRun;
    mEnd = nullptr;
    if (Ref<RobotAvatar> guide = std::move(pAnchorCharacter)) {
        guide->Dispose();
    }
    ParkourScene::OnDispose3D();
}

}  // namespace tl
