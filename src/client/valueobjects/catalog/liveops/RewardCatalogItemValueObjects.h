#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/utils/parser/MathParser.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// A named reward whose coins, diamonds and experience are formulas of the player's level and a base amount.
class ActiveRewardsCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view COINS = "Coins";
    static constexpr std::string_view DIAMONDS = "Diamonds";
    static constexpr std::string_view XP = "Xp";
    static constexpr std::string_view VARIABLE_LEVEL = "level";
    static constexpr std::string_view VARIABLE_BASE_XP = "baseXp";
    static constexpr std::string_view VARIABLE_BASE_SOFT = "baseCoins";
    static constexpr std::string_view VARIABLE_BASE_HARD = "baseDiamonds";

    std::optional<std::string> Coins;
    std::optional<std::string> Diamonds;
    std::optional<std::string> Xp;

    void LoadFromObject(const Value& object) override;
    int32_t GetXp(double base);
    int32_t GetSoftCurrency(double base);
    int32_t GetHardCurrency(double base);

private:
    /// The variables that every reward evaluates with; a base that one currency sets stays for the others.
    static MathParser::Variables& VARIABLE_VALUES();

    /// The formula's value for the player's level and the base; a formula is compiled on its first use.
    static int32_t Evaluate(const std::optional<std::string>& formula, std::optional<MathParser::Compiled>& compiled,
                            std::string_view baseVariable, double base);

    std::optional<MathParser::Compiled> mCompiledCoins;
    std::optional<MathParser::Compiled> mCompiledDiamonds;
    std::optional<MathParser::Compiled> mCompiledXp;
};

/// One band of a passive reward: what each counted like, use, play or pet action pays from its limit upwards.
class PassiveRewardsCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr int32_t TYPE_VEHICLE_LIKE = 0;
    static constexpr int32_t TYPE_ARENA_LIKE = 1;
    static constexpr int32_t TYPE_PREFAB_LIKE = 2;
    static constexpr int32_t TYPE_PREFAB_USE = 4;
    static constexpr int32_t TYPE_GAME_MODE_DEATH_MATCH = 5;
    static constexpr int32_t TYPE_GAME_MODE_CHAT = 7;
    static constexpr int32_t TYPE_GAME_MODE_PARKOUR = 8;
    static constexpr int32_t TYPE_PET_ACTION = 10;
    static constexpr int32_t TYPE_PHOTO_LIKE = 11;
    /// The game-mode types and, at the same position, the statistic that counts the plays in that mode.
    static constexpr int32_t TYPE_GAME_MODES[] = {TYPE_GAME_MODE_DEATH_MATCH, TYPE_GAME_MODE_CHAT,
                                                  TYPE_GAME_MODE_PARKOUR};
    static constexpr std::string_view TYPE_GAME_MODES_TO_KEY_VALUE[] = {"deathmatch", "chatmode", "parkourmode"};

    int32_t Coins = 0;
    int32_t Xp = 0;
    int32_t Limit = 0;

    void LoadFromObject(const Value& object) override;
};

}  // namespace tl
