/*
 * Builds the mining training as one long queue of steps and looks after the arrow that marks where
 * to go. OnInitialize finds the guide, measures the mine's corner, places the camera and creates
 * the arrow; it has to run before OnAddProcessEvents, which registers the script section by
 * section through small helpers such as say, wait and signAt. Registering only lines steps up:
 * positions, texts and items read directly in a section are taken while the queue is built,
 * whereas code inside a callback runs when its turn comes. OnUpdate bobs the arrow independently
 * of the queue.
 */
#include "client/game/components/worlditems/handlers/miningtutorial/MiningTutorialBehavior.h"

#include <cmath>
#include <utility>

#include "base/Random.h"
#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/ui/tutorial/TutorialDisplayer.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/WorldItemBehavior.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessCameraOverTheShoulderLookAt.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessCloseAllPopups.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessContinueOnGameAction.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessContinueWhenGameObjectNear.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessMoveCamera.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessPivotLookAt.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessRemoveWeapon.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessSpawnMesh.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialCameraProcesses.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialProcessEnableBehaviorOn.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialProcessEnableControls.h"
#include "client/game/components/worlditems/handlers/intro/IntroNodeProcesses.h"
#include "client/game/components/worlditems/handlers/intro/IntroProcessBlackBars.h"
#include "client/game/components/worlditems/handlers/intro/IntroRobotProcesses.h"
#include "client/game/components/worlditems/handlers/miningtutorial/MiningTutorialBundles.h"
#include "client/game/components/worlditems/handlers/miningtutorial/MiningTutorialSteps.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/sound/ProcessPlaySound.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/process/ProcessDelay.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessBundle.h"
#include "client/utils/process/specific/ProcessBundleSequential.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

constexpr double LOOK_MS = 1000;
// World units from an item's centre down to the floor, subtracted from y when the guide is placed
// at one of his marker items.
constexpr double FLOOR_BELOW_CENTRE = 8;
constexpr double EXTRACTOR_SIGN_RISE = 32;
constexpr double OBSIDIAN_SIGN_RISE = 8;
// The square of 120 units. addLavaSurge uses it for the guide's obsidian spot, not for the chest.
constexpr double CHEST_NEAR_SQUARED = 14400;
constexpr int32_t CRYSTALS_ASKED = 5;
constexpr int32_t GIFT_TOKENS = 25;
constexpr int32_t DEPTH_ASKED = 10;
constexpr int32_t LAVA_RISE_MS = 20000;
constexpr int32_t LAVA_RECEDE_MS = 10000;
// Counted in grid cells, since it is taken from GridY, unlike the world-unit offsets around it.
constexpr int32_t STAIRCASE_DROP = 5;
// The camera points come in pairs, where the camera stands and what it looks at. They are offsets
// from the mine's corner, so they have to pass through pose() before use. With the corner at (10,
// 0, -20), this one becomes (170, 2117, 843).
const Vec3 INITIAL_CAMERA(160, 2117, 863);
const Vec3 INITIAL_LOOK(443, 1834, 596);
const Vec3 ARRIVAL_CAMERA(356, 2089, 350);
const Vec3 ARRIVAL_LOOK(450, 2082, 316);
const Vec3 SWEEP_CAMERA(522, 2057, 289);
const Vec3 SWEEP_LOOK(537, 1967, 284);
const Vec3 SETTLE_CAMERA(330, 1864, 428);
const Vec3 SETTLE_LOOK(424, 1831, 391);
const Vec3 BIT_OFFSET(16, 16, 8);
const Vec3 STAIRCASE_SIGN_OFFSET(16, -48, 8);

Vec3 Plus(const Vec3& a, const Vec3& b) {
    Vec3 sum;
    return sum.add(a, b);
}

}  // namespace

// The scene is kept as a weak reference, so the script does not keep it alive; methods that need
// the scene lock it and cope with it being gone.
MiningTutorialBehavior::MiningTutorialBehavior(const Ref<MiningTutorialScene>& scene)
    : BaseTutorialArenaBehavior(BehaviorType::MINING_TUTORIAL_ARENA_BEHAVIOR), mScene(scene),
      mHints(New<TutorialDisplayer>()) {}

// Has to name the model that OnInitialize loads for the arrow; a further model shown by the script
// belongs in this list too.
std::vector<std::string> MiningTutorialBehavior::RESOURCE_DEPENDENCIES() {
    return {SIGN_MODEL};
}

