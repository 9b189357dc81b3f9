/*
 * Turns stage events into key and mouse answers that hold for one step. The stage listener
 * forwards key, button and move events to static handlers, which stamp presses and releases with
 * the number of the coming step and park the mouse position as pending. Update then raises the
 * step counter, so those stamps match for exactly one step, and takes over the pending position.
 * All of this sits in one state shared by the whole process.
 */
#include "engine3d/Input3D.h"

#include <array>
#include <string_view>

#include "platform/stage/Stage.h"
#include "platform/stage/StageEvent.h"

namespace tl {

namespace {

// The stamp of a key that was never pressed or released. The step counter starts at 0 and only
// rises, so -1 cannot match it, while a stamp left at 0 would read as a hit before the first
// Update.
constexpr int64_t INPUT_NEVER = -1;

constexpr std::array<std::string_view, 6> INPUT_EVENT_TYPES = {
    StageEventType::KEY_DOWN, StageEventType::KEY_UP,     StageEventType::MOUSE_DOWN,
    StageEventType::MOUSE_UP, StageEventType::MOUSE_MOVE, StageEventType::MOUSE_WHEEL,
};

/// Hands the stage's key and mouse events to the input state.
class Input3DStageListener final : public IStageEventListener {
public:
    void onStageEvent(const StageEvent& event) override {
        if (event.type == StageEventType::KEY_DOWN) {
            Input3D::onKeyDown(event.keyCode);
        } else if (event.type == StageEventType::KEY_UP) {
            Input3D::onKeyUp(event.keyCode);
        } else if (event.type == StageEventType::MOUSE_DOWN) {
            Input3D::onMouseDown(event.stageX, event.stageY);
        } else if (event.type == StageEventType::MOUSE_UP) {
            Input3D::onMouseUp(event.stageX, event.stageY);
        } else if (event.type == StageEventType::MOUSE_MOVE) {
            Input3D::onMouseMove(event.stageX, event.stageY);
        }
    }
};

struct Input3DAttachment {
    Ref<Stage> stage;
    Ref<Input3DStageListener> listener;
};

Input3DAttachment& Input3DAttached() {
    static auto* attachment = new Input3DAttachment();
    return *attachment;
}

}  // namespace

Input3D::InputState& Input3D::State() {
    static InputState* state = [] {
        auto* fresh = new InputState();
        for (int32_t key = 0; key < KEY_COUNT; ++key) {
            fresh->downStep[key] = INPUT_NEVER;
            fresh->upStep[key] = INPUT_NEVER;
        }
        return fresh;
    }();
    return *state;
}

void Input3D::Attach(const Ref<Stage>& stage) {
    Input3DAttachment& attached = Input3DAttached();
    // The old stage is left first, so attaching the same stage again does not register the
    // listener twice.
    if (attached.stage) {
        for (std::string_view type : INPUT_EVENT_TYPES) {
            attached.stage->removeEventListener(type, attached.listener);
        }
    }
    attached.stage = stage;
    if (!stage) {
        return;
    }
    // One listener serves every stage in turn, because removal has to name the object that was
    // added.
    if (!attached.listener) {
        attached.listener = New<Input3DStageListener>();
    }
    for (std::string_view type : INPUT_EVENT_TYPES) {
        stage->addEventListener(type, attached.listener);
    }
}

void Input3D::Update() {
    InputState& state = State();
    ++state.step;
    // The speeds need the old position, so they are taken before it is overwritten. With mouseX at
    // 100 and moves to 110 and then 130 since the last step, the speed is 30.
    state.mouseXSpeed = state.pendingX - state.mouseX;
    state.mouseYSpeed = state.pendingY - state.mouseY;
    state.mouseX = state.pendingX;
    state.mouseY = state.pendingY;
}

void Input3D::Reset() {
    InputState& state = State();
    // The counter runs on through a reset, so step() never goes backwards.
    const int64_t step = state.step;
    state = InputState();
    state.step = step;
    for (int32_t key = 0; key < KEY_COUNT; ++key) {
        state.downStep[key] = INPUT_NEVER;
        state.upStep[key] = INPUT_NEVER;
    }
}

bool Input3D::keyDown(uint32_t keyCode) {
    return keyCode < KEY_COUNT && State().held[keyCode];
}

bool Input3D::keyHit(uint32_t keyCode) {
    return keyCode < KEY_COUNT && State().downStep[keyCode] == State().step;
}

bool Input3D::keyUp(uint32_t keyCode) {
    return keyCode < KEY_COUNT && State().upStep[keyCode] == State().step;
}

void Input3D::onKeyDown(uint32_t keyCode) {
    InputState& state = State();
    // A press of a key already held is ignored, so repeated key-down events do not count as new
    // hits.
    if (keyCode >= KEY_COUNT || state.held[keyCode]) {
        return;
    }
    state.held[keyCode] = true;
    // A press during step 7 is stamped 8: keyHit is true once Update has made the step 8, and
    // false again at 9. Released before that Update, the key gives both a hit and a release in
    // step 8, though keyDown is already false.
    state.downStep[keyCode] = state.step + 1;
}

void Input3D::onKeyUp(uint32_t keyCode) {
    InputState& state = State();
    if (keyCode >= KEY_COUNT) {
        return;
    }
    state.held[keyCode] = false;
    state.upStep[keyCode] = state.step + 1;
}

void Input3D::onMouseDown(double x, double y) {
    InputState& state = State();
    state.mouseDown = true;
    state.mouseDownStep = state.step + 1;
    state.pendingX = x;
    state.pendingY = y;
}

void Input3D::onMouseUp(double x, double y) {
    InputState& state = State();
    state.mouseDown = false;
    state.mouseUpStep = state.step + 1;
    state.pendingX = x;
    state.pendingY = y;
}

void Input3D::onMouseMove(double x, double y) {
    State().pendingX = x;
    State().pendingY = y;
}

}  // namespace tl
