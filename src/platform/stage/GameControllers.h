#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/CustomSignal.h"

union SDL_Event;

namespace tl {

/// One control of a game controller: an axis ("AXIS_n", -1 to 1; triggers 0 to 1) or a button ("BUTTON_n", 0 or 1).
class GameInputControl final : public virtual Object {
public:
    GameInputControl(std::string id, double minValue, double maxValue);

    const std::string& id() const { return mId; }
    double value() const { return mValue; }
    double minValue() const { return mMinValue; }
    double maxValue() const { return mMaxValue; }
    /// Dispatched after the value changed, while the device is enabled.
    CustomSignal<>& changed() { return *mChanged; }

    /// Takes a value from the device (clamped to the range); no notice when it stays the same.
    void setValue(double value, bool notify);

private:
    std::string mId;
    double mValue = 0;
    double mMinValue;
    double mMaxValue;
    Ref<CustomSignal<>> mChanged = New<CustomSignal<>>();
};

/// A game controller with its name and its controls. Disabled devices keep their values but send no notices.
class GameInputDevice final : public virtual Object {
public:
    GameInputDevice(int32_t instanceId, std::string name, std::vector<Ref<GameInputControl>> controls);

    int32_t instanceId() const { return mInstanceId; }
    const std::string& name() const { return mName; }
    bool enabled() const { return mEnabled; }
    void setEnabled(bool enabled) { mEnabled = enabled; }
    int32_t numControls() const { return static_cast<int32_t>(mControls.size()); }
    /// The control at an index, or null outside 0 to `numControls` - 1.
    Ref<GameInputControl> getControlAt(int32_t index) const;
    /// The control with that id ("AXIS_0", "BUTTON_3"), or null.
    Ref<GameInputControl> control(const std::string& id) const;

private:
    int32_t mInstanceId;
    std::string mName;
    bool mEnabled = false;
    std::vector<Ref<GameInputControl>> mControls;
};

/// The game controllers plugged in, with notices when one is added or removed.
///
/// Controllers use the system's standard layout: axes 0 to 5 are left x, left y, right x, right y, left trigger and
/// right trigger; buttons 0 to 14 are A, B, X, Y, back, guide, start, the two stick presses, the two shoulders and
/// the four directions of the pad.
class GameControllers final : public virtual Object {
public:
    static constexpr int32_t AXIS_COUNT = 6;
    static constexpr int32_t BUTTON_COUNT = 15;

    static const Ref<GameControllers>& GetInstance();

    int32_t numDevices() const { return static_cast<int32_t>(mDevices.size()); }
    Ref<GameInputDevice> getDeviceAt(int32_t index) const;
    CustomSignal<const Ref<GameInputDevice>&>& deviceAdded() { return *mDeviceAdded; }
    CustomSignal<const Ref<GameInputDevice>&>& deviceRemoved() { return *mDeviceRemoved; }

    /// Takes the system's controller events (the stage window passes them on).
    void handleSdlEvent(const SDL_Event& event);

    /// Adds a device as the system would; also used by tests in place of real hardware.
    Ref<GameInputDevice> addDevice(int32_t instanceId, const std::string& name);
    void removeDevice(int32_t instanceId);
    /// A control's new value from the device with that instance id.
    void setControlValue(int32_t instanceId, const std::string& controlId, double value);

private:
    Ref<GameInputDevice> deviceById(int32_t instanceId) const;
    void openController(int32_t joystickIndex);

    std::vector<Ref<GameInputDevice>> mDevices;
    std::vector<void*> mOpenControllers;
    Ref<CustomSignal<const Ref<GameInputDevice>&>> mDeviceAdded = New<CustomSignal<const Ref<GameInputDevice>&>>();
    Ref<CustomSignal<const Ref<GameInputDevice>&>> mDeviceRemoved = New<CustomSignal<const Ref<GameInputDevice>&>>();
};

}  // namespace tl