void MiningTutorialBehavior::OnInitialize() {
    BaseTutorialArenaBehavior::OnInitialize();
    const Ref<MiningTutorialScene> scene = mScene.lock();
    // Without a scene neither the guide nor the arrow is set up. OnAddProcessEvents then finds no
    // guide and registers nothing, and OnUpdate returns early because there is no arrow.
    if (!scene) {
        return;
    }
    mGuide = scene->pAnchorCharacter;
    // The camera's poses are measured from the mine's corner.
    if (scene->pArena && scene->pArena->pChunkManager) {
        // Has to come before the pose() calls below, which add mOrigin to their argument.
        scene->pArena->pChunkManager->ToWorldPosition(0, 0, 0, &mOrigin);
    }
    if (scene->pCamera) {
        const Vec3 camera = pose(INITIAL_CAMERA);
        const Vec3 look = pose(INITIAL_LOOK);
        scene->pCamera->setPosition(camera.x, camera.y, camera.z);
        scene->pCamera->lookAt(look.x, look.y, look.z);
    }
    // The arrow is two objects: the node carries the place and the heading, set by signAt, and the
    // mesh below it carries only the bobbing. That way OnUpdate can write the mesh's y without
    // disturbing where the node was put.
    mSignNode = New<Pivot3D>(SIGN_NAME);
    mSign = New<DynamicMesh>(SIGN_NAME, SIGN_LAYER);
    mSign->Load(SIGN_MODEL);
    mSignNode->addChild(mSign);
    if (scene->pKorvaneView) {
        scene->pKorvaneView->addChild(mSignNode);
    }
}

void MiningTutorialBehavior::OnUpdate(double time, double deltaTime) {
    BaseTutorialArenaBehavior::OnUpdate(time, deltaTime);
    if (!mSign) {
        return;
    }
    // The arrow bobs about a unit up and down around where it was put.
    mSignOffset += deltaTime * 0.001 * mSignSpeed;
    // The speed is set to a fixed sign rather than flipped, so a long frame cannot trap the arrow
    // outside its range. A 1000 ms frame from 0 gives an offset of 3 and a speed of -3; after a
    // further 16 ms it is 2.952, still above 1, and the speed stays -3 until the arrow is back.
    // Flipping would send it up again.
    if (mSignOffset < -1) {
        mSignSpeed = SIGN_SPEED;
    } else if (mSignOffset > 1) {
        mSignSpeed = -SIGN_SPEED;
    }
    mSign->setY(mSignOffset);
}

void MiningTutorialBehavior::OnDispose() {
    BaseTutorialArenaBehavior::OnDispose();
    // Each member is emptied before its object is released, so a repeated call finds null and does
    // nothing, and an OnUpdate that comes later stops at its check of mSign.
    if (Ref<TutorialDisplayer> hints = std::exchange(mHints, nullptr)) {
        hints->Dispose();
    }
    if (Ref<DynamicMesh> sign = std::exchange(mSign, nullptr)) {
        sign->Dispose();
    }
    if (Ref<Pivot3D> node = std::exchange(mSignNode, nullptr)) {
        node->removeFromParent();
    }
    mGuide = nullptr;
}

// Static, so the queued callback in addArrival needs no reference to the script. It is queued
// right after the second welcome line, so the step is recorded before the player has mined
// anything.
void MiningTutorialBehavior::CompleteTutorial() {
    TutorialManager::GetInstance()->CompleteStepById(TRAINING_STEP);
}

// Acts at once instead of queuing a step, so the script calls it from inside callbacks. It does
// nothing when the upgrader or its game object is missing. ShowUpgrader is its counterpart, and
// addDiggingDown has to queue both or the upgrader stays hidden.
void MiningTutorialBehavior::HideUpgrader() {
    const Ref<WorldItemBehavior> upgrader = item(WORLD_ITEM_MINING_UPGRADER_ID);
    if (const Ref<GameObject> owner = upgrader ? upgrader->gameObject() : nullptr) {
        upgrader->setActiveAllBehaviors(false);
        owner->hide();
    }
}

void MiningTutorialBehavior::ShowUpgrader() {
    const Ref<WorldItemBehavior> upgrader = item(WORLD_ITEM_MINING_UPGRADER_ID);
    if (const Ref<GameObject> owner = upgrader ? upgrader->gameObject() : nullptr) {
        upgrader->setActiveAllBehaviors(true);
        owner->show();
    }
}

// The script's shorthands.

