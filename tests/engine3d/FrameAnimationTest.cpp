/*
 * Plays short frame tracks on scene nodes and checks where the node stands after each step. Every
 * track moves along X in proportion to the frame, so a node's x tells which pose it wears.
 * AnimatedNode builds the scene, labels the whole track and counts completions; a test starts a
 * label with gotoAndPlay and then drives time by calling step, and nothing moves in between unless
 * a call poses the node directly. The cases cover looping, stopping and turning, blending, held
 * poses, descendants that play along and frames shared between clones.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine3d/Scene3D.h"

namespace tl {
namespace {

// The elapsed time that moves a node by one frame at speed 1. Tests that write 18 instead rely on
// this being its value.
constexpr double ANIMATION_STEP = Pivot3D::ANIMATION_FRAMERATE;

/// A frame that stands at x along the X axis.
Mat44 AtX(double x) {
    // The translation along X is the one element changed; the rest keeps the matrix's default.
    Mat44 m;
    m.e03 = x;
    return m;
}

/// A node in a scene with ten frames, x = 10 × frame, and a label "all" over them.
struct AnimatedNode {
    Ref<Scene3D> scene = New<Scene3D>();
    Ref<Pivot3D> node = New<Pivot3D>("animated");
    int completions = 0;

    // The label ends at frameCount, one past the last frame. With ten frames the range is 10 steps
    // long, yet the last pose is that of frame 9, at x = 90.
    explicit AnimatedNode(int32_t frameCount = 10) {
        std::vector<Mat44> track;
        for (int32_t frame = 0; frame < frameCount; ++frame) {
            track.push_back(AtX(frame * 10.0));
        }
        node->frames = FrameTrack(std::move(track));
        node->addLabel({"all", 0, frameCount});
        scene->addChild(node);
        // The callback holds a pointer to this object, so an AnimatedNode must stay at its address
        // while its node can still complete.
        node->animationComplete()->add([this](const Ref<Pivot3D>&) { ++completions; });
    }
    ~AnimatedNode() { scene->dispose(); }
    void step(double delta) { scene->updateNodes(0, delta); }
};

/// A node that tells how often its world transform was worked out.
class WatchedNode final : public Pivot3D {
public:
    WatchedNode() : Pivot3D("watched") {}
    // Opens the node's protected revision counter to the tests, which compare two readings to see
    // whether the transform was worked out anew.
    uint32_t worldRevision() const { return mWorldRevision; }
};

TEST(FrameAnimationTest, FramesAdvanceWithElapsedTime) {
    struct Case {
        double speed;
        double delta;
        double expectedFrame;
    };
    // One frame takes 18, so 36 at speed 1 gives frame 2 and at half speed frame 1. 180 is ten
    // frames, the full range, and 16.667 stops at about frame 0.926.
    const Case cases[] = {
        {1, 36, 2},
        {0.5, 36, 1},
        // A whole multiple of the range leaves the frame where it is.
        {1, 180, 0},
        {1, 16.667, 16.667 / 18},
    };
    for (const Case& each : cases) {
        // A new node for each case, so that no frame or speed carries over.
        AnimatedNode animated;
        animated.node->gotoAndPlay("all");
        animated.node->setFrameSpeed(each.speed);
        animated.step(each.delta);
        EXPECT_NEAR(animated.node->currentFrame(), each.expectedFrame, 1e-9) << each.speed << " " << each.delta;
        // Between two frames the pose is interpolated: frame 0.926 puts the node at x = 9.26.
        EXPECT_NEAR(animated.node->x(), each.expectedFrame * 10, 1e-6);
    }
}

TEST(FrameAnimationTest, ModesEndTheRangeDifferently) {
    AnimatedNode looping;
    looping.node->gotoAndPlay("all", 0, AnimationMode::Loop);
    // Eleven frames in a range of ten come out at frame 1; nine more reach 10, which wraps to 0.
    // The two steps together count as one completion.
    looping.step(18 * 11);
    EXPECT_NEAR(looping.node->currentFrame(), 1, 1e-9);
    looping.step(18 * 9);
    EXPECT_NEAR(looping.node->currentFrame(), 0, 1e-9);
    EXPECT_EQ(looping.completions, 1);

    AnimatedNode stopping;
    stopping.node->gotoAndPlay("all", 0, AnimationMode::Stop);
    // The node goes to 9.5 and the next step would take it to 10.5. It is stopped at the end, 10,
    // and keeps the pose of the last frame, x = 90.
    stopping.step(18 * 9.5);
    stopping.step(18);
    EXPECT_FALSE(stopping.node->isPlaying());
    EXPECT_EQ(stopping.node->currentFrame(), 10);
    EXPECT_NEAR(stopping.node->x(), 90, 1e-9);
    EXPECT_EQ(stopping.completions, 1);

    AnimatedNode turning;
    turning.node->gotoAndPlay("all", 0, AnimationMode::PingPong);
    turning.step(18 * 9.5);
    turning.step(18);
    EXPECT_LT(turning.node->frameSpeed(), 0);
    EXPECT_EQ(turning.completions, 1);
    turning.step(18 * 2);
    // The step that passes the end turns the node back to 9.5, and two more frames in reverse
    // leave it at 7.5.
    EXPECT_NEAR(turning.node->currentFrame(), 9.5 + 1 - 1 - 2, 1e-9);
}

TEST(FrameAnimationTest, ALabelOfOneFrameCompletesAtOnce) {
    AnimatedNode stopping;
    // The range from 4 to 4 has no length, so even a step shorter than a frame reaches its end.
    stopping.node->addLabel({"pose", 4, 4});
    stopping.node->gotoAndPlay("pose", 0, AnimationMode::Stop);
    stopping.step(16.667);
    EXPECT_FALSE(stopping.node->isPlaying());
    EXPECT_EQ(stopping.completions, 1);

    AnimatedNode looping;
    looping.node->addLabel({"pose", 4, 4});
    // In the default mode the label goes on playing and completes again on each of the three
    // steps.
    looping.node->gotoAndPlay("pose");
    for (int step = 0; step < 3; ++step) {
        looping.step(16.667);
    }
    EXPECT_EQ(looping.completions, 3);
}

TEST(FrameAnimationTest, ACompletionOfANodeDisposedInTheSameStepIsNotRaised) {
    AnimatedNode animated;
    /// Disposes another node from its own update, after that node recorded its completion.
    class Disposer final : public Pivot3D {
    public:
        explicit Disposer(Ref<Pivot3D> victim) : mVictim(std::move(victim)) {}
        void update(double, double) override { mVictim->dispose(); }

    private:
        Ref<Pivot3D> mVictim;
    };
    animated.node->gotoAndPlay("all", 0, AnimationMode::Stop);
    animated.scene->addToUpdateList(New<Disposer>(animated.node));
    // Twenty frames go far past the label's ten, so its end and the disposal fall into the same
    // step.
    animated.step(18 * 20);
    EXPECT_EQ(animated.completions, 0);
}

TEST(FrameAnimationTest, BlendFramesMixOutTheHeldPose) {
    AnimatedNode animated;
    // This is the pose the blend starts from, so it is set before the label is played.
    animated.node->setX(-100);
    animated.node->addLabel({"late", 5, 10});
    animated.node->gotoAndPlay("late", 4);
    EXPECT_EQ(animated.node->blendValue(), 0);
    // No time passes, so the frame stays at 5; the blend still advances, because it counts steps
    // and not time.
    animated.step(0.0);
    // One of four blend steps: a quarter of frame 5 (x = 50) and three quarters of the held x = -100.
    EXPECT_NEAR(animated.node->blendValue(), 0.25, 1e-12);
    EXPECT_NEAR(animated.node->x(), 0.25 * 50 + 0.75 * -100, 1e-6);
    for (int step = 0; step < 3; ++step) {
        animated.step(0.0);
    }
    EXPECT_FALSE(animated.node->isBlending());
    EXPECT_NEAR(animated.node->x(), 50, 1e-6);
}

TEST(FrameAnimationTest, PlayingALabelReachesDescendantsThatHaveIt) {
    AnimatedNode animated;
    auto child = New<Pivot3D>("child");
    auto bare = New<Pivot3D>("bare");
    // The child needs frames of its own to play a label; assigning the track gives it the same
    // ten.
    child->frames = animated.node->frames;
    animated.node->addChild(child);
    child->addChild(bare);
    child->addLabel({"walk", 2, 6});
    animated.node->gotoAndPlay("walk");
    EXPECT_FALSE(animated.node->isPlaying()) << "the parent has no label of that name";
    EXPECT_TRUE(child->isPlaying());
    EXPECT_EQ(child->currentLabel(), "walk");
    EXPECT_FALSE(bare->isPlaying()) << "a node without frames ignores it";
    // The frame is counted from the start of the track, not from the label's start at 2, and the
    // pose is put on without a step: frame 3 is x = 30.
    child->gotoAndStop(3);
    EXPECT_FALSE(child->isPlaying());
    EXPECT_NEAR(child->x(), 30, 1e-9);
}

TEST(FrameAnimationTest, APoseTheClipHoldsLeavesWhatHangsBelowItAsItStands) {
    // Frames 2 to 5 hold x = 20; the clip moves on to 60 at frame 6.
    AnimatedNode animated;
    // The frames are changed in a copy and set as a new track.
    std::vector<Mat44> holding = animated.node->frames.copy();
    for (int32_t frame = 2; frame <= 5; ++frame) {
        holding[frame] = AtX(20);
    }
    animated.node->frames = FrameTrack(std::move(holding));
    auto below = New<WatchedNode>();
    animated.node->addChild(below);
    animated.node->gotoAndPlay("all");
    // Frame 2.5 lies between two equal poses. The next two steps reach 3.5 and 4.5, still within
    // the hold, and the last 1.5 lead to frame 6.
    animated.step(ANIMATION_STEP * 2.5);
    EXPECT_DOUBLE_EQ(below->world().e03, 20);
    const uint32_t held = below->worldRevision();
    animated.step(ANIMATION_STEP);
    animated.step(ANIMATION_STEP);
    EXPECT_DOUBLE_EQ(below->world().e03, 20);
    EXPECT_EQ(below->worldRevision(), held) << "the held frames moved what hangs below";
    animated.step(ANIMATION_STEP * 1.5);
    EXPECT_DOUBLE_EQ(below->world().e03, 60);
    EXPECT_EQ(below->worldRevision(), held + 1);
}

TEST(FrameAnimationTest, AHeldPoseKeepsTheClockRunningAndIsPutOnWhenTheHoldEnds) {
    AnimatedNode animated;
    Ref<Pivot3D> child = New<Pivot3D>("child");
    std::vector<Mat44> track;
    for (int32_t frame = 0; frame < 10; ++frame) {
        track.push_back(AtX(frame * 100.0));
    }
    child->frames = FrameTrack(std::move(track));
    animated.node->addChild(child);
    // The child's label bears the parent's name, so one gotoAndPlay on the parent starts both.
    child->addLabel({"all", 0, 10});
    animated.node->gotoAndPlay("all", 0, AnimationMode::Stop);
    animated.step(ANIMATION_STEP * 2);
    ASSERT_NEAR(animated.node->x(), 20, 1e-9);

    animated.node->holdPose(true);
    EXPECT_TRUE(child->poseHeld());
    // Time runs on from frame 2 to 5 while both nodes keep the pose of frame 2.
    animated.step(ANIMATION_STEP * 3);
    EXPECT_NEAR(animated.node->currentFrame(), 5, 1e-9);
    EXPECT_NEAR(animated.node->x(), 20, 1e-9);
    EXPECT_NEAR(child->x(), 200, 1e-9);
    // The label ends while held: its completion is raised as ever, so that whoever chains clips goes on.
    animated.step(ANIMATION_STEP * 6);
    EXPECT_FALSE(animated.node->isPlaying());
    EXPECT_EQ(animated.completions, 1);
    EXPECT_NEAR(animated.node->x(), 20, 1e-9);

    // Stopped, the node is stepped no more: the owed pose comes with the end of the hold.
    animated.node->holdPose(false);
    EXPECT_NEAR(animated.node->x(), 90, 1e-9);
    EXPECT_NEAR(child->x(), 900, 1e-9);

    animated.node->holdPose(true);
    // A jump during the hold changes the frame but not the pose, which follows when the hold ends,
    // for the child too.
    animated.node->gotoAndStop(3);
    EXPECT_NEAR(animated.node->x(), 90, 1e-9);
    animated.node->holdPose(false);
    EXPECT_NEAR(animated.node->x(), 30, 1e-9);
    EXPECT_NEAR(child->x(), 300, 1e-9);
}

// A clone plays its source's frames from the same memory; a track the clone takes or drops stays its own.
TEST(FrameAnimationTest, ACloneSharesItsSourcesFramesAndKeepsItsOwnChangesToItself) {
    AnimatedNode animated;
    const Ref<Pivot3D> copy = animated.node->clone();
    ASSERT_TRUE(copy->frames.shares(animated.node->frames));
    animated.scene->addChild(copy);
    copy->gotoAndStop(4);
    EXPECT_NEAR(copy->x(), 40, 1e-9);

    std::vector<Mat44> moved = copy->frames.copy();
    moved[4] = AtX(-5);
    copy->frames = FrameTrack(std::move(moved));
    // The clone already stood at frame 4; going there again puts on the pose from its new track.
    copy->gotoAndStop(4);
    animated.node->gotoAndStop(4);
    EXPECT_NEAR(copy->x(), -5, 1e-9);
    EXPECT_NEAR(animated.node->x(), 40, 1e-9) << "the clone's new frames reached its source";

    const Ref<Pivot3D> stilled = animated.node->clone();
    stilled->frames.clear();
    EXPECT_EQ(stilled->frameCount(), 0);
    ASSERT_EQ(animated.node->frameCount(), 10) << "a clone that dropped its frames took its source's";
    animated.node->gotoAndStop(7);
    EXPECT_NEAR(animated.node->x(), 70, 1e-9);
}

}  // namespace
}  // namespace tl
