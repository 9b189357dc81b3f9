// The tooltip over a robot from the compiled pack: chat lines take precedence over the indicator of what the player
// does, each activity code has its indicator (or none), the dots bounce, and pictures of the indicators.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "client/app/DeltaTime.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicScale9Image.h"
#include "client/commonui/tooltips/UserActivityDisplayers.h"
#include "client/commonui/tooltips/UserActivityTooltip.h"
#include "client/commonui/tooltips/UserNameTagTooltip.h"
#include "client/commonui/tooltips/UserTextBubbleTooltip.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/battle/ui/UserBattleTooltip.h"
#include "client/hud/HudFixture.h"
#include "client/online/connections/sfs/extension/chat/PlayerActivities.h"
#include "client/online/models/room/GameModeUserData.h"
#include "engine3d/Pivot3D.h"

namespace tl::test {
namespace {

// Drives the tooltip over a robot directly, through ShowActivity and ShowMessage, and checks which
// container shows, which code is queued, from what distance it is visible and where its parts lie
// on the stage. The fixture preloads both layouts, hands out tooltips through bubble() and
// disposes of them before the base fixture goes down. Nothing moves the tooltips by themselves
// here, so the tests that look at positions or pictures place them by hand. Where a bubble or the
// dots must move on, the test calls their Update with a time of its own choosing.
class ActivityBubblesTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // bubble() expects its tooltip to be complete straight after construction, which needs the
        // layouts in hand by then. The base set-up has to come first, as it brings up the fixture
        // that preload belongs to.
        preload({UserActivityTooltip::LAYOUT, UserTextBubbleTooltip::LAYOUT});
    }
    void TearDown() override {
        // The tooltips go while the root and the services of the base fixture still stand;
        // HudFixture::TearDown takes those down.
        for (const Ref<UserActivityTooltip>& bubble : mBubbles) {
            bubble->Dispose();
        }
        mBubbles.clear();
        HudFixture::TearDown();
    }
    // Makes a tooltip on a fresh pivot of its own and records it for TearDown, so a test never
    // disposes of it itself.
    Ref<UserActivityTooltip> bubble(int32_t ownerId = 5) {
        auto made = New<UserActivityTooltip>(New<Pivot3D>(), ownerId);
        // An EXPECT, since gtest's ASSERT macros return without a value and so cannot stand in a
        // function that returns one.
        EXPECT_TRUE(made->hasBeenCreated());
        mBubbles.push_back(made);
        return made;
    }
    // A container that the tooltip doesn't have counts as not shown, the same as a hidden one.
    bool shown(const Ref<UserActivityTooltip>& tooltip, const char* container) const {
        const Ref<DisplayObject> object = tooltip->GetComponentByName<DisplayObject>(container);
        return object && object->visible();
    }

    std::vector<Ref<UserActivityTooltip>> mBubbles;
};

TEST_P(ActivityBubblesTest, TypingDotsGiveWayToAMessageAndACodeDuringABubbleWaitsForIt) {
    // No frame runs in this test, so the first bubble cannot run out between the calls: each
    // expectation sees what the calls alone have done.
    const Ref<UserActivityTooltip> tooltip = bubble();
    EXPECT_EQ(tooltip->pMinVisibilityDistance, 0) << "nothing to show yet";
    tooltip->ShowActivity(UserActivityTooltip::ACTIVITY_TYPING);
    EXPECT_TRUE(tooltip->typingShown());
    EXPECT_EQ(tooltip->pMinVisibilityDistance, UserTypingActivityDisplayer::TYPING_VISIBLE_DISTANCE);
    tooltip->ShowMessage("hi");
    EXPECT_FALSE(tooltip->typingShown()) << "a message hides the dots at once";
    // The message clears the running activity rather than queueing it: the dots do not come back
    // by themselves after the bubble.
    EXPECT_EQ(tooltip->activity(), UserActivityTooltip::NO_ACTIVITY);
    EXPECT_EQ(tooltip->pMinVisibilityDistance, UserActivityTooltip::BUBBLES_DISTANCE);
    tooltip->ShowActivity(UserActivityTooltip::ACTIVITY_TYPING);
    EXPECT_FALSE(tooltip->typingShown()) << "the dots wait for the bubble to go";
    // A code that comes during a bubble is kept aside in queuedActivity().
    EXPECT_EQ(tooltip->queuedActivity(), UserActivityTooltip::ACTIVITY_TYPING);
    tooltip->ShowMessage("again");
    EXPECT_EQ(tooltip->queuedActivity(), UserActivityTooltip::NO_ACTIVITY) << "a later message drops it";
}

