/*
 * Plays small tutorial scripts on a playground arena with a player robot and checks how their
 * steps start, wait, end and clean up after themselves. A test hands its steps to Start as
 * callbacks, which register processes on the script's queue once BeginProcess runs. Steps that
 * need no time pass inside that call; the rest move on when a GameAction is dispatched or when the
 * world advances frames. Two tests run a process directly through execute(nullptr) instead. Game
 * actions, popups and the battle tutorial record live outside the fixture, so what a test leaves
 * in them could reach the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/commonui/popups/TrainingCompletedPopup.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessCloseAllPopups.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessContinueOnGameAction.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessContinueWhenGameObjectNear.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessRemoveWeapon.h"
#include "client/game/components/worlditems/handlers/base/BaseTutorialArenaBehavior.h"
#include "client/game/components/worlditems/handlers/base/BaseTutorialProcessSelfie.h"
#include "client/game/components/worlditems/handlers/battlebase/BattleBaseProcessRestoreWeapon.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialProcessEnableBehaviorOn.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialProcessEnableControls.h"
#include "client/input/InputScheme.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/playscene/PlaySceneTestWorlds.h"
#include "client/playscene/PlaySceneWorld.h"
#include "client/playscene/PlaygroundScene.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/snapshot/ProcessSelfieSnapshot.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "platform/image/Bitmap.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

using test::PlaygroundScene;
using test::PlaySceneWorld;

constexpr int32_t GROUND = 3;
constexpr int32_t SCRIPT_TYPE = BehaviorType::MINING_TUTORIAL_ARENA_BEHAVIOR;

/// A script of the steps that a test hands it, registered through the runner's own shortcuts.
class RecordedScript final : public BaseTutorialArenaBehavior {
public:
    RecordedScript() : BaseTutorialArenaBehavior(SCRIPT_TYPE) {}

    std::vector<Callback<void(RecordedScript&)>> pScript;

    void Register(const Ref<IProcess>& step) { mProcessQueue->Register(step); }
    // Queues the switch as steps instead of acting at once: a Cinema(false) placed after an action
    // wait takes effect when that wait has ended, though it is called while the script starts.
    void Cinema(bool enabled) { ToggleCinema(enabled); }
    void LookAt(const Vec3& point, double duration) { PlayerLookAtPosition(point, duration); }
    const Ref<ProcessQueue>& queue() const { return mProcessQueue; }

protected:
    // Calls the parts in list order during BeginProcess, so pScript must be filled by then, and
    // its order becomes the order of the steps in the queue.
    void OnAddProcessEvents() override {
        for (const auto& part : pScript) {
            part(*this);
        }
    }
};

class ScriptRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, which
        // therefore touches no member that the rest of SetUp fills in.
        if (!world.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << world.gpuError();
        }
        // The flag is static and has to be set before EnterPlayground, so that the scene comes up
        // with the player robot that is taken from it below.
        PlaygroundScene::WITH_PLAYER = true;
        scene = test::EnterPlayground(world, test::FlatMeadow(GROUND - 1));
        ASSERT_TRUE(scene);
        robot = scene->pMainUserRobot;
    }
    // Clears what outlives the fixture: popups still open, the record of the weapon carried before
    // the training, and the static player flag. Left in place, they would change the start of the
    // next test.
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll(true);
        UserSessionHelper::pBattleTutorial->Reset();
        PlaygroundScene::WITH_PLAYER = false;
    }

    /// A script on the arena, started as a training scene starts its own.
    Ref<RecordedScript> Start(std::vector<Callback<void(RecordedScript&)>> parts) {
        // The parts go in before BeginProcess, which calls back into them, and the script joins
        // the arena first so that removing the behavior can later end it. By the time Start
        // returns, the steps that finish at once have run.
        auto script = New<RecordedScript>();
        script->pScript = std::move(parts);
        scene->pArena->AddBehavior(script);
        script->BeginProcess();
        return script;
    }

    static Ref<WeaponSkinCatalogItemValueObject> Skin(const std::string& weapon, int32_t skin = -1) {
        return As<WeaponSkinCatalogItemValueObject>(CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(weapon, skin));
    }

    // Declared before scene and robot, so it is destroyed after them and their references are
    // released while the world still exists.
    PlaySceneWorld world;
    Ref<PlaygroundScene> scene;
    Ref<RobotAvatar> robot;
};

TEST_F(ScriptRunnerTest, StepsThatFinishAtOnceAllPassWhileTheScriptStarts) {
    int32_t reached = 0;
    Ref<RecordedScript> script = Start({[&reached](RecordedScript& s) {
        s.Register(New<BaseProcessCloseAllPopups>());
        // There is no target to act on. The step still has to end, or the counter behind it would
        // stay at 0.
        s.Register(New<BattleTutorialProcessEnableBehaviorOn>(nullptr, 1, false));
        s.Register(New<ProcessCallback>(Callback<void()>([&reached] { ++reached; })));
        s.Register(New<BaseProcessContinueOnGameAction>(GameAction::MINING_FOUND_AREA));
        s.Register(New<ProcessCallback>(Callback<void()>([&reached] { ++reached; })));
    }});
    EXPECT_EQ(reached, 1) << "the action wait holds the script before any frame";
    GameAction::MINING_FOUND_AREA->Dispatch();
    EXPECT_EQ(reached, 2);
    EXPECT_TRUE(script->queue()->completed());
}

TEST_F(ScriptRunnerTest, AnActionWaitEndsOnItsFirstActionAfterItStartedAndThenListensToNothing) {
    bool before = false;
    Ref<RecordedScript> script = Start({[&before](RecordedScript& s) {
        // An action dispatched while the step before still runs does not count for the wait after it.
        s.Register(New<ProcessCallback>(Callback<void()>([&before] {
            // Runs inside the callback step, before the wait behind it has started. If this
            // dispatch counted, the queue would already be completed when Start returns.
            GameAction::MINING_MINED_BLOCK->Dispatch();
            before = true;
        })));
        // The third action repeats the first. A second listener for it would give an observer
        // count of 2 and would also have to be removed when the wait ends.
        s.Register(New<BaseProcessContinueOnGameAction>(GameAction::MINING_FOUND_AREA)
                       ->OrAction(GameAction::MINING_MINED_BLOCK)
                       ->OrAction(GameAction::MINING_FOUND_AREA));
    }});
    ASSERT_TRUE(before);
    EXPECT_FALSE(script->queue()->completed());
    EXPECT_EQ(GameAction::MINING_FOUND_AREA->observerCount(), 1) << "an alternative equal to the main adds nothing";
    GameAction::MINING_MINED_BLOCK->Dispatch();
    EXPECT_TRUE(script->queue()->completed());
    EXPECT_EQ(GameAction::MINING_FOUND_AREA->observerCount(), 0);
    EXPECT_EQ(GameAction::MINING_MINED_BLOCK->observerCount(), 0);
}

TEST_F(ScriptRunnerTest, LeavingTheSceneDuringAnActionWaitRemovesItsListener) {
    int32_t after = 0;
    Ref<RecordedScript> script = Start({[&after](RecordedScript& s) {
        s.Register(New<BaseProcessContinueOnGameAction>(GameAction::MINING_CRYSTALS_EXTRACTED));
        s.Register(New<ProcessCallback>(Callback<void()>([&after] { ++after; })));
    }});
    EXPECT_EQ(GameAction::MINING_CRYSTALS_EXTRACTED->observerCount(), 1);
    // The action object outlives the script, so a listener kept after this removal would let a
    // later dispatch run the steps of a script that is no longer on the arena.
    scene->pArena->RemoveBehavior(script);
    EXPECT_EQ(GameAction::MINING_CRYSTALS_EXTRACTED->observerCount(), 0);
    GameAction::MINING_CRYSTALS_EXTRACTED->Dispatch();
    EXPECT_EQ(after, 0);
}

TEST_F(ScriptRunnerTest, ANearnessWaitCountsTheBoundaryAsNearAndLooksFirstInItsFirstUpdate) {
    const Vec3 at = robot->pPosition;
    struct Case {
        double dx;
        bool ends;
    };
    // The limit of 14400 is a squared distance. At 120 units, 120 * 120 = 14400 equals it and
    // counts as near; at 121 the square is 14641 and the wait goes on; at 0 the robot is near from
    // the start, yet the step still needs an update to notice.
    for (const Case c : {Case{120, true}, Case{121, false}, Case{0, true}}) {
        bool ended = false;
        Start({[&, c](RecordedScript& s) {
            s.Register(New<BaseProcessContinueWhenGameObjectNear>(robot, at.x + c.dx, at.y, at.z, 14400));
            s.Register(New<ProcessCallback>(Callback<void()>([&ended] { ended = true; })));
        }});
        EXPECT_FALSE(ended) << "not at its start, even when already near";
        world.frames(2);
        EXPECT_EQ(ended, c.ends) << "at " << c.dx << " units";
        // The 121-unit script is still waiting here. Left on the arena it would run on into the
        // next pass, holding a reference to a variable ended that no longer exists.
        scene->pArena->RemoveBehaviorByType(SCRIPT_TYPE);
    }
}

TEST_F(ScriptRunnerTest, AFrameOfAScriptWaitingUnderTheCutSceneBarsAllocatesNothing) {
    const Vec3 at = robot->pPosition;
    Start({[&](RecordedScript& s) {
        s.Cinema(true);
        s.LookAt(Vec3(at.x + 200, at.y, at.z), 500);
        // Far out of reach of a standing robot: the squared distance is about 4,000,000 against a
        // limit of 100, so the wait does not end during the measured frames.
        s.Register(New<BaseProcessContinueWhenGameObjectNear>(robot, at.x + 2000, at.y, at.z, 100));
    }});
    // The camera has turned and settled, and the bars are in.
    world.frames(90);
    // Taken after the 90 frames of settling, so that one-time allocations made while the script
    // starts and the camera turns stay out of the difference.
    const int64_t before = test::CountedAllocations();
    world.frames(60);
    EXPECT_EQ(test::CountedAllocations() - before, 0);
}

TEST_F(ScriptRunnerTest, TakingTheWeaponAwayAndGivingBackTheOneBeforeTheTraining) {
    BaseProcessRemoveWeapon::RemoveWeaponOf(robot);
    ASSERT_FALSE(robot->GetWeapon());
    Start({[this](RecordedScript& s) {
        s.Register(New<BaseProcessRemoveWeapon>(robot));
    }});
    EXPECT_FALSE(robot->GetWeapon()) << "a robot without weapon is left as it is";

    // The training gave the robot a cannon; the robot carried a blaster skin before that names no skin.
    robot->ChangeWeapon(Skin("weapon_cannon"));
    const Ref<BattleTutorialSessionHelper>& record = UserSessionHelper::pBattleTutorial;
    record->pChangedWeapon = true;
    record->pWeapon = As<VehicleWeaponCatalogItemValueObject>(
        CatalogsModel::pVehicleWeaponCatalog->GetBaseValueObject("weapon_blaster"));
    ASSERT_TRUE(record->pWeapon);
    record->pSkinId = 987654;
    New<BattleBaseProcessRestoreWeapon>(robot)->execute(nullptr);
    ASSERT_TRUE(robot->GetWeapon());
    EXPECT_EQ(robot->GetWeapon()->pVO->CatalogId, "weapon_blaster");
    EXPECT_EQ(robot->GetWeapon()->pVO->MeshSkinId, Skin("weapon_blaster")->UniqueId) << "its default skin";
    EXPECT_FALSE(record->pChangedWeapon) << "the record is cleared once applied";
    EXPECT_FALSE(record->pWeapon);
    EXPECT_EQ(record->pSkinId, -1);

    // Not changed: the weapon stays, and the record is cleared all the same.
    record->pWeapon = As<VehicleWeaponCatalogItemValueObject>(
        CatalogsModel::pVehicleWeaponCatalog->GetBaseValueObject("weapon_cannon"));
    // The restore above set pChangedWeapon to false, so the cannon in the record is ignored and
    // the blaster stays in hand.
    New<BattleBaseProcessRestoreWeapon>(robot)->execute(nullptr);
    EXPECT_EQ(robot->GetWeapon()->pVO->CatalogId, "weapon_blaster");
    EXPECT_FALSE(record->pWeapon);

    // The robot had no weapon before the training: it leaves without one.
    record->pChangedWeapon = true;
    // pWeapon is null since the last restore. Together with pChangedWeapon this means that the
    // robot came unarmed, so the blaster is taken away rather than kept.
    New<BattleBaseProcessRestoreWeapon>(robot)->execute(nullptr);
    EXPECT_FALSE(robot->GetWeapon());
}

TEST_F(ScriptRunnerTest, ABehaviourSwitchedOffByAScriptStaysOffWhileAnotherReasonHoldsIt) {
    const Ref<Behavior> listener = robot->GetBehaviorByType(BehaviorType::BEHAVIOR_SOUND_3D_LISTENER);
    ASSERT_TRUE(listener);
    // Must differ from the reason the script's steps use, or the enabling step would lift this one
    // too.
    constexpr int32_t OTHER_REASON = 2;
    listener->Deactivate(OTHER_REASON);
    // The first two steps add and lift the script's own reason while OTHER_REASON remains.
    // Activating with that reason further down lifts the last hold, and the listener turns on.
    Start({[this](RecordedScript& s) {
        s.Register(New<BattleTutorialProcessEnableBehaviorOn>(robot, BehaviorType::BEHAVIOR_SOUND_3D_LISTENER, false));
        s.Register(New<BattleTutorialProcessEnableBehaviorOn>(robot, BehaviorType::BEHAVIOR_SOUND_3D_LISTENER, true));
        s.Register(New<BattleTutorialProcessEnableBehaviorOn>(robot, BehaviorType::BEHAVIOR_DAMAGE_BY_VOXELS, true));
    }});
    EXPECT_FALSE(listener->pActive);
    listener->Activate(OTHER_REASON);
    EXPECT_TRUE(listener->pActive);
}

TEST_F(ScriptRunnerTest, TheCinemaModeTakesTheControlsAwayAndGivesThemBackAfterTheCameraHasBlendedBack) {
    const Ref<InputScheme>& input = scene->pInputScheme;
    const Ref<Behavior> listener = robot->GetBehaviorByType(BehaviorType::BEHAVIOR_SOUND_3D_LISTENER);
    ASSERT_TRUE(input && listener);
    ASSERT_TRUE(scene->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE));
    bool cut = false;
    Ref<RecordedScript> script = Start({[&cut](RecordedScript& s) {
        s.Cinema(true);
        s.Register(New<ProcessCallback>(Callback<void()>([&cut] { cut = true; })));
        s.Register(New<BaseProcessContinueOnGameAction>(GameAction::MINING_FOUND_AREA));
        s.Cinema(false);
    }});
    EXPECT_TRUE(cut) << "the cut happens where the script switches";
    EXPECT_FALSE(input->enabled());
    EXPECT_FALSE(listener->pActive);
    EXPECT_FALSE(scene->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE));

    GameAction::MINING_FOUND_AREA->Dispatch();
    EXPECT_TRUE(listener->pActive);
    EXPECT_TRUE(scene->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_SHAKE));
    EXPECT_TRUE(scene->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_WATER));
    // Control comes back in two stages. The listener and the camera behaviors return with the
    // dispatch, while input waits for the blend, which ends between the 40th and the 50th frame
    // here.
    world.frames(40);
    EXPECT_FALSE(input->enabled()) << "input stays off while the camera blends back over 750 ms";
    world.frames(10);
    EXPECT_TRUE(input->enabled());
    EXPECT_TRUE(script->queue()->completed());
}

TEST_F(ScriptRunnerTest, ATurnWithNoDurationEndsInItsFirstUpdates) {
    const Vec3 at = robot->pPosition;
    Ref<RecordedScript> script = Start({[&at](RecordedScript& s) {
        s.LookAt(Vec3(at.x - 200, at.y, at.z), 0);
    }});
    EXPECT_FALSE(script->queue()->completed());
    world.frames(1);
    EXPECT_TRUE(script->queue()->completed());
    Vec3 facing;
    robot->getDir(facing, false);
    // The target lies 200 units towards negative x at the same y and z, so the unit direction is
    // (-1, 0, 0).
    EXPECT_NEAR(facing.x, -1, 1e-6);
}

TEST_F(ScriptRunnerTest, TheSelfiePutsAHiddenPlayerBackHiddenWhereItStoodAndOpensThePhoto) {
    // The guide stands a few cells from the player, facing it.
    Ref<RobotAvatar> guide = robot;
    Ref<RobotAvatar> player = New<RobotAvatar>();
    player->Init(test::RobotRecord(test::PLAYER_ACTOR_ID + 1));
    scene->pArena->addChild(player);
    const Vec3 start = robot->pPosition;
    scene->Spawn(player, start.x + 80, start.y, start.z + 40, 90);
    world.frames(3);
    player->SetRenderingState(false);
    Vec3 before;
    player->getPosition(before, true);

    Start({[&](RecordedScript& s) {
        s.Register(New<BaseTutorialProcessSelfie>(guide, player));
    }});
    // IsAvailable turning false is the sign that the popup is coming. The limit of 60 frames makes
    // a script that hangs fail at the assertion below instead of looping forever.
    for (int32_t frame = 0; frame < 60 && PopupManager::GetInstance()->IsAvailable(); ++frame) {
        world.frame();
    }
    ASSERT_FALSE(PopupManager::GetInstance()->IsAvailable()) << "the training-completed popup is on its way";
    Vec3 after;
    player->getPosition(after, true);
    EXPECT_NEAR(after.x, before.x, 1e-6);
    EXPECT_NEAR(after.z, before.z, 1e-6);
    EXPECT_FALSE(player->visible()) << "hidden again after its photo";
    EXPECT_FALSE(scene->pCameraController->active()) << "the scene is left afterwards";
    player->Dispose();
}

TEST_F(ScriptRunnerTest, APhotoThatCannotBeDrawnGivesThePlaceholderAfterTheFlash) {
    Ref<Bitmap> photo;
    int32_t order = 0;
    int32_t shownAt = 0;
    int32_t doneAt = 0;
    // A bare pivot has no lens to render with, which forces the path without a picture.
    auto camera = New<Pivot3D>("no_lens");
    // Both callbacks take the next number from order, so shownAt 1 and doneAt 2 prove that the
    // picture is handed over after the other callback has run.
    auto snapshot = New<ProcessSelfieSnapshot>(camera, ProcessSelfieSnapshot::Done([&](Ref<Bitmap> picture) {
                                                   photo = picture;
                                                   doneAt = ++order;
                                               }),
                                               Callback<void()>([&] { shownAt = ++order; }));
    snapshot->execute(nullptr);
    world.frames(30);
    ASSERT_TRUE(photo);
    EXPECT_EQ(shownAt, 1);
    EXPECT_EQ(doneAt, 2);
    EXPECT_EQ(photo->width(), ProcessSelfieSnapshot::WIDTH);
    EXPECT_EQ(photo->height(), ProcessSelfieSnapshot::HEIGHT);
}

}  // namespace
}  // namespace tl