Vec3 MiningTutorialBehavior::pose(const Vec3& fromCorner) const {
    return Plus(mOrigin, fromCorner);
}

// Stores a copy and returns a reference to it. The store is a deque because adding at its end
// leaves references to earlier elements valid; a vector could move them when it grows, and
// references handed out before would dangle.
const Vec3& MiningTutorialBehavior::point(const Vec3& at) {
    return mPoints.emplace_back(at);
}

// Looks the item up afresh on each call and gives null when the scene or its arena is gone, so
// callers check the result.
Ref<WorldItemBehavior> MiningTutorialBehavior::item(int32_t uniqueId) const {
    const Ref<MiningTutorialScene> scene = mScene.lock();
    return scene && scene->pArena ? scene->pArena->GetWorldItemBehaviorByUniqueId(uniqueId) : nullptr;
}

Vec3 MiningTutorialBehavior::centreOf(int32_t uniqueId) const {
    const Ref<WorldItemBehavior> found = item(uniqueId);
    // A missing item yields a default Vec3, which a caller cannot tell from a real position.
    // Sections that must skip a step for a missing item check item() instead.
    return found ? Vec3(found->pWorldX, found->pWorldY, found->pWorldZ) : Vec3();
}

// The text and the user's name are resolved when the step is registered, not when it is spoken.
// The step ends 500 ms after its text shows, which adds to the pause that follows: a line and then
// wait(2500) gives 3000 ms before the next step. Likewise, a second line with a delay of 2500
// appears 3000 ms after the first.
void MiningTutorialBehavior::say(const char* key, double delay, bool withUserName) {
    const std::string userName = GameModels::pUser ? GameModels::pUser->UserName : std::string();
    const std::string text = withUserName ? localizeWithUsername(key, userName) : localize(key);
    mProcessQueue->Register(
        New<IntroProcessShowMessage>(mGuide, text, delay, IntroProcessShowMessage::EXPRESSION_CHAT));
}

void MiningTutorialBehavior::wait(double milliseconds) {
    mProcessQueue->Register(New<ProcessDelay>(milliseconds));
}

// The step runs long after the calling method has returned, so its callback must capture what it
// needs by value or by Ref, not by reference to locals.
void MiningTutorialBehavior::atOnce(Callback<void()> step) {
    mProcessQueue->Register(New<ProcessCallback>(std::move(step)));
}

void MiningTutorialBehavior::guideFacesPlayer(double milliseconds) {
    mProcessQueue->Register(New<BaseProcessPivotLookAtPivot>(mGuide, mMainUserRobot, milliseconds));
}

// The target is worked out at registration, with y lowered from the item's centre to the floor: a
// centre at y 200 puts the guide at 192. Turns towards the player are queued after this step
// because the heading depends on where he stands.
void MiningTutorialBehavior::guideTeleportsTo(int32_t uniqueId) {
    const Vec3 at = centreOf(uniqueId);
    mProcessQueue->Register(New<IntroProcessTeleportInRobot>(mGuide, at.x, at.y - FLOOR_BELOW_CENTRE, at.z));
}

// Queues two steps: one places the node, the next spawns it. mSignNode is read here, at
// registration, so OnInitialize must have created it. The player's position, by contrast, is read
// inside the callback, so the arrow turns to where the player is at that moment.
void MiningTutorialBehavior::signAt(const Vec3& at, bool turnToPlayer) {
    const Ref<Pivot3D> node = mSignNode;
    const Ref<RobotAvatar> player = mMainUserRobot;
    atOnce(Callback<void()>([node, player, at, turnToPlayer] {
        if (!node) {
            return;
        }
        node->setPosition(at.x, at.y, at.z);
        if (turnToPlayer && player) {
            const Vec3 towards = player->position();
            // The target takes the arrow's own height, so the arrow turns about the vertical axis
            // only and does not tilt towards a player standing higher or lower.
            node->lookAt(towards.x, at.y, towards.z);
        }
    }));
    mProcessQueue->Register(New<BaseProcessSpawnMesh>(mSignNode));
}

// The arrow is neither hidden nor detached, only moved to its parent's origin; the next signAt
// puts it back in place.
void MiningTutorialBehavior::signAway() {
    const Ref<Pivot3D> node = mSignNode;
    atOnce(Callback<void()>([node] {
        if (node) {
            node->setPosition(0, 0, 0);
        }
    }));
}

// A null key skips the lookup and passes on an empty text. addCrystals and addUpgrade do this once
// their task is over.
void MiningTutorialBehavior::objective(const char* key) {
    mProcessQueue->Register(New<MiningTutorialProcessSetObjective>(key ? localize(key) : std::string()));
}