TEST_P(ActivityBubblesTest, LinesSaidInARowStackWithoutCoveringEachOther) {
    preload({"speech_bubble_green", "speech_bubble_green_arrow"});
    const Ref<UserActivityTooltip> tooltip = bubble(-2);
    root->pIngameUILayer->addChild(tooltip);
    tooltip->ShowMessage("Run to the blue flag! Jump, then jump again in the air to go further.");
    tooltip->ShowMessage("Each green diamond you touch is where you come back after a fall.");
    tooltip->setX(400);
    tooltip->setY(500);
    tooltip->setVisible(true);
    ASSERT_EQ(tooltip->bubbles().size(), 2u);
    // Popped up and drawn: their texts are laid out.
    for (int32_t frame = 0; frame < 60; ++frame) {
        for (const Ref<UserTextBubbleTooltip>& line : tooltip->bubbles()) {
            // Half a bubble's duration ahead of the clock, a line is well past its growth and
            // still far from its end, so both lines keep their full size while the frames lay out
            // their texts.
            line->Update(DeltaTime::pLastTime + UserTextBubbleTooltip::DURATION_MS / 2, FRAME_MS);
        }
        tick();
    }
    // The list runs from the oldest line to the newest. Both bounds are taken in the same space,
    // so they can be compared directly.
    const Rectangle older = tooltip->bubbles()[0]->body()->getBounds(nullptr);
    const Rectangle newer = tooltip->bubbles()[1]->body()->getBounds(nullptr);
    // Without this, a newer line that was never laid out could pass the next check with an empty
    // box.
    EXPECT_GT(newer.height, 0);
    // y grows downwards, and one pixel is left for rounding: an older line from 400 with a height
    // of 40 ends at 440 and passes with a newer one from 439 on.
    EXPECT_LE(older.y + older.height, newer.y + 1) << "the older line stands above the newer one";
    save("activity_bubbles_two_lines");
    root->pIngameUILayer->removeChild(tooltip);
}

// The newer line's text is laid out while it still grows from nothing: the older line still moves up by the newer
// one's whole height, not by its small size of that moment.
TEST_P(ActivityBubblesTest, ALineThatIsLaidOutWhileItGrowsStillPushesTheOlderOneClear) {
    preload({"speech_bubble_green", "speech_bubble_green_arrow"});
    const Ref<UserActivityTooltip> tooltip = bubble(-2);
    root->pIngameUILayer->addChild(tooltip);
    tooltip->setX(400);
    tooltip->setY(500);
    tooltip->setVisible(true);
    tooltip->ShowMessage("Ha ha! Now try to blast me while I run around.");
    // Taken before the frames run, so that the older line's time can be pinned to the moment it
    // was said.
    const double said = DeltaTime::pLastTime;
    for (int32_t frame = 0; frame < 60; ++frame) {
        for (const Ref<UserTextBubbleTooltip>& line : tooltip->bubbles()) {
            // The same instant in each frame: the line stays in mid-life however many frames pass.
            line->Update(said + UserTextBubbleTooltip::DURATION_MS / 2, FRAME_MS);
        }
        tick();
    }
    tooltip->ShowMessage("Catch me if you can!");
    const double answered = DeltaTime::pLastTime;
    ASSERT_EQ(tooltip->bubbles().size(), 2u);
    // Frame by frame from the moment it is said: the newer line's text fits during its first frames.
    for (int32_t frame = 0; frame < 60; ++frame) {
        const Ref<UserTextBubbleTooltip>& newer = tooltip->bubbles()[1];
        // Unlike the older line, this one ages from zero: frame 0 gives it an age of 0, frame 1
        // one FRAME_MS and so on, so its growth is stepped through while its text is being laid
        // out.
        newer->Update(answered + frame * FRAME_MS, FRAME_MS);
        // Held in mid-life, the older line can neither run out nor change size, so a change of its
        // place comes from the newer one.
        tooltip->bubbles()[0]->Update(said + UserTextBubbleTooltip::DURATION_MS / 2, FRAME_MS);
        tick();
    }
    const Rectangle older = tooltip->bubbles()[0]->body()->getBounds(nullptr);
    const Rectangle newer = tooltip->bubbles()[1]->body()->getBounds(nullptr);
    EXPECT_GT(newer.height, 0);
    EXPECT_LE(older.y + older.height, newer.y + 1) << "the older line stands above the newer one";
    root->pIngameUILayer->removeChild(tooltip);
}

