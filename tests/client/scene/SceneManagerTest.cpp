#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Value.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/scene/SceneTestSupport.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/process/BaseEnqueableProcess.h"
#include "client/utils/process/ProcessQueue.h"
#include "support/CountedAllocations.h"
#include "support/ExpectLog.h"

namespace tl {
namespace {

using test::SceneWorld;

/// What the scenes of a test did, frame by frame.
struct SceneLog {
    std::vector<std::string> lines;
    int frame = 0;
    void add(const std::string& what) { lines.push_back(std::to_string(frame) + " " + what); }
};

SceneLog* gLog = nullptr;

/// A small scene that logs its life; `Hanging` adds a node that never finishes.
template <bool Hanging>
class LoggingScene final : public BaseScene {
public:
    explicit LoggingScene(Value params) : BaseScene(std::move(params)) {}
    std::string sceneName() const override { return Hanging ? "HangingScene" : "QuickScene"; }
    Ref<BaseEnqueableProcess> pNeverEnding;

protected:
    void OnPreInitialization() override {
        if (Hanging) {
            pNeverEnding = New<BaseEnqueableProcess>("KT_NEVER");
            pInitializationProcessQueue->Register(pNeverEnding);
        }
    }
    void OnInitialized() override { log(" initialised"); }
    void OnExit() override { log(" exit"); }
    void OnDispose() override { log(" disposed"); }
    void Update(double, double) override { ++pUpdates; }

public:
    int pUpdates = 0;

private:
    // The world disposes the scene left current after the test's own log is gone.
    void log(const std::string& what) const {
        if (gLog) {
            gLog->add(sceneName() + what);
        }
    }
};

using QuickScene = LoggingScene<false>;
using HangingScene = LoggingScene<true>;

template <class T>
Ref<BaseScene> MakeTestScene(const Value& params) {
    return New<T>(params);
}

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gLog = &mLog;
        if (!mWorld.hasGpu()) {
            GTEST_FAIL() << "no off-screen GPU context: " << mWorld.gpuError();
        }
        manager()->RegisterScene(SceneManager::SCENE_ID_TEST_EMPTY, "QuickScene", &MakeTestScene<QuickScene>);
        mObserver = GameAction::Observer(
            [this](const Ref<GameAction>& action, const Value& params) { onAction(action, params); });
        GameAction::ANY_ACTION->add(mObserver);
    }
    void TearDown() override {
        GameAction::ANY_ACTION->remove(mObserver);
        gLog = nullptr;
    }
    void onAction(const Ref<GameAction>& action, const Value&) {
        const std::string& name = action->Value;
        if (name.rfind("SCENE_", 0) == 0) {
            mLog.add(name);
        }
    }
    static const Ref<SceneManager>& manager() { return SceneManager::GetInstance(); }
    void frames(int count) {
        for (int index = 0; index < count; ++index) {
            ++mLog.frame;
            mWorld.frame();
        }
    }

    SceneWorld mWorld;
    SceneLog mLog;
    GameAction::Observer mObserver;
};

