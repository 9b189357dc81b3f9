#pragma once

#include <cstdint>
#include <map>

#include "base/Callback.h"
#include "client/input/InputScheme.h"
#include "fingrelcustom/core/GestureState.h"

namespace tl {

class Gamepad;
class Gesture;

/// The input of the browser, installed desktop and Chromebook editions: keyboard movement and jump, camera turns by
/// dragging the 3D view or with the arrow keys, a gamepad, and the editors' hot keys.
class InputSchemeBaseDesktop : public InputScheme {
public:
    static constexpr uint32_t KEY_JUMP = 32;
    static constexpr uint32_t KEY_UNDO_QWERTY = 90;
    static constexpr uint32_t KEY_UNDO_AZERTY = 87;
    static constexpr int32_t UNDO_HOT_KEY = -100;
    /// Each frame an arrow's turn keeps this share of the last one.
    static constexpr double ARROW_DAMPING = 0.92;
    static constexpr double ARROW_REST = 0.01;

    explicit InputSchemeBaseDesktop(bool hideMouse);

    void SetHideMouse(bool flag);
    int32_t GetHotKeyPressed() override;
    /// Hears the editors' hot keys, bound to their tools as the tool catalogue says.
    void SetHotKeyCallback(const Callback<void(int32_t)>& callback) override;
    void Activate() override;
    void Deactivate() override;

protected:
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void updateAiming();
    void updateFromGamepad();
    void onDragNotice(const Ref<Gesture>& gesture, const GestureState& newState, const GestureState& oldState);
    void onGamepadChange(double control, double value);
    void subscribe(bool on);
    void showCursor();
    /// Whether the own robot of the current play scene carries photo mode, whose shutter the fire key is.
    static bool InPhotoMode();
    /// The player's keyboard setting, read at each call: 0 QWERTY, anything else AZERTY.
    static bool PlayerUsesQwerty();

    // The tool catalogue's own maps, so that later loads of the catalogue are seen.
    const std::map<int32_t, int32_t>& mQwertyHotKeyDictionary;
    const std::map<int32_t, int32_t>& mAzertyHotKeyDictionary;
    Callback<void(int32_t)> mBindingCallback;
    double mMouseDiffX = 0;
    double mMouseDiffY = 0;
    bool mHideMouse;
    Ref<Gamepad> mGamePad;
    double mGamePadLeftX = 0;
    double mGamePadLeftY = 0;
    double mGamePadRightX = 0;
    double mGamePadRightY = 0;
    bool mGamePadButtonA = false;
    bool mGamePadButtonX = false;
    bool mGamePadButtonRT = false;
    bool mSubscribedToNotices = false;
};

/// The desktop scheme that scenes build: the base with the fire key.
class InputSchemeBattleDesktop final : public InputSchemeBaseDesktop {
public:
    static constexpr uint32_t KEY_FIRE = 69;

    explicit InputSchemeBattleDesktop(bool hideMouse = false) : InputSchemeBaseDesktop(hideMouse) {}

protected:
    void OnUpdate(double time, double deltaTime) override;
};

}  // namespace tl
