/*
 * Plays visits to the lobby against the tutorial manager and checks when a hint is chosen, shown,
 * completed, handed on and sent. A test writes its steps as JSON text, loads them into the
 * catalogue, normally enters the scene, and then moves time on frame by frame or dispatches game
 * actions. A chosen step waits as the next step, becomes the current one when its display is
 * requested, and once completed is recorded in the player's model and in a batch of pending
 * updates. The manager is a singleton, so the scene has to be left and the catalogue emptied
 * between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/Json.h"
#include "client/game/components/ui/tutorial/TutorialDisplayer.h"
#include "client/game/components/ui/tutorial/TutorialPointerBase.h"
#include "client/game/components/ui/tutorial/TutorialTextBubble.h"
#include "client/layout/LayoutFixture.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/liveops/TutorialCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/progress/TutorialModel.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/liveops/TutorialCatalogItemValueObject.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

constexpr int32_t LOBBY = SceneManager::SCENE_ID_LOBBY;
// Pause between two hints, in milliseconds. SetUp writes it to the game parameters and the
// expected times are computed from it, so both change together.
constexpr double PAUSE_MS = 1000;
// Time after which a shown hint completes by itself, in milliseconds.
constexpr double IDLE_MS = 4000;

/// A step of the lobby, said by the plaza's guide; the keys given override the defaults.
std::string Step(const std::string& id, int32_t uniqueId, const std::string& extra) {
    // Gives one member of a JSON object without the outer braces, so that several can be joined
    // with commas for Catalogue. The extra keys come last: a key such as PointerBehavior may then
    // stand twice in the text, and the override needs the parser to keep the later one.
    return "\"" + id + "\": {\"Id\": \"" + id + "\", \"UniqueId\": " + std::to_string(uniqueId) +
           ", \"Active\": true, \"Platform\": \"Both\", \"Scenes\": [\"LobbyScene\"], \"Text\": \"KT_HINT\", "
           "\"TextPlacement\": \"bottom\", \"Sender\": \"Vuz ZeVid\", \"PointerBehavior\": \"space_key\", "
           "\"PointerPlacement\": \"center\"" +
           (extra.empty() ? "" : ", " + extra) + "}";
}

/// The tutorial manager on the real 2D root and frame dispatch, with the player's model and a catalogue of its own.
class TutorialManagerTest : public test::LayoutFixture {
protected:
    // The models have to exist before the level is written. Level 1 satisfies user_level:1 but not
    // user_level:2 or user_level:3, which the tests of conditions build on.
    void SetUp() override {
        LayoutFixture::SetUp();
        GameModels::Create();
        GameModels::pUser->Progression->Level = 1;
        CatalogsModel::pGameParameters->pTutorialBetweenStepTime = PAUSE_MS;
        CatalogsModel::pGameParameters->pTutorialStepIdleTime = IDLE_MS;
        manager = TutorialManager::GetInstance();
    }
    // Leaves the scene while the models still exist, so that the manager gives up its observers
    // and pending updates before the next test takes the same instance. It also runs after tests
    // that have left already or have not entered at all.
    void TearDown() override {
        manager->LeavingScene(LOBBY);
        Catalogue("");
        LayoutFixture::TearDown();
    }

    // The text is put in braces, so an empty string loads an object without steps. It may be
    // called again in the middle of a visit.
    void Catalogue(const std::string& steps) {
        CatalogsModel::pTutorialCatalog->MarkToRefresh();
        CatalogsModel::pTutorialCatalog->LoadFromObject(ParseJson("{" + steps + "}").value(), std::nullopt);
    }
    /// Frames of the main update: the manager's update, then the frame dispatch.
    void Run(double ms) {
        // Time goes in whole frames, rounded up: Run(FRAME_MS) gives exactly one, and a length
        // between two multiples gets the extra frame.
        for (double spent = 0; spent < ms; spent += FRAME_MS) {
            manager->Update(sClock, FRAME_MS);
            frame();
        }
    }
    /// Runs until the current hint is on screen, at most `limit` ms; the time it took.
    double RunUntilShown(double limit = 60000) {
        // Gives 0 when a hint is already shown. Reaching the limit is no failure here, so callers
        // check the step or the time afterwards.
        double spent = 0;
        while (!manager->currentShown() && spent < limit) {
            Run(FRAME_MS);
            spent += FRAME_MS;
        }
        return spent;
    }
    // Asks the player's model by UniqueId, whereas the manager's own calls take the string Id.
    bool Completed(int32_t uniqueId) const { return GameModels::pUser->Tutorial->HasTutorialStep(uniqueId); }
    // Empty without a current step. A step is current from its display request on, so a name here
    // does not yet mean that the hint is on screen.
    std::string Current() const { return manager->currentStep() ? manager->currentStep()->Id : std::string(); }

    Ref<TutorialManager> manager;
};

TEST_F(TutorialManagerTest, AHintWaitsForItsSceneTimeThenThePauseAndFiveFrames) {
    Catalogue(Step("later", 101, "\"WaitTime\": 30, \"CompletionActionId\": \"INPUT_SCHEME_JUMP\""));
    // Both times are in seconds: 25 of the 30 that the step waits for are already spent, which
    // leaves 5. The value is stored before ChangeScene because the manager takes it up on
    // entering.
    GameModels::pUser->SceneSessionTime->SetKeyValue("LobbyScene", 25);
    manager->ChangeScene(LOBBY);
    ASSERT_EQ(manager->nextStep()->Id, "later");
    const double spent = RunUntilShown();
    // Five seconds more in the scene, a second's pause, then the five frames of the display request.
    EXPECT_NEAR(spent, 5000 + PAUSE_MS + 5 * FRAME_MS, 3 * FRAME_MS);
    const double sceneTime = manager->sceneSessionTime();
    Run(1000);
    EXPECT_DOUBLE_EQ(manager->sceneSessionTime(), sceneTime) << "scene time stands still under a hint";
    ASSERT_TRUE(manager->displayer()->pointer());
    EXPECT_TRUE(manager->displayer()->pointer()->parent()) << "the centred pointer shows without a target";
    EXPECT_TRUE(manager->displayer()->bubble()->parent());
}

TEST_F(TutorialManagerTest, AStepDoneBeforeItShowsIsRecordedAndNeverShown) {
    Catalogue(Step("jump", 102, "\"WaitTime\": 10, \"CompletionActionId\": \"INPUT_SCHEME_JUMP\""));
    manager->ChangeScene(LOBBY);
    // The step is still waiting for its 10 seconds: completion actions are heard from the moment
    // the scene is entered, not just once the hint shows.
    GameAction::INPUT_SCHEME_JUMP->Dispatch();
    EXPECT_TRUE(Completed(102));
    // Longer than the 10 seconds of wait and the 1 second of pause together, so a step that was
    // still open would have come up by now.
    Run(12000);
    EXPECT_FALSE(manager->currentStep());
    EXPECT_FALSE(manager->nextStep());
}

TEST_F(TutorialManagerTest, StepsThatDoNotHoldAreTriedAgainAfterEveryAction) {
    Catalogue(Step("first", 103, "\"Conditions\": \"user_level:3\"") + "," +
              Step("second", 104, "\"Conditions\": \"user_level:2\""));
    manager->ChangeScene(LOBBY);
    EXPECT_FALSE(manager->nextStep());
    GameModels::pUser->Progression->Level = 2;
    Run(3000);
    EXPECT_FALSE(manager->nextStep()) << "a change without a game action chooses nothing";
    // This action belongs to neither step; it just makes the manager look through them again. At
    // level 2 the first step, which asks for 3, still fails and the second is taken.
    GameAction::INPUT_SCHEME_MOVE->Dispatch();
    ASSERT_TRUE(manager->nextStep());
    EXPECT_EQ(manager->nextStep()->Id, "second");
}

TEST_F(TutorialManagerTest, AToNextActionHandsOnOnlyWhileTheHintHoldsAndATimeOutDoesNotHandOn) {
    Catalogue(Step("walk", 105,
                   "\"Conditions\": \"user_level:1\", \"ToNextActionId\": \"INPUT_SCHEME_MOVE\", "
                   "\"CompletionActionId\": \"INPUT_SCHEME_HIT\", \"Next\": \"jump\"") +
              "," + Step("jump", 106, "\"CompletionActionId\": \"INPUT_SCHEME_JUMP\""));
    manager->ChangeScene(LOBBY);
    RunUntilShown();
    ASSERT_EQ(Current(), "walk");

    // The conditions fail: the to-next action is not taken.
    GameModels::pUser->Progression->Level = 0;
    // The condition is looked at again when the action arrives: at level 0 user_level:1 fails,
    // although it held when the hint was chosen.
    GameAction::INPUT_SCHEME_MOVE->Dispatch();
    EXPECT_EQ(Current(), "walk");
    GameModels::pUser->Progression->Level = 1;
    GameAction::INPUT_SCHEME_MOVE->Dispatch();
    EXPECT_TRUE(Completed(105));
    EXPECT_EQ(Current(), "jump") << "the chained step follows at once, with no wait and no pause";
    // The chained step is already current but not shown, so just the five frames of the display
    // request are left.
    const double spent = RunUntilShown();
    EXPECT_NEAR(spent, 5 * FRAME_MS, 2 * FRAME_MS);
    // A shown hint that runs out its idle time completes, and shows nothing after it.
    Run(IDLE_MS + 100);
    EXPECT_TRUE(Completed(106));
    EXPECT_FALSE(manager->currentStep());
}

TEST_F(TutorialManagerTest, ATimedOutHintDoesNotShowItsNext) {
    Catalogue(Step("walk", 107, "\"ToNextActionId\": \"INPUT_SCHEME_MOVE\", \"Next\": \"jump\"") + "," +
              Step("jump", 108, ""));
    manager->ChangeScene(LOBBY);
    RunUntilShown();
    Run(IDLE_MS + 100);
    EXPECT_TRUE(Completed(107));
    EXPECT_FALSE(Completed(108));
    // Enough for the pause of 1 second and the request's frames, and the follower has no wait or
    // condition of its own, so nothing but the missing hand-over keeps it away.
    Run(5000);
    EXPECT_FALSE(manager->currentStep()) << "a chained step shows only through its predecessor's to-next action";
}

TEST_F(TutorialManagerTest, WhileACutSceneHoldsTheTutorialNoHintComesAndNoneRunsOut) {
    Catalogue(Step("walk", 111, "\"WaitTime\": 2, \"ToNextActionId\": \"INPUT_SCHEME_MOVE\", \"Next\": \"jump\"") +
              "," + Step("jump", 112, "\"CompletionActionId\": \"INPUT_SCHEME_JUMP\""));
    manager->ChangeScene(LOBBY);
    manager->SetHeld(true);
    const double sceneTime = manager->sceneSessionTime();
    // Five times the step's wait: if held time counted, 2 seconds of wait, 1 of pause and five
    // frames would have shown the hint.
    Run(10000);
    EXPECT_FALSE(manager->currentShown()) << "no hint during the cut-scene";
    EXPECT_DOUBLE_EQ(manager->sceneSessionTime(), sceneTime);
    manager->SetHeld(false);
    RunUntilShown();
    ASSERT_EQ(Current(), "walk");

    // Held again with the hint shown: it leaves the screen and its idle time stands still, so it is still there to
    // hand on afterwards.
    ASSERT_TRUE(manager->displayer()->bubble()->parent());
    manager->SetHeld(true);
    EXPECT_FALSE(manager->displayer()->bubble()->parent()) << "nothing of a held hint shows";
    EXPECT_FALSE(manager->displayer()->pointer());
    // Twice the idle time, so a countdown that went on under the hold would complete the hint
    // here.
    Run(IDLE_MS * 2);
    manager->SetHeld(false);
    // No frame runs between the release and these checks: the hint has to be back by the time
    // SetHeld returns.
    EXPECT_EQ(Current(), "walk");
    EXPECT_TRUE(manager->displayer()->bubble()->parent()) << "the hint comes back";
    ASSERT_TRUE(manager->displayer()->pointer());
    EXPECT_TRUE(manager->displayer()->pointer()->parent());
    GameAction::INPUT_SCHEME_MOVE->Dispatch();
    EXPECT_EQ(Current(), "jump");
}

TEST_F(TutorialManagerTest, CompletionsGoInOneBatchTwentySecondsAfterTheFirstOrWhenTheSceneIsLeft) {
    // Waits of 999 seconds keep both hints off the screen, so what is pending comes from
    // CompleteStepById alone.
    Catalogue(Step("a", 109, "\"WaitTime\": 999") + "," + Step("b", 110, "\"WaitTime\": 999"));
    manager->ChangeScene(LOBBY);
    manager->CompleteStepById("a");
    Run(5000);
    manager->CompleteStepById("b");
    // Completing the same step twice adds one entry, hence 2 pending and not 3.
    manager->CompleteStepById("b");
    EXPECT_EQ(manager->stepsPendingToUpdate().size(), 2u);
    // 5 + 14 = 19 seconds after the first completion, one short of sending.
    Run(14000);
    EXPECT_EQ(manager->stepsPendingToUpdate().size(), 2u);
    // Now 20.5 seconds after the first but 15.5 after the second: if a later completion restarted
    // the count, the batch would still be waiting.
    Run(1500);
    EXPECT_TRUE(manager->stepsPendingToUpdate().empty()) << "sent 20 s after the first";

    Catalogue(Step("c", 111, "\"WaitTime\": 999"));
    manager->CompleteStepById("c");
    manager->LeavingScene(LOBBY);
    EXPECT_TRUE(manager->stepsPendingToUpdate().empty()) << "leaving sends at once";
}

TEST_F(TutorialManagerTest, LeavingWithAHintShownHidesItUnrecordedAndStoresTheSceneTime) {
    Catalogue(Step("welcome", 112, ""));
    manager->ChangeScene(LOBBY);
    Run(1500);
    RunUntilShown();
    ASSERT_TRUE(manager->currentShown());
    // Neither an action nor the idle time has ended the hint, so the step stays open in the
    // player's model, while the seconds spent are stored and count towards the waits of a later
    // visit.
    manager->LeavingScene(LOBBY);
    EXPECT_FALSE(Completed(112));
    EXPECT_FALSE(manager->displayer()->bubble()->parent());
    EXPECT_GT(GameModels::pUser->SceneSessionTime->GetValue("LobbyScene"), 0);
    EXPECT_FALSE(manager->active());
    Run(2000);
    EXPECT_DOUBLE_EQ(manager->sceneSessionTime(), 0) << "no time counts outside a scene";
}

TEST_F(TutorialManagerTest, AStepThatTheGameCompletesEndsItsHintAndShowsNoMoreInTheScene) {
    // The steps have no wait, condition or completion action, so all three are open at once. The
    // test reads from the manager which one is taken instead of assuming an order.
    Catalogue(Step("welcome", 116, "") + "," + Step("quests", 117, "") + "," + Step("shop", 118, ""));
    manager->ChangeScene(LOBBY);
    // Asked for and waiting out its frames: it never shows, and another step comes in its place.
    for (double spent = 0; !manager->currentStep() && spent < PAUSE_MS * 2; spent += FRAME_MS) {
        // One frame at a time, to stop as soon as a step is current and before its five frames
        // have made it visible.
        Run(FRAME_MS);
    }
    const std::string asked = Current();
    ASSERT_FALSE(asked.empty());
    ASSERT_FALSE(manager->currentShown());
    manager->CompleteStepById(asked);
    EXPECT_FALSE(manager->currentStep());
    RunUntilShown();
    const std::string shown = Current();
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown, asked);

    // Shown: it ends at once; and the one left, done before it shows, never does.
    ASSERT_TRUE(manager->displayer()->bubble()->parent());
    for (const char* id : {"welcome", "quests", "shop"}) {
        // The step completed earlier is completed again here, which has to change nothing.
        manager->CompleteStepById(id);
    }
    EXPECT_FALSE(manager->currentShown());
    EXPECT_FALSE(manager->displayer()->bubble()->parent());
    Run(IDLE_MS * 3);
    EXPECT_FALSE(manager->currentStep());
    EXPECT_FALSE(manager->nextStep());
}

TEST_F(TutorialManagerTest, AStepThatTheGameCompletesIsNoLongerHeardButAnActionThatAnotherStepTakesIs) {
    Catalogue(Step("jump", 119, "\"CompletionActionId\": \"INPUT_SCHEME_JUMP\"") + "," +
              Step("jump_again", 120, "\"CompletionActionId\": \"INPUT_SCHEME_JUMP\"") + "," +
              Step("move", 121, "\"CompletionActionId\": \"INPUT_SCHEME_MOVE\""));
    // Other observers may be present already, so the counts are compared with those from before
    // the scene is entered.
    const int32_t jumpHeard = GameAction::INPUT_SCHEME_JUMP->observerCount();
    const int32_t moveHeard = GameAction::INPUT_SCHEME_MOVE->observerCount();
    manager->ChangeScene(LOBBY);
    // Two steps take the jump, yet it gains one observer: the manager listens once per action, not
    // once per step.
    ASSERT_EQ(GameAction::INPUT_SCHEME_JUMP->observerCount(), jumpHeard + 1);
    ASSERT_EQ(GameAction::INPUT_SCHEME_MOVE->observerCount(), moveHeard + 1);

    // An action is given up when its last open step is completed: move has no other step, while
    // jump still has jump_again.
    manager->CompleteStepById("move");
    manager->CompleteStepById("jump");
    EXPECT_EQ(GameAction::INPUT_SCHEME_MOVE->observerCount(), moveHeard) << "no step of the scene takes it";
    EXPECT_EQ(GameAction::INPUT_SCHEME_JUMP->observerCount(), jumpHeard + 1) << "the other jump still takes it";
    GameAction::INPUT_SCHEME_JUMP->Dispatch();
    EXPECT_TRUE(Completed(120)) << "the step that shares the action is completed by it";

    manager->LeavingScene(LOBBY);
    EXPECT_EQ(GameAction::INPUT_SCHEME_JUMP->observerCount(), jumpHeard);
    EXPECT_EQ(GameAction::INPUT_SCHEME_MOVE->observerCount(), moveHeard) << "nothing is heard outside a scene";
}

TEST_F(TutorialManagerTest, AStepThatTheCatalogueLacksCountsAsCompleted) {
    Catalogue(Step("known", 113, ""));
    // An unknown id counts as done, so code that waits for a tutorial is not held up by one that
    // cannot come. No scene is entered here: asking and completing work without one.
    EXPECT_TRUE(manager->IsStepCompleted("tutorial_nobody_wrote"));
    EXPECT_FALSE(manager->IsStepCompleted("known"));
    manager->CompleteStepById("tutorial_nobody_wrote");
    manager->CompleteStepById("known");
    EXPECT_TRUE(manager->IsStepCompleted("known"));
}

TEST_F(TutorialManagerTest, WithoutAnIdleTimeAShownHintStaysUntilItsAction) {
    // Written over the values from SetUp before the scene is entered; without these parameters
    // neither the pause nor the idle time applies.
    CatalogsModel::pGameParameters->pTutorialStepIdleTime = GameParametersDataCollection::NOT_SET;
    CatalogsModel::pGameParameters->pTutorialBetweenStepTime = GameParametersDataCollection::NOT_SET;
    Catalogue(Step("jump", 114, "\"CompletionActionId\": \"INPUT_SCHEME_JUMP\""));
    manager->ChangeScene(LOBBY);
    EXPECT_NEAR(RunUntilShown(), 6 * FRAME_MS, 2 * FRAME_MS) << "no pause without its parameter";
    // More than seven times the idle time that SetUp had set.
    Run(30000);
    EXPECT_EQ(Current(), "jump");
    GameAction::INPUT_SCHEME_JUMP->Dispatch();
    EXPECT_TRUE(Completed(114));
    EXPECT_FALSE(manager->displayer()->pointer());
}

TEST_F(TutorialManagerTest, AFrameWithAShownHintAllocatesNothing) {
    // With the idle time of 4 seconds the hint would be gone before the 5 + 3 seconds below are
    // over.
    CatalogsModel::pGameParameters->pTutorialStepIdleTime = GameParametersDataCollection::NOT_SET;
    Catalogue(Step("keys", 115, "\"PointerBehavior\": \"awsd_keys\", \"CompletionActionId\": \"INPUT_SCHEME_MOVE\""));
    manager->ChangeScene(LOBBY);
    RunUntilShown();
    ASSERT_EQ(Current(), "keys");
    // The keys pulse in turn and the bubble has faded in: every picture and tween has been made once.
    Run(5000);
    // Counted after the warm-up only. The key set takes 600 ms a key, 2.4 seconds for its four, so
    // the 5 seconds before and the 3 seconds measured each hold a full round.
    const int64_t before = test::CountedAllocations();
    Run(3000);
    EXPECT_EQ(test::CountedAllocations() - before, 0);
    EXPECT_EQ(Current(), "keys");
}

}  // namespace
}  // namespace tl
