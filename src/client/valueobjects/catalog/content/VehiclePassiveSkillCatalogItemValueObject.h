#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// A passive skill, a battle power that a robot fits into a skill slot; its numbers are free properties.
class VehiclePassiveSkillCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view ITEM_ROBOT_PASSIVE_SKILL_RENDERER_PREFIX = "passive_skill.preview.";
    static constexpr int32_t PASSIVE_SKILL_TYPE_JUMP = 8;
    static constexpr std::string_view SKILL_PROPERTY_JUMP_COUNT = "amount_of_jumps";
    static constexpr std::string_view SKILL_PROPERTY_MIN_DISTANCE = "min_distance";
    static constexpr std::string_view SKILL_PROPERTY_SHIELD_AMOUNT = "shield_amount";
    static constexpr std::string_view SKILL_MAX_STACKS = "max_stacks";
    static constexpr std::string_view SKILL_EMPTY_SLOT = "empty_slot";
    /// Cells of the data per unit of the circle sizes the game works with.
    static constexpr double MIN_DISTANCE_DIVISOR = 16;

    void LoadFromObject(const Value& object) override;
    std::string OnGetPreviewViewId() override {
        return std::string(ITEM_ROBOT_PASSIVE_SKILL_RENDERER_PREFIX) + ViewId();
    }
    bool MustApplySilhouette() const override { return true; }
    CatalogSpace* catalogSpace() const override;
    /// The localized description with the first three named properties in place of "{0}", "{1}" and "{2}".
    std::string GetFormattedDescription() const;
    /// Whether the skill is the placeholder of an empty slot.
    bool IsEmptySlot() const;

    /// The names of the first three free properties; empty when the data names none.
    std::array<std::string, 3> mPropertyNames;
};

}  // namespace tl
