/*
 * Fades a display object through the tween manager and checks its alpha, its visibility and when
 * the finish callback comes. The tweens move only when RunTweens is called, so state can be read
 * between execute and the first step. Disposing a fade halfway and fading a null object cover the
 * early ends.
 */
#include <gtest/gtest.h>

#include "client/utils/process/specific/ProcessAlphaDisplayObject.h"
#include "client/utils/tween/TweenManager.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {
namespace {

constexpr double FRAME_MS = 16.667;

// Time starts again from the first frame on each call, but every step passes the same 16.667 ms.
void RunTweens(int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
        TweenManager::GetInstance()->Update(frame * FRAME_MS, FRAME_MS);
    }
}

TEST(ProcessAlphaDisplayObject, FadesAndLeavesTheObjectVisibleUnlessFadedOut) {
    struct Row {
        double to;
        bool visible;
    };
    for (const Row row : {Row{0, false}, Row{0.5, true}}) {
        auto sprite = New<DisplayObject>();
        auto fade = New<ProcessAlphaDisplayObject>(sprite, 1, row.to, 100);
        bool finished = false;
        fade->execute([&](const Ref<IProcess>&) { finished = true; });
        EXPECT_TRUE(sprite->visible());
        EXPECT_EQ(sprite->alpha(), 1);
        // Twenty frames are about 333 ms, well past the fade's 100.
        RunTweens(20);
        EXPECT_TRUE(finished) << row.to;
        EXPECT_EQ(sprite->alpha(), row.to);
        EXPECT_EQ(sprite->visible(), row.visible);
    }
}

TEST(ProcessAlphaDisplayObject, DisposalDuringTheFadeKeepsTheAlphaReachedAndAMissingObjectFinishesAtOnce) {
    auto sprite = New<DisplayObject>();
    auto fade = New<ProcessAlphaDisplayObject>(sprite, 0, 1, 1000);
    bool finished = false;
    fade->execute([&](const Ref<IProcess>&) { finished = true; });
    // Five frames are about 83 of the 1000 ms, so the fade is still under way when it is disposed.
    RunTweens(5);
    const double reached = sprite->alpha();
    fade->dispose();
    RunTweens(100);
    EXPECT_FALSE(finished);
    EXPECT_EQ(sprite->alpha(), reached);

    bool empty = false;
    New<ProcessAlphaDisplayObject>(nullptr)->execute([&](const Ref<IProcess>&) { empty = true; });
    EXPECT_TRUE(empty);
}

}  // namespace
}  // namespace tl
