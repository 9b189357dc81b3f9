/*
 * Checks two battle displays: numbers that float up and vanish, and the black bars of a cinematic.
 * The numbers need both the tween manager and their own update in each tick, while the bars run on
 * tweens alone. The tests read the active list, the container's children and the bars' alpha at
 * chosen times to see that things appear, end and are cleaned up.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/ui/battle/CinematicBlackBarsDisplayer.h"
#include "client/commonui/ui/battle/FloatingTextNotificationDisplayer.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/previews/PreviewFixture.h"
#include "client/utils/tween/TweenManager.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

class PlayWidgetsTest : public PreviewFixture {
protected:
    // Steps by whole frames, so a span is rounded up to the next frame. The numbers are updated
    // after the tweens, and only when a displayer is passed in.
    void advance(double ms, const Ref<FloatingTextNotificationDisplayer>& numbers = nullptr) {
        for (double passed = 0; passed < ms; passed += FRAME_MS) {
            sClock += FRAME_MS;
            TweenManager::GetInstance()->Update(sClock, FRAME_MS);
            if (numbers) {
                numbers->Update(sClock, FRAME_MS);
            }
        }
    }
    Ref<Sprite> view() {
        auto sprite = New<Sprite>();
        root->addChild(sprite);
        return sprite;
    }
};

TEST_F(PlayWidgetsTest, NumbersFloatInTheirColoursAndFinishOnTheirOwn) {
    Ref<Sprite> container = view();
    auto numbers = New<FloatingTextNotificationDisplayer>(container);
    numbers->ShowDamage(25);
    numbers->ShowHealth(25);
    // A change of 0 shows nothing, so only two numbers are active.
    numbers->ShowHealth(0);
    ASSERT_EQ(2, numbers->activeCount());
    // The active list is in the order of showing, with the oldest number first.
    Ref<TextField> damage = numbers->active()[0]->textField();
    Ref<TextField> health = numbers->active()[1]->textField();
    EXPECT_EQ("-25", damage->text());
    EXPECT_EQ(0xFF0000u, damage->color());
    EXPECT_EQ("+25", health->text());
    EXPECT_EQ(0x00FF00u, health->color());
    EXPECT_EQ(2, container->pNumChildren);

    advance(600, numbers);
    numbers->ShowDamage(7);  // a later hit floats beside the earlier ones
    EXPECT_EQ(3, numbers->activeCount());
    EXPECT_LT(damage->y(), 600) << "rising";
    // The first two numbers are now about 1300 ms old and gone, while the third is about 700 ms
    // old and still floats.
    advance(700, numbers);
    EXPECT_EQ(1, numbers->activeCount()) << "the first two have finished";
    EXPECT_EQ(1, container->pNumChildren);
    advance(700, numbers);
    EXPECT_EQ(0, numbers->activeCount());

    // A finished number is used again from its pool.
    numbers->ShowDamage(3);
    EXPECT_EQ("-3", numbers->active()[0]->textField()->text());
    // One number is still floating here, and disposing has to take it off the container as well.
    numbers->Dispose();
    EXPECT_EQ(0, container->pNumChildren);
}

TEST_F(PlayWidgetsTest, EnemyDamageShowsOverALiveRobotOnly) {
    Ref<Sprite> container = view();
    auto numbers = New<FloatingTextNotificationDisplayer>(container);
    auto robot = New<RobotAvatar>();
    // The fixture's camera stands at (0, 0, -100) and looks along +Z, so the origin is straight
    // ahead of it.
    robot->setPosition(0, 0, 0);
    numbers->ShowEnemyDamage(25, robot);
    ASSERT_EQ(1, numbers->activeCount());
    Ref<TextField> text = numbers->active()[0]->textField();
    EXPECT_EQ("25", text->text());
    EXPECT_EQ(0xFFFF00u, text->color());
    // None of these may add a number: no damage, no robot, and a robot already disposed. The count
    // stays at the one shown before.
    numbers->ShowEnemyDamage(0, robot);
    numbers->ShowEnemyDamage(10, nullptr);
    robot->Dispose();
    numbers->ShowEnemyDamage(10, robot);
    EXPECT_EQ(1, numbers->activeCount());
    numbers->Dispose();
}

TEST_F(PlayWidgetsTest, BlackBarsFadeFromWhereTheyAre) {
    auto hud = New<PlovetteJSONSprite>();
    hud->Generate(ParseJson(R"({"children": [
        {"type": "quad", "name": "black_bar_top", "width": 1024, "height": 80, "color": "0x000000", "alpha": 0},
        {"type": "quad", "name": "black_bar_bottom", "y": 688, "width": 1024, "height": 80, "color": "0x000000",
         "alpha": 0}]})")
                      .value());
    root->addChild(hud);
    auto bars = New<CinematicBlackBarsDisplayer>(hud);
    ASSERT_TRUE(bars->topBar() && bars->bottomBar());
    bars->Show(400);
    advance(200);
    const double halfway = bars->topBar()->alpha();
    // Half of the 400 ms fade gives an alpha of about 0.5; the tolerance allows for the rounding
    // to whole frames.
    EXPECT_NEAR(0.5, halfway, 0.1);
    bars->Hide(400);
    advance(200);
    // Half of the new fade from 0.5 to 0 leaves about 0.25. A fade that began at full alpha would
    // stand near 0.5 instead.
    EXPECT_NEAR(halfway / 2, bars->topBar()->alpha(), 0.1) << "from the present alpha, over the whole new time";
    bars->Show(400);
    advance(500);
    EXPECT_EQ(1, bars->topBar()->alpha());
    EXPECT_EQ(1, bars->bottomBar()->alpha());
    // A duration of 0 still goes through the tweens, so one frame is run before the result is
    // read.
    bars->Hide(0);
    advance(FRAME_MS);
    EXPECT_EQ(0, bars->topBar()->alpha());
    EXPECT_TRUE(bars->topBar()->visible()) << "transparent but shown";
    bars->Dispose();
    hud->dispose();
}

}  // namespace
}  // namespace tl::test