// A robot without a name (most of the horde's) has a battle tag of its level and health bar, without an empty name
// pill; a named one has its pill.
TEST_P(ActivityBubblesTest, ANamelessRobotsBattleTagLeavesOutTheNamePill) {
    preload({UserBattleTooltip::LAYOUT});
    for (const auto& [name, pill] : {std::pair{"", false}, std::pair{"Duckie", true}}) {
        SCOPED_TRACE(name);
        const auto robot = New<RobotAvatar>();
        // The name has to be in place before the tag is built over the robot.
        robot->pGameModeData = New<GameModeUserData>();
        robot->pGameModeData->setName(std::string(name));
        const auto tag = New<UserBattleTooltip>(robot);
        root->pIngameUILayer->addChild(tag);
        Ref<DisplayObject> background;
        // The pill may not be there at once, so up to 60 frames are given, ending at the first in
        // which it is found.
        for (int32_t frame = 0; frame < 60 && !background; ++frame) {
            tick();
            background = tag->GetComponentByName<DisplayObject>(UserBattleTooltip::NAME_PILL);
        }
        ASSERT_TRUE(background);
        EXPECT_EQ(background->visible(), pill);
        // mBubbles holds activity tooltips alone, so this tag is disposed of here, ahead of the
        // robot it was built with.
        tag->Dispose();
        robot->Dispose();
    }
}