void MiningTutorialBehavior::closeUpOnGuide(double milliseconds, double height, double distance) {
    mProcessQueue->Register(New<BattleTutorialProcessPivotCloseUp>(mGuide, milliseconds, height, distance));
}

void MiningTutorialBehavior::showHudPart(const char* name) {
    mProcessQueue->Register(New<MiningTutorialProcessShowUi>(name, true));
}

void MiningTutorialBehavior::showPlayer(bool shown) {
    mProcessQueue->Register(New<IntroProcessRenderAvatar>(mMainUserRobot, shown));
}

void MiningTutorialBehavior::setItemActive(int32_t uniqueId, bool active) {
    // The item is found at registration but switched only when the queue gets here, so its state
    // changes in step with the script around it.
    const Ref<WorldItemBehavior> found = item(uniqueId);
    atOnce(Callback<void()>([found, active] {
        if (!found) {
            return;
        }
        if (active) {
            found->Activate();
        } else {
            found->Deactivate();
        }
    }));
}

// Queues its steps rather than switching anything now, so its place among the other registrations
// decides when the cinema starts or ends. The 3D sound listener on the player is set to the
// opposite of `enabled`.
void MiningTutorialBehavior::ToggleCinema(bool enabled) {
    mProcessQueue->Register(
        New<BattleTutorialProcessEnableBehaviorOn>(mMainUserRobot, BehaviorType::BEHAVIOR_SOUND_3D_LISTENER, !enabled));
    mProcessQueue->Register(New<IntroProcessBlackBars>(enabled, CINEMA_BARS_MS));
    if (enabled) {
        if (OSConfig::IsMobile()) {
            mProcessQueue->Register(New<MiningTutorialProcessShowUi>("cross_hair", false));
        }
        mProcessQueue->Register(New<BattleTutorialProcessEnableControls>(false));
        mProcessQueue->Register(New<MiningTutorialProcessToggleMiningEnabled>(false));
        return;
    }
    // The camera goes back before controls and mining are switched on, so the player does not get
    // them while the view still belongs to the script.
    mProcessQueue->Register(New<MiningTutorialProcessCameraReturn>());
    if (OSConfig::IsMobile()) {
        mProcessQueue->Register(New<MiningTutorialProcessShowUi>("cross_hair", true));
    }
    mProcessQueue->Register(New<BattleTutorialProcessEnableControls>(true));
    mProcessQueue->Register(New<MiningTutorialProcessToggleMiningEnabled>(true));
}

// The script.

void MiningTutorialBehavior::OnAddProcessEvents() {
    const Ref<MiningTutorialScene> scene = mScene.lock();
    // The sections use the guide and the player without checking them, so nothing is registered
    // unless both exist.
    if (!scene || !mGuide || !mMainUserRobot) {
        return;
    }
    if (const Ref<WorldItemBehavior> upgrader = item(WORLD_ITEM_MINING_UPGRADER_ID)) {
        // Done immediately, not queued, so the upgrader is inactive from the start; addUpgrade
        // queues its activation.
        upgrader->Deactivate();
    }
    // The order of these calls is the order of play, as they all append to the same queue. Some
    // sections rely on earlier ones: addExtraction switches on the extractor that addCrystals
    // switched off.
    addArrival();
    addBit();
    addFirstBlock();
    addCrystals();
    addExtraction();
    addUpgrade();
    addDiggingDown();
    addLavaSurge();
    addObsidian();
    addChest();
    addFarewell();
}

void MiningTutorialBehavior::addArrival() {
    // Read now, before the queued steps move the player, so this is the starting position raised
    // by 16 units.
    const Vec3 arrival = Plus(mMainUserRobot->position(), Vec3(0, 16, 0));
    ToggleCinema(true);
    mProcessQueue->Register(New<BaseProcessRemoveWeapon>(mGuide));
    showPlayer(false);
    mProcessQueue->Register(New<BattleTutorialProcessSetCamera>(pose(ARRIVAL_CAMERA), pose(ARRIVAL_LOOK)));
    wait(1000);
    mProcessQueue->Register(New<BaseProcessMoveCamera>(2000)->AsVectors(pose(SWEEP_CAMERA), pose(SWEEP_LOOK)));
    mProcessQueue->Register(New<BaseProcessMoveCamera>(3000)->AsVectors(pose(SETTLE_CAMERA), pose(SETTLE_LOOK)));
    wait(200);
    mProcessQueue->Register(New<IntroProcessTeleportInRobot>(mMainUserRobot, arrival.x, arrival.y, arrival.z));
    // The teleport step does not reveal a hidden robot, so the player hidden above has to be shown
    // explicitly once it has arrived.
    showPlayer(true);
    wait(500);
    PlayerLookAt(mGuide, LOOK_MS);
    say("KT_MINING_TRAINING_VIDOR_WELCOME_01", 0, true);
    wait(2500);
    say("KT_MINING_TRAINING_VIDOR_WELCOME_02");
    atOnce(Callback<void()>([] { CompleteTutorial(); }));
}

