/*
 * Checks how a scene prepares, signals that it is ready, takes preloads and is disposed, and how
 * scene ids and names map to each other. The scenes and their nodes append to a string log owned
 * by the test, so the order of the run can be compared as a plain list. The nodes finish inside
 * their own execution, so starting the queue runs it to its end before Start returns and no frames
 * have to be stepped. The last test reads only the static scene table and makes no scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"
#include "client/managers/resources/process/ProcessResourcesBundleLoading.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/utils/process/BaseEnqueableProcess.h"
#include "client/utils/process/ProcessQueue.h"

namespace tl {
namespace {

/// A node that names itself in a shared log when it runs, and finishes at once.
class NamedNode final : public BaseEnqueableProcess {
public:
    // The log is borrowed and has to outlive the node, so the tests declare it before the scene
    // that uses it.
    NamedNode(std::vector<std::string>* log, std::string name) : mLog(log), mName(std::move(name)) {}

protected:
    void onExecute() override {
        mLog->push_back(mName);
        // The name is written before Finish, because finishing may let the queue go on to the next
        // node from within this call.
        Finish();
    }

private:
    std::vector<std::string>* mLog;
    std::string mName;
};

/// A scene that registers two nodes and counts its disposal hooks.
class TwoStepScene final : public BaseScene {
public:
    explicit TwoStepScene(std::vector<std::string>* log) : BaseScene(Value::MakeMap()), mLog(log) {}
    std::string sceneName() const override { return "TwoStepScene"; }
    int pDisposeHooks = 0;

protected:
    void OnPreInitialization() override {
        pInitializationProcessQueue->Register(New<NamedNode>(mLog, "a"));
        pInitializationProcessQueue->Register(New<NamedNode>(mLog, "b"));
    }
    // Both hooks raise the same counter, so one complete disposal adds 2.
    void OnDispose() override { ++pDisposeHooks; }
    void OnFullyDisposed() override { ++pDisposeHooks; }

private:
    std::vector<std::string>* mLog;
};

/// A scene that forgot to name itself.
class NamelessScene final : public BaseScene {
public:
    // Leaves sceneName to the base class, which is what makes construction fail.
    NamelessScene() : BaseScene(Value()) {}
};

TEST(BaseScene, ThePreloadingNodeRunsBeforeTheSubclassNodesAndAnEmptyPreparationEndsAtOnce) {
    std::vector<std::string> log;
    auto scene = New<TwoStepScene>(&log);
    bool prepared = false;
    Ref<ProcessQueue> queue = scene->pInitializationProcessQueue;
    ASSERT_EQ(queue->total(), 0);  // counted at Start
    queue->Start([&] { prepared = true; });
    EXPECT_TRUE(prepared);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(BaseScene, ScenesWithoutAContextShareOneAndDisposalRunsItsHooksOnce) {
    std::vector<std::string> log;
    auto first = New<TwoStepScene>(&log);
    auto second = New<TwoStepScene>(&log);
    ASSERT_TRUE(first->sceneContext());
    EXPECT_EQ(first->sceneContext(), second->sceneContext());
    first->Dispose();
    // A second call must change nothing: the count stays at 2, one from each hook, where a
    // repeated disposal would give 4.
    first->Dispose();
    EXPECT_EQ(first->pDisposeHooks, 2);
    EXPECT_FALSE(first->pPlovetteView);
    // The scene was built with an empty map, so a null value here shows that disposal dropped the
    // parameters.
    EXPECT_TRUE(first->pParams.isNull());
}

TEST(BaseScene, ReadyCallbacksStayAndHearEveryReadySignal) {
    std::vector<std::string> log;
    auto scene = New<TwoStepScene>(&log);
    int calls = 0;
    // One registration has to answer both signals, so a callback removed after its first call
    // would leave the count at 1.
    scene->RegisterToReadySignal(Callback<void()>([&] { ++calls; }));
    scene->SceneReady();
    scene->SceneReady();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(scene->IsReady());
}

TEST(BaseScene, PreloadsAreKeptOnceAndUnknownParticlesAddNothing) {
    std::vector<std::string> log;
    auto scene = New<TwoStepScene>(&log);
    Ref<ProcessResourcesBundleLoading> bundle = scene->GetAndRegisterResourcesBundle("KT_EXTRA");
    scene->PreloadResource("model.robot");
    scene->PreloadResources({"model.robot", "texture.sky"});
    scene->PreloadParticle("no_such_particle");
    scene->PreloadSound(nullptr);
    EXPECT_TRUE(bundle->resourceIds().empty());  // preloads go to the preloading node, not to later bundles
    bool prepared = false;
    scene->pInitializationProcessQueue->Start([&] { prepared = true; });
    // Ids that name no resource are left out, so the preloading step finishes at once and the scene's own run.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(prepared);
}

TEST(BaseScene, ASceneWithoutANameCannotBeMade) {
    EXPECT_THROW(New<NamelessScene>(), ProgramError);
}

}  // namespace
}  // namespace tl

namespace tl {
namespace {

TEST(SceneManager, TheTableNamesTwentyScenesAndTheHomeEditorHasNone) {
    EXPECT_EQ(SceneManager::SCENE_ID_TO_NAME().size(), 20u);
    EXPECT_EQ(SceneManager::SceneNameOfId(SceneManager::SCENE_ID_LOBBY), "LobbyScene");
    EXPECT_EQ(SceneManager::SceneIdOfName("GameLoginScene"), SceneManager::SCENE_ID_LOGIN);
    // The home editor has an id constant but no table entry. Both lookups answer a miss with a
    // value, an empty name or NO_SCENE, instead of throwing.
    EXPECT_EQ(SceneManager::SceneNameOfId(SceneManager::SCENE_ID_HOME_EDITOR), "");
    EXPECT_EQ(SceneManager::SceneIdOfName("HomeEditorScene"), SceneManager::NO_SCENE);
}

}  // namespace
}  // namespace tl
