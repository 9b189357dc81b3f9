/*
 * Keeps a candidate target that is itself a stage and otherwise answers its own weakly held stage,
 * null once that is gone.
 */
#include "fingrelcustom/native/NativeTouchHitTester.h"

#include "platform/stage/Stage.h"

namespace tl {

NativeTouchHitTester::NativeTouchHitTester(const Ref<Stage>& stage) : mStage(stage) {}

Ref<Object> NativeTouchHitTester::hitTest(const Point&, const Ref<Object>& possibleTarget) {
    if (possibleTarget && As<Stage>(possibleTarget)) {
        return possibleTarget;
    }
    return mStage.lock();
}

}  // namespace tl
