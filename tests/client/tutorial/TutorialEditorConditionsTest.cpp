// The guided tutorial's conditions on the editors: they read the running editor's undo queue and content, and do
// not hold outside an editor.
#include <gtest/gtest.h>

#include <string>

#include "client/app/DeltaTime.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/tutorial/TutorialConditions.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"

namespace tl::test {
namespace {

/// An editor scene without a world, whose content is empty until a test says otherwise.
class BareEditorScene final : public EditorScene {
public:
    BareEditorScene() : EditorScene(Value()) {}
    std::string sceneName() const override { return "bare_editor"; }
    bool IsContentEmpty() const override { return contentEmpty; }

    bool contentEmpty = true;
};

/// A step that can be undone.
class PlacedBlock final : public BaseEditorAction {};

/// A step that cannot be undone, such as a cleared world.
class ClearedWorld final : public BaseEditorAction {
public:
    bool canBeUndo() const override { return false; }
};

bool Holds(const char* key) {
    return TutorialConditions::CreateFromObject(std::string(key))->Validate();
}

class TutorialEditorConditionsTest : public testing::Test {
protected:
    void SetUp() override {
        savedCap = CatalogsModel::pGameParameters->pMaxEditorActionQueueSize;
        CatalogsModel::pGameParameters->pMaxEditorActionQueueSize = 10;
        scene = New<BareEditorScene>();
        SceneManager::GetInstance()->pCurrentScene = scene;
    }
    void TearDown() override {
        SceneManager::GetInstance()->pCurrentScene = nullptr;
        scene->pActionsQueue->Dispose();
        CatalogsModel::pGameParameters->pMaxEditorActionQueueSize = savedCap;
    }

    /// Queues a new step, stamped one millisecond after the last.
    template <class Step>
    void Queue() {
        DeltaTime::pLastTime = ++time;
        scene->pActionsQueue->Enqueue(New<Step>());
    }

    Ref<BareEditorScene> scene;
    int32_t savedCap = 0;
    double time = 1000;
};

TEST_F(TutorialEditorConditionsTest, TheQueueConditionsFollowStepsUndoAndSave) {
    EXPECT_FALSE(Holds("non_empty_actions")) << "a fresh editor has no steps";
    EXPECT_FALSE(Holds("unsaved_actions"));

    Queue<PlacedBlock>();
    EXPECT_TRUE(Holds("non_empty_actions"));
    EXPECT_TRUE(Holds("unsaved_actions"));

    scene->pActionsQueue->UpdateSaveAction();
    EXPECT_TRUE(Holds("non_empty_actions")) << "a saved step can still be undone";
    EXPECT_FALSE(Holds("unsaved_actions"));

    Queue<PlacedBlock>();
    EXPECT_TRUE(Holds("unsaved_actions"));
    scene->pActionsQueue->Undo();
    scene->pActionsQueue->Undo();
    EXPECT_FALSE(Holds("non_empty_actions")) << "every step undone";

    Queue<ClearedWorld>();
    EXPECT_FALSE(Holds("non_empty_actions")) << "a step that cannot be undone leaves nothing to undo";
    EXPECT_TRUE(Holds("unsaved_actions")) << "but it is not saved";
}

TEST_F(TutorialEditorConditionsTest, NonEmptyContentAsksTheEditor) {
    EXPECT_FALSE(Holds("non_empty_content"));
    scene->contentEmpty = false;
    EXPECT_TRUE(Holds("non_empty_content"));
}

TEST_F(TutorialEditorConditionsTest, OutsideAnEditorNoneHolds) {
    scene->contentEmpty = false;
    Queue<PlacedBlock>();
    SceneManager::GetInstance()->pCurrentScene = nullptr;
    for (const char* key : {"non_empty_actions", "unsaved_actions", "non_empty_content"}) {
        EXPECT_FALSE(Holds(key)) << key;
    }
}

}  // namespace
}  // namespace tl::test
