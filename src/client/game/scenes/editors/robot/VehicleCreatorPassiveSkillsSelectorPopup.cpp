/*
 * Lets the player pick one of the catalog's purchasable passive skills and hands it back with the
 * slot index it is meant for. OpenWith packs the request into the parameters; Enter fills the list
 * and shows a first choice. Taps go through onSkillTap to showSelected, which updates
 * pSelectedItem, the detail panel and the frames; onUse closes the popup and then calls the
 * callback. Cells hold a weak reference to the popup and ask it for their marks when they get
 * data, so that link has to be set first.
 */
#include "client/game/scenes/editors/robot/VehicleCreatorPassiveSkillsSelectorPopup.h"

#include <algorithm>
#include <array>

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/content/VehiclePassiveSkillCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// Indexed by slot, so the order matters. TitleKeyOf takes its upper limit from the array's size; a
// title for a further slot needs the size raised as well.
constexpr std::array<const char*, 4> SLOT_TITLES = {
    "KT_PASSIVE_SKILLS_SELECT_FIRST",
    "KT_PASSIVE_SKILLS_SELECT_SECOND",
    "KT_PASSIVE_SKILLS_SELECT_THIRD",
    "KT_PASSIVE_SKILLS_SELECT_FOURTH",
};

template <class Part>
void SkillChoiceSetShown(const Ref<Part>& part, bool shown) {
    if (part) {
        part->setVisible(shown);
    }
}

}  // namespace

// A skill on offer.

Ref<VehiclePassiveSkillCatalogItemValueObject> VehicleCreatorPassiveSkillsItemRenderer::skill() const {
    return pData.asObjectOf<VehiclePassiveSkillCatalogItemValueObject>();
}

// The flag is kept even when the layout has no frame, so selected() still answers. markSelected
// calls this for visible cells, OnSetData for a cell that gets new data.
void VehicleCreatorPassiveSkillsItemRenderer::setSelected(bool value) {
    mSelected = value;
    SkillChoiceSetShown(mFrame, value);
}

void VehicleCreatorPassiveSkillsItemRenderer::OnInnerComponentsCreated() {
    mImage = GetComponentByName<DynamicImage>("skill_image");
    mName = GetComponentByName<TextField>("skill_name");
    mFrame = GetComponentByName<DisplayObject>("selected_frame");
    mInUseIcon = GetComponentByName<DynamicImage>("in_use_icon");
}

void VehicleCreatorPassiveSkillsItemRenderer::OnSetData(const Value& /*data*/) {
    const Ref<VehiclePassiveSkillCatalogItemValueObject> shown = skill();
    const Ref<VehicleCreatorPassiveSkillsSelectorPopup> popup = pPopup.lock();
    // Both marks depend on the popup. While the weak reference is unset, the cell shows neither
    // tick nor frame; OnUpdate then sets it and gives the cell its data again.
    pInUse = shown && popup && popup->IsInUse(shown->UniqueId);
    if (mInUseIcon) {
        // A picture that arrives later shows itself as its inner visibility says.
        mInUseIcon->set_inner_visibility(pInUse);
        mInUseIcon->setVisible(pInUse);
    }
    // A recycled cell shows the choice of the skill it shows now.
    setSelected(shown && popup && popup->pSelectedItem == shown);
    // The marks are set before this return, so a cell without a skill loses those of the skill it
    // showed before.
    if (!shown) {
        return;
    }
    if (mImage) {
        mImage->Load(shown->GetPreviewViewId());
    }
    if (mName) {
        mName->setText(localize(shown->Name));
    }
}

// The choice.

const std::vector<std::string>& VehicleCreatorPassiveSkillsSelectorPopup::DEPENDENCIES() {
    static const std::vector<std::string> ids = {LAYOUT, VehicleCreatorPassiveSkillsItemRenderer::LAYOUT};
    return ids;
}

// Slots 0 to 3 give the four titles. A negative index is refused like 4 and above, which keeps the
// array access in range.
std::string VehicleCreatorPassiveSkillsSelectorPopup::TitleKeyOf(int32_t slot) {
    return slot >= 0 && slot < static_cast<int32_t>(SLOT_TITLES.size()) ? SLOT_TITLES[static_cast<size_t>(slot)]
                                                                        : std::string();
}

