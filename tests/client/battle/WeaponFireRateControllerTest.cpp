/*
 * Feeds a fire-rate controller invented frame times and checks when it shoots, reloads and returns
 * to idle. The fixture listens to the controller's two signals and logs each shot and state change
 * with the time of the current frame. A frame presses or releases the trigger before it updates,
 * and several results depend on that order. The last two tests skip these frames and call FakeFire
 * and Update themselves, so they check counts and states but no logged times.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/weapons/WeaponFireRateController.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"

namespace tl {
namespace {

using Controller = WeaponFireRateController;

/// A controller on a playing robot, with a log of its shots and state changes by frame time.
class FireRateFixture {
public:
    // Both listeners capture this, so the fixture has to stay at one address while the controller
    // can still call them. State is set to 1 because the controller refuses to fire for a robot
    // that is not playing.
    FireRateFixture(int32_t clip, int32_t fireRate, int32_t reload) {
        auto weapon = New<VehicleWeaponCatalogItemValueObject>();
        weapon->ClipSize = clip;
        weapon->FireRate = fireRate;
        weapon->ReloadTime = reload;
        robot = New<RobotAvatar>();
        robot->pGameModeData = New<GameModeUserData>();
        robot->pGameModeData->State = 1;
        controller = New<Controller>(robot, weapon, nullptr);
        controller->pBulletFired->add(Callback<void()>([this] { shots.push_back(now); }));
        controller->pStateChanged->add(Callback<void(int32_t, int32_t)>([this](int32_t next, int32_t before) {
            // The arguments are logged beside the controller's own fields as they stand during the
            // call, which shows whether the signal comes before or after the new state is stored.
            changes.push_back({now, next, before, controller->pState, controller->pUsedAmmo});
        }));
    }
    ~FireRateFixture() {
        // The controller was given the robot, so it is disposed first.
        controller->Dispose();
        robot->Dispose();
    }

    /// One frame as the weapon behaviours run it: the trigger first, then the update.
    void Frame(double time, bool held) {
        // Set before the trigger and the update, since a shot signalled by either is logged with
        // this time.
        now = time;
        if (held) {
            controller->Fire();
        } else {
            controller->Stop();
        }
        controller->Update(time);
    }
    /// Frames every `step` ms from `from` to `to`, both included.
    void Frames(double from, double to, double step, bool held) {
        // Whole-number steps add up exactly in a double, so the last frame lands on `to` when the
        // span is a multiple of the step. A span of 250 in steps of 30 ends at 240.
        for (double time = from; time <= to; time += step) {
            Frame(time, held);
        }
    }

    struct Change {
        double time;
        int32_t next;
        int32_t before;
        int32_t stateSeen;
        int32_t usedSeen;
    };

    Ref<RobotAvatar> robot;
    Ref<Controller> controller;
    std::vector<double> shots;
    std::vector<Change> changes;
    double now = 0;
};

// Far enough from 0 that the fire interval has already passed on a new controller, so the first
// held frame shoots. Starting near 0 delays that shot, which has a test of its own.
constexpr double T = 10'000;

TEST(WeaponFireRateControllerTest, AHeldTriggerEmptiesTheClipThenReloadsFromTheEmptyingShot) {
    FireRateFixture gun(3, 200, 1000);
    gun.Frames(T, T + 1400, 50, true);
    EXPECT_EQ(gun.shots, (std::vector<double>{T, T + 200, T + 400}));
    // Guards the indexing below. Entry 0 is the change to firing at T.
    ASSERT_GE(gun.changes.size(), 3u);
    // The clip's last shot is told in the firing state; the reload starts in the same update.
    EXPECT_EQ(gun.changes[1].time, T + 400);
    EXPECT_EQ(gun.changes[1].next, Controller::STATE_RELOADING);
    EXPECT_EQ(gun.changes[1].stateSeen, Controller::STATE_FIRING) << "the listener still sees the old state";
    EXPECT_EQ(gun.changes[1].usedSeen, 3);
    EXPECT_EQ(gun.changes[2].time, T + 1400) << "the reload ends 1000 ms after the emptying shot";
    EXPECT_EQ(gun.changes[2].next, Controller::STATE_IDLE);
    EXPECT_EQ(gun.controller->pUsedAmmo, 0);
    // The next press shoots at once: the reference time was put a fire interval back.
    gun.Frame(T + 1450, true);
    EXPECT_EQ(gun.shots.back(), T + 1450);
}

TEST(WeaponFireRateControllerTest, ShotsFallOnUpdatesAndDropTheRestOfTheInterval) {
    FireRateFixture gun(50, 100, 1000);
    // At T + 90 the interval of 100 is not over, so the shot falls on T + 120, and the next one is
    // counted from there: T + 210 is 90 ms later and too early, T + 240 shoots. Keeping the
    // remainder would have made T + 210 shoot.
    gun.Frames(T, T + 250, 30, true);
    EXPECT_EQ(gun.shots, (std::vector<double>{T, T + 120, T + 240}));
}

TEST(WeaponFireRateControllerTest, TheIntervalHoldsAcrossAReleaseAndTheClipKeepsItsShots) {
    FireRateFixture gun(3, 200, 1000);
    gun.Frame(T, true);
    gun.Frame(T + 50, false);
    EXPECT_EQ(gun.controller->pState, Controller::STATE_IDLE);
    EXPECT_EQ(gun.controller->pUsedAmmo, 1);
    // The trigger is down again from T + 100, yet the shot waits until 200 ms after the one at T.
    // Releasing does not reset the interval.
    gun.Frames(T + 100, T + 250, 50, true);
    EXPECT_EQ(gun.shots, (std::vector<double>{T, T + 200}));
}

TEST(WeaponFireRateControllerTest, TheFirstShotOfANewControllerWaitsForTheFireRateOnTheFrameClock) {
    FireRateFixture gun(3, 200, 1000);
    // The frames at 50, 100 and 150 come before a full interval of 200 has run on the clock, so
    // they do not shoot.
    gun.Frames(50, 250, 50, true);
    EXPECT_EQ(gun.shots, (std::vector<double>{200}));
}

TEST(WeaponFireRateControllerTest, ARobotThatStopsPlayingStopsFiringWithoutAShotAndIsRefusedUntilItPlays) {
    FireRateFixture gun(10, 100, 1000);
    gun.Frame(T, true);
    gun.robot->pGameModeData->State = 2;
    // The interval of 100 ms is long over, so only the robot's state holds the shot back.
    gun.Frame(T + 200, true);
    EXPECT_EQ(gun.controller->pState, Controller::STATE_IDLE);
    EXPECT_EQ(gun.shots.size(), 1u);
    gun.Frame(T + 400, true);
    EXPECT_EQ(gun.controller->pState, Controller::STATE_IDLE) << "Fire is refused while not playing";
    gun.robot->pGameModeData->State = 1;
    gun.Frame(T + 600, true);
    EXPECT_EQ(gun.shots.size(), 2u);
}

TEST(WeaponFireRateControllerTest, FireDuringTheReloadIsIgnored) {
    FireRateFixture gun(1, 100, 1000);
    gun.Frame(T, true);
    ASSERT_EQ(gun.controller->pState, Controller::STATE_RELOADING) << "a clip of one reloads after every shot";
    gun.Frame(T + 500, true);
    EXPECT_EQ(gun.controller->pState, Controller::STATE_RELOADING);
    EXPECT_EQ(gun.shots.size(), 1u);
    // Fire is ignored because the reload is still on, then the update ends it. The state is
    // therefore idle at the end of this frame, and the shot needs the next one.
    gun.Frame(T + 1000, true);
    EXPECT_EQ(gun.controller->pState, Controller::STATE_IDLE);
    gun.Frame(T + 1050, true);
    EXPECT_EQ(gun.shots.size(), 2u);
}

TEST(WeaponFireRateControllerTest, WithoutAClipEachIntervalGoesStraightToTheReloadWithoutAShot) {
    FireRateFixture gun(Controller::UNLIMITED_CLIP, 100, 300);
    std::vector<int32_t> states;
    for (double time = T; time <= T + 700; time += 50) {
        gun.Frame(time, true);
        states.push_back(gun.controller->pState);
    }
    EXPECT_TRUE(gun.shots.empty());
    EXPECT_EQ(gun.controller->pUsedAmmo, 0);
    // 2 is the reload and 0 is idle. The reload begun at T ends at T + 300, the press at T + 350
    // starts another at once, and that one ends at T + 650.
    EXPECT_EQ(states, (std::vector<int32_t>{2, 2, 2, 2, 2, 2, 0, 2, 2, 2, 2, 2, 2, 0, 2}));
}

TEST(WeaponFireRateControllerTest, AReportedShotReloadsFromTheLastUpdateAndNeverRestartsAReload) {
    FireRateFixture gun(2, 200, 1000);
    // Never updated: the reload counts from -1 and ends at the first update.
    gun.controller->FakeFire();
    gun.controller->FakeFire();
    EXPECT_EQ(gun.controller->pState, Controller::STATE_RELOADING);
    // 999 is 1000 ms after -1, just enough for the reload time.
    gun.controller->Update(999);
    EXPECT_EQ(gun.controller->pState, Controller::STATE_IDLE);

    gun.controller->Update(T);
    gun.controller->Update(T + 16);
    gun.controller->FakeFire();
    gun.controller->FakeFire();
    gun.controller->Update(T + 500);
    // Shot five comes in the middle of the reload that began at T + 16. Had it restarted the
    // reload, the end would move to T + 1500 instead of T + 1016.
    gun.controller->FakeFire();
    EXPECT_EQ(gun.shots.size(), 5u) << "a reported shot during the reload still counts";
    gun.controller->Update(T + 1015);
    EXPECT_EQ(gun.controller->pState, Controller::STATE_RELOADING);
    gun.controller->Update(T + 1016);
    EXPECT_EQ(gun.controller->pState, Controller::STATE_IDLE);
}

TEST(WeaponFireRateControllerTest, DisposeTwiceIsHarmless) {
    FireRateFixture gun(2, 200, 1000);
    gun.controller->Dispose();
    gun.controller->Dispose();
    // A disposed controller still counts a reported shot, so one round is used. The fixture's
    // destructor then disposes it once more.
    gun.controller->FakeFire();
    gun.controller->Update(T);
    EXPECT_EQ(gun.controller->pUsedAmmo, 1);
}

}  // namespace
}  // namespace tl
