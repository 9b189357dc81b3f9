#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/CustomSignal.h"
#include "base/Ref.h"

namespace tl {

class GameInputControl;
class GameInputDevice;
class Stage;
struct GamepadProfile;

/// The program's one game-controller object: it takes on every connected controller, picks a control profile for
/// it, translates its controls into the game's 21 control codes with a dead zone and the profile's emulations, and
/// announces every resulting change through `changed`. Several controllers feed the one signal.
class Gamepad final : public virtual Object {
public:
    static constexpr double LSTICK = 1;
    static constexpr double LSTICK_X = 2;
    static constexpr double LSTICK_Y = 3;
    static constexpr double RSTICK = 4;
    static constexpr double RSTICK_X = 5;
    static constexpr double RSTICK_Y = 6;
    static constexpr double D_UP = 7;
    static constexpr double D_DOWN = 8;
    static constexpr double D_LEFT = 9;
    static constexpr double D_RIGHT = 10;
    static constexpr double A_UP = 11;
    static constexpr double BUTTON_Y = 11;
    static constexpr double A_DOWN = 12;
    static constexpr double BUTTON_O = 12;
    static constexpr double A_LEFT = 13;
    static constexpr double BUTTON_U = 13;
    static constexpr double A_RIGHT = 14;
    static constexpr double BUTTON_A = 14;
    static constexpr double LB = 15;
    static constexpr double RB = 16;
    static constexpr double LT = 17;
    static constexpr double LT_X = 18;
    static constexpr double RT = 19;
    static constexpr double RT_X = 20;
    static constexpr double MENU = 21;

    static constexpr std::string_view PROFILE_OUYA = "ouya/ouya";
    static constexpr std::string_view PROFILE_MUL = "MUL";
    static constexpr std::string_view PROFILE_AXIS = "AXIS";
    static constexpr double EMULATION_THRESHOLD = 0.5;

    /// Stick values of a smaller magnitude are noise.
    static inline double deadZone = 0.11;

    using ChangedSignal = CustomSignal<double, double>;
    using DeviceSignal = CustomSignal<const Ref<GameInputDevice>&, int32_t>;

    /// Creates the single instance for the stage; a second call raises.
    static const Ref<Gamepad>& init(const Ref<Stage>& stage);
    static const Ref<Gamepad>& get();

    Gamepad();
    void OnConstructed() override;

    /// Whether at least one controller is connected.
    bool isAvailable() const;
    /// (control code, value) for every translated change.
    const Ref<ChangedSignal>& changed();
    /// (device, index) after a controller was taken on or dropped.
    const Ref<DeviceSignal>& added();
    const Ref<DeviceSignal>& removed();

    /// The known controllers, in the order they were added.
    const std::vector<Ref<GameInputDevice>>& devices() const { return mDevices; }

    /// Forgets the instance and every controller, so that a test can make a fresh one.
    static void resetForTests();

private:
    struct DeviceMemory;

    void onDeviceAdded(const Ref<GameInputDevice>& device);
    void onDeviceRemoved(const Ref<GameInputDevice>& device);
    void takeOnNewDevice();
    void onControlChanged(const Ref<GameInputDevice>& device, const Ref<GameInputControl>& control);
    void translate(const Ref<GameInputDevice>& device, const GamepadProfile& profile, DeviceMemory& memory,
                   const std::string& rawId, double rawValue);
    void emulate(const std::unordered_map<std::string, double>& table, const std::string& rawId, double testValue,
                 double pressedValue, DeviceMemory& memory);
    void signalChange(double code, double value);
    int32_t indexOf(const GameInputDevice& device) const;
    DeviceMemory& memoryOf(const Ref<GameInputDevice>& device);

    std::vector<Ref<GameInputDevice>> mDevices;
    std::unordered_map<const GameInputDevice*, DeviceMemory*> mMemories;
    std::vector<std::unique_ptr<DeviceMemory>> mMemoryStore;
    Ref<ChangedSignal> mChanged;
    Ref<DeviceSignal> mAdded;
    Ref<DeviceSignal> mRemoved;
};

}  // namespace tl
