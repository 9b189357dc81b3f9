/*
 * Turns a room message into a participant record and keeps that record's state through the rounds.
 * FromSFSObject fills it once, then kills and flags build up until ResetAfterRound clears them.
 * The social profile and the update signal are made on first request, and Dispose gives the signal
 * back. ParkourData holds the run's times and its last checkpoint, with marker values standing for
 * "none".
 */
#include "client/online/models/room/GameModeUserData.h"

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/social/IFriend.h"
#include "client/utils/collections/KeyValue.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/string/StringFormatter.h"
#include "client/utils/voxel/IntVector.h"
#include "client/valueobjects/game/GameUserRecordDataCollection.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr std::string_view KEY_ROOM_USER_ID = "id";
constexpr std::string_view KEY_ACTOR_ID = "aid";
constexpr std::string_view KEY_DEATHS = "d";
constexpr std::string_view KEY_HEALTH = "hp";
constexpr std::string_view KEY_SHIELD = "sh";
constexpr std::string_view KEY_MAX_HEALTH = "mhp";
constexpr std::string_view KEY_KILLS = "k";
constexpr std::string_view KEY_SCORE = "s";
constexpr std::string_view KEY_LEVEL = "l";
constexpr std::string_view KEY_NAME = "n";
constexpr std::string_view KEY_POSITION_XZ = "pxz";
constexpr std::string_view KEY_DIRECTION_XZ = "dxz";
constexpr std::string_view KEY_POSITION_DIRECTION_Y = "pdy";
constexpr std::string_view KEY_VEHICLE_ID = "vid";
constexpr std::string_view KEY_STATE = "st";
constexpr std::string_view KEY_PERSONAL_BEST = "ps";
constexpr std::string_view KEY_SOCIAL_REGION = "srid";
constexpr std::string_view KEY_VEHICLE_DATA = "vd";
constexpr std::string_view KEY_MODIFIED_ON = "mo";
constexpr std::string_view KEY_ACTIVITY = "ac";
constexpr std::string_view KEY_PROFILE_ID = "pid";

// Packed coordinates are offset so that they fit 16 unsigned bits.
constexpr int32_t POSITION_OFFSET = 1000;
constexpr int32_t LOW_HALF = 0xFFFF;
constexpr int32_t HALF_BITS = 16;

/// Longer names are cut where they are shown in markup.
constexpr int32_t MAX_SHOWN_NAME_UNITS = 64;

/// A name as markup shows it: one line, entities and tags written out as typed.
std::string EscapeMarkup(const std::optional<std::string>& name) {
    return StringFormatter::EscapeLine(name.value_or(""), MAX_SHOWN_NAME_UNITS);
}

// The exact comparison works because NO_TIME is an assigned marker and not a computed time.
std::string FormattedOrDashes(double time) {
    return time == ParkourData::NO_TIME ? std::string(GameUserRecordDataCollection::NO_TIME_TEXT)
                                        : StringFormatter::FormatMillisecondsInMSM(time);
}

}  // namespace

ParkourData::ParkourData() : RespawnPoint(New<IntVector>()) {}

std::string ParkourData::GetFormattedPersonalBest() const {
    return FormattedOrDashes(PersonalBest);
}

std::string ParkourData::GetFormattedRoundTime() const {
    return FormattedOrDashes(LastRoundTime);
}

void ParkourData::RespawnPointReached(int32_t x, int32_t y, int32_t z, double time, double health) {
    RespawnPoint->init(x, y, z);
    RespawnTime = time;
    RespawnHealth = health;
}

// A checkpoint counts when its time is not 0 and no coordinate is -1, the values that Clean
// writes. A new object has time 0 and therefore has no checkpoint either.
bool ParkourData::HasRespawnData() const {
    return RespawnTime != 0 && RespawnPoint->pX != -1 && RespawnPoint->pY != -1 && RespawnPoint->pZ != -1;
}

// Forgets just the checkpoint; the personal best and last round time stay.
void ParkourData::Clean() {
    RespawnPoint->init(-1, -1, -1);
    RespawnTime = 0;
    RespawnHealth = 0;
}

// Scans the list in order and returns the key of the first entry with this number. The game
// parameters must be loaded before this is called; a missing list gives no value.
std::optional<std::string> GameModeUserData::CountryOfNumber(int32_t number) {
    const Ref<KeyValueCollection>& countries = CatalogsModel::pGameParameters->pCountryList;
    if (!countries || !countries->pValuesList) {
        return std::nullopt;
    }
    for (const Ref<KeyValue>& entry : *countries->pValuesList) {
        if (entry->pValue == number) {
            return entry->pKey;
        }
    }
    return std::nullopt;
}

