// The name tags over players and characters, built from the compiled pack: one tag a player, the near layer over
// the far one rather than beside it, and pictures of both states.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Numbers.h"
#include "client/commonui/popups/UserProfilePopup.h"
#include "client/commonui/tooltips/UserNameNPCTagTooltip.h"
#include "client/commonui/tooltips/UserNameTagTooltip.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/ui/tutorial/TutorialCursorPointing.h"
#include "client/game/components/ui/tutorial/TutorialPointerTap.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/hud/HudFixture.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/tooltips/TooltipDistanceConstants.h"
#include "engine3d/Pivot3D.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

/// A play scene with nothing but its own robot, for the tags' near and far states.
class OwnRobotScene final : public GameScene {
public:
    OwnRobotScene() : GameScene(Value()) {}
    std::string sceneName() const override { return "OwnRobotScene"; }
};

/// A player's tag whose near or far decision runs when the test asks, as the tooltip manager runs it each frame
/// while the tag is on screen.
class DecidingTag final : public UserNameTagTooltip {
public:
    using UserNameTagTooltip::UserNameTagTooltip;
    void Decide() { OnInnerUpdate(0, 0); }
};

class NameTagsTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        preload({UserNameTagTooltip::LAYOUT, UserNameNPCTagTooltip::LAYOUT});
    }
    void TearDown() override {
        for (const Ref<BaseUserNameTagTooltip>& tag : mTags) {
            tag->Dispose();
        }
        mTags.clear();
        HudFixture::TearDown();
    }
    Ref<UserNameTagTooltip> playerTag(const Ref<GameModeUserData>& player, bool showFlag = false) {
        auto tag = New<UserNameTagTooltip>(New<Pivot3D>(), showFlag);
        EXPECT_TRUE(tag->hasBeenCreated());
        tag->SetData(player);
        mTags.push_back(tag);
        return tag;
    }
    /// Places a tag by hand, since nothing here projects a robot on screen, and shows its near layer or not.
    void place(const Ref<BaseUserNameTagTooltip>& tag, double x, double y, bool nearLook) {
        for (const char* name : {"near_info_container", "near_info_text"}) {
            if (const Ref<DisplayObject> part = tag->GetComponentByName<DisplayObject>(name)) {
                part->setAlpha(nearLook ? 1 : 0);
            }
        }
        tag->setX(x);
        tag->setY(y);
        root->addChild(tag);
        if (tag->isFlattened()) {
            tag->flatten();  // the near layer's alpha, set by hand, goes into the tag's compiled picture
        }
    }
    /// The pixels of the tag's place on the stage.
    std::vector<uint32_t> picture(const Ref<BaseUserNameTagTooltip>& tag) {
        const Rectangle bounds = tag->getBounds(root.get());
        const GpuPixels pixels = context->drawToPixels();
        std::vector<uint32_t> out;
        for (auto y = static_cast<int32_t>(bounds.y); y < static_cast<int32_t>(bounds.bottom()); ++y) {
            for (auto x = static_cast<int32_t>(bounds.x); x < static_cast<int32_t>(bounds.right()); ++x) {
                out.push_back(pixels.at(x, y));
            }
        }
        return out;
    }
    /// Draws the tag once walked part by part and returns that picture; it is compiled again afterwards.
    std::vector<uint32_t> walkedPicture(const Ref<BaseUserNameTagTooltip>& tag) {
        tag->unflatten();
        frame();
        std::vector<uint32_t> walked = picture(tag);
        tag->flatten();
        frame();
        return walked;
    }

    std::vector<Ref<BaseUserNameTagTooltip>> mTags;
};

