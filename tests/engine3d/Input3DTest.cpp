/*
 * Feeds key and mouse events to Input3D and checks what it reports after each Update. Events
 * gather between updates, and Update turns them into the state of one step, so a hit or a release
 * shows for a single step while a held key stays down. Input3D is static, which is why the fixture
 * resets it before and after each test.
 */
#include <gtest/gtest.h>

#include "engine3d/Input3D.h"
#include "platform/stage/Stage.h"
#include "platform/stage/StageEvent.h"

namespace tl {
namespace {

constexpr uint32_t KEY_A = 65;

class Input3DTest : public testing::Test {
protected:
    void SetUp() override { Input3D::Reset(); }
    void TearDown() override {
        // Detached as well as reset, so that the static input doesn't keep the stage of a finished
        // test.
        Input3D::Attach(nullptr);
        Input3D::Reset();
    }
};

TEST_F(Input3DTest, AKeyIsHitForOneStepAndHeldUntilReleased) {
    Input3D::onKeyDown(KEY_A);
    EXPECT_FALSE(Input3D::keyHit(KEY_A)) << "the hit belongs to the next step";
    Input3D::Update();
    EXPECT_TRUE(Input3D::keyHit(KEY_A));
    EXPECT_TRUE(Input3D::keyDown(KEY_A));
    Input3D::onKeyDown(KEY_A);  // the keyboard's repeat
    Input3D::Update();
    EXPECT_FALSE(Input3D::keyHit(KEY_A));
    EXPECT_TRUE(Input3D::keyDown(KEY_A));
    Input3D::onKeyUp(KEY_A);
    Input3D::Update();
    EXPECT_TRUE(Input3D::keyUp(KEY_A));
    EXPECT_FALSE(Input3D::keyDown(KEY_A));
    Input3D::Update();
    EXPECT_FALSE(Input3D::keyUp(KEY_A));
    // A key that was never pressed, with a code far above the others, simply reads as up.
    EXPECT_FALSE(Input3D::keyDown(999));
}

TEST_F(Input3DTest, TheMouseSpeedIsTheMovementOfTheLastStep) {
    auto stage = New<Stage>(100, 100);
    Input3D::Attach(stage);
    StageEvent move;
    move.type = StageEventType::MOUSE_MOVE;
    move.stageX = 10;
    move.stageY = 20;
    stage->dispatchEvent(move);
    // This first step makes 10, 20 the position to measure from. The next move to 15, 10 then
    // gives speeds of 5 and -10.
    Input3D::Update();
    move.stageX = 15;
    move.stageY = 10;
    stage->dispatchEvent(move);
    StageEvent press;
    press.type = StageEventType::MOUSE_DOWN;
    press.stageX = 15;
    press.stageY = 10;
    stage->dispatchEvent(press);
    Input3D::Update();
    EXPECT_EQ(Input3D::mouseX(), 15);
    EXPECT_EQ(Input3D::mouseXSpeed(), 5);
    EXPECT_EQ(Input3D::mouseYSpeed(), -10);
    EXPECT_TRUE(Input3D::mouseHit());
    EXPECT_TRUE(Input3D::mouseDown());
    Input3D::Update();
    EXPECT_EQ(Input3D::mouseXSpeed(), 0);
    EXPECT_FALSE(Input3D::mouseHit());
    Input3D::Reset();
    EXPECT_FALSE(Input3D::mouseDown());
}

}  // namespace
}  // namespace tl
