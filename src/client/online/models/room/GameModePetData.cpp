/*
 * Builds a pet's room record from a room message, turning short wire keys into a pet value object,
 * a start position and a list of effects. The effects come last because each is stamped with the
 * pet's content id, which GetOwnerId reads from the value object.
 */
#include "client/online/models/room/GameModePetData.h"

#include "base/DecodeError.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/SFSObjectHelper.h"
#include "client/utils/Utils.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

// Missing, empty and undecodable colours all give no value. A decode failure is caught and logged
// here, so bad colour data costs the pet its colours and not the whole record.
std::optional<std::vector<uint32_t>> PetColorsOf(const WireObject& params) {
    const std::optional<Bytes> bytes = SFSObjectHelper::getBytes(params, GameModePetData::RESULT_COLOR);
    if (!bytes || bytes->empty()) {
        return std::nullopt;
    }
    const ByteArray block(*bytes);
    try {
        return Utils::ColorFromBytearray(&block);
    } catch (const DecodeError& error) {
        LogWarn("pet colours ignored: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

Ref<GameModePetData> GameModePetData::FromSFSObject(const WireObject& params) {
    auto record = New<GameModePetData>();
    auto pet = New<UserPetValueObject>();
    pet->CatalogUniqueId = params.getInt(RESULT_CATALOG_ID);
    pet->Colors = PetColorsOf(params);
    pet->OwnerId = params.getInt(RESULT_ACTOR_ID);
    pet->ContentId = params.getInt(RESULT_PET_ID);
    pet->ContentName = params.getText(RESULT_PET_NAME);
    // A country number that the list does not name becomes an empty text.
    pet->ContentSocialRegion =
        GameModeUserData::CountryOfNumber(params.getInt(RESULT_CREATOR_SOCIAL_REGION)).value_or("");
    pet->HasAccessories = params.getBool(RESULT_HAS_ACCESSORIES);
    pet->MoodId = params.getInt(RESULT_MOOD);
    pet->ModifiedOn = static_cast<double>(params.getLong(RESULT_MODIFIED_ON));
    pet->Level = params.getInt(RESULT_LEVEL);
    pet->Xp = static_cast<double>(params.getLong(RESULT_XP));
    // Must precede FillEffectsWith: while VO is null GetOwnerId returns -1, and the pet's effects
    // would be stored under that owner and not match later additions.
    record->VO = pet;
    record->InitialPosX = ToInt32(params.getDouble(RESULT_X));
    record->InitialPosY = ToInt32(params.getDouble(RESULT_Y));
    record->InitialPosZ = ToInt32(params.getDouble(RESULT_Z));
    record->FillEffectsWith(params);
    return record;
}

// Pet effects belong to the pet itself, not to the player who owns it, which keeps two pets of one
// player apart.
int32_t GameModePetData::GetOwnerId() const {
    return VO ? VO->ContentId : -1;
}

}  // namespace tl