TEST_F(SceneManagerTest, TwoScenesReplaceEachOtherWithStepsOnTheirFrames) {
    manager()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
    EXPECT_EQ(manager()->prevScene(), SceneManager::NO_SCENE);
    frames(14);  // frames 1..14 run steps 0..13
    ASSERT_TRUE(manager()->IsSceneReady());
    EXPECT_EQ(manager()->currentScene(), SceneManager::SCENE_ID_TEST_EMPTY);
    mLog.lines.clear();

    manager()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
    std::vector<int> stepFrames;
    for (int index = 0; index < 16; ++index) {
        const int before = manager()->stepCounter();
        frames(1);
        if (manager()->stepCounter() != before) {
            stepFrames.push_back(manager()->stepCounter());
        }
    }
    EXPECT_EQ(stepFrames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // The old scene goes in the step-2 frame; the new one is made, prepared and initialised in the step-13 frame.
    EXPECT_EQ(mLog.lines,
              (std::vector<std::string>{"14 QuickScene exit", "14 SCENE_EXIT", "17 QuickScene disposed",
                                        "28 SCENE_ENTER", "28 QuickScene initialised", "28 SCENE_ENTERED"}));
    EXPECT_EQ(manager()->prevScene(), SceneManager::SCENE_ID_TEST_EMPTY);
    auto scene = As<QuickScene>(manager()->pCurrentScene);
    ASSERT_TRUE(scene);
    const int updates = scene->pUpdates;
    frames(2);
    EXPECT_EQ(scene->pUpdates, updates + 2);
}

TEST_F(SceneManagerTest, StepsWaitWhileTheGpuContextIsNotReady) {
    manager()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
    frames(3);
    EXPECT_EQ(manager()->stepCounter(), 2);
    mWorld.context()->forceLoss();
    frames(5);
    EXPECT_EQ(manager()->stepCounter(), 2);
}

TEST_F(SceneManagerTest, UnknownSceneIdIsRefusedBeforeAnythingIsLeft) {
    manager()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
    frames(14);
    ASSERT_TRUE(manager()->IsSceneReady());
    {
        test::ExpectLoggedErrors errors;
        manager()->ChangeScene(SceneManager::SCENE_ID_HOME_EDITOR);
        EXPECT_EQ(errors.count(), 1);
    }
    EXPECT_TRUE(manager()->IsSceneReady());
    EXPECT_EQ(manager()->currentScene(), SceneManager::SCENE_ID_TEST_EMPTY);
}

TEST_F(SceneManagerTest, ChangeWithoutParametersGetsTheSharedEmptyObject) {
    manager()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
    frames(14);
    ASSERT_TRUE(manager()->pCurrentScene);
    EXPECT_TRUE(manager()->pCurrentScene->pParams.isMap());
    EXPECT_EQ(manager()->pCurrentScene->pParams, SceneManager::FAKE_PARAMETERS());
}

std::vector<std::string> TwoPreloads() {
    return {"test.preloaded_layout", "test.preloaded_picture"};
}

// The frames up to the new scene's making are idle: the resources that the scene will preload are asked for in the
// step that lets go of the old scene's, held while the scene runs, and let go with its resources at the next change.
TEST_F(SceneManagerTest, TheNewScenesPreloadsAreAskedForOnceTheOldScenesResourcesAreLetGo) {
    const Ref<ResourceManager>& resources = ResourceManager::GetInstance();
    std::vector<Ref<Resource>> preloads;
    for (const char* type : {"json", "plovette-texture"}) {
        preloads.push_back(resources->AddDynamicResource(
            TwoPreloads()[preloads.size()], "assets/test/preloaded_" + std::to_string(preloads.size()), type));
    }
    const auto heldOnce = [&preloads] {
        return std::all_of(preloads.begin(), preloads.end(),
                           [](const Ref<Resource>& resource) { return resource->pointerCount() == 1; });
    };
    manager()->RegisterScene(SceneManager::SCENE_ID_TEST_EMPTY, "QuickScene", &MakeTestScene<QuickScene>, &TwoPreloads);
    manager()->RegisterScene(SceneManager::SCENE_ID_HOME, "QuickScene", &MakeTestScene<QuickScene>);
    manager()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
    frames(6);  // steps 0..5
    EXPECT_EQ(preloads.front()->pointerCount(), 0);
    frames(1);
    EXPECT_EQ(manager()->stepCounter(), SceneManager::STEP_RELEASE_POOLS_AND_RESOURCES);
    EXPECT_TRUE(heldOnce());
    frames(7);
    ASSERT_TRUE(manager()->IsSceneReady());
    EXPECT_TRUE(heldOnce()) << "held while the scene runs";

    // Into the same scene again: let go and asked for once more, never held twice.
    manager()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
    frames(14);
    ASSERT_TRUE(manager()->IsSceneReady());
    EXPECT_TRUE(heldOnce());
    // Into a scene without preloads: let go with the scene's resources.
    manager()->ChangeScene(SceneManager::SCENE_ID_HOME);
    frames(7);
    EXPECT_EQ(preloads.front()->pointerCount(), 0);
    EXPECT_EQ(preloads.back()->pointerCount(), 0);
    frames(7);
    resources->Reset();
}

std::vector<std::string> AWorldOffered() {
    return {"test.offered_world"};
}

std::vector<std::string> AWorldNeverLoaded() {
    return {"test.missing_world"};
}

std::vector<std::string> TheWorldsSky() {
    return {"test.named_sky"};
}

// A world names its sky: what the preloads name is asked for in the change's idle frames once they have loaded, held
// while the scene runs and let go with them at the next change; while they have not loaded, the scene asks for it.
TEST_F(SceneManagerTest, WhatThePreloadsNameIsAskedForOnceTheyHaveLoaded) {
    const Ref<ResourceManager>& resources = ResourceManager::GetInstance();
    resources->AddDynamicResource("test.offered_world", std::nullopt, "byte-array")->setContent(Value(Bytes{1, 2, 3}));
    resources->AddDynamicResource("test.missing_world", "assets/test/missing_world", "byte-array");
    Ref<Resource> sky = resources->AddDynamicResource("test.named_sky", "assets/test/named_sky", "json");
    manager()->RegisterScene(SceneManager::SCENE_ID_TEST_EMPTY, "QuickScene", &MakeTestScene<QuickScene>,
                             &AWorldOffered, &TheWorldsSky);
    manager()->RegisterScene(SceneManager::SCENE_ID_HOME, "QuickScene", &MakeTestScene<QuickScene>, &AWorldNeverLoaded,
                             &TheWorldsSky);
    manager()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
    frames(6);  // steps 0..5
    EXPECT_EQ(sky->pointerCount(), 0);
    frames(1);
    EXPECT_EQ(sky->pointerCount(), 1) << "asked for in the step that asks for the preloads, which had loaded";
    frames(7);
    ASSERT_TRUE(manager()->IsSceneReady());
    EXPECT_EQ(sky->pointerCount(), 1) << "held while the scene runs";

    manager()->ChangeScene(SceneManager::SCENE_ID_HOME);
    frames(14);
    ASSERT_TRUE(manager()->IsSceneReady());
    EXPECT_EQ(sky->pointerCount(), 0) << "let go with the old scene's, and not named by a world still loading";
    resources->Reset();
}

/// The steps at which a scene's work ahead was called; it is done after its third piece.
std::vector<int32_t> gWorkAheadSteps;
constexpr size_t WORK_AHEAD_PIECES = 3;

bool DoAPieceOfWorkAhead() {
    gWorkAheadSteps.push_back(SceneManager::GetInstance()->stepCounter());
    return gWorkAheadSteps.size() >= WORK_AHEAD_PIECES;
}

bool NeverDoneWorkAhead() {
    gWorkAheadSteps.push_back(SceneManager::GetInstance()->stepCounter());
    return false;
}

// A scene's work ahead is done a piece in each of the change's idle frames, those between its steps, until it is all
// done; a change begins it anew, and work that never ends keeps none of the steps from their frames.
TEST_F(SceneManagerTest, TheNewScenesWorkAheadIsDoneAPieceInEachIdleFrameUntilItIsDone) {
    manager()->RegisterScene(SceneManager::SCENE_ID_TEST_EMPTY, "QuickScene", &MakeTestScene<QuickScene>, nullptr,
                             nullptr, &DoAPieceOfWorkAhead);
    manager()->RegisterScene(SceneManager::SCENE_ID_HOME, "QuickScene", &MakeTestScene<QuickScene>, nullptr, nullptr,
                             &NeverDoneWorkAhead);
    for (int round = 0; round < 2; ++round) {
        gWorkAheadSteps.clear();
        manager()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
        frames(SceneManager::STEP_CREATE_SCENE + 1);
        ASSERT_TRUE(manager()->IsSceneReady());
        EXPECT_EQ(gWorkAheadSteps, (std::vector<int32_t>{1, 3, 5})) << round;
    }
    gWorkAheadSteps.clear();
    manager()->ChangeScene(SceneManager::SCENE_ID_HOME);
    frames(SceneManager::STEP_CREATE_SCENE + 1);
    ASSERT_TRUE(manager()->IsSceneReady());
    EXPECT_EQ(gWorkAheadSteps, (std::vector<int32_t>{1, 3, 5, 7, 8, 10, 12}));
}

TEST_F(SceneManagerTest, ASteadyFrameOfARunningSceneAllocatesNothing) {
    manager()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
    frames(20);
    ASSERT_TRUE(manager()->IsSceneReady());
    const int64_t before = test::CountedAllocations();
    frames(30);
    EXPECT_EQ(test::CountedAllocations(), before);
}

}  // namespace
}  // namespace tl