VehicleCreatorPassiveSkillsSelectorPopup::VehicleCreatorPassiveSkillsSelectorPopup() {
    RegisterAliasClass("VehicleCreatorPassiveSkillsItemRenderer",
                       ClassOf<Object>::Of<VehicleCreatorPassiveSkillsItemRenderer>());
}

std::vector<std::string> VehicleCreatorPassiveSkillsSelectorPopup::dynamicDependencies() const {
    return {VehicleCreatorPassiveSkillsItemRenderer::LAYOUT};
}

void VehicleCreatorPassiveSkillsSelectorPopup::OpenWith(int32_t slot, const SelectedCallback& callback,
                                                        const Ref<VehiclePassiveSkillCatalogItemValueObject>& current,
                                                        const std::vector<int32_t>& inUseSkills, int32_t layer) {
    Value params = Value::MakeMap();
    params.set(PARAM_INDEX, Value(slot));
    params.set(PARAM_SELECTED_CALLBACK, PopupCallbackHolder<void(const Ref<Object>&, int32_t)>::Wrap(callback));
    // A free slot has no current skill and stores an empty value; Enter then looks for a first
    // choice itself.
    params.set(PARAM_CURRENT_ITEM, current ? Value(current) : Value());
    // The ids are copied into a list when the popup is queued, so IsInUse answers for the slots as
    // they were at that moment.
    Value inUse = Value::MakeList();
    for (const int32_t skill : inUseSkills) {
        inUse.push(Value(skill));
    }
    params.set(PARAM_IN_USE_SKILLS, inUse);
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<VehicleCreatorPassiveSkillsSelectorPopup>(),
                                              ClassOf<BasePopupTransition>::Of<NonePopupTransition>(), params, layer,
                                              PopupManager::DOCK_CENTER);
}

Ref<VehiclePassiveSkillCatalogItemValueObject> VehicleCreatorPassiveSkillsSelectorPopup::currentItem() const {
    return pParams.get(PARAM_CURRENT_ITEM).asObjectOf<VehiclePassiveSkillCatalogItemValueObject>();
}

int32_t VehicleCreatorPassiveSkillsSelectorPopup::slot() const {
    return pParams.get(PARAM_INDEX).asInt();
}

// Searches the ids given to OpenWith. onSlotTap passes those of all slots, so the skill of the
// slot being changed counts as in use too. With ids 12, 0 and 7, skill 7 is in use and skill 5 is
// not. Without a list, nothing is.
bool VehicleCreatorPassiveSkillsSelectorPopup::IsInUse(int32_t skillUniqueId) const {
    const Value& inUse = pParams.get(PARAM_IN_USE_SKILLS);
    if (!inUse.isList()) {
        return false;
    }
    return std::ranges::any_of(inUse.asList(),
                               [skillUniqueId](const Value& skill) { return skill.asInt() == skillUniqueId; });
}

void VehicleCreatorPassiveSkillsSelectorPopup::OnComponentsCreated() {
    if (const Ref<BaseButton> close = GetComponentByName<BaseButton>("close_button")) {
        close->triggeredSignal()->add(Bind(this, &VehicleCreatorPassiveSkillsSelectorPopup::onClose));
    }
    mTitle = GetComponentByName<TextField>("panel_title");
    mList = GetComponentByName<ItemList>("item_list");
    mScrollBar = GetComponentByName<ScrollBar>("scroll_bar");
    mSelectedImage = GetComponentByName<LazyDynamicImage>("selected_image");
    mSelectedTitle = GetComponentByName<TextField>("selected_title");
    mSelectedDescription = GetComponentByName<TextField>("selected_description");
    mUseButton = GetComponentByName<BaseButton>("use_button");
    if (mList) {
        mList->setOnItemClick(Bind(this, &VehicleCreatorPassiveSkillsSelectorPopup::onSkillTap));
    }
    if (mUseButton) {
        mUseButton->triggeredSignal()->add(Bind(this, &VehicleCreatorPassiveSkillsSelectorPopup::onUse));
    }
}

