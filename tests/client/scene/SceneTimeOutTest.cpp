/*
 * Holds scenes in a preparation that never ends by itself, and checks where the scene manager goes
 * when the time limit passes or another scene is asked for. The scene used here waits for a
 * process that ends only when a test calls reply(), and shares that process, a pooled sound and a
 * running tween through static members. Those references outlive the scene, so a test can end each
 * of them after the scene is disposed. The fixture registers that scene under the id of a real
 * one, changes to it and then steps frame time by hand, which turns a minute of waiting into a few
 * hundred frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/IPropertyTarget.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/sound/Sound3D.h"
#include "client/scene/SceneTestSupport.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/pools/GlobalPool.h"
#include "client/utils/process/BaseEnqueableProcess.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/tween/PropertyTweens.h"

namespace tl {
namespace {

using test::SceneWorld;

/// A number that a tween moves.
class Slider final : public IPropertyTarget {
public:
    // An unknown name reads as NAN here and is refused with false in the setter, so a misspelt
    // property can't pass for a real value of 0.
    double getNumberProperty(std::string_view name) const override { return name == "x" ? pX : NAN; }
    bool setNumberProperty(std::string_view name, double value) override {
        if (name != "x") {
            return false;
        }
        pX = value;
        return true;
    }
    double pX = 0;
};

/// A step that waits for a server reply that comes only when the test sends it.
class AwaitingReply final : public BaseEnqueableProcess {
public:
    AwaitingReply() : BaseEnqueableProcess("KT_LOADING_STEP_GETTING_BATTLE_LEVEL_DATA") {}
    void reply() { Finish(); }
};

/// A scene whose preparation waits for ever, with a tween running and a pooled sound out meanwhile.
class StuckScene final : public BaseScene {
public:
    explicit StuckScene(Value params) : BaseScene(std::move(params)) {}
    std::string sceneName() const override { return "StuckScene"; }

    // Static because the manager creates the scene through MakeStuckScene and the tests need these
    // objects even after it is disposed. They hold references, so TearDown must clear them or they
    // would reach into the next test.
    static inline Ref<AwaitingReply> sLastReply;
    static inline Ref<Sound3D> sLastSound;
    static inline Ref<TweenBase> sLastTween;
    static inline int sInitialised = 0;

protected:
    void OnPreInitialization() override {
        sLastReply = New<AwaitingReply>();
        // The queue holds this process open until reply() calls Finish(), which is what keeps the
        // scene in its preparation.
        pInitializationProcessQueue->Register(sLastReply);
        sLastSound = GlobalPool::Sound3DPool().instantiate();
        mSlider = New<Slider>();
        sLastTween = TweenX::Create()->Tween(mSlider, 0, 100, 100000);
        sLastTween->Start();
    }
    // Counts how often a preparation was carried through to its end. It stays 0 for a scene that
    // was left or timed out before.
    void OnInitialized() override { ++sInitialised; }
    // Lets go of the slider only. The tween is not stopped and the sound is not released, so both
    // are still out when the scene is gone.
    void OnDispose() override { mSlider = nullptr; }

private:
    Ref<Slider> mSlider;
};

// A plain function, since RegisterScene is given its address to create the scene.
Ref<BaseScene> MakeStuckScene(const Value& params) {
    return New<StuckScene>(params);
}

class SceneTimeOutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fatal failure returns from SetUp and the test body is skipped, but TearDown still
        // runs, so it has to cope with a scene that never existed.
        if (!mWorld.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << mWorld.gpuError();
        }
        UserSessionHelper::pError->Reset();
        StuckScene::sInitialised = 0;
    }
    void TearDown() override {
        StuckScene::sLastReply = nullptr;
        StuckScene::sLastSound = nullptr;
        // Null when the scene was never prepared, for example after a failed SetUp.
        if (StuckScene::sLastTween) {
            StuckScene::sLastTween->Dispose();
            StuckScene::sLastTween = nullptr;
        }
        // The parked error is static state. It is cleared both before and after a test, so neither
        // an earlier suite nor a later one sees it.
        UserSessionHelper::pError->Reset();
    }
    static const Ref<SceneManager>& manager() { return SceneManager::GetInstance(); }
    /// Changes to the stuck scene under `id` and runs the steps, so that its preparation is under way.
    void enterStuck(int32_t id) {
        // The id matters more than the scene: the tests below get a different fallback for the
        // battle, the lobby and the login id with the very same scene behind it.
        manager()->RegisterScene(id, "StuckScene", &MakeStuckScene);
        manager()->ChangeScene(id);
        for (int frame = 0; frame < 14; ++frame) {
            mWorld.frame();
        }
        ASSERT_TRUE(manager()->scenePrepared());
    }
    /// Runs frames of 100 ms of frame time until `ms` have passed.
    void runFor(double ms) {
        // Advances in whole frames and so rounds up: 1100 runs 11 frames, while 150 would run 2.
        for (double spent = 0; spent < ms; spent += 100) {
            mWorld.frame(100);
        }
    }

    SceneWorld mWorld;
};

TEST_F(SceneTimeOutTest, AStuckBattleFallsBackToTheLobbyWithTheErrorParked) {
    enterStuck(SceneManager::SCENE_ID_BATTLE);
    // Keeps the scene alive past the change, so that disposed() can still be asked once the
    // manager has moved on.
    Ref<BaseScene> stuck = manager()->pCurrentScene;
    // The two runs close in on the limit: the scene is still there after 59000 ms and gone after
    // 60100 ms.
    runFor(59000);
    EXPECT_FALSE(stuck->disposed());
    runFor(1100);
    EXPECT_TRUE(stuck->disposed());
    EXPECT_EQ(UserSessionHelper::pError->pValue, ServerError::SceneCreationTimeOut);
    // The lobby builds its world a chunk a frame before it is ready.
    for (int frame = 0; frame < 600 && !manager()->IsSceneReady(); ++frame) {
        // The loop gives up after 600 frames, so a lobby that never gets ready fails the
        // expectations below instead of hanging the run.
        mWorld.frame();
    }
    EXPECT_EQ(manager()->currentScene(), SceneManager::SCENE_ID_LOBBY);
    EXPECT_TRUE(manager()->IsSceneReady());

    // Everything the stuck scene left running ends harmlessly: its late reply, its tween, its pooled sound.
    StuckScene::sLastReply->reply();
    GlobalPool::Sound3DPool().release(StuckScene::sLastSound);
    runFor(1000);
    // The late reply did finish the process, but the disposed scene must not be initialised by it,
    // nor may the lobby be replaced.
    EXPECT_EQ(StuckScene::sInitialised, 0);
    EXPECT_EQ(manager()->currentScene(), SceneManager::SCENE_ID_LOBBY);
}

TEST_F(SceneTimeOutTest, AStuckLobbyFallsBackToTheLoginScene) {
    enterStuck(SceneManager::SCENE_ID_LOBBY);
    runFor(60100);
    EXPECT_EQ(UserSessionHelper::pError->pValue, ServerError::SceneCreationTimeOut);
    for (int frame = 0; frame < 14; ++frame) {
        mWorld.frame();
    }
    EXPECT_EQ(manager()->currentScene(), SceneManager::SCENE_ID_LOGIN);
}

// Waits twice as long as the limit of the other scenes. No frame runs between the reply and the
// expectations, so finishing the last process must initialise the scene within that same call.
TEST_F(SceneTimeOutTest, TheLoginSceneMayTakeAnyTime) {
    enterStuck(SceneManager::SCENE_ID_LOGIN);
    runFor(120000);
    EXPECT_FALSE(UserSessionHelper::pError->pValue);
    EXPECT_TRUE(manager()->scenePrepared());
    StuckScene::sLastReply->reply();
    EXPECT_EQ(StuckScene::sInitialised, 1);
    EXPECT_TRUE(manager()->IsSceneReady());
}

// Here frames run first, so the reply reaches a scene that is already disposed. The next test
// covers the opposite order.
TEST_F(SceneTimeOutTest, AChangeDuringAPreparationDisposesTheHalfPreparedSceneWhoseLateEndReachesNothing) {
    enterStuck(SceneManager::SCENE_ID_BATTLE);
    Ref<BaseScene> halfPrepared = manager()->pCurrentScene;
    manager()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
    for (int frame = 0; frame < 3; ++frame) {
        mWorld.frame();
    }
    EXPECT_TRUE(halfPrepared->disposed());
    StuckScene::sLastReply->reply();
    for (int frame = 0; frame < 14; ++frame) {
        mWorld.frame();
    }
    EXPECT_EQ(StuckScene::sInitialised, 0);
    EXPECT_EQ(manager()->currentScene(), SceneManager::SCENE_ID_TEST_EMPTY);
    EXPECT_TRUE(manager()->IsSceneReady());
}

TEST_F(SceneTimeOutTest, APreparationThatEndsAfterTheChangeAwayInitialisesNothing) {
    enterStuck(SceneManager::SCENE_ID_BATTLE);
    manager()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
    StuckScene::sLastReply->reply();  // before the left scene is disposed, its preparation ends
    // No frame has run since ChangeScene, so the manager must already refuse the old scene's end
    // although that scene has not been disposed yet.
    EXPECT_EQ(StuckScene::sInitialised, 0);
    EXPECT_FALSE(manager()->IsSceneReady());
    for (int frame = 0; frame < 14; ++frame) {
        mWorld.frame();
    }
    EXPECT_EQ(StuckScene::sInitialised, 0);
    EXPECT_EQ(manager()->currentScene(), SceneManager::SCENE_ID_TEST_EMPTY);
}

}  // namespace
}  // namespace tl
