#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;
class MiningUpgradesCatalogItemValueObject;

/// What the player's mining bot carries in a mining round (crystals by kind, against its storage), what has been
/// extracted, the laser and storage upgrades in use and the depths reached.
class MiningUserModel final : public virtual Object {
public:
    static constexpr std::string_view MATERIAL_TOKEN = "material_token";

    using Crystals = std::map<std::string, int32_t, std::less<>>;

    int32_t pCurrentBotStorage = 0;
    /// NaN until `Setup`.
    double pLaserMultiplier = std::numeric_limits<double>::quiet_NaN();
    int32_t pStorageAmount = 0;
    bool pCanCarryMoreCrystals = false;
    /// The storage-full hint has not been used since the last extraction.
    bool pFirstTimeCannotCarry = true;
    int32_t pLaserUpgradeOrder = 0;
    int32_t pStorageUpgradeOrder = 0;
    int32_t pCurrentPlayerDepth = 0;

    /// The start of a mining session: default upgrades, nothing carried or extracted.
    void Setup();
    /// The logout: everything back to its start.
    void Clean();
    void AddCrystal(std::string_view id);
    int32_t GetTotalAmount(std::string_view id) const;
    int32_t GetCurrentAmount(std::string_view id) const;
    void SetUpgrade(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade);
    void SetLaserUpgrade(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade);
    void SetStorageUpgrade(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade);
    bool OwnsUpgrade(const Ref<BaseCatalogItemValueObject>& item) const;
    /// The carried crystals are lost.
    void OnUserDeath();
    /// Turns the carried crystals into extracted ones, session "material_token" items and, when awarded, crystal
    /// items of the permanent inventory.
    void ExtractAllLoot(bool awardCrystals);
    void OnDepthLevelMined(int32_t depth);
    int32_t GetDeepestMined() const { return mDeepestMined; }

private:
    Crystals mCurrentCrystals;
    Crystals mTotalCrystals;
    int32_t mDeepestMined = 0;
};

}  // namespace tl
