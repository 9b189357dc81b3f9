#pragma once

#include "fingrelcustom/core/IGestureTargetAdapter.h"

namespace tl {

class Stage;

/// The hit tester of the runtime's display objects: it finds the stage wherever the point lies, so that every
/// touch has a target.
class NativeTouchHitTester final : public ITouchHitTester {
public:
    explicit NativeTouchHitTester(const Ref<Stage>& stage);
    Ref<Object> hitTest(const Point& point, const Ref<Object>& possibleTarget) override;

private:
    Weak<Stage> mStage;
};

}  // namespace tl
