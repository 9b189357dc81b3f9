/*
 * Holds the player's settings from two sources: a byte block in the server's reply, and an object
 * on the device stored per actor id. `FillWith` decodes the block into the fields, and
 * `Initialize` then passes the keyboard choice to the input keys and the stored volumes to the
 * mixer. The server's block should be read before `Initialize`, which uses `KeyboardSetType` as it
 * stands at that moment. The user must be known by then too, since the device key is built from
 * the actor id.
 */
#include "client/online/models/player/SettingsModel.h"

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Value.h"
#include "client/input/InputKeySet.h"
#include "client/managers/sound/Soma.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/SFSObjectHelper.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr double DEFAULT_VOLUME = 1;

// Text that isn't a number becomes 0, which for the keyboard means the QWERTY set.
int32_t DecimalOrZero(const std::string& text) {
    return ToInt32(TextToNumber(text).value_or(0));
}

}  // namespace

std::string SettingsModel::LocalSettingsKey() {
    const int32_t actor = GameModels::pUser ? GameModels::pUser->ActorId : UserModel::NO_ACTOR;
    return std::to_string(actor) + std::string(LOCAL_SETTINGS_SUFFIX);
}

void SettingsModel::FillWith(const WireObject& reply) {
    if (reply.containsKey(KEY_SETTINGS)) {
        Load(SFSObjectHelper::getBytes(reply, KEY_SETTINGS));
    }
}

void SettingsModel::Load(const std::optional<Bytes>& bytes) {
    if (!bytes || bytes->empty()) {
        return;
    }
    ByteArray stream(*bytes);
    try {
        // Each round reads one entry. "keyboardSetType" with the value "1" takes 4 + 15 + 4 + 1 =
        // 24 bytes.
        while (stream.bytesAvailable() > 0) {
            const int32_t nameLength = stream.readInt();
            // The length comes from the data, so it is checked against the bytes left before the
            // text is read. A negative length counts as 0 and gives an empty text.
            stream.require(static_cast<size_t>(std::max(0, nameLength)), "setting name");
            const std::string name = stream.readUTFBytes(static_cast<size_t>(std::max(0, nameLength)));
            const int32_t valueLength = stream.readInt();
            stream.require(static_cast<size_t>(std::max(0, valueLength)), "setting value");
            const std::string value = stream.readUTFBytes(static_cast<size_t>(std::max(0, valueLength)));
            // An entry with an empty name or value is skipped, which leaves the field as it was;
            // the reading goes on with the next one.
            if (!name.empty() && !value.empty()) {
                apply(name, value);
            }
        }
    } catch (const DecodeError& error) {
        // Entries were applied as they were read, so those before the broken one stay in effect.
        LogWarn("player settings: the last entry is cut short: {}", error.what());
    }
}

// Names not listed here are ignored, so the server may send settings this client doesn't know.
// Only the exact text "true" switches the vehicle creator setting on; "True" or "1" switch it off.
void SettingsModel::apply(const std::string& name, const std::string& value) {
    if (name == SIMPLE_VEHICLE_CREATOR) {
        SimpleVehicleCreator = value == "true";
    } else if (name == BATTLE_CONTROLS_TYPE) {
        MobileControlsType = DecimalOrZero(value);
    } else if (name == KEYBOARD_SET_TYPE) {
        KeyboardSetType = DecimalOrZero(value);
    }
}

void SettingsModel::Initialize() {
    // The keyboard set is selected before the store is looked at, because the return below would
    // otherwise skip it for a player with nothing stored.
    InputKeySet::Initialize(KeyboardSetType);
    const Value stored = SmartSharedObject::GetObject(LocalSettingsKey());
    if (!stored.isMap()) {
        return;
    }
    const Ref<Soma>& mixer = Soma::GetInstance();
    mixer->SetVolumeGroup(Soma::GROUP_MUSIC,
                          stored.has(MUSIC_VOLUME) ? stored.get(MUSIC_VOLUME).asNumber() : DEFAULT_VOLUME);
    mixer->SetVolumeGroup(Soma::GROUP_SOUND,
                          stored.has(SOUND_VOLUME) ? stored.get(SOUND_VOLUME).asNumber() : DEFAULT_VOLUME);
    UsingFirstPersonMode = stored.get(FIRST_PERSON).asBool();
}

void SettingsModel::UpdateLocalSettings(double musicVolume, double soundVolume, bool firstPerson) {
    // The choice holds from now on, not only from the next start, which reads it back from the store.
    UsingFirstPersonMode = firstPerson;
    // The object is replaced as a whole, so all three values have to be given each time. The
    // volumes are only stored here, not passed to the mixer.
    SmartSharedObject::SetObject(LocalSettingsKey(), Value::MakeMap({
                                                         {std::string(SOUND_VOLUME), Value(soundVolume)},
                                                         {std::string(MUSIC_VOLUME), Value(musicVolume)},
                                                         {std::string(FIRST_PERSON), Value(firstPerson)},
                                                     }));
}

void SettingsModel::UpdateCameraSettings(bool firstPerson) {
    const Ref<Soma>& mixer = Soma::GetInstance();
    // The mixer's present volumes are passed along because the write replaces them too; this way
    // changing the camera keeps the sound choices.
    UpdateLocalSettings(mixer->GetVolumeGroup(Soma::GROUP_MUSIC), mixer->GetVolumeGroup(Soma::GROUP_SOUND),
                        firstPerson);
}

// Resets only the fields. The device's object, the mixer volumes and the selected key set stay as
// they are until the next `Initialize`.
void SettingsModel::Clean() {
    SimpleVehicleCreator = DEFAULT_SIMPLE_VEHICLE_CREATOR;
    MobileControlsType = DEFAULT_MOBILE_CONTROLS_TYPE;
    KeyboardSetType = DEFAULT_KEYBOARD_SET_TYPE;
    UsingFirstPersonMode = false;
}

}  // namespace tl