void MiningTutorialBehavior::addBit() {
    // Based on where the guide stands while the queue is built, before his later teleports. With
    // him at (100, 40, 60) the bot appears at (116, 56, 68).
    const Vec3 bitPoint = Plus(mGuide->position(), BIT_OFFSET);
    mProcessQueue->Register(New<MiningTutorialProcessCrystalPreview>(mGuide));
    guideFacesPlayer(50);
    wait(300);
    mProcessQueue->Register(New<ProcessPlaySound>(SoundConfig::GetFromId("sound.intro.intro_camera_movement_01")));
    closeUpOnGuide(350, 12, 16);
    wait(300);
    say("KT_MINING_TRAINING_VIDOR_WELCOME_03");
    wait(2500);
    PlayerLookAt(mGuide, LOOK_MS);
    say("KT_MINING_TRAINING_VIDOR_BIT_01");
    wait(2500);
    mProcessQueue->Register(New<MiningTutorialProcessIntroduceBot>(bitPoint.x, bitPoint.y, bitPoint.z));
    say("KT_MINING_TRAINING_VIDOR_GO_MINE_01");
    wait(2500);
    say("KT_MINING_TRAINING_VIDOR_GO_MINE_02");
    wait(2500);
    // Kept through point() so the reference outlives this method, which returns before the look
    // step runs.
    const Vec3& area = point(centreOf(WORLD_ITEM_MINING_AREA_ID));
    PlayerLookAtPosition(area, LOOK_MS);
    signAt(area);
    objective("KT_MINING_TRAINING_OBJ_01");
    wait(1000);
}

void MiningTutorialBehavior::addFirstBlock() {
    ToggleCinema(false);
    mProcessQueue->Register(New<MiningTutorialProcessContinueOnFirstDig>());
    ToggleCinema(true);
    signAway();
    guideTeleportsTo(WORLD_ITEM_VIDOR_AREA_ID);
    guideFacesPlayer(0);
    wait(200);
    PlayerLookAt(mGuide, LOOK_MS);
    say("KT_MINING_TRAINING_VIDOR_TRY_MINING_01");
    wait(3000);
    say(OSConfig::IsMobile() ? "KT_MINING_TRAINING_VIDOR_MINE_MOBILE" : "KT_MINING_TRAINING_VIDOR_MINE_WEB");
    wait(3000);
    objective("KT_MINING_TRAINING_OBJ_02");
    ToggleCinema(false);
    mProcessQueue->Register(New<BaseProcessContinueOnGameAction>(GameAction::MINING_MINED_BLOCK));
    wait(500);
}

void MiningTutorialBehavior::addCrystals() {
    ToggleCinema(true);
    PlayerLookAt(mGuide, LOOK_MS);
    guideFacesPlayer(100);
    mProcessQueue->Register(New<MiningTutorialProcessBlockMinedBundle>(mMainUserRobot, mGuide));
    ToggleCinema(true);
    PlayerLookAt(mGuide, LOOK_MS);
    mProcessQueue->Register(New<MiningTutorialProcessMineMore>(mGuide));
    wait(2500);
    ToggleCinema(false);
    mProcessQueue->Register(New<MiningTutorialProcessCrystalsMinedBundle>(mGuide));
    // The extractor stays off while the guide explains it; addExtraction turns it on again just
    // before waiting for the crystals to be extracted.
    setItemActive(WORLD_ITEM_MINING_EXTRACTOR_ID, false);
    objective(nullptr);
    wait(3000);
}

