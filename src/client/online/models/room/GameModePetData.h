/*
 * Declares the room record of a pet, which FromSFSObject fills and whose overrides tell the base
 * class how to label the pet's effects.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "client/online/models/room/BaseGameModeData.h"

namespace tl {

class UserPetValueObject;
class WireObject;

/// One pet in a game room: its record and start position, with its gadget effects.
class GameModePetData final : public BaseGameModeData {
public:
    // The owning player's id. The same letter inside an element of "pe" is a gadget's unique id,
    // so the two must be read from their own objects.
    static constexpr std::string_view RESULT_ACTOR_ID = "u";
    static constexpr std::string_view RESULT_PET_ID = "id";
    static constexpr std::string_view RESULT_PET_NAME = "n";
    static constexpr std::string_view RESULT_CATALOG_ID = "i";
    static constexpr std::string_view RESULT_COLOR = "c";
    static constexpr std::string_view RESULT_HAS_ACCESSORIES = "ha";
    static constexpr std::string_view RESULT_MOOD = "m";
    static constexpr std::string_view RESULT_MODIFIED_ON = "mo";
    static constexpr std::string_view RESULT_XP = "xp";
    static constexpr std::string_view RESULT_LEVEL = "l";
    static constexpr std::string_view RESULT_CREATOR_SOCIAL_REGION = "hr";
    static constexpr std::string_view RESULT_X = "x";
    static constexpr std::string_view RESULT_Y = "y";
    static constexpr std::string_view RESULT_Z = "z";
    // Equals GameInitialReceiveEntityEffectData::EFFECT_TYPE_PET; the two must stay equal for
    // effects to be recognised as a pet's.
    static constexpr int32_t EFFECT_TYPE = 2;

    static Ref<GameModePetData> FromSFSObject(const WireObject& params);

    // Null until FromSFSObject sets it; the owner id is -1 until then.
    Ref<UserPetValueObject> VO;
    int32_t InitialPosX = 0;
    int32_t InitialPosY = 0;
    int32_t InitialPosZ = 0;

    int32_t GetOwnerId() const override;
    // AffectsCooldown keeps its default of false, so replacing a pet's gadget resets no cooldown.
    int32_t GetEffectType() const override { return EFFECT_TYPE; }
};

}  // namespace tl