void VehicleCreatorPassiveSkillsSelectorPopup::Enter() {
    BaseCatalogItemCollection::ItemList offered;
    CatalogsModel::pVehiclePassiveSkillsCatalog->GetPurchasableItems(offered);
    Value skills = Value::MakeList();
    for (const Ref<BaseCatalogItemValueObject>& skill : offered) {
        skills.push(Value(skill));
    }
    if (mList) {
        // Cells that exist already get the popup before the list is filled, because OnSetData asks
        // it for the marks. OnUpdate catches the cells made later.
        for (const Ref<ItemRenderer>& renderer : mList->availableItems()) {
            if (const auto cell = As<VehicleCreatorPassiveSkillsItemRenderer>(renderer)) {
                cell->pPopup = Ref<VehicleCreatorPassiveSkillsSelectorPopup>(this);
            }
        }
        mList->FillWithData(skills);
    }
    if (mScrollBar && mList) {
        mScrollBar->AttachToItemList(mList);
    }
    if (mTitle) {
        mTitle->setText(localize(TitleKeyOf(slot())));
    }
    // Starts from an empty panel with Use off. That is also what stays when the slot is free and
    // no offered skill is unused.
    clearDetail();
    const Ref<VehiclePassiveSkillCatalogItemValueObject> current = currentItem();
    if (current) {
        showSelected(current);
        // Has to follow showSelected, which turns Use on. The slot holds this skill already, so
        // there is nothing to apply until the player taps another one.
        setUseEnabled(false);
        return;
    }
    // For a free slot, the first offered skill that no slot holds is chosen in advance, and Use
    // stays on for it. With offers 12, 5 and 7 and skill 12 in use, that is 5.
    for (const Ref<BaseCatalogItemValueObject>& item : offered) {
        const auto skill = As<VehiclePassiveSkillCatalogItemValueObject>(item);
        if (skill && !IsInUse(skill->UniqueId)) {
            showSelected(skill);
            return;
        }
    }
}

void VehicleCreatorPassiveSkillsSelectorPopup::OnUpdate(double time, double deltaTime) {
    // Cells are made as the list pages; each learns of the popup that holds it.
    if (mList) {
        for (const Ref<ItemRenderer>& renderer : mList->availableItems()) {
            const auto cell = As<VehicleCreatorPassiveSkillsItemRenderer>(renderer);
            // The test for a missing popup keeps repeated updates from filling the same cells
            // again. Setting the link alone would leave the marks as they were, so the cell is
            // also given its own data once more.
            if (cell && !cell->pPopup.lock()) {
                cell->pPopup = Ref<VehicleCreatorPassiveSkillsSelectorPopup>(this);
                cell->SetData(cell->pItemInfo, true);
            }
        }
    }
    if (mScrollBar) {
        mScrollBar->Update(time, deltaTime);
    }
}

// Use goes off together with the choice, since onUse does nothing without pSelectedItem. The
// frames of the cells are left alone; showSelected moves them through markSelected.
void VehicleCreatorPassiveSkillsSelectorPopup::clearDetail() {
    pSelectedItem = nullptr;
    if (mSelectedImage) {
        mSelectedImage->Clean();
    }
    if (mSelectedTitle) {
        mSelectedTitle->setText("");
    }
    if (mSelectedDescription) {
        mSelectedDescription->setText("");
    }
    setUseEnabled(false);
}

// Makes the skill the choice and turns Use on without asking whether a slot holds it, so Enter and
// onSkillTap set Use again afterwards where that matters. Null leaves the earlier choice in place.
void VehicleCreatorPassiveSkillsSelectorPopup::showSelected(
    const Ref<VehiclePassiveSkillCatalogItemValueObject>& skill) {
    if (!skill) {
        return;
    }
    pSelectedItem = skill;
    if (mSelectedImage) {
        mSelectedImage->Load(skill->GetPreviewViewId());
    }
    if (mSelectedTitle) {
        mSelectedTitle->setText(localize(skill->Name));
    }
    if (mSelectedDescription) {
        mSelectedDescription->setText(skill->GetFormattedDescription());
    }
    setUseEnabled(true);
    markSelected(skill);
}

void VehicleCreatorPassiveSkillsSelectorPopup::markSelected(
    const Ref<VehiclePassiveSkillCatalogItemValueObject>& skill) {
    if (!mList) {
        return;
    }
    // Goes through all visible cells, so the old frame goes off as the new one comes on. A cell
    // out of view is skipped; when it gets data again, OnSetData compares its skill with
    // pSelectedItem.
    for (const Ref<ItemRenderer>& renderer : mList->visibleItems()) {
        if (const auto cell = As<VehicleCreatorPassiveSkillsItemRenderer>(renderer)) {
            cell->setSelected(cell->skill() == skill);
        }
    }
}