TEST_P(NameTagsTest, APlayersTagShowsTheNameOnceWithTheLevelBesideItAndTheNearLayerOverThePill) {
    for (const char* name : {"Bruno", "Robot15", "Alba the Brave"}) {
        SCOPED_TRACE(name);
        const Ref<GameModeUserData> player = Player(7, name);
        player->Level = 12;
        const Ref<UserNameTagTooltip> tag = playerTag(player);
        const Ref<TextField> shown = tag->GetComponentByName<TextField>("info_text");
        const Ref<TextField> again = tag->GetComponentByName<TextField>("near_info_text");
        const Ref<TextField> level = tag->GetComponentByName<TextField>("user_level_text");
        const Ref<DisplayObject> near = tag->GetComponentByName<DisplayObject>("near_info_container");
        const Ref<DisplayObject> fill = tag->GetComponentByName<DisplayObject>("background_fill");
        ASSERT_TRUE(shown && again && level && near && fill);
        EXPECT_EQ(shown->text(), name);
        EXPECT_EQ(level->text(), "12") << "the level stays a text of its own";
        // The name again lies exactly over the name, so that the near state shows no second label.
        EXPECT_EQ(again->x(), shown->x());
        EXPECT_EQ(again->y(), shown->y());
        const Rectangle nearBounds = near->getBounds(fill->parent());
        const Rectangle pill = fill->getBounds(fill->parent());
        EXPECT_LT(nearBounds.bottom(), pill.bottom() + pill.height / 2)
            << "nothing of the near layer hangs below the pill";
        // The level sits left of the name's glyphs, inside the pill.
        const double nameLeft = shown->x() + (shown->width() - shown->realTextWidth()) / 2;
        EXPECT_LE(level->x() + level->width(), nameLeft);
        EXPECT_GE(level->x(), pill.x);
        // The tag's own layout width follows the pill, as its press effects' does.
        EXPECT_DOUBLE_EQ(tag->forceWidth(), fill->width());
    }
}

TEST_P(NameTagsTest, AFlagFollowsTheNameInsideThePillWhateverTheNamesLength) {
    preload({"flag.small.us"});
    for (const char* name : {"Bo", "Robot15", "Bennoxyz", "Alba the Brave"}) {
        SCOPED_TRACE(name);
        const Ref<GameModeUserData> player = Player(7, name);
        player->Level = 12;
        player->SocialRegion = "us";
        const Ref<UserNameTagTooltip> tag = playerTag(player, true);
        const Ref<TextField> shown = tag->GetComponentByName<TextField>("info_text");
        const Ref<TextField> level = tag->GetComponentByName<TextField>("user_level_text");
        const Ref<DisplayObject> flag = tag->GetComponentByName<DisplayObject>("user_country_flag");
        const Ref<DisplayObject> frame = tag->GetComponentByName<DisplayObject>("background_frame");
        ASSERT_TRUE(shown && level && flag && frame);
        EXPECT_TRUE(flag->visible());
        const double nameLeft = shown->x() + (shown->width() - shown->realTextWidth()) / 2;
        const double nameRight = nameLeft + shown->realTextWidth();
        EXPECT_GT(flag->x(), nameRight) << "the flag stands after the name, not over it";
        EXPECT_LE(flag->x() + flag->forceWidth(), frame->x() + frame->width()) << "the flag stays in the pill";
        EXPECT_LE(level->x() + level->width(), nameLeft);
        EXPECT_GE(level->x(), frame->x());
        EXPECT_DOUBLE_EQ(tag->forceWidth(), frame->width()) << "the tag's layout width follows the pill";
    }
}

// A character's tag takes the width of its pill as its own layout width, as a player's does: the press shrinks the
// tag about the pill's middle.
TEST_P(NameTagsTest, ACharactersTagTakesItsPillsWidthAsItsLayoutWidth) {
    auto tag = New<UserNameNPCTagTooltip>(New<Pivot3D>(), nullptr);
    mTags.push_back(tag);
    ASSERT_TRUE(tag->hasBeenCreated());
    const Ref<DisplayObject> fill = tag->GetComponentByName<DisplayObject>("background_fill");
    ASSERT_TRUE(fill);
    EXPECT_GT(fill->width(), 0);
    EXPECT_DOUBLE_EQ(tag->forceWidth(), fill->width());
}

