#pragma once

#include <cstdint>

#include "fingrelcustom/core/IGestureTargetAdapter.h"

namespace tl {

class Stage;
struct StageEvent;

/// Feeds the stage's touch and left-button mouse events to the touches manager. The mouse is touch 0; the stage
/// numbers fingers from 1.
class NativeInputAdapter final : public IInputAdapter {
public:
    static constexpr uint32_t MOUSE_TOUCH_ID = 0;

    explicit NativeInputAdapter(const Ref<Stage>& stage);

    void setTouchesManager(const Ref<TouchesManager>& manager) override { mTouchesManager = manager; }
    /// Subscribes to the stage controller's pointer signals.
    void init() override;
    /// Unsubscribes.
    void dispose();

private:
    void onTouchBegin(const StageEvent& event);
    void onTouchMove(const StageEvent& event);
    void onTouchEnd(const StageEvent& event);
    void onMouseDown(const StageEvent& event);
    void onMouseMove(const StageEvent& event);
    void onMouseUp(const StageEvent& event);
    template <class Visit>
    void forEachSubscription(Visit visit);

    Weak<Stage> mStage;
    Weak<TouchesManager> mTouchesManager;
    bool mSubscribed = false;
};

}  // namespace tl