Ref<GameModeUserData> GameModeUserData::FromSFSObject(const WireObject& obj) {
    auto record = New<GameModeUserData>();
    record->SmartfoxUserId = obj.getInt(KEY_ROOM_USER_ID);
    record->ActorId = obj.getInt(KEY_ACTOR_ID);
    record->Deaths = obj.getInt(KEY_DEATHS);
    record->Health = obj.getInt(KEY_HEALTH);
    record->Shield = obj.getInt(KEY_SHIELD);
    record->MaxHealth = obj.getInt(KEY_MAX_HEALTH);
    record->Kills = obj.getInt(KEY_KILLS);
    record->Score = obj.getInt(KEY_SCORE);
    record->Level = obj.getInt(KEY_LEVEL);
    // Goes through the setter so that EscapedName is filled along with the name.
    record->setName(obj.getOptionalText(KEY_NAME));
    record->InitialPositionXZ = obj.getInt(KEY_POSITION_XZ);
    record->InitialDirectionXZ = obj.getInt(KEY_DIRECTION_XZ);
    record->InitialPositionDirectionY = obj.getInt(KEY_POSITION_DIRECTION_Y);
    record->VehicleId = obj.getInt(KEY_VEHICLE_ID);
    record->State = obj.getInt(KEY_STATE);
    record->Parkour->PersonalBest = obj.getDouble(KEY_PERSONAL_BEST);
    record->SocialRegion = CountryOfNumber(obj.getInt(KEY_SOCIAL_REGION));
    // Vehicle data is read when the message carries it and a parser is installed; otherwise
    // VehicleData stays null.
    if (obj.containsKey(KEY_VEHICLE_DATA) && UserContentParser::VehicleParser) {
        record->VehicleData = UserContentParser::VehicleParser->ParseEntry(obj.getObject(KEY_VEHICLE_DATA));
    }
    record->ModifiedOn = static_cast<double>(obj.getLong(KEY_MODIFIED_ON));
    // Keeps the low 32 bits of the long as a bit pattern: 4294967295 becomes -1.
    record->Activity = static_cast<int32_t>(static_cast<uint32_t>(obj.getLong(KEY_ACTIVITY)));
    record->ProfileId = obj.getText(KEY_PROFILE_ID);
    // Needs ActorId to be set already, since GetOwnerId stamps it on each effect.
    record->FillEffectsWith(obj);
    return record;
}

// The one place that changes the name, so the raw and the escaped form stay in step. No name gives
// an escaped form made from an empty text.
void GameModeUserData::setName(const std::optional<std::string>& name) {
    mName = name;
    EscapedName = EscapeMarkup(name);
}

// For x = 12 and z = -3 the packed value is 997 * 65536 + 1012 = 65340404; the low half gives 1012
// - 1000 = 12 and the high half 997 - 1000 = -3. The mask after the shift clears the copied sign
// bits when the packed number is negative.
std::tuple<int32_t, int32_t, int32_t> GameModeUserData::InitialPosition() const {
    return {(InitialPositionXZ & LOW_HALF) - POSITION_OFFSET, (InitialPositionDirectionY & LOW_HALF) - POSITION_OFFSET,
            ((InitialPositionXZ >> HALF_BITS) & LOW_HALF) - POSITION_OFFSET};
}

Ref<IFriend> GameModeUserData::profile() {
    if (!mProfile && GameModels::pSocialModel) {
        // A hit is kept for later calls, while a miss leaves mProfile null, so the next call asks
        // the cache again.
        mProfile = GameModels::pSocialModel->GetUserFromCache(ProfileId);
        if (mProfile) {
            // The room's region replaces the profile's site, but the room's name is used just when
            // the profile has none.
            mProfile->setSite(SocialRegion);
            if (!mProfile->name()) {
                mProfile->setName(mName);
            }
        }
    }
    return mProfile;
}

// Creates the signal on first use; hasUpdatedSignal lets a caller check for one without creating
// it.
const Ref<CustomSignal<>>& GameModeUserData::updated() {
    if (!mUpdated) {
        mUpdated = CustomSignal<>::getSignal();
    }
    return mUpdated;
}

void GameModeUserData::ResetAfterRound() {
    CoinsEarned = 0;
    XpEarned = 0;
    Kills = 0;
    Score = 0;
    Deaths = 0;
    Revenges = 0;
    // Clears the parkour record flags too, so GetParkourRecordState has to be asked before the
    // reset.
    mActorFlags = 0;
    // Assigns a new map rather than clearing the old one, which also works when Dispose has
    // removed it.
    KillsMap = std::map<int32_t, int32_t>();
}

void GameModeUserData::CountKill(int32_t smartfoxUserId) {
    if (KillsMap) {
        // The index operator inserts 0 for a participant not yet listed, so a first kill counts as
        // 1.
        ++(*KillsMap)[smartfoxUserId];
    }
}

// Tests the greatest record first and returns one flag: with both 4 and 16 set the result is 16.
// Returns -1 when no record was set.
int32_t GameModeUserData::GetParkourRecordState() const {
    for (int32_t flag : {ACTOR_FLAG_PARKOUR_NEW_ALL_TIME_BEST, ACTOR_FLAG_PARKOUR_NEW_DAILY_BEST,
                         ACTOR_FLAG_PARKOUR_NEW_PERSONAL_BEST}) {
        if (HasActorFlag(flag)) {
            return flag;
        }
    }
    return -1;
}

// Can be called twice, as the signal is released once and then nulled. From here on CountKill does
// nothing until a reset brings the map back.
void GameModeUserData::Dispose() {
    if (mUpdated) {
        CustomSignal<>::releaseSignal(mUpdated);
        mUpdated = nullptr;
    }
    KillsMap.reset();
}

}  // namespace tl
