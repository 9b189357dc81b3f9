/*
 * Forwards the stage controller's touch and mouse events to the touches manager, so that gestures
 * see one kind of input. The mouse is treated as one more finger with the fixed id MOUSE_TOUCH_ID.
 * Events flow only between init() and dispose(), and are dropped when the manager no longer
 * exists.
 */
#include "fingrelcustom/native/NativeInputAdapter.h"

#include "fingrelcustom/core/TouchesManager.h"
#include "platform/frame/StageController.h"
#include "platform/stage/StageEvent.h"

namespace tl {

NativeInputAdapter::NativeInputAdapter(const Ref<Stage>& stage) : mStage(stage) {}

template <class Visit>
void NativeInputAdapter::forEachSubscription(Visit visit) {
    // Adding and removing share this one list, so the two cannot drift apart. The callbacks are
    // bound anew on each pass, which means that removal relies on two bindings of the same object
    // and method comparing equal.
    const Ref<StageController>& controller = StageController::getInstance();
    visit(controller->touchBegin(), Bind(this, &NativeInputAdapter::onTouchBegin));
    visit(controller->touchMove(), Bind(this, &NativeInputAdapter::onTouchMove));
    visit(controller->touchEnd(), Bind(this, &NativeInputAdapter::onTouchEnd));
    visit(controller->mouseDown(), Bind(this, &NativeInputAdapter::onMouseDown));
    visit(controller->mouseMove(), Bind(this, &NativeInputAdapter::onMouseMove));
    visit(controller->mouseUp(), Bind(this, &NativeInputAdapter::onMouseUp));
}

void NativeInputAdapter::init() {
    // A repeated call must not add the callbacks a second time, or each event would be forwarded
    // twice.
    if (mSubscribed) {
        return;
    }
    mSubscribed = true;
    forEachSubscription([](const Ref<StageController::InputSignal>& signal, const auto& callback) {
        if (signal) {
            signal->add(callback);
        }
    });
}

void NativeInputAdapter::dispose() {
    if (!mSubscribed) {
        return;
    }
    mSubscribed = false;
    forEachSubscription([](const Ref<StageController::InputSignal>& signal, const auto& callback) {
        if (signal) {
            signal->remove(callback);
        }
    });
}

void NativeInputAdapter::onTouchBegin(const StageEvent& event) {
    // The manager is held weakly; locking it keeps it alive for the length of the call.
    if (const Ref<TouchesManager> manager = mTouchesManager.lock()) {
        manager->onTouchBegin(static_cast<uint32_t>(event.touchPointID), event.stageX, event.stageY);
    }
}

void NativeInputAdapter::onTouchMove(const StageEvent& event) {
    if (const Ref<TouchesManager> manager = mTouchesManager.lock()) {
        manager->onTouchMove(static_cast<uint32_t>(event.touchPointID), event.stageX, event.stageY);
    }
}

void NativeInputAdapter::onTouchEnd(const StageEvent& event) {
    if (const Ref<TouchesManager> manager = mTouchesManager.lock()) {
        manager->onTouchEnd(static_cast<uint32_t>(event.touchPointID), event.stageX, event.stageY);
    }
}

void NativeInputAdapter::onMouseDown(const StageEvent& event) {
    if (const Ref<TouchesManager> manager = mTouchesManager.lock()) {
        manager->onTouchBegin(MOUSE_TOUCH_ID, event.stageX, event.stageY);
    }
}

void NativeInputAdapter::onMouseMove(const StageEvent& event) {
    if (const Ref<TouchesManager> manager = mTouchesManager.lock()) {
        // No button state is kept here, so moves are passed on whether or not a button is down,
        // and telling them apart is left to the manager.
        manager->onTouchMove(MOUSE_TOUCH_ID, event.stageX, event.stageY);
    }
}

void NativeInputAdapter::onMouseUp(const StageEvent& event) {
    if (const Ref<TouchesManager> manager = mTouchesManager.lock()) {
        manager->onTouchEnd(MOUSE_TOUCH_ID, event.stageX, event.stageY);
    }
}

}  // namespace tl
