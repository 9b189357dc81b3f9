// The leave question of the editor: a player who stays after it keeps editing, and the next save neither leaves
// the editor nor takes the leave's path past the picture suggestions.
#include <gtest/gtest.h>

#include "ToolsSceneFixture.h"
#include "client/managers/popups/PopupManager.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

constexpr int32_t SAVED_WORLD_ID = 31;

class LeaveQuestionTest : public test::ToolsSceneFixture {
protected:
    void SetUp() override {
        test::ToolsSceneFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        auto world = New<UserArenaValueObject>();
        world->ContentId = SAVED_WORLD_ID;
        world->OwnerId = GameModels::pUser->ActorId;
        state->pVo = world;
        choose(test::ToolsEditingState::TOOL_ADD);
        tap(10, 1, 12);
        ASSERT_TRUE(state->IsSaveAvailable()) << "an unsaved block";
    }
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll();
        test::ToolsSceneFixture::TearDown();
    }
};

TEST_F(LeaveQuestionTest, OnlyTheSaveAnswerLeavesAfterTheSaveAndStayingClearsTheLeave) {
    struct Row {
        int32_t answer;
        bool leavesAfterSave;
    };
    for (const Row& row : {Row{BaseEditorState::QUIT_CLOSED, false}, Row{BaseEditorState::QUIT_SAVE, true}}) {
        SCOPED_TRACE(row.answer);
        state->OnExitButton(nullptr);
        EXPECT_TRUE(state->pExitAfterSave) << "the leave is under way while the question is open";
        state->OnQuitConfirmation(row.answer);
        EXPECT_EQ(state->pExitAfterSave, row.leavesAfterSave);
        PopupManager::GetInstance()->RemoveAll();
    }
}

}  // namespace
}  // namespace tl