void VehicleCreatorPassiveSkillsSelectorPopup::setUseEnabled(bool enabled) {
    if (mUseButton) {
        mUseButton->setEnabled(enabled);
    }
}

void VehicleCreatorPassiveSkillsSelectorPopup::onSkillTap(const Ref<ItemRenderer>& renderer) {
    const auto cell = As<VehicleCreatorPassiveSkillsItemRenderer>(renderer);
    const Ref<VehiclePassiveSkillCatalogItemValueObject> skill = cell ? cell->skill() : nullptr;
    if (!skill) {
        return;
    }
    showSelected(skill);
    // A skill that a slot holds can be looked at but not used, which keeps a tap from putting it
    // into a second slot. The order matters, as showSelected turns Use on.
    setUseEnabled(!IsInUse(skill->UniqueId));
}

void VehicleCreatorPassiveSkillsSelectorPopup::onUse(const Ref<BaseButton>& /*button*/) {
    // A local copy, because OnInnerDispose clears pSelectedItem and the callback needs the skill
    // after CloseMe.
    const Ref<VehiclePassiveSkillCatalogItemValueObject> chosen = pSelectedItem;
    if (!chosen) {
        return;
    }
    // Keeps the popup alive through CloseMe and the callback.
    Ref<VehicleCreatorPassiveSkillsSelectorPopup> self(this);
    const SelectedCallback callback =
        PopupCallbackHolder<void(const Ref<Object>&, int32_t)>::Unwrap(pParams.get(PARAM_SELECTED_CALLBACK));
    const int32_t index = slot();
    // Callback and slot are in locals by now, so the parameter can be cleared before closing. A
    // further tap on Use while the popup goes away then finds no callback, and the choice is
    // handed over once.
    pParams.set(PARAM_SELECTED_CALLBACK, Value());
    GameAction::MICROCHIP_SELECTED->Dispatch();
    CloseMe();
    if (callback) {
        callback(chosen, index);
    }
}

Ref<VehicleCreatorPassiveSkillsItemRenderer> VehicleCreatorPassiveSkillsSelectorPopup::GetFirstAvailableSkill() {
    if (!mList) {
        return nullptr;
    }
    const Ref<VehiclePassiveSkillCatalogItemValueObject> current = currentItem();
    // Walks the list's data and not its cells, so skills on other pages are found too. The slot's
    // own skill is passed over, since choosing it would change nothing.
    for (const Ref<ItemListItemInfo>& record : mList->data()) {
        const auto skill = record ? record->pData.asObjectOf<VehiclePassiveSkillCatalogItemValueObject>() : nullptr;
        if (!skill || skill == current || !skill->BuyRules()->Validate()) {
            continue;
        }
        // The page is turned first, because markSelected reaches visible cells only and the cell
        // is looked up after the move. The result is null if the list has no cell for the skill,
        // even though the skill is then shown as chosen.
        mList->GoToItemPage(record, true);
        showSelected(skill);
        return As<VehicleCreatorPassiveSkillsItemRenderer>(mList->GetItemRendererByData(Value(skill)));
    }
    return nullptr;
}

void VehicleCreatorPassiveSkillsSelectorPopup::onClose(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void VehicleCreatorPassiveSkillsSelectorPopup::OnInnerDispose() {
    if (mUseButton) {
        // A new Bind of the same object and method names the handler that OnComponentsCreated
        // added.
        mUseButton->triggeredSignal()->remove(Bind(this, &VehicleCreatorPassiveSkillsSelectorPopup::onUse));
    }
    // Moved out of the member before it is disposed of, so that OnUpdate no longer reaches the
    // bar.
    if (Ref<ScrollBar> bar = std::move(mScrollBar)) {
        bar->Dispose();
    }
    mList = nullptr;
    mUseButton = nullptr;
    pSelectedItem = nullptr;
    // Closing without Use leaves the callback in the parameters; clearing it here lets go of
    // whatever it is bound to.
    pParams.set(PARAM_SELECTED_CALLBACK, Value());
}

}  // namespace tl