// The near layer fades in only strictly inside the threshold and out again from wherever its fade stands; a tag
// made beside the own robot shows it at once, and one made outside a play scene never does.
TEST_P(NameTagsTest, TheNearLayerFollowsTheOwnRobotsDistanceAndAFreshTagStartsInItsState) {
    auto scene = New<OwnRobotScene>();
    SceneManager::GetInstance()->pCurrentScene = scene;
    auto world = New<Pivot3D>();
    auto robot = New<RobotAvatar>();
    world->addChild(robot);
    scene->pMainUserRobot = robot;
    const double edge = std::sqrt(TooltipDistanceConstants::BUTTON_HIDING_DISTANCE);
    const auto nearAlpha = [](const Ref<BaseUserNameTagTooltip>& tag) {
        return tag->GetComponentByName<DisplayObject>("near_info_container")->alpha();
    };

    robot->setPosition(edge, 0, 0);  // exactly on the threshold: far
    auto tag = New<DecidingTag>(New<Pivot3D>());
    mTags.push_back(tag);
    tag->SetData(Player(7, "Bruno"));
    tag->Decide();
    run(20);
    EXPECT_EQ(nearAlpha(tag), 0);

    robot->setPosition(edge - 1, 0, 0);
    tag->Decide();
    run(3);
    const double halfway = nearAlpha(tag);
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1) << "the near layer fades in";
    robot->setPosition(edge * 2, 0, 0);
    tag->Decide();
    run(3);
    EXPECT_LT(nearAlpha(tag), halfway) << "walking off turns the fade round from where it stood";
    EXPECT_GT(nearAlpha(tag), 0);
    run(20);
    EXPECT_EQ(nearAlpha(tag), 0);

    robot->setPosition(10, 0, 0);
    auto beside = New<DecidingTag>(New<Pivot3D>());
    mTags.push_back(beside);
    EXPECT_EQ(nearAlpha(beside), 1) << "made near: no fade";

    SceneManager::GetInstance()->pCurrentScene = nullptr;
    auto outside = New<DecidingTag>(New<Pivot3D>());
    mTags.push_back(outside);
    outside->Decide();
    run(20);
    EXPECT_EQ(nearAlpha(outside), 0) << "no own robot outside a play scene";

    scene->pMainUserRobot = nullptr;
    robot->Dispose();
}

// A tap on the name opens the player's profile, far or near; a press shrinks the pill, and dragged off, the tap fails,
// the pill is back at full size where it was and no profile opens.
TEST_P(NameTagsTest, ATapOnTheNameOpensTheProfileAndAPressDraggedOffOpensNothing) {
    PopupManager::GetInstance()->Init();
    auto scene = New<OwnRobotScene>();
    SceneManager::GetInstance()->pCurrentScene = scene;
    auto world = New<Pivot3D>();
    auto robot = New<RobotAvatar>();
    world->addChild(robot);
    scene->pMainUserRobot = robot;
    const double edge = std::sqrt(TooltipDistanceConstants::BUTTON_HIDING_DISTANCE);
    const auto profileOpen = [] {
        const std::vector<Ref<BasePopup>>& open = PopupManager::GetInstance()->activePopups();
        return std::ranges::any_of(
            open, [](const Ref<BasePopup>& popup) { return static_cast<bool>(As<UserProfilePopup>(popup)); });
    };
    for (const bool nearLook : {false, true}) {
        SCOPED_TRACE(nearLook ? "near" : "far");
        robot->setPosition(nearLook ? 10 : edge * 2, 0, 0);
        const Ref<UserNameTagTooltip> tag = playerTag(Player(7, "Bruno"));
        place(tag, 300, 200, nearLook);
        run(2);
        const Rectangle name = tag->GetComponentByName<DisplayObject>("info_text")->getBounds(root.get());
        tap(name.x + name.width / 2, name.y + name.height / 2);
        run(6);
        EXPECT_TRUE(profileOpen());
        EXPECT_EQ(tag->GetComponentByName<DisplayObject>("scale_container")->scaleX(), 1) << "not left pressed";
        PopupManager::GetInstance()->RemoveAll();
        run(2);
        tag->removeFromParent();
    }

    const Ref<UserNameTagTooltip> tag = playerTag(Player(8, "Alba"));
    place(tag, 300, 200, false);
    run(2);
    const Ref<DisplayObject> pill = tag->GetComponentByName<DisplayObject>("scale_container");
    const Rectangle name = tag->GetComponentByName<DisplayObject>("info_text")->getBounds(root.get());
    const double x = name.x + name.width / 2;
    const double y = name.y + name.height / 2;
    touch(StageEventType::TOUCH_BEGIN, x, y);
    run(5);
    EXPECT_NEAR(pill->scaleX(), BaseUserNameTagTooltip::PRESSED_SCALE, 1e-9) << "pressed";
    EXPECT_GT(pill->x(), 0) << "shrunk about its middle";
    touch(StageEventType::TOUCH_MOVE, x + 300, y + 200);
    run(2);
    touch(StageEventType::TOUCH_END, x + 300, y + 200);
    run(2);
    EXPECT_EQ(pill->scaleX(), 1);
    EXPECT_EQ(pill->x(), 0);
    EXPECT_EQ(pill->y(), 0);
    EXPECT_FALSE(profileOpen()) << "no profile opens";

    SceneManager::GetInstance()->pCurrentScene = nullptr;
    scene->pMainUserRobot = nullptr;
    robot->Dispose();
}