void MiningTutorialBehavior::addExtraction() {
    ToggleCinema(true);
    PlayerLookAt(mGuide, LOOK_MS);
    guideFacesPlayer(100);
    mProcessQueue->Register(New<MiningTutorialProcessBitFullBundle>(mGuide));
    wait(2000);
    const Ref<WorldItemBehavior> extractor = item(WORLD_ITEM_MINING_EXTRACTOR_ID);
    // Only the close-up depends on the extractor's game object; without it the steps below are
    // still queued.
    if (const Ref<GameObject> owner = extractor ? extractor->gameObject() : nullptr) {
        mProcessQueue->Register(New<BattleTutorialProcessPivotCloseUp>(owner, 1000, 32, 24));
    }
    const Vec3& above = point(Plus(centreOf(WORLD_ITEM_MINING_EXTRACTOR_ID), Vec3(0, EXTRACTOR_SIGN_RISE, 0)));
    mProcessQueue->Register(New<BaseProcessPivotLookAtTarget>(mMainUserRobot, above, 0));
    signAt(above);
    wait(1500);
    objective("KT_MINING_TRAINING_OBJ_5");
    ToggleCinema(false);
    setItemActive(WORLD_ITEM_MINING_EXTRACTOR_ID, true);
    mProcessQueue->Register(New<BaseProcessContinueOnGameAction>(GameAction::MINING_CRYSTALS_EXTRACTED));
    signAway();
    wait(1000);
    showHudPart("token_container");
    wait(3000);
}

void MiningTutorialBehavior::addUpgrade() {
    ToggleCinema(true);
    guideTeleportsTo(WORLD_ITEM_VIDOR_EXTRACTOR_ID);
    guideFacesPlayer(0);
    wait(1000);
    PlayerLookAt(mGuide, LOOK_MS);
    say("KT_MINING_TRAINING_VIDOR_ZOINS");
    wait(300);
    mProcessQueue->Register(New<MiningTutorialProcessGiveZoins>(GIFT_TOKENS));
    wait(2500);
    say("KT_MINING_TRAINING_VIDOR_UPGRADE");
    wait(3200);
    objective("KT_MINING_TRAINING_OBJ_6");
    const Vec3 upgrader = centreOf(WORLD_ITEM_MINING_UPGRADER_ID);
    // The look target borrows the player's height, read now, to keep the gaze level, while the
    // arrow floats above the machine. With the upgrader at (300, 40, 120) and the player at y 24,
    // the player faces (300, 24, 120) and the arrow stands at (300, 72, 120).
    PlayerLookAtPosition(point(Vec3(upgrader.x, mMainUserRobot->y(), upgrader.z)), LOOK_MS);
    // Without the turn to the player, the arrow keeps the heading it had from its last use.
    signAt(point(Plus(upgrader, Vec3(0, EXTRACTOR_SIGN_RISE, 0))), false);
    wait(1000);
    setItemActive(WORLD_ITEM_MINING_UPGRADER_ID, true);
    ToggleCinema(false);
    mProcessQueue->Register(New<MiningTutorialProcessBuyUpgradeHints>());
    signAway();
    wait(100);
    mProcessQueue->Register(New<BaseProcessCloseAllPopups>());
    objective(nullptr);
}

