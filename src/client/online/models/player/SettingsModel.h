#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Bytes.h"
#include "base/Ref.h"

namespace tl {

class WireObject;

/// The player's settings: those the server keeps (editor modes, mobile controls, keyboard layout) and those the
/// device keeps per player (sound and music volume, first-person camera).
class SettingsModel final : public virtual Object {
public:
    static constexpr std::string_view KEY_SETTINGS = "usv";
    static constexpr std::string_view SIMPLE_VEHICLE_CREATOR = "simpleVehicleCreator";
    static constexpr std::string_view BATTLE_CONTROLS_TYPE = "battleControlsType";
    static constexpr std::string_view KEYBOARD_SET_TYPE = "keyboardSetType";
    static constexpr std::string_view LOCAL_SETTINGS_SUFFIX = "local_settings";
    static constexpr std::string_view SOUND_VOLUME = "sound_volume";
    static constexpr std::string_view MUSIC_VOLUME = "music_volume";
    static constexpr std::string_view FIRST_PERSON = "first_person";

    static constexpr bool DEFAULT_SIMPLE_VEHICLE_CREATOR = true;
    static constexpr int32_t DEFAULT_MOBILE_CONTROLS_TYPE = 1;
    static constexpr int32_t DEFAULT_KEYBOARD_SET_TYPE = 0;

    bool SimpleVehicleCreator = DEFAULT_SIMPLE_VEHICLE_CREATOR;
    int32_t MobileControlsType = DEFAULT_MOBILE_CONTROLS_TYPE;
    /// 0 QWERTY movement keys, any other value AZERTY.
    int32_t KeyboardSetType = DEFAULT_KEYBOARD_SET_TYPE;
    bool UsingFirstPersonMode = false;

    /// Reads the server's settings of "gud" when present.
    void FillWith(const WireObject& reply);
    /// Reads the byte form: entries of an int32 name length, the name, an int32 value length and the value.
    /// Entries cut short end the reading; the whole ones before them count.
    void Load(const std::optional<Bytes>& bytes);
    /// Selects the keyboard set, then applies the device's stored volumes and camera choice.
    void Initialize();
    /// Takes the camera choice and writes the device's object at once.
    void UpdateLocalSettings(double musicVolume, double soundVolume, bool firstPerson);
    /// Stores the camera choice with the mixer's current volumes.
    void UpdateCameraSettings(bool firstPerson);
    void Clean();

private:
    void apply(const std::string& name, const std::string& value);
    static std::string LocalSettingsKey();
};

}  // namespace tl