// A line said by a robot with a name tag stands over the tag: the battle's tag stands on the anchor (level, name and
// health bar above it), the lobby's hangs below it, its rim just touching the tail's tip. Both tooltips follow the
// same anchor to one stage point.
TEST_P(ActivityBubblesTest, ALineStandsAboveTheRobotsNameTag) {
    preload(
        {UserBattleTooltip::LAYOUT, UserNameTagTooltip::LAYOUT, "speech_bubble_green", "speech_bubble_green_arrow"});
    struct Row {
        const char* kind;
        bool battle;
    };
    for (const Row& row : {Row{"battle", true}, Row{"lobby", false}}) {
        SCOPED_TRACE(row.kind);
        const Ref<UserActivityTooltip> tooltip = bubble(-2);
        Ref<BaseTooltip> tag;
        if (row.battle) {
            tag = New<UserBattleTooltip>(nullptr);
        } else {
            tag = New<UserNameTagTooltip>(tooltip->pPivot);
        }
        // The battle tag is built over no robot and so gets the tooltip's pivot here; both rows
        // then have tag and tooltip on one anchor.
        tag->pPivot = tooltip->pPivot;
        tag->pDistanceToCamera = 100;
        // The second element is converted by hand because a braced list in a range-for needs all
        // its elements to be of one type.
        for (const Ref<BaseTooltip>& standing : {tag, Ref<BaseTooltip>(tooltip)}) {
            root->pIngameUILayer->addChild(standing);
            standing->setX(400);
            standing->setY(500);
            standing->setScale(0.8);
            standing->setVisible(true);
        }
        // Read before the first StandAboveTags call, as the resting height that both rows compare
        // with.
        const double indicatorY = tooltip->GetComponentByName<DisplayObject>("content")->y();
        tooltip->ShowMessage("QUACK QUACK!!");
        for (int32_t frame = 0; frame < 30; ++frame) {
            tooltip->bubbles()[0]->Update(DeltaTime::pLastTime + UserTextBubbleTooltip::DURATION_MS / 2, FRAME_MS);
            // Called after the bubble's update and before the tick that draws, in each frame,
            // since the bubble's size can still change. The list holds the tooltip itself beside
            // the tag.
            tooltip->StandAboveTags({tag, tooltip});
            tick();
        }
        // The bubble with its tail.
        const Rectangle line = tooltip->readingBox().value_or(Rectangle{});
        // The two layouts name the part that marks the tag's outer edge differently.
        const char* outline = row.battle ? "tag_background" : "background_frame";
        const Rectangle name = tag->GetComponentByName<DisplayObject>(outline)->getBounds(nullptr);
        // A missing reading box falls back to an empty rectangle, which fails here rather than
        // passing the checks below.
        EXPECT_GT(line.height, 0);
        if (row.battle) {
            EXPECT_LE(line.bottom(), name.y + 1) << "the line clears the tag's top";
            EXPECT_LT(tooltip->GetComponentByName<DisplayObject>("content")->y(), indicatorY) << "the indicator too";
            save("activity_bubbles_over_battle_tag");
        } else {
            EXPECT_DOUBLE_EQ(tooltip->GetComponentByName<DisplayObject>("content")->y(), indicatorY)
                << "the lobby's look is kept";
            // 500 is the y that both tooltips were given, so the tail's tip has to end between 498
            // and 502.
            EXPECT_NEAR(line.bottom(), 500, 2) << "the tail still points at the anchor";
        }
        tooltip->Clean();
        for (const Ref<BaseTooltip>& standing : {tag, Ref<BaseTooltip>(tooltip)}) {
            root->pIngameUILayer->removeChild(standing);
        }
        // The tag is the loop's own to dispose of, while the tooltip waits for TearDown.
        tag->Dispose();
    }
}

TEST_P(ActivityBubblesTest, EachCodeShowsTheIndicatorOfItsMainActivityOrNone) {
    struct Row {
        int32_t code;
        const char* container;
        const char* icon;
        double distance;
    };
    // A null container means that the code shows no indicator, with a distance of 0; a null icon
    // means that there is no icon to compare. 317 is expected to get the general browsing icon.
    const Row rows[] = {
        {PlayerActivities::TYPING, "typing_container", nullptr, UserTypingActivityDisplayer::TYPING_VISIBLE_DISTANCE},
        {PlayerActivities::SLEEPING, "sleeping_container", nullptr, UserActivityDisplayer::DEFAULT_VISIBLE_DISTANCE},
        {PlayerActivities::READING_MESSAGES, "browsing_container", "activity_messages_icon",
         UserActivityDisplayer::DEFAULT_VISIBLE_DISTANCE},
        {PlayerActivities::WHEEL_OF_FORTUNE, "browsing_container", "activity_wheel_icon",
         UserActivityDisplayer::DEFAULT_VISIBLE_DISTANCE},
        {317, "browsing_container", "activity_browsing_icon", UserActivityDisplayer::DEFAULT_VISIBLE_DISTANCE},
        {PlayerActivities::NONE, nullptr, nullptr, 0},
        {PlayerActivities::CAMERA_PROP_ON, nullptr, nullptr, 0},
        {PlayerActivities::CAMERA_PROP_OFF, nullptr, nullptr, 0},
    };
    const Ref<UserActivityTooltip> tooltip = bubble();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        // Each row starts from a shown indicator, so a code without one has to take the old one
        // down, and the distance has to fall back to 0 with it.
        tooltip->ShowActivity(PlayerActivities::SLEEPING);
        tooltip->ShowActivity(row.code);
        EXPECT_EQ(static_cast<bool>(tooltip->currentDisplayer()), row.container != nullptr);
        for (const char* container : {"typing_container", "sleeping_container", "browsing_container"}) {
            // The null test comes first, because comparing a std::string with a null pointer is
            // undefined.
            EXPECT_EQ(shown(tooltip, container), row.container && std::string(container) == row.container) << container;
        }
        EXPECT_EQ(tooltip->pMinVisibilityDistance, row.distance);
        if (row.icon) {
            EXPECT_EQ(tooltip->GetComponentByName<DynamicImage>("browsing_icon")->currentResourceId(),
                      std::optional<std::string>(row.icon));
        }
    }
}