void MiningTutorialBehavior::addDiggingDown() {
    ToggleCinema(true);
    PlayerLookAt(mGuide, LOOK_MS);
    guideFacesPlayer(100);
    say("KT_MINING_TRAINING_VIDOR_MINE_DOWN_01");
    wait(2800);
    if (const Ref<WorldItemBehavior> staircase = item(WORLD_ITEM_STAIRCASE_ID)) {
        const Ref<VoxelMeshObject> mesh = staircase->mesh();
        // The staircase is created from the placed item's grid cell, five cells lower: GridY 30
        // gives 25. If the item, its mesh or its value object is missing, this step is left out
        // and the script goes on.
        if (mesh && mesh->pVO) {
            mProcessQueue->Register(New<MiningTutorialProcessCreateStaircaseAt>(
                mesh->pVO->GridX, mesh->pVO->GridY - STAIRCASE_DROP, mesh->pVO->GridZ));
        }
    }
    guideTeleportsTo(WORLD_ITEM_VIDOR_STAIRCASE_ID);
    guideFacesPlayer(0);
    Ref<ProcessBundleSequential> hiding = New<ProcessBundleSequential>();
    hiding->Register(New<ProcessDelay>(500));
    // Weak, because the script's own queue holds the callbacks; a strong reference would tie
    // script and queue into a cycle. If the script is gone when a callback runs, it does nothing.
    Weak<MiningTutorialBehavior> weak(Ref<MiningTutorialBehavior>(this));
    hiding->Register(New<ProcessCallback>(Callback<void()>([weak] {
        if (const Ref<MiningTutorialBehavior> script = weak.lock()) {
            script->HideUpgrader();
        }
    })));
    // The bundle takes a single place in the queue and groups the delayed hiding with the turns of
    // player and camera. The hiding waits 500 ms, half of the 1000 ms that the turns are given.
    Ref<ProcessBundle> bundle = New<ProcessBundle>();
    bundle->Register(hiding);
    bundle->Register(New<BaseProcessPivotLookAtPivot>(mMainUserRobot, mGuide, LOOK_MS));
    bundle->Register(New<BaseProcessCameraOverTheShoulderLookAtPivot>(mGuide, LOOK_MS));
    mProcessQueue->Register(bundle);
    say("KT_MINING_TRAINING_VIDOR_MINE_DOWN_02");
    wait(1300);
    signAt(point(Plus(centreOf(WORLD_ITEM_STAIRCASE_ID), STAIRCASE_SIGN_OFFSET)));
    wait(1700);
    say("KT_MINING_TRAINING_VIDOR_MINE_DOWN_03");
    showHudPart("depth_container");
    wait(3200);
    objective("KT_MINING_TRAINING_OBJ_7");
    // Brings the upgrader back before the controls return, so that the player can use it again
    // while digging.
    atOnce(Callback<void()>([weak] {
        if (const Ref<MiningTutorialBehavior> script = weak.lock()) {
            script->ShowUpgrader();
        }
    }));
    ToggleCinema(false);
    mProcessQueue->Register(New<BaseProcessContinueOnGameAction>(GameAction::MINING_FOUND_AREA));
    signAway();
    // Waits for the depth only after the area has been found, and the lava warning comes after
    // both.
    mProcessQueue->Register(New<MiningTutorialProcessContinueOnMinedDepth>(DEPTH_ASKED));
    mProcessQueue->Register(
        New<MiningTutorialProcessLavaSurgeState>(MiningTutorialProcessLavaSurgeState::TYPE_WARNING));
    wait(1000);
}

void MiningTutorialBehavior::addLavaSurge() {
    ToggleCinema(true);
    wait(1000);
    closeUpOnGuide(500, 16, 16);
    say("KT_MINING_TRAINING_VIDOR_GET_OUT");
    wait(2000);
    objective("KT_MINING_TRAINING_OBJ_8");
    ToggleCinema(false);
    wait(2000);
    mProcessQueue->Register(
        New<MiningTutorialProcessLavaSurgeState>(MiningTutorialProcessLavaSurgeState::TYPE_RISE, LAVA_RISE_MS));
    // Uses the same constant as the rise, so a changed duration moves the guide's next scene along
    // with it.
    wait(LAVA_RISE_MS);
    ToggleCinema(true);
    wait(1000);
    closeUpOnGuide(500, 24, 32);
    say("KT_MINING_TRAINING_VIDOR_LAVA_SURGE_01");
    say("KT_MINING_TRAINING_VIDOR_LAVA_SURGE_02", 2500);
    wait(2500);
    objective("KT_MINING_TRAINING_OBJ_7");
    ToggleCinema(false);
    mProcessQueue->Register(
        New<MiningTutorialProcessLavaSurgeState>(MiningTutorialProcessLavaSurgeState::TYPE_RECEDE, LAVA_RECEDE_MS));
    const Vec3 obsidianSpot = centreOf(WORLD_ITEM_VIDOR_OBSIDIAN_ID);
    // The recession has no matching wait. What holds the script here is the player coming close to
    // the guide's obsidian spot.
    mProcessQueue->Register(New<BaseProcessContinueWhenGameObjectNear>(mMainUserRobot, obsidianSpot.x, obsidianSpot.y,
                                                                       obsidianSpot.z, CHEST_NEAR_SQUARED));
    mProcessQueue->Register(New<MiningTutorialProcessGiveBot>(mGuide));
}

