/*
 * Turns SDL controller events into devices and controls that listeners can watch. An added
 * controller is opened and becomes a device with a fixed set of axes and buttons; later events
 * find the device by instance id and the control by its id string. Values are clamped to the
 * control's range, and a change is announced only while the device is enabled.
 */
#include "platform/stage/GameControllers.h"

#include <SDL.h>

#include <algorithm>

#include "base/Log.h"

namespace tl {

namespace {

constexpr double SDL_AXIS_RANGE = 32767.0;

// Both addDevice and handleSdlEvent build ids with these helpers; the strings must match for an
// event to find its control.
std::string AxisControlId(int32_t axis) {
    return "AXIS_" + std::to_string(axis);
}
std::string ButtonControlId(int32_t button) {
    return "BUTTON_" + std::to_string(button);
}

bool IsTriggerAxis(int32_t axis) {
    return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

}  // namespace

GameInputControl::GameInputControl(std::string id, double minValue, double maxValue)
    : mId(std::move(id)), mMinValue(minValue), mMaxValue(maxValue) {}

void GameInputControl::setValue(double value, bool notify) {
    const double clamped = std::clamp(value, mMinValue, mMaxValue);
    // Compared after clamping, so a repeated or still out-of-range value sends no second event.
    if (clamped == mValue) {
        return;
    }
    // Stored before the dispatch, so listeners read the new value, and stored even when notify is
    // false.
    mValue = clamped;
    if (notify) {
        mChanged->dispatch();
    }
}

GameInputDevice::GameInputDevice(int32_t instanceId, std::string name, std::vector<Ref<GameInputControl>> controls)
    : mInstanceId(instanceId), mName(std::move(name)), mControls(std::move(controls)) {}

Ref<GameInputControl> GameInputDevice::getControlAt(int32_t index) const {
    return index >= 0 && index < numControls() ? mControls[index] : nullptr;
}

Ref<GameInputControl> GameInputDevice::control(const std::string& id) const {
    for (const auto& control : mControls) {
        if (control->id() == id) {
            return control;
        }
    }
    return nullptr;
}

const Ref<GameControllers>& GameControllers::GetInstance() {
    static const Ref<GameControllers> instance = New<GameControllers>();
    return instance;
}

Ref<GameInputDevice> GameControllers::getDeviceAt(int32_t index) const {
    return index >= 0 && index < numDevices() ? mDevices[index] : nullptr;
}

Ref<GameInputDevice> GameControllers::deviceById(int32_t instanceId) const {
    for (const auto& device : mDevices) {
        if (device->instanceId() == instanceId) {
            return device;
        }
    }
    return nullptr;
}

Ref<GameInputDevice> GameControllers::addDevice(int32_t instanceId, const std::string& name) {
    // A known instance id returns its device without a second announcement.
    if (auto existing = deviceById(instanceId)) {
        return existing;
    }
    std::vector<Ref<GameInputControl>> controls;
    for (int32_t axis = 0; axis < AXIS_COUNT; ++axis) {
        // Triggers rest at one end and run from 0 to 1; the other axes run from -1 to 1 around
        // their centre. Axes come first in the list, so button N stands at index AXIS_COUNT + N.
        controls.push_back(New<GameInputControl>(AxisControlId(axis), IsTriggerAxis(axis) ? 0.0 : -1.0, 1.0));
    }
    for (int32_t button = 0; button < BUTTON_COUNT; ++button) {
        controls.push_back(New<GameInputControl>(ButtonControlId(button), 0.0, 1.0));
    }
    auto device = New<GameInputDevice>(instanceId, name, std::move(controls));
    mDevices.push_back(device);
    mDeviceAdded->dispatch(device);
    return device;
}

void GameControllers::removeDevice(int32_t instanceId) {
    auto device = deviceById(instanceId);
    if (!device) {
        return;
    }
    // The device leaves the list before listeners hear of it; the local reference keeps it alive
    // through the dispatch.
    std::erase(mDevices, device);
    mDeviceRemoved->dispatch(device);
}

void GameControllers::setControlValue(int32_t instanceId, const std::string& controlId, double value) {
    auto device = deviceById(instanceId);
    if (!device) {
        return;
    }
    if (auto control = device->control(controlId)) {
        // A disabled device still tracks its values but stays silent, so enabling it again does
        // not announce what changed meanwhile.
        control->setValue(value, device->enabled());
    }
}

void GameControllers::openController(int32_t joystickIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(joystickIndex);
    if (!controller) {
        LogWarn("a game controller cannot be opened: {}", SDL_GetError());
        return;
    }
    mOpenControllers.push_back(controller);
    // The joystick index is only good for opening; later events carry the instance id, so the
    // device is filed under that.
    const int32_t instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    const char* name = SDL_GameControllerName(controller);
    addDevice(instanceId, name ? name : "Game controller");
}

void GameControllers::handleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For this event `which` is a joystick index, while in the removal event below it is an
        // instance id.
        openController(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED: {
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(event.cdevice.which);
        if (controller) {
            std::erase(mOpenControllers, static_cast<void*>(controller));
            SDL_GameControllerClose(controller);
        }
        removeDevice(event.cdevice.which);
        break;
    }
    case SDL_CONTROLLERAXISMOTION:
        // SDL's axis values run from -32768 to 32767, so the lowest gives slightly less than -1
        // and setValue clamps it to -1.
        setControlValue(event.caxis.which, AxisControlId(event.caxis.axis), event.caxis.value / SDL_AXIS_RANGE);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        setControlValue(event.cbutton.which, ButtonControlId(event.cbutton.button),
                        event.cbutton.state == SDL_PRESSED ? 1.0 : 0.0);
        break;
    default:
        break;
    }
}

}  // namespace tl
