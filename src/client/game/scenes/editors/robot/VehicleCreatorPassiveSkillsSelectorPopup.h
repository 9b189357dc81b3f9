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
class LazyDynamicImage;
class ScrollBar;
class TextField;
class VehicleCreatorPassiveSkillsSelectorPopup;
class VehiclePassiveSkillCatalogItemValueObject;

/// One skill on offer in the choice of a skill: its picture and name, a frame while it is chosen and a tick while a
/// slot of the robot holds it.
class VehicleCreatorPassiveSkillsItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "vehicle_creator_passive_skills_item_renderer_json_sprite";

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    Ref<VehiclePassiveSkillCatalogItemValueObject> skill() const;
    bool selected() const { return mSelected; }
    void setSelected(bool value);

    Weak<VehicleCreatorPassiveSkillsSelectorPopup> pPopup;
    bool pInUse = false;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;

private:
    Ref<DynamicImage> mImage;
    Ref<TextField> mName;
    Ref<DisplayObject> mFrame;
    Ref<DynamicImage> mInUseIcon;
    bool mSelected = false;
};

/// The choice of a skill for one slot: the skills on offer, the chosen one's picture and description, and Use,
/// which hands the skill and the slot to the callback.
class VehicleCreatorPassiveSkillsSelectorPopup final : public BasePopup {
public:
    using SelectedCallback = Callback<void(const Ref<Object>&, int32_t)>;

    static constexpr const char* LAYOUT = "vehicle_creator_passive_skills_selector_popup_json_sprite";
    static constexpr const char* PARAM_INDEX = "index";
    static constexpr const char* PARAM_SELECTED_CALLBACK = "callback";
    static constexpr const char* PARAM_CURRENT_ITEM = "item";
    static constexpr const char* PARAM_IN_USE_SKILLS = "inUseSkills";

    static const std::vector<std::string>& DEPENDENCIES();
    /// The title of the choice for a slot index; empty past the fourth slot.
    static std::string TitleKeyOf(int32_t slot);

    VehicleCreatorPassiveSkillsSelectorPopup();

    /// Queues the choice without a transition on the given popup layer.
    static void OpenWith(int32_t slot, const SelectedCallback& callback,
                         const Ref<VehiclePassiveSkillCatalogItemValueObject>& current,
                         const std::vector<int32_t>& inUseSkills, int32_t layer);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "VehicleCreatorPassiveSkillsSelectorPopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    std::vector<std::string> dynamicDependencies() const override;
    void Enter() override;

    /// Whether a slot of the robot holds the skill.
    bool IsInUse(int32_t skillUniqueId) const;
    /// The first listed skill other than the slot's own that passes its buy rules, shown chosen; its cell, or null.
    Ref<VehicleCreatorPassiveSkillsItemRenderer> GetFirstAvailableSkill();
    const Ref<VehiclePassiveSkillCatalogItemValueObject>& selectedItem() const { return pSelectedItem; }

    Ref<VehiclePassiveSkillCatalogItemValueObject> pSelectedItem;

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    void onClose(const Ref<BaseButton>& button);
    Ref<VehiclePassiveSkillCatalogItemValueObject> currentItem() const;
    int32_t slot() const;
    void clearDetail();
    void showSelected(const Ref<VehiclePassiveSkillCatalogItemValueObject>& skill);
    void markSelected(const Ref<VehiclePassiveSkillCatalogItemValueObject>& skill);
    void setUseEnabled(bool enabled);
    void onSkillTap(const Ref<ItemRenderer>& renderer);
    void onUse(const Ref<BaseButton>& button);

    Ref<TextField> mTitle;
    Ref<ItemList> mList;
    Ref<ScrollBar> mScrollBar;
    Ref<LazyDynamicImage> mSelectedImage;
    Ref<TextField> mSelectedTitle;
    Ref<TextField> mSelectedDescription;
    Ref<BaseButton> mUseButton;
};

}  // namespace tl
