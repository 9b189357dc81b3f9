#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class Stage;

/// The 3D engine's own input state: held keys, hits, releases and mouse movement, advanced once per frame step.
///
/// A key pressed between two steps counts as hit during the next step only; the mouse speed is the movement over
/// the last step. Key codes are the stage's (`KeyCode`).
class Input3D final {
public:
    static constexpr int32_t KEY_COUNT = 256;

    /// Listens to a stage's keys and mouse; a later call moves to another stage, null stops listening.
    static void Attach(const Ref<Stage>& stage);
    /// One step: what was pressed or released since the last step becomes this step's hits and releases.
    static void Update();
    /// Forgets every key and button and the mouse movement.
    static void Reset();

    static bool keyDown(uint32_t keyCode);
    static bool keyHit(uint32_t keyCode);
    static bool keyUp(uint32_t keyCode);
    static bool mouseDown() { return State().mouseDown; }
    static bool mouseHit() { return State().mouseDownStep == State().step; }
    static bool mouseUp() { return State().mouseUpStep == State().step; }
    static double mouseX() { return State().mouseX; }
    static double mouseY() { return State().mouseY; }
    static double mouseXSpeed() { return State().mouseXSpeed; }
    static double mouseYSpeed() { return State().mouseYSpeed; }
    static int64_t step() { return State().step; }

    // Fed by the stage listener, and by tests.
    static void onKeyDown(uint32_t keyCode);
    static void onKeyUp(uint32_t keyCode);
    static void onMouseDown(double x, double y);
    static void onMouseUp(double x, double y);
    static void onMouseMove(double x, double y);

private:
    struct InputState {
        int64_t step = 0;
        bool held[KEY_COUNT] = {};
        int64_t downStep[KEY_COUNT] = {};
        int64_t upStep[KEY_COUNT] = {};
        bool mouseDown = false;
        int64_t mouseDownStep = -1;
        int64_t mouseUpStep = -1;
        double mouseX = 0;
        double mouseY = 0;
        double pendingX = 0;
        double pendingY = 0;
        double mouseXSpeed = 0;
        double mouseYSpeed = 0;
    };
    static InputState& State();
};

}  // namespace tl
