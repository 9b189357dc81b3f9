#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"

namespace tl {

class BodySkinCatalogItemValueObject;
class RobotAvatar;
class WeaponSkinCatalogItemValueObject;

/// The robot editor's item bar: the robot's weapon and chassis skins, blocks and robot parts. A robot without a
/// stored bar starts with its weapon skin, its chassis skin and the player's own blocks; a stored bar always starts
/// with the chassis skin and the weapon skin.
class VehicleCreatorItemSelector final : public EditorBaseItemSelector {
public:
    /// The fewest default entries that a new bar is cut to.
    static constexpr int32_t MIN_DEFAULT_ENTRIES = 7;

    explicit VehicleCreatorItemSelector(const Ref<RobotAvatar>& robot);

    /// The skin of the robot's weapon: the mounted one's, else the one its record names; null without a weapon.
    static Ref<WeaponSkinCatalogItemValueObject> WeaponSkinOf(const RobotAvatar& robot);

protected:
    std::optional<std::vector<Ref<BaseItemSelectorItemData>>> savedValues() const override;
    std::vector<Ref<Object>> defaultValues() const override;
    bool IsValidForSelector(const Ref<Object>& item) const override;

private:
    Weak<RobotAvatar> mRobot;
};

}  // namespace tl
