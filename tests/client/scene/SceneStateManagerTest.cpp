/*
 * Fixes the order in which SceneStateManager calls its states on a change, an update and disposal.
 * Two states write to one log, and on Exit they also read the manager's id and current state,
 * which shows how far a change has got by then. Tests clear the log after their setup changes
 * where only later calls matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/managers/scene/SceneStateManager.h"

namespace tl {
namespace {

/// A state that writes its calls to a shared log, and the manager's id at its Exit.
class LoggingState final : public SceneState {
public:
    LoggingState(std::vector<std::string>* log, std::string name, const SceneStateManager* manager)
        : mLog(log), mName(std::move(name)), mManager(manager) {}
    void Enter() override { mLog->push_back("enter " + mName); }
    void Exit() override {
        mLog->push_back("exit " + mName + " to " + std::to_string(mManager->pCurrentStateId) +
                        (mManager->pCurrentState.get() == this ? " (still current)" : ""));
    }
    void Update(double, double) override { mLog->push_back("update " + mName); }
    void Dispose() override { mLog->push_back("dispose " + mName); }

private:
    std::vector<std::string>* mLog;
    std::string mName;
    // A plain pointer back to the manager, which already holds the state through its registration.
    const SceneStateManager* mManager;
};

class SceneStateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mManager->RegisterState(New<LoggingState>(&mLog, "zero", mManager.get()), 0);
        mManager->RegisterState(New<LoggingState>(&mLog, "one", mManager.get()), 1);
        mManager->pStateChanged->add([this] { ++mSignals; });
    }
    Ref<SceneStateManager> mManager = New<SceneStateManager>();
    std::vector<std::string> mLog;
    int mSignals = 0;
};

TEST_F(SceneStateManagerTest, FirstChangeEntersWithoutExitAndSameIdDoesNothing) {
    // The starting id differs from 0, so the first change to state 0 is not taken for a repeat.
    EXPECT_EQ(mManager->pCurrentStateId, -999);
    mManager->ChangeState(0);
    mManager->ChangeState(0);
    EXPECT_EQ(mLog, (std::vector<std::string>{"enter zero"}));
    EXPECT_EQ(mSignals, 1);
}

TEST_F(SceneStateManagerTest, OldStateExitsSeeingTheNewIdWhileStillCurrent) {
    mManager->ChangeState(0);
    mManager->ChangeState(1);
    EXPECT_EQ(mLog, (std::vector<std::string>{"enter zero", "exit zero to 1 (still current)", "enter one"}));
}

TEST_F(SceneStateManagerTest, UnregisteredIdLeavesNoStateAndFrameCallsDoNothing) {
    mManager->ChangeState(0);
    mManager->ChangeState(7);
    // The unregistered id still counts as a change: it signals, and 7 is kept as the current id
    // with no state behind it.
    EXPECT_EQ(mSignals, 2);
    EXPECT_FALSE(mManager->pCurrentState);
    EXPECT_EQ(mManager->pCurrentStateId, 7);
    mLog.clear();
    mManager->Update(0, 16);
    EXPECT_TRUE(mLog.empty());
}

TEST_F(SceneStateManagerTest, SimultaneousUpdateReachesEveryState) {
    mManager->ChangeState(1);
    mManager->pSimultaneousUpdate = true;
    mLog.clear();
    mManager->Update(0, 16);
    // Only state 1 is current, so two entries mean that state 0 was updated too.
    EXPECT_EQ(mLog.size(), 2u);
}

TEST_F(SceneStateManagerTest, DisposeExitsTheCurrentStateThenDisposesAll) {
    mManager->ChangeState(1);
    mLog.clear();
    mManager->Dispose();
    // One exit and two disposals. The assertion stops the test before mLog[0] could be read from
    // an empty log.
    ASSERT_EQ(mLog.size(), 3u);
    // Compares only the start of the line, leaving the id and the current-state suffix open.
    EXPECT_EQ(mLog[0].rfind("exit one", 0), 0u);
    EXPECT_EQ(mManager->pCurrentStateId, 1);
    EXPECT_FALSE(mManager->pStateChanged);
}

}  // namespace
}  // namespace tl