TEST_P(NameTagsTest, AFarTagDrawsFromItsCompiledPictureAndShowsEachChangeOfItsPlayer) {
    preload({"flat_background_18", "flat_background_11"});
    const Ref<GameModeUserData> player = Player(7, "Bruno", false);
    player->Level = 12;
    const Ref<UserNameTagTooltip> tag = playerTag(player);
    place(tag, 300, 200, false);
    run(10);
    ASSERT_TRUE(tag->isFlattened()) << "a still tag draws from its compiled picture";
    const std::vector<uint32_t> compiled = picture(tag);
    ASSERT_FALSE(compiled.empty());
    EXPECT_EQ(compiled, walkedPicture(tag));

    // Another name and level, and a VIP's colours: each shows in the compiled picture, as walked.
    const Ref<GameModeUserData> other = Player(8, "Alba the Brave", true);
    other->Level = 40;
    tag->SetData(other);
    run(10);
    EXPECT_TRUE(tag->isFlattened());
    const std::vector<uint32_t> changed = picture(tag);
    EXPECT_NE(changed, compiled);
    EXPECT_EQ(changed, walkedPicture(tag));
}

TEST_P(NameTagsTest, ThePlayersTagsArePictured) {
    preload({"flat_background_18", "flat_background_11", "flag.small.us", "flag.small.de"});
    double y = 120;
    for (const char* name : {"Bruno", "Robot15", "Alba the Brave"}) {
        const Ref<GameModeUserData> plain = Player(7, name, false);
        const Ref<GameModeUserData> vip = Player(8, name, true);
        vip->Level = 14;
        place(playerTag(plain), 300, y, false);
        place(playerTag(vip), 700, y, true);
        y += 110;
    }
    // Where the game mode shows flags, each follows its name.
    const char* flagged[][2] = {{"Bo", "us"}, {"Bennoxyz", "de"}};
    double x = 300;
    for (const auto& [name, region] : flagged) {
        const Ref<GameModeUserData> player = Player(9, name, false);
        player->SocialRegion = region;
        place(playerTag(player, true), x, y, false);
        x += 400;
    }
    run(60);
    frame();
    save("name_tags");
}

TEST_P(NameTagsTest, TheTappingHandPressesAndRipplesOnceEvery650MsAndStartsOverAtEachShow) {
    preload({TutorialPointerTap::RESOURCES().begin(), TutorialPointerTap::RESOURCES().end()});
    std::vector<Ref<TutorialPointerTap>> hands;
    // Shown one after another, so that side by side they stand at four phases of the cycle: letting go, just
    // pressed, rippling, at rest.
    const double waits[] = {150, 200, 250, 0};
    double x = 200;
    for (double wait : waits) {
        auto hand = New<TutorialPointerTap>();
        hand->setX(x);
        hand->setY(400);
        root->addChild(hand);
        hand->Show();
        EXPECT_TRUE(hand->animating());
        EXPECT_DOUBLE_EQ(hand->hand()->scaleX(), 1);
        EXPECT_DOUBLE_EQ(hand->dot()->scaleX(), 0) << "the dot waits for the finger";
        // Rounded, not cut: 250 ms is 14.99... frames, and a wait one frame short would end on the very frame at
        // which the ripple begins, on one side of it or the other as the clock's sums round.
        run(static_cast<int32_t>(std::lround(wait / FRAME_MS)));
        hands.push_back(hand);
        x += 200;
    }
    EXPECT_LT(hands[1]->hand()->scaleX(), 1) << "pressing";
    EXPECT_GT(hands[2]->dot()->scaleX(), TutorialPointerTap::DOT_START_SCALE) << "rippling";
    frame();
    save("tapping_hand");
    // A second show starts the cycle from the top; stopping leaves it still.
    hands[1]->Show();
    EXPECT_DOUBLE_EQ(hands[1]->hand()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(hands[1]->dot()->scaleX(), 0);
    hands[1]->StopAll();
    EXPECT_FALSE(hands[1]->animating());
    // The cycle comes round again by itself.
    run(ToInt32(2 * (TutorialPointerTap::IN_DURATION + TutorialPointerTap::OUT_DURATION) / FRAME_MS));
    EXPECT_TRUE(hands[0]->animating());
    for (const Ref<TutorialPointerTap>& hand : hands) {
        hand->Dispose();
        EXPECT_FALSE(hand->parent());
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, NameTagsTest, testing::Values(PackScreen{1024, 768}), PackScreenName);

}  // namespace
}  // namespace tl::test
