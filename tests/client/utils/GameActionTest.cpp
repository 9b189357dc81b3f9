/*
 * Checks the static table of game actions: lookup by text, which actions are logged, and how a
 * dispatch reaches its observers. A dispatch first writes a flagged action to UserActionsHistory,
 * then calls the action's own observers from the latest to the earliest, and then those of
 * ANY_ACTION. Actions outlive a test, so each test that registers observers takes them off again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/UserActionsHistory.h"
#include "client/utils/actions/GameAction.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

/// Records what it hears under its name.
class ActionObserver final : public virtual Object {
public:
    // The journal is borrowed, not owned, and must outlive the observer.
    ActionObserver(std::string name, std::vector<std::string>* journal) : mName(std::move(name)), mJournal(journal) {}
    void OnAction(const Ref<GameAction>& action, const Value& params) {
        mJournal->push_back(mName + ":" + action->Value + ":" + NumberText(params));
    }
    // Every call binds anew, yet Unregister finds the observer registered by an earlier call, so
    // bindings to the same object and method have to compare equal.
    GameAction::Observer observer() { return Bind(this, &ActionObserver::OnAction); }

private:
    static std::string NumberText(const Value& params) { return params.isNull() ? "null" : params.asText("?"); }

    std::string mName;
    std::vector<std::string>* mJournal;
};

class GameActionTest : public testing::Test {
protected:
    Ref<ActionObserver> observer(const std::string& name) { return New<ActionObserver>(name, &mJournal); }
    std::vector<std::string> mJournal;
};

TEST_F(GameActionTest, LookupsByValueOptionAndTab) {
    // The lookup goes by the action's Value text, which may differ from the name of its constant,
    // as here where the text lacks the final D.
    EXPECT_EQ(GameAction::GetAction("SIMPLE_EDITOR_CHANGE"), GameAction::SIMPLE_EDITOR_CHANGED);
    EXPECT_EQ(GameAction::GetAction("SIMPLE_EDITOR_CHANGED"), nullptr);
    EXPECT_EQ(GameAction::GetAction("SCENE_ENTERED"), GameAction::SCENE_ENTERED);
    EXPECT_EQ(GameAction::GetAction("PET_PORTAL"), GameAction::PET_PORTAL);
    EXPECT_EQ(GameAction::GetAction("scene_entered"), nullptr);
    // The ids for vehicles and for the world lead to one shared action for blocks.
    EXPECT_EQ(GameAction::GetActionForChoiceOverlayOption("choice_overlay_vehicle_shop_blocks"),
              GameAction::CHOICE_OVERLAY_BLOCKS);
    EXPECT_EQ(GameAction::GetActionForChoiceOverlayOption("choice_overlay_world_shop_blocks"),
              GameAction::CHOICE_OVERLAY_BLOCKS);
    EXPECT_EQ(GameAction::GetActionForChoiceOverlayOption("choice_overlay_world_shop_walls"), nullptr);
    EXPECT_EQ(GameAction::GetActionForBrowserTab("top"), GameAction::BROWSER_TAB_TOP);
    EXPECT_EQ(GameAction::GetActionForBrowserTab("mine"), GameAction::BROWSER_TAB_MINE);
    EXPECT_EQ(GameAction::GetActionForBrowserTab("new_content"), GameAction::BROWSER_TAB_NEW);
    EXPECT_EQ(GameAction::GetActionForBrowserTab("new"), nullptr);
}

TEST_F(GameActionTest, HistoryFlagsOfTheTable) {
    EXPECT_TRUE(GameAction::SCENE_ENTERED->history());
    EXPECT_TRUE(GameAction::ITEM_RENDERER_CLICKED->history());
    EXPECT_TRUE(GameAction::CHANGE_EDITOR_BACKGROUND_COLORS->history());
    EXPECT_FALSE(GameAction::BUY_GAME_CONTENT->history());
    EXPECT_FALSE(GameAction::HORDE_PLAYER_DIED->history());
    EXPECT_FALSE(GameAction::ENTER_GAME_MODE->history());
}

TEST_F(GameActionTest, OwnObserversRunLatestFirstThenAnyAction) {
    auto a = observer("A"), b = observer("B"), c = observer("C");
    GameAction::PICK_UP_COIN->Register(a->observer());
    GameAction::PICK_UP_COIN->Register(b->observer());
    // A second registration of A adds no entry and keeps A's first place: had it moved A to the
    // end, latest first would give A before B.
    GameAction::PICK_UP_COIN->Register(a->observer());
    GameAction::ANY_ACTION->add(c->observer());
    GameAction::PICK_UP_COIN->DispatchWithParams("3");
    EXPECT_EQ(mJournal, (std::vector<std::string>{"B:PICK_UP_COIN:3", "A:PICK_UP_COIN:3", "C:PICK_UP_COIN:3"}));
    mJournal.clear();
    // One removal is enough although A was registered twice.
    GameAction::PICK_UP_COIN->Unregister(a->observer());
    GameAction::DOUBLE_JUMP->Dispatch();
    GameAction::PICK_UP_COIN->Dispatch();
    EXPECT_EQ(mJournal, (std::vector<std::string>{"C:DOUBLE_JUMP:null", "B:PICK_UP_COIN:null", "C:PICK_UP_COIN:null"}));
    GameAction::PICK_UP_COIN->Unregister(b->observer());
    GameAction::ANY_ACTION->remove(c->observer());
    EXPECT_EQ(GameAction::PICK_UP_COIN->observerCount(), 0);
}

TEST_F(GameActionTest, LastObserverLeavingAndANewOneJoiningInsideTheDispatch) {
    auto leaving = observer("leaving"), joining = observer("joining");
    const auto action = GameAction::MINING_MINED_BLOCK;
    auto swapper = New<ActionObserver>("swap", &mJournal);
    // Captures itself by reference, since it needs its own finished value to unregister it; the
    // variable must live until the dispatch ends.
    GameAction::Observer swap = [action, leaving, joining, &swap](const Ref<GameAction>&, const Value&) {
        action->Unregister(leaving->observer());
        action->Unregister(swap);
        action->Register(joining->observer());
    };
    action->Register(leaving->observer());
    // Registered last, so it runs first and can remove the leaving observer before its turn comes.
    action->Register(swap);
    action->Dispatch();
    // Nothing is written: one observer was removed before it was reached, and the one added during
    // the dispatch waits for the next.
    EXPECT_EQ(mJournal, std::vector<std::string>{});
    EXPECT_EQ(action->observerCount(), 1);
    action->Dispatch();
    EXPECT_EQ(mJournal, (std::vector<std::string>{"joining:MINING_MINED_BLOCK:null"}));
    action->Unregister(joining->observer());
    EXPECT_EQ(action->observerCount(), 0);
}

TEST_F(GameActionTest, FlaggedActionsAreLoggedBeforeTheirObservers) {
    UserActionsHistory::Start();
    std::string logWhenHeard;
    GameAction::Observer reader = [&logWhenHeard](const Ref<GameAction>&, const Value&) {
        // Reads the log from inside the observer, so the entry is found only if it was written
        // before the observer was called.
        logWhenHeard = UserActionsHistory::GetData();
    };
    GameAction::BUTTON_CLICKED->Register(reader);
    GameAction::BUTTON_CLICKED->Dispatch();
    EXPECT_NE(logWhenHeard.find("::BUTTON_CLICKED"), std::string::npos);
    GameAction::BUTTON_CLICKED->Unregister(reader);

    GameAction::POPUP_CLOSED->Dispatch();
    EXPECT_NE(UserActionsHistory::GetData().find("::POPUP_CLOSED"), std::string::npos);
    GameAction::PICK_UP_COIN->Dispatch();
    EXPECT_EQ(UserActionsHistory::GetData().find("PICK_UP_COIN"), std::string::npos);
    UserActionsHistory::Stop();
}

TEST_F(GameActionTest, DispatchAllocatesNothing) {
    auto a = observer("A");
    int heard = 0;
    GameAction::Observer counter = [&heard](const Ref<GameAction>&, const Value&) {
        ++heard;
    };
    GameAction::ROUND_END->Register(counter);
    GameAction::ANY_ACTION->add(counter);
    const Value params(7);
    // One dispatch before counting, so that anything set up on first use does not fall into the
    // measured part.
    GameAction::ROUND_END->DispatchWithParams(params);
    const int64_t before = test::CountedAllocations();
    for (int index = 0; index < 100; ++index) {
        GameAction::ROUND_END->DispatchWithParams(params);
        GameAction::END_MINING->Dispatch();
    }
    EXPECT_EQ(test::CountedAllocations(), before);
    // ROUND_END is heard twice, by its own observer and through ANY_ACTION, and END_MINING once: 2
    // from the first dispatch plus 100 * 3 makes 302.
    EXPECT_EQ(heard, 302);
    GameAction::ROUND_END->Unregister(counter);
    GameAction::ANY_ACTION->remove(counter);
}

}  // namespace
}  // namespace tl
