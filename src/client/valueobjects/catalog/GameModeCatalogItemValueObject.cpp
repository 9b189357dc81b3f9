/*
 * Fills a game mode record from its catalogue object and compares mode ids for code that holds
 * only the number. Loading starts with the base fields, because the numeric mode id is then parsed
 * from the text id.
 */
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"

#include "base/Numbers.h"
#include "client/online/catalogs/CatalogObjectReader.h"

namespace tl {

// Works by exclusion, so an id that no constant names also counts as a game: 8 gives true, 6 gives
// false.
bool GameModeCatalogItemValueObject::IsGameRelated(int32_t value) {
    return value != GAME_MODE_NONE && value != GAME_MODE_LOBBY && value != GAME_MODE_ARENA_COOP_BUILDING &&
           value != GAME_MODE_VIP_LOBBY;
}

// Modes 4 and 7 match in either order, while 4 and 5 do not.
bool GameModeCatalogItemValueObject::IsEqual(int32_t from, int32_t to) {
    const auto isParkour = [](int32_t mode) {
        return mode == GAME_MODE_PARKOUR || mode == GAME_MODE_PARKOUR_TUTORIAL;
    };
    return from == to || (isParkour(from) && isParkour(to));
}

void GameModeCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    UniqueId = ToInt32(ParseNumberText(Id));
    MaxPlayers = ReadInt(object, "MaxPlayers");
    Suffix = ReadText(object, "Suffix").value_or("");
    Shareable = ReadBool(object, "Shareable");
    SedgewynId = ReadText(object, "SedgewynId").value_or("");
    BrowserId = ReadText(object, "BrowserId").value_or("");
    HasClearRate = ReadBool(object, "HasClearRate");
    PowersAllowed = ReadBool(object, "PowersAllowed");
    ArenaFile = ReadText(object, "ArenaFile").value_or("");
    // Both sound fields are set together or left alone, so a mode without the key never ends up
    // with a bare prefix. A path "x" gives the raw "x" and "music.x".
    if (auto soundPath = ReadText(object, "ArenaSoundPath")) {
        ArenaSoundPathRaw = *soundPath;
        ArenaSoundPath = std::string(MUSIC_PREFIX) + *soundPath;
    }
    SnapshotViewId = ReadText(object, "SnapshotViewId").value_or("");
    TrainingResId = ReadText(object, "TrainingResId").value_or("");
    TrainingId = ReadText(object, "TrainingId").value_or("");
    SceneId = ReadInt(object, "SceneId");
    // NaN marks a missing delay; it compares unequal even to itself, so readers must test for it
    // explicitly.
    MovementUpdateDelay = ReadNumber(object, "MovementUpdateDelay", std::numeric_limits<double>::quiet_NaN());
    ReconnectionBehavior = ReadInt(object, "ReconnectionBehavior");
    ShowUserFlags = ReadBool(object, "ShowUserFlags");
    InviteIcon = ReadText(object, "InviteIcon").value_or("");
    PermanentFlying = ReadBool(object, "PermanentFlying");
    EnableVipGates = ReadBool(object, "EnableVipGates");
    AllowSkinChanges = ReadBool(object, "AllowSkinChanges");
}

}  // namespace tl