TEST_P(ActivityBubblesTest, TheDotsBounceInTurnForAsLongAsTheyShow) {
    const Ref<UserActivityTooltip> tooltip = bubble();
    tooltip->ShowActivity(PlayerActivities::TYPING);
    const Ref<UserActivityDisplayer> typing = tooltip->currentDisplayer();
    std::vector<Ref<DisplayObject>> dots;
    for (const char* name : {"activity_typing", "activity_typing_1", "activity_typing_2"}) {
        dots.push_back(tooltip->GetComponentByName<DisplayObject>(name));
    }
    // One resting height serves for all three dots: the third is compared with the first one's.
    const double base = dots[0]->y();
    // The first argument stays 0 throughout; the second, the time passed, moves the dots on. The
    // calls add up: 150 ms here, 400 after the next one.
    typing->Update(0, 150);
    EXPECT_GT(dots[0]->y(), dots[1]->y()) << "the first is on its way before the second";
    EXPECT_DOUBLE_EQ(dots[2]->y(), base) << "the third starts 200 ms in";
    typing->Update(0, 250);
    EXPECT_DOUBLE_EQ(dots[0]->y(), base + UserTypingActivityDisplayer::DOT_RISE);
    // A whole cycle (400 + 400 ms) brings them back, and the next one starts over.
    typing->Update(0, 390);
    // 790 ms in, 10 short of the whole cycle, hence the tolerance of one pixel.
    EXPECT_NEAR(dots[2]->y(), base, 1);
    // This step reaches 810 ms and so crosses the cycle's end at 800; the next 100 ms fall in the
    // second cycle, where the first dot has to be on its way again.
    typing->Update(0, 20);
    typing->Update(0, 100);
    EXPECT_GT(dots[0]->y(), base) << "bouncing on";
}

TEST_P(ActivityBubblesTest, TheIndicatorsArePictured) {
    // The pictures in hand before the tooltips are built, since nothing here projects a robot on screen and so
    // the tooltips never run the updates that would show late pictures.
    preload({"speech_bubble_blue", "speech_bubble_blue_arrow", "activity_typing_dot", "activity_sleeping_icon",
             "activity_browsing_icon", "activity_messages_icon", "activity_voting_icon", "activity_wheel_icon"});
    const int32_t codes[] = {
        PlayerActivities::TYPING,           PlayerActivities::SLEEPING, 317,
        PlayerActivities::READING_MESSAGES, PlayerActivities::VOTING,   PlayerActivities::WHEEL_OF_FORTUNE};
    // Six tooltips at steps of 150 stand from x = 120 to 870, inside the 1024 pixels of the one
    // screen this suite runs on.
    double x = 120;
    for (int32_t code : codes) {
        const Ref<UserActivityTooltip> tooltip = bubble();
        tooltip->ShowActivity(code);
        // Placed by hand: nothing here projects a robot on screen.
        tooltip->setX(x);
        tooltip->setY(300);
        root->addChild(tooltip);
        x += 150;
    }
    run(60);
    frame();
    save("activity_indicators");
}

// With a single screen each test runs once. The saved pictures carry the screen's size in their
// names, so another size here would add pictures beside these.
INSTANTIATE_TEST_SUITE_P(Screens, ActivityBubblesTest, testing::Values(PackScreen{1024, 768}), PackScreenName);

}  // namespace
}  // namespace tl::test
