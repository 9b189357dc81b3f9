#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class DisplayObject;
class DynamicImage;
class ItemList;
class TextField;
class UserVehicleValueObject;
class VehiclePassiveSkillCatalogItemValueObject;

/// One passive-skill slot of a robot: the skill in it, or a free slot, or a lock on a slot that a higher player
/// level opens. Its data holds the slot's index and the unique id of the skill in it (0 for none).
class VehicleCreatorPassiveSkillInUseItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "vehicle_creator_in_use_skills_item_renderer_json_sprite";
    static constexpr const char* KEY_SLOT = "slot";
    static constexpr const char* KEY_SKILL = "skill";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    /// The data of a slot's cell.
    static Value SlotData(int32_t slot, int32_t skillUniqueId);

    int32_t slot() const;
    int32_t skillUniqueId() const;

    bool pLocked = false;
    Ref<BaseButton> pEmptySlotButton;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    void onButton(const Ref<BaseButton>& button);

    Ref<DynamicImage> mImage;
    Ref<DynamicImage> mEmptyIcon;
    Ref<DynamicImage> mLockIcon;
    Ref<TextField> mName;
};

/// The robot's passive-skill slots. A tap on a slot that the player's level opens lets the player choose its skill,
/// which is written into the robot's record at once; the popup's callback then tells the editor.
class VehicleCreatorPassiveSkillsPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "vehicle_creator_passive_skills_popup_json_sprite";
    static constexpr const char* PARAM_VO = "vo";
    static constexpr const char* PARAM_SLOT_CHANGED = "callback";
    static constexpr const char* SLOTS_LIST = "passive_skills_in_use_list";

    /// What the robot and pet editors preload for this popup.
    static const std::vector<std::string>& DEPENDENCIES();

    VehicleCreatorPassiveSkillsPopup();

    /// Queues the popup on layer 0 for the robot; the callback follows every change of a slot.
    static void OpenWith(const Ref<UserVehicleValueObject>& robot, const Callback<void()>& slotChanged);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "VehicleCreatorPassiveSkillsPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override;
    void Enter() override;

    /// The free-slot button of the first visible slot that is not locked; null when there is none.
    Ref<BaseButton> GetFirstAvailableSlot() const;
    /// Puts the skill into the robot's slot, shows the slots again and calls the callback.
    void OnSkillSelected(const Ref<Object>& skill, int32_t slot);

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void onClose(const Ref<BaseButton>& button);
    Ref<UserVehicleValueObject> robot() const;
    void fill();
    void onSlotTap(const Ref<ItemRenderer>& renderer);

    Ref<ItemList> mSlots;
};

}  // namespace tl
