/*
 * Turns the raw controls of the connected controllers into (code, value) notices on one signal.
 * init makes the single instance, which follows the platform's controller list and listens to the
 * controls of each controller it takes on. A change goes from onControlChanged to translate, which
 * scales it, applies the dead zone, sends the mapped code and then hands the value to emulate,
 * where an axis or button may also work another code. What has to be remembered between changes
 * lies in one DeviceMemory per controller, made at its first change.
 */
#include "client/input/gamepad/Gamepad.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "base/Log.h"
#include "client/input/gamepad/GamepadProfile.h"
#include "client/input/gamepad/GamepadStandardLayout.h"
#include "platform/PlatformDescription.h"
#include "platform/stage/GameControllers.h"
#include "platform/stage/Stage.h"

namespace tl {

namespace {

// The constructing flag is raised by init around the creation and checked by the constructor, so
// that making a Gamepad elsewhere raises.
struct GamepadShared {
    Ref<Stage> stage;
    Ref<Gamepad> instance;
    bool constructing = false;
};

GamepadShared& SharedGamepad() {
    static GamepadShared shared;
    return shared;
}

}  // namespace

/// What the gamepad remembers of one controller: its profile and the last value per control code (stick
/// magnitudes for the dead zone, emulation test values).
struct Gamepad::DeviceMemory {
    Ref<GameInputDevice> device;
    const GamepadProfile* profile = nullptr;
    std::unordered_map<double, double> lastValues;
    /// Axes that the profile maps to no code but uses for emulation keep their dead-zone memory by raw id.
    std::unordered_map<std::string, double> unmappedAxisMagnitudes;
};

const Ref<Gamepad>& Gamepad::init(const Ref<Stage>& stage) {
    GamepadShared& shared = SharedGamepad();
    if (shared.instance) {
        throw ProgramError("Gamepad has already been initialized.");
    }
    shared.stage = stage;
    shared.constructing = true;
    // The instance stays null until New returns, so get() raises if it is called during
    // construction.
    shared.instance = New<Gamepad>();
    shared.constructing = false;
    return shared.instance;
}

const Ref<Gamepad>& Gamepad::get() {
    const GamepadShared& shared = SharedGamepad();
    if (!shared.instance) {
        throw ProgramError("Gamepad must first be initialized with Gamepad.init()");
    }
    return shared.instance;
}

Gamepad::Gamepad() {
    const GamepadShared& shared = SharedGamepad();
    if (shared.instance) {
        throw ProgramError("Gamepad has already been initialized. It may be fetched with Gamepad.get()");
    }
    if (!shared.stage || !shared.constructing) {
        throw ProgramError("Gamepad must be initialized with Gamepad.init()");
    }
}

void Gamepad::OnConstructed() {
    GameControllers& controllers = *GameControllers::GetInstance();
    controllers.deviceAdded().add(Bind(this, &Gamepad::onDeviceAdded));
    controllers.deviceRemoved().add(Bind(this, &Gamepad::onDeviceRemoved));
    // One call takes on one controller, hence one call per listed controller. No added() signal
    // exists yet, so these are not announced; users find them through devices().
    for (int32_t index = 0; index < controllers.numDevices(); ++index) {
        takeOnNewDevice();
    }
}

void Gamepad::resetForTests() {
    GamepadShared& shared = SharedGamepad();
    if (shared.instance) {
        GameControllers& controllers = *GameControllers::GetInstance();
        controllers.deviceAdded().remove(Bind(shared.instance.get(), &Gamepad::onDeviceAdded));
        controllers.deviceRemoved().remove(Bind(shared.instance.get(), &Gamepad::onDeviceRemoved));
        for (const Ref<GameInputDevice>& device : shared.instance->mDevices) {
            for (int32_t index = 0; index < device->numControls(); ++index) {
                // The whole signal is emptied, because the lambda that takeOnNewDevice added was
                // not kept and cannot be named for removal.
                device->getControlAt(index)->changed().clean();
            }
        }
    }
    shared = GamepadShared{};
}

bool Gamepad::isAvailable() const {
    return GameControllers::GetInstance()->numDevices() > 0;
}

const Ref<Gamepad::ChangedSignal>& Gamepad::changed() {
    // Made at the first request; until then signalChange finds null and sends nothing.
    if (!mChanged) {
        mChanged = ChangedSignal::getSignal();
    }
    return mChanged;
}

const Ref<Gamepad::DeviceSignal>& Gamepad::added() {
    if (!mAdded) {
        mAdded = DeviceSignal::getSignal();
    }
    return mAdded;
}

const Ref<Gamepad::DeviceSignal>& Gamepad::removed() {
    if (!mRemoved) {
        mRemoved = DeviceSignal::getSignal();
    }
    return mRemoved;
}

// Compares addresses, not names, so two controllers of the same model stay apart. -1 means not
// known.
int32_t Gamepad::indexOf(const GameInputDevice& device) const {
    const auto found = std::find_if(mDevices.begin(), mDevices.end(),
                                    [&](const Ref<GameInputDevice>& known) { return known.get() == &device; });
    return found == mDevices.end() ? -1 : static_cast<int32_t>(found - mDevices.begin());
}

void Gamepad::onDeviceAdded(const Ref<GameInputDevice>&) {
    takeOnNewDevice();
}

// Takes on the first listed controller that is not known yet; the notice carries it and the last index.
void Gamepad::takeOnNewDevice() {
    // Keeps the gamepad alive to the end of the method, even if a listener lets go of the last
    // other reference.
    const Ref<Gamepad> self(this);
    GameControllers& controllers = *GameControllers::GetInstance();
    Ref<GameInputDevice> taken;
    for (int32_t index = 0; index < controllers.numDevices() && !taken; ++index) {
        Ref<GameInputDevice> device = controllers.getDeviceAt(index);
        if (indexOf(*device) >= 0) {
            continue;
        }
        device->setEnabled(true);
        mDevices.push_back(device);
        for (int32_t control = 0; control < device->numControls(); ++control) {
            const Ref<GameInputControl> input = device->getControlAt(control);
            // The references are weak because the control's signal holds this lambda: a strong one
            // to the control would close a cycle and keep it alive. A change that comes when one
            // of the three is gone is ignored.
            input->changed().add([self = Weak<Gamepad>(this), weakDevice = Weak<GameInputDevice>(device),
                                  weakControl = Weak<GameInputControl>(input)] {
                const Ref<Gamepad> gamepad = self.lock();
                const Ref<GameInputDevice> owner = weakDevice.lock();
                const Ref<GameInputControl> changedControl = weakControl.lock();
                if (gamepad && owner && changedControl) {
                    gamepad->onControlChanged(owner, changedControl);
                }
            });
        }
        taken = device;
    }
    if (!taken) {
        return;
    }
    if (mAdded && mAdded->count() > 0) {
        const Ref<DeviceSignal> signal = mAdded;
        // The new controller stands last, so the second one is announced with index 1.
        signal->dispatch(taken, static_cast<int32_t>(mDevices.size()) - 1);
    }
}

// Ignores the controller named by the notice and compares the lists: the first known one that the
// platform no longer lists is dropped, one per notice.
void Gamepad::onDeviceRemoved(const Ref<GameInputDevice>&) {
    const Ref<Gamepad> self(this);
    GameControllers& controllers = *GameControllers::GetInstance();
    for (size_t index = 0; index < mDevices.size(); ++index) {
        bool listed = false;
        for (int32_t i = 0; i < controllers.numDevices() && !listed; ++i) {
            listed = controllers.getDeviceAt(i) == mDevices[index];
        }
        if (listed) {
            continue;
        }
        const Ref<GameInputDevice> dropped = mDevices[index];
        mDevices.erase(mDevices.begin() + static_cast<std::ptrdiff_t>(index));
        if (mRemoved && mRemoved->count() > 0) {
            const Ref<DeviceSignal> signal = mRemoved;
            // The index is the place it had before the removal, and later controllers have already
            // moved down: when the middle one of three goes, 1 is announced and the third now has
            // index 1.
            signal->dispatch(dropped, static_cast<int32_t>(index));
        }
        return;
    }
}

// The profile is chosen once, at the first change. The memory holds a reference to the device, so
// the address used as the key cannot pass to another device while the entry exists. Entries stay
// after a removal, so the same device object finds its last values again.
Gamepad::DeviceMemory& Gamepad::memoryOf(const Ref<GameInputDevice>& device) {
    const auto found = mMemories.find(device.get());
    if (found != mMemories.end()) {
        return *found->second;
    }
    auto memory = std::make_unique<DeviceMemory>();
    memory->device = device;
    const PlatformDescription& platform = PlatformDescription::Current();
    memory->profile = &GamepadProfile::Choose(device->name(), platform.runtimePlatformCode(), platform.os);
    DeviceMemory& kept = *memory;
    // The map only points at the memory, which mMemoryStore owns; its address stays fixed when the
    // vector grows. The pointer has to be read before the move below empties it.
    mMemories.emplace(device.get(), memory.get());
    mMemoryStore.push_back(std::move(memory));
    return kept;
}

void Gamepad::onControlChanged(const Ref<GameInputDevice>& device, const Ref<GameInputControl>& control) {
    const Ref<Gamepad> self(this);
    DeviceMemory& memory = memoryOf(device);
    if (indexOf(*device) < 0) {
        // Takes on the first unknown listed controller, which need not be this one, hence the
        // second check.
        takeOnNewDevice();
        if (indexOf(*device) < 0) {
            LogError("Gamepad error determining device index.");
            return;
        }
    }
    const GamepadProfile& profile = *memory.profile;
    if (profile.name != PROFILE_OUYA) {
        translate(device, profile, memory, control->id(), control->value());
        return;
    }
    // Only the ouya/ouya profile, which is also the fallback, goes through the standard layout.
    // Translate must give no more than two results, the size of this array.
    GamepadStandardLayout::RawControl raw[2];
    const int count = GamepadStandardLayout::Translate(control->id(), control->value(), raw);
    for (int i = 0; i < count; ++i) {
        translate(device, profile, memory, std::string(raw[i].id), raw[i].value);
    }
}

void Gamepad::translate(const Ref<GameInputDevice>&, const GamepadProfile& profile, DeviceMemory& memory,
                        const std::string& rawId, double rawValue) {
    double value = rawValue;
    // Scaling comes first, so the dead zone and the emulations see the corrected value: with a
    // factor of -1, a raw 0.7 counts as a push of -0.7.
    if (const auto factor = profile.MUL.find(rawId); factor != profile.MUL.end()) {
        value *= factor->second;
    }
    const auto mapped = profile.codes.find(rawId);
    if (rawId.find(PROFILE_AXIS) != std::string::npos) {
        // A new entry starts at 0, so an axis counts as at rest before its first report.
        double& lastMagnitude =
            mapped != profile.codes.end() ? memory.lastValues[mapped->second] : memory.unmappedAxisMagnitudes[rawId];
        const double magnitude = std::abs(value);
        // Noise is dropped only if the axis was already at rest. With a dead zone of 0.11, reports
        // of 0.05, 0.3, 0.08 and 0.02 send nothing, 0.3, 0 and nothing: the return to rest is told
        // once, or listeners would keep the last push.
        if (lastMagnitude < deadZone && magnitude < deadZone) {
            return;
        }
        lastMagnitude = magnitude;
        if (magnitude < deadZone) {
            value = 0;
        }
    }
    if (mapped != profile.codes.end()) {
        signalChange(mapped->second, value);
    }
    // The sign is turned so that a push to the negative side can pass the threshold: in
    // windows/ps4, AXIS_0 at -0.7 is tested as 0.7 and sends 1 for code 9, while the A2DP line
    // tests -0.7 and sends nothing for code 10.
    emulate(profile.A2DN, rawId, -value, 1, memory);
    emulate(profile.A2DP, rawId, value, 1, memory);
    emulate(profile.D2AN, rawId, value, -1, memory);
    emulate(profile.D2AP, rawId, value, 1, memory);
}

void Gamepad::emulate(const std::unordered_map<std::string, double>& table, const std::string& rawId, double testValue,
                      double pressedValue, DeviceMemory& memory) {
    const auto entry = table.find(rawId);
    if (entry == table.end()) {
        return;
    }
    const double target = entry->second;
    double& previous = memory.lastValues[target];
    // Only crossing the threshold sends something: after 0, tests of 0.3, 0.6, 0.9 and 0.4 send
    // nothing, the pressed value, nothing and 0.
    if (previous < EMULATION_THRESHOLD && testValue >= EMULATION_THRESHOLD) {
        signalChange(target, pressedValue);
    } else if (previous >= EMULATION_THRESHOLD && testValue < EMULATION_THRESHOLD) {
        signalChange(target, 0);
    }
    previous = testValue;
}

void Gamepad::signalChange(double code, double value) {
    if (mChanged && mChanged->count() > 0) {
        // The local reference keeps the signal alive through the dispatch, even if a listener lets
        // go of the gamepad.
        const Ref<ChangedSignal> signal = mChanged;
        signal->dispatch(code, value);
    }
}

}  // namespace tl