void MiningTutorialBehavior::addObsidian() {
    ToggleCinema(true);
    guideTeleportsTo(WORLD_ITEM_VIDOR_OBSIDIAN_ID);
    guideFacesPlayer(0);
    wait(1000);
    PlayerLookAt(mGuide, LOOK_MS);
    say("KT_MINING_TRAINING_VIDOR_OBSIDIAN_01");
    say("KT_MINING_TRAINING_VIDOR_DYNAMITE_01", 2500);
    wait(2500);
    showHudPart("social_items_hud");
    objective("KT_MINING_TRAINING_OBJ_9");
    const Vec3 arrow = centreOf(WORLD_ITEM_OBSIDIAN_ARROW_ID);
    PlayerLookAtPosition(point(arrow), LOOK_MS);
    // The player looks at the marker itself, while the arrow stands 8 units above it.
    signAt(point(Plus(arrow, Vec3(0, OBSIDIAN_SIGN_RISE, 0))));
    wait(1000);
    ToggleCinema(false);
    mProcessQueue->Register(New<MiningTutorialProcessObsidianBombedBundle>(BLOCK_TILE_ID_OBSIDIAN));
    wait(250);
    signAway();
    ToggleCinema(true);
    guideFacesPlayer(1000);
    PlayerLookAt(mGuide, LOOK_MS);
    say("KT_MINING_TRAINING_VIDOR_CAVE");
    wait(2500);
    objective("KT_MINING_TRAINING_OBJ_9_EXPLORE");
    ToggleCinema(false);
    mProcessQueue->Register(New<MiningTutorialProcessContinueOnFoundChest>(centreOf(WORLD_ITEM_MINING_CHEST_ID)));
    wait(250);
}

void MiningTutorialBehavior::addChest() {
    ToggleCinema(true);
    guideTeleportsTo(WORLD_ITEM_VIDOR_CHEST_ID);
    guideFacesPlayer(0);
    wait(1000);
    // The player is hidden for the guide's close-up and shown again before the controls return;
    // the second close-up below and the one in addFarewell keep to the same pairing.
    showPlayer(false);
    closeUpOnGuide(1000, 24, 32);
    say("KT_MINING_TRAINING_VIDOR_TREASURE_01", 1000);
    say("KT_MINING_TRAINING_VIDOR_TREASURE_02", 2500);
    wait(2000);
    const Ref<WorldItemBehavior> chest = item(WORLD_ITEM_MINING_CHEST_ID);
    if (const Ref<GameObject> owner = chest ? chest->gameObject() : nullptr) {
        mProcessQueue->Register(New<BaseProcessPivotLookAtPivot>(mGuide, owner, 500));
    }
    const Ref<VoxelMeshObject> chestMesh = chest ? chest->mesh() : nullptr;
    if (chestMesh && chestMesh->pVO) {
        // The guide's forced mining starts here and is ended by the stop step after the
        // chest-mined bundle; the two belong together. Without a chest mesh only this start is
        // left out.
        mProcessQueue->Register(New<MiningTutorialProcessForceRobotToMine>(
            mGuide, chestMesh->pVO->GridX, chestMesh->pVO->GridY, chestMesh->pVO->GridZ));
    }
    objective("KT_MINING_TRAINING_OBJ_10");
    showPlayer(true);
    ToggleCinema(false);
    mProcessQueue->Register(New<MiningTutorialProcessChestMinedBundle>());
    mProcessQueue->Register(New<MiningTutorialProcessStopRobotMining>(mGuide));
    ToggleCinema(true);
    guideFacesPlayer(1200);
    showPlayer(false);
    closeUpOnGuide(1000, 24, 32);
    say("KT_MINING_TRAINING_VIDOR_TREASURE_07");
    wait(2500);
    objective("KT_MINING_TRAINING_OBJ_11");
    showPlayer(true);
    ToggleCinema(false);
    mProcessQueue->Register(New<MiningTutorialProcessChestLootedBundle>());
    wait(2000);
}

void MiningTutorialBehavior::addFarewell() {
    ToggleCinema(true);
    guideFacesPlayer(100);
    showPlayer(false);
    closeUpOnGuide(1000, 24, 32);
    say("KT_MINING_TRAINING_VIDOR_COMPLETE_01", 0, true);
    say("KT_MINING_TRAINING_VIDOR_COMPLETE_02", 2500);
    wait(3000);
    // The same lowering to the floor as in guideTeleportsTo, but the guide is placed directly,
    // without the teleport effect. The player is shown again afterwards, so both are in place for
    // the selfie.
    const Vec3 finalSpot = Plus(centreOf(WORLD_ITEM_VIDOR_AREA_ID), Vec3(0, -FLOOR_BELOW_CENTRE, 0));
    mProcessQueue->Register(New<IntroProcessPivotPosition>(mGuide, finalSpot, 0));
    showPlayer(true);
    wait(50);
    mProcessQueue->Register(New<MiningTutorialProcessSelfie>(mGuide, mMainUserRobot));
}

}  // namespace tl
