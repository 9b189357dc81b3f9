// The undo queue: a linear undo list without redo, the changes that cannot be undone, and whether the content and
// its picture are saved, known by the time of the last change.
#include <gtest/gtest.h>

#include <vector>

#include "client/app/DeltaTime.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"

namespace tl {
namespace {

/// A step that counts its undos and disposals and can be made undoable or not.
class CountingStep final : public BaseEditorAction {
public:
    explicit CountingStep(bool undoable = true) : mUndoable(undoable) {}
    bool canBeUndo() const override { return mUndoable; }
    int32_t undos = 0;
    int32_t disposals = 0;

protected:
    void OnUndo() override { ++undos; }
    void OnDispose() override { ++disposals; }

private:
    bool mUndoable;
};

class EditorActionsQueueTest : public testing::Test {
protected:
    void SetUp() override { setCap(10); }
    void TearDown() override { setCap(0); }

    static void setCap(int32_t cap) { CatalogsModel::pGameParameters->pMaxEditorActionQueueSize = cap; }

    /// A step stamped one millisecond after the last.
    Ref<CountingStep> step(bool undoable = true) {
        DeltaTime::pLastTime = ++mTime;
        return New<CountingStep>(undoable);
    }

    double mTime = 1000;
};

TEST_F(EditorActionsQueueTest, AStepQueuedAfterAnUndoDropsTheUndoneOne) {
    auto queue = New<EditorActionsQueue>();
    auto a = step(), b = step(), c = step(), d = step();
    for (const auto& s : {a, b, c}) {
        queue->Enqueue(s);
    }
    queue->Undo();
    EXPECT_EQ(c->undos, 1);
    queue->Enqueue(d);
    EXPECT_EQ(c->disposals, 1);
    EXPECT_EQ(queue->actions(), (std::vector<Ref<BaseEditorAction>>{a, b, d}));
    EXPECT_EQ(queue->GetLast(), d);
    queue->Dispose();
}

TEST_F(EditorActionsQueueTest, TheCapDropsTheOldestAndACapBelowOneIsFifty) {
    setCap(3);
    auto queue = New<EditorActionsQueue>();
    std::vector<Ref<CountingStep>> steps;
    for (int32_t index = 0; index < 4; ++index) {
        steps.push_back(step());
        queue->Enqueue(steps.back());
    }
    EXPECT_EQ(steps[0]->disposals, 1);
    EXPECT_EQ(queue->lastActionIndex(), 3);
    queue->Dispose();

    for (int32_t cap : {0, -4}) {
        setCap(cap);
        EXPECT_EQ(New<EditorActionsQueue>()->maxEnqueueActions(), EditorActionsQueue::DEFAULT_MAX_ACTIONS) << cap;
    }
}

TEST_F(EditorActionsQueueTest, TheCapDropsAGroupWholeSoNoStepUndoesADisposedOne) {
    setCap(2);
    auto queue = New<EditorActionsQueue>();
    auto a = step(), b = step(), c = step();
    b->pNext = a;
    queue->Enqueue(a);
    queue->Enqueue(b);
    queue->Enqueue(c);
    // Dropping a alone would leave b naming a disposed step: b goes with it.
    EXPECT_EQ(a->disposals, 1);
    EXPECT_EQ(b->disposals, 1);
    EXPECT_EQ(queue->actions(), (std::vector<Ref<BaseEditorAction>>{c}));
    queue->Undo();
    queue->Undo();
    EXPECT_EQ(c->undos, 1);
    EXPECT_EQ(a->undos + b->undos, 0);
    queue->Dispose();
}

TEST_F(EditorActionsQueueTest, AGroupUndoesAtOnceAndCountsAsOneUndo) {
    auto queue = New<EditorActionsQueue>();
    auto rotation = step(), shape = step();
    shape->pNext = rotation;
    queue->Enqueue(rotation);
    queue->Enqueue(shape);
    queue->Undo();
    EXPECT_EQ(rotation->undos, 1);
    EXPECT_EQ(shape->undos, 1);
    EXPECT_EQ(queue->lastActionIndex(), 0);
    EXPECT_EQ(queue->totalActionsIndex(), 1);
    queue->Dispose();
}

TEST_F(EditorActionsQueueTest, StepsThatCannotBeUndoneStayUnsavedUntilCleanAndAreNeverTheLast) {
    auto queue = New<EditorActionsQueue>();
    auto colours = step();
    queue->Enqueue(colours);
    queue->Enqueue(step(false));
    EXPECT_FALSE(queue->IsContentUpdated());
    EXPECT_FALSE(queue->IsEmpty());
    EXPECT_EQ(queue->GetLast(), colours);
    queue->Enqueue(EmptyEditorAction::Get());
    EXPECT_EQ(queue->GetLast(), colours);
    queue->UpdateSaveAction();
    queue->Clean();
    EXPECT_TRUE(queue->IsContentUpdated());
    queue->Dispose();
}

TEST_F(EditorActionsQueueTest, SavedStatesAreKnownByTheTimeOfTheLastChange) {
    auto queue = New<EditorActionsQueue>();
    EXPECT_TRUE(queue->IsContentUpdated());
    EXPECT_TRUE(queue->IsSnapshotUpdated());
    queue->Enqueue(step());
    EXPECT_FALSE(queue->IsContentUpdated());
    EXPECT_FALSE(queue->IsSnapshotUpdated());
    queue->UpdateSaveAction();
    EXPECT_TRUE(queue->IsContentUpdated());
    EXPECT_FALSE(queue->IsSnapshotUpdated());
    queue->UpdateSnapshotSaveAction();
    EXPECT_TRUE(queue->IsSnapshotUpdated());
    // Saved, then a step and its undo: the content equals the saved one, yet the queue asks again.
    queue->Enqueue(step());
    queue->Undo();
    EXPECT_FALSE(queue->IsContentUpdated());
    queue->Dispose();

    auto fresh = New<EditorActionsQueue>();
    fresh->Enqueue(step());
    fresh->Undo();
    EXPECT_TRUE(fresh->IsContentUpdated());
    fresh->Dispose();
}

// A clean after a one-shot tool or a failed save used to forget the change, so that undoing back to the start
// reported nothing to save; the change stays unsaved until a save.
TEST_F(EditorActionsQueueTest, ACleanOfUnsavedChangesKeepsThemUnsavedUntilTheNextSave) {
    auto queue = New<EditorActionsQueue>();
    queue->Enqueue(step());
    queue->Clean();
    EXPECT_FALSE(queue->IsContentUpdated());
    queue->Enqueue(step());
    queue->Undo();
    EXPECT_FALSE(queue->IsContentUpdated());
    queue->UpdateSaveAction();
    EXPECT_TRUE(queue->IsContentUpdated());
    // A clean right after a save leaves nothing to save.
    queue->Enqueue(step());
    queue->UpdateSaveAction();
    queue->Clean();
    EXPECT_TRUE(queue->IsContentUpdated());
    queue->Dispose();
}

TEST_F(EditorActionsQueueTest, TheChangeSignalAndTheRevisionFollowEveryChangeOfTheLists) {
    auto queue = New<EditorActionsQueue>();
    int32_t changes = 0;
    queue->pChanged->add([&changes] { ++changes; });
    const int64_t start = queue->revision();
    queue->Enqueue(step());
    queue->Undo();
    queue->Undo();  // nothing in effect: no change
    queue->Clean();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(queue->revision() - start, 3);
    queue->Dispose();
    queue->Dispose();
}

TEST_F(EditorActionsQueueTest, ThePlaceholderIsOneInstanceStampedWithTheFrameTime) {
    DeltaTime::pLastTime = 1234;
    const Ref<EmptyEditorAction> first = EmptyEditorAction::Get();
    DeltaTime::pLastTime = 5678;
    EXPECT_EQ(EmptyEditorAction::Get(), first);
    EXPECT_EQ(first->pTime, 5678);
    EXPECT_FALSE(first->canBeUndo());
    EXPECT_FALSE(first->toByteArray().has_value());
}

}  // namespace
}  // namespace tl
