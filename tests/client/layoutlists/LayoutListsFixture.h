#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/ClassOf.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/utils/tween/TweenManager.h"
#include "fingrelcustom/PlovetteGestureFixture.h"
#include "platform/gpu/GpuContext.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/textures/Texture.h"

namespace tl::test {

/// A started 2D layer on a 1024 x 768 stage with fingers through the stage's own touch events, a stepped clock
/// and the tween manager advanced with every frame: the setting in which lists scroll and popups are tapped.
class LayoutListsFixture : public PlovetteGestureFixture {
protected:
    /// One frame of the clock, the stage, the tweens and whatever the test updates every frame.
    void step(double ms = FRAME_MS) {
        frame(ms);
        TweenManager::GetInstance()->Update(sClock, ms);
        if (onFrame) {
            onFrame(sClock, ms);
        }
    }
    void steps(int count) {
        for (int index = 0; index < count; ++index) {
            step();
        }
    }
    /// A finger dragged from one point to another in even moves, one frame each.
    void drag(int32_t id, double fromX, double fromY, double toX, double toY, int moves) {
        down(id, fromX, fromY);
        step();
        for (int index = 1; index <= moves; ++index) {
            move(id, fromX + (toX - fromX) * index / moves, fromY + (toY - fromY) * index / moves);
            step();
        }
    }

    std::function<void(double, double)> onFrame;
};

}  // namespace tl::test
