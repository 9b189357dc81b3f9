#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// One game mode with the settings that scenes, rosters, the position sender, the loading screen and the game
/// connection read from it. Its unique id is its numeric mode id.
class GameModeCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr int32_t GAME_MODE_NONE = -1;
    static constexpr int32_t GAME_MODE_DEATH_MATCH = 0;
    static constexpr int32_t GAME_MODE_LOBBY = 1;
    static constexpr int32_t GAME_MODE_ARENA_COOP_BUILDING = 2;
    static constexpr int32_t GAME_MODE_CHAT = 3;
    static constexpr int32_t GAME_MODE_PARKOUR = 4;
    static constexpr int32_t GAME_MODE_TEAM_BATTLE_MODE = 5;
    static constexpr int32_t GAME_MODE_VIP_LOBBY = 6;
    static constexpr int32_t GAME_MODE_PARKOUR_TUTORIAL = 7;
    static constexpr int32_t GAME_MODE_MINING = 8;
    static constexpr int32_t GAME_MODE_CREATE_RATE = 9;
    static constexpr int32_t GAME_MODE_HOME = 10;
    static constexpr std::string_view MUSIC_PREFIX = "music.";

    /// False for no mode and for the lobby, co-operative building and the VIP lobby.
    static bool IsGameRelated(int32_t value);
    /// Equal ids, with parkour and its training counting as one mode.
    static bool IsEqual(int32_t from, int32_t to);

    void LoadFromObject(const Value& object) override;

    int32_t MaxPlayers = 0;
    std::string Suffix;
    bool Shareable = false;
    std::string SedgewynId;
    std::string BrowserId;
    bool HasClearRate = false;
    bool PowersAllowed = false;
    std::string ArenaFile;
    std::string ArenaSoundPathRaw;
    /// "music." and the raw value: the mode's music; empty without one.
    std::string ArenaSoundPath;
    std::string SnapshotViewId;
    std::string TrainingResId;
    std::string TrainingId;
    int32_t SceneId = 0;
    /// Milliseconds between two sends of the own position in this mode.
    double MovementUpdateDelay = std::numeric_limits<double>::quiet_NaN();
    int32_t ReconnectionBehavior = 0;
    bool ShowUserFlags = false;
    std::string InviteIcon;
    bool PermanentFlying = false;
    bool EnableVipGates = false;
    bool AllowSkinChanges = false;
};

}  // namespace tl
