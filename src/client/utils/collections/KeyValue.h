#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;

/// One entry of a `KeyValueCollection`: a text key and an amount. Also carries the key names shared by costs,
/// rewards and statistics.
class KeyValue : public virtual Object {
public:
    static constexpr std::string_view KEY_STAT_DAMAGE = "Damage";
    static constexpr std::string_view KEY_STAT_ARMOR = "Armor";
    static constexpr std::string_view KEY_STAT_SPEED = "Speed";
    static constexpr std::string_view KEY_STAT_HEALTH = "Health";
    static constexpr std::string_view KEY_STAT_FIRE_RATE = "FireRate";
    static constexpr std::string_view KEY_STAT_RELOAD = "Reload";
    static constexpr std::string_view KEY_STAT_RANGE = "Range";
    static constexpr std::string_view KEY_STAT_DPS = "DPS";
    static constexpr std::string_view KEY_SOFT_CURRENCY = "soft";
    static constexpr std::string_view KEY_HARD_CURRENCY = "hard";
    static constexpr std::string_view KEY_XP = "xp";
    static constexpr std::string_view KEY_BATTLE_TOKENS = "battle-tokens";
    static constexpr std::string_view KEY_ITEM_REWARD = "itemReward";
    static constexpr std::string_view KEY_EXTRA_DAYS = "DaysVipBonus";
    static constexpr std::string_view KEY_CONTENT_STAT_COMMENTS = "Comments";
    static constexpr std::string_view KEY_CONTENT_STAT_LIKES = "Likes";
    static constexpr std::string_view KEY_CONTENT_STAT_USES = "Uses";
    static constexpr std::string_view KEY_CONTENT_GAMES_PLAYED = "TotalGamesPlayed";
    static constexpr std::string_view KEY_CONTENT_PET_ACTION = "PetActions";
    static constexpr std::string_view KEY_CONTENT_DEATH_MATCH_PLAYED = "deathmatch";
    static constexpr std::string_view KEY_CONTENT_CHAT_PLAYED = "chatmode";
    static constexpr std::string_view KEY_CONTENT_PARKOUR_PLAYED = "parkourmode";
    static constexpr std::string_view KEY_EFFECT_FORCE = "force";
    static constexpr std::string_view KEY_EFFECT_SCROLL_SPEED_X = "scrollspeedx";
    static constexpr std::string_view KEY_EFFECT_SCROLL_SPEED_Y = "scrollspeedy";
    /// The per-mode play counts of a world; its total is their sum, or "TotalGamesPlayed" when that sum is 0.
    static constexpr std::array<std::string_view, 3> KEY_CONTENT_GAME_MODES = {
        KEY_CONTENT_DEATH_MATCH_PLAYED, KEY_CONTENT_CHAT_PLAYED, KEY_CONTENT_PARKOUR_PLAYED};

    KeyValue(std::string_view key = {}, double value = 0) : pKey(key), pValue(value) {}

    /// Same key and same value; false for a missing entry.
    bool equals(const KeyValue* other) const { return other && other->pKey == pKey && other->pValue == pValue; }

    std::string pKey;
    double pValue;
};

/// A reward entry that names the catalogue item it gives, with its amount.
class KeyValueReward final : public KeyValue {
public:
    int32_t pAmount = 0;
    Ref<BaseCatalogItemValueObject> pCatalogItem;
};

}  // namespace tl
