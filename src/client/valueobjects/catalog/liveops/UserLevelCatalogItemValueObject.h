#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

class CatalogSpace;

/// One player level: the experience at which it begins, what reaching it grants, the passive-skill slots of
/// robots and how many creations of each kind the player may own.
class UserLevelCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view XP = "Xp";
    static constexpr std::string_view SOFT_CURRENCY_REWARD = "SoftCurrencyReward";
    static constexpr std::string_view HARD_CURRENCY_REWARD = "HardCurrencyReward";
    static constexpr std::string_view PASSIVE_SKILL_SLOT = "PassiveSkillSlot";

    int32_t Level = 0;
    /// The experience total at which the level begins; NaN when the row names none.
    double Xp = 0;
    int32_t SoftCurrencyReward = 0;
    int32_t HardCurrencyReward = 0;
    int32_t AvailablePassiveSkillSlots = 0;
    int32_t MaxPrefabs = 0;
    int32_t MaxArenas = 0;
    int32_t MaxVehicles = 0;
    int32_t MaxRobotParts = 0;
    int32_t MaxHomes = 0;
    int32_t MaxHomesVIP = 0;
    /// Whether the level has more passive-skill slots than the row read before it; set by the catalogue's load.
    bool UnlocksANewSkillSlot = false;
    /// The item granted on reaching the level, once resolved.
    Ref<BaseCatalogItemValueObject> Content;

    void LoadFromObject(const Value& object) override;
    /// The item granted on reaching the level, or null; a miss is looked up again at the next call.
    Ref<BaseCatalogItemValueObject> GetItemReward();

private:
    static constexpr std::string_view CONTENT = "Content";
    static constexpr std::string_view CONTENT_TYPE = "ContentType";
    static constexpr std::string_view MAX_PREFABS = "MaxPrefabs";
    static constexpr std::string_view MAX_ARENAS = "MaxArenas";
    static constexpr std::string_view MAX_VEHICLES = "MaxVehicles";
    static constexpr std::string_view MAX_ROBOT_PARTS = "MaxRobotParts";
    static constexpr std::string_view MAX_HOMES = "MaxHomes";
    static constexpr std::string_view MAX_HOMES_VIP = "MaxHomesVIP";

    std::optional<std::string> mContentId;
    CatalogSpace* mContentSpace = nullptr;
};

/// One pet level: the experience at which it begins.
class PetLevelsCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    int32_t Level = 0;
    int32_t Xp = 0;

    void LoadFromObject(const Value& object) override;

private:
    static constexpr std::string_view XP = "Xp";
};

}  // namespace tl
