#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"

namespace tl {

class KeyValueCollection;
class VipProductCatalogItemValueObject;

/// The products of one VIP category ("regular_vip", "star_vip" ...) with the effects and daily rewards that its
/// tier gives: each taken from the first product that names them.
class VipProductGroup final : public virtual Object {
public:
    static constexpr std::string_view EFFECT_XP_BONUS = "xpBonus";
    static constexpr std::string_view EFFECT_SOFT_BONUS = "softBonus";
    static constexpr std::string_view EFFECT_FRIEND_MULTIPLIER = "friendMultiplier";
    static constexpr std::string_view EFFECT_GIFT_TIME = "giftTime";
    static constexpr std::string_view EFFECT_DAILY_REWARD = "dailyReward";
    static constexpr std::string_view EFFECT_VIP_WORLD_ACCESS = "vip_world_access";
    static constexpr std::string_view EFFECT_INFINITE_PARKOUR_LIVES = "infinite_parkour_lives";

    explicit VipProductGroup(std::string group) : Group(std::move(group)) {}

    /// Appends a product, makes this its group and takes its tier and, where the group has none yet, its texts.
    void AddEntry(const Ref<VipProductCatalogItemValueObject>& entry);
    /// Orders the products by shop order, ascending.
    void SortEntries();
    /// The tier's shown name.
    std::string GetName() const;
    /// The daily reward of a key, hard or soft; 0 without daily rewards of that kind.
    int32_t GetDailyReward(bool hard, std::string_view value) const;

    /// Effect name to value, parsed on first use; null when no product of the group names effects.
    const Ref<KeyValueCollection>& Effects() const;
    const Ref<KeyValueCollection>& DailyRewardHard() const;
    const Ref<KeyValueCollection>& DailyRewardSoft() const;

    /// The category id.
    const std::string Group;
    /// The tier of the last product added.
    std::optional<std::string> Tier;
    /// The products, in shop order after a load.
    std::vector<Ref<VipProductCatalogItemValueObject>> Entries;

private:
    /// A key/value text and its collection, parsed when first asked for.
    struct LazyCollection {
        std::optional<std::string> raw;
        mutable std::optional<Ref<KeyValueCollection>> parsed;
        const Ref<KeyValueCollection>& get() const;
    };

    static void TakeIfFirst(LazyCollection& target, const std::optional<std::string>& text);

    LazyCollection mEffects;
    LazyCollection mDailyRewardHard;
    LazyCollection mDailyRewardSoft;
};

}  // namespace tl
