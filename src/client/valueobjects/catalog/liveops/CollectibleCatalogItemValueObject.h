#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

class SoundConfig;

/// A collectible: a pick-up of play scenes or a crystal of the mine, counted by kind and redeemed in batches for
/// crafting materials. The kind's default collectible carries the kind's redeem rules.
class CollectibleCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view TAG_DEFAULT = "default";
    static constexpr std::string_view TAG_MINING = "mining";
    static constexpr std::string_view TAG_SEASONAL = "seasonal";
    static constexpr std::string_view COLLECTIBLES_MESH_PREFIX = "collectible.";
    static constexpr std::string_view COLLECTIBLES_PREVIEW_PREFIX = "collectible.preview.";
    /// The game mode of the mine.
    static constexpr int32_t MINING_GAME_MODE = 8;

    int32_t RewardXP = 0;
    int32_t RewardSoft = 0;
    int32_t RewardHard = 0;
    /// 0xRRGGBB.
    uint32_t BaseColor = 0;
    uint32_t RimColor = 0;
    bool UseRim = false;
    bool Redeemable = false;
    bool IsDefault = false;
    int32_t CollectAmount = 0;
    /// Id of the crafting material that one redeem yields.
    std::optional<std::string> RedeemReward;
    /// Mining tokens earned per extracted unit.
    int32_t MiningTokens = 0;
    std::optional<std::string> PreviewViewId;
    std::optional<std::string> ShadowType;
    std::optional<std::string> PickupSoundId;
    Ref<SoundConfig> PickupSound;
    /// Units consumed by one redeem, and the batch by which pick-ups are announced.
    int32_t MinRedeemAmount = 0;
    /// The holding at which the kind is full.
    int32_t MaxAmount = 0;
    int32_t SpawnTimer = 0;
    int32_t CollisionRange = 0;
    int32_t RewardTier = 0;
    double RotationMultiplier = 1;
    int32_t RarityScore = 0;
    bool UseHalo = false;
    std::vector<int32_t> GameModes;
    /// The crystal codes of the mine's layer data that stand for this collectible.
    std::vector<int32_t> MiningId;

    void LoadFromObject(const Value& object) override;
    CatalogSpace* catalogSpace() const override;
    const BuyType* GetBuyType() const override;
    std::string OnGetPreviewViewId() override;
    std::string Get3DPreviewViewId() override;
    std::string GetVipOnlyLocale() const override { return "KT_VIPS_CAN_COLLECTIBLE"; }
    /// Only a failing user-level rule locks a collectible, also one that is held.
    bool IsLevelLocked() override;
    std::string toString() const;

    bool IsMineable() const;
    /// The history group: the first tag, "default" without tags.
    std::string HistoryGroup() const;
};

/// A crafting material: an ingredient of recipes, or the mining tokens of a round ("material_token").
class CraftingMaterialCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view MINING_TOKEN = "material_token";

    CatalogSpace* catalogSpace() const override;
    const BuyType* GetBuyType() const override;
    std::string OnGetPreviewViewId() override { return "material.preview." + ViewId(); }
    std::string toString() const;
};

}  // namespace tl
