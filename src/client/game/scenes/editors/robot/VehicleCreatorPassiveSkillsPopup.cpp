/*
 * Shows a robot record's passive skills as slot cells and lets the player change the skill in an
 * open one. OpenWith stores the record and the callback in the popup's parameters, and fill turns
 * the record's skill ids into cell data. A tap runs from the cell's button through onButton to
 * onSlotTap, which opens the selector popup; its choice comes back through OnSkillSelected. The
 * record is the shared state: the choice is written there first, then the cells are rebuilt from
 * it, then the callback runs.
 */
#include "client/game/scenes/editors/robot/VehicleCreatorPassiveSkillsPopup.h"

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/game/scenes/editors/robot/VehicleCreatorPassiveSkillsSelectorPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VehiclePassiveSkillsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/content/VehiclePassiveSkillCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/UserLevelCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* EMPTY_SLOT_TEXT = "KT_PASSIVE_SKILLS_EMPTY_SLOT";
constexpr const char* LOCKED_SLOT_TEXT = "KT_PASSIVE_SKILLS_LOCKED_SLOT";

/// The slots that the player's level opens; none before the level is known.
int32_t SkillSlotsOfPlayerLevel() {
    // The user, the progression and its catalog item may each be missing, so they are tested in
    // that order before the count is read. The fallback of 0 locks the whole list, because a slot
    // is locked when its index is not below this count.
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Progression && user->Progression->CatalogItem
               ? user->Progression->CatalogItem->AvailablePassiveSkillSlots
               : 0;
}

// Id 0 stands for a free slot and gives null without a catalog lookup. Callers take null as "no
// skill".
Ref<VehiclePassiveSkillCatalogItemValueObject> SkillOfSlot(int32_t uniqueId) {
    return uniqueId == 0 ? nullptr
                         : As<VehiclePassiveSkillCatalogItemValueObject>(
                               CatalogsModel::pVehiclePassiveSkillsCatalog->GetByUniqueId(uniqueId));
}

/// A picture that arrives later shows itself as its inner visibility says, so both are set.
void SkillSlotSetShown(const Ref<DynamicImage>& picture, bool shown) {
    if (picture) {
        picture->set_inner_visibility(shown);
        picture->setVisible(shown);
    }
}

}  // namespace

// A slot.

Value VehicleCreatorPassiveSkillInUseItemRenderer::SlotData(int32_t slot, int32_t skillUniqueId) {
    Value data = Value::MakeMap();
    data.set(KEY_SLOT, Value(slot));
    data.set(KEY_SKILL, Value(skillUniqueId));
    return data;
}

int32_t VehicleCreatorPassiveSkillInUseItemRenderer::slot() const {
    return pData.get(KEY_SLOT).asInt();
}

int32_t VehicleCreatorPassiveSkillInUseItemRenderer::skillUniqueId() const {
    return pData.get(KEY_SKILL).asInt();
}

void VehicleCreatorPassiveSkillInUseItemRenderer::OnInnerComponentsCreated() {
    pEmptySlotButton = GetComponentByName<BaseButton>("empty_slot_button");
    mImage = GetComponentByName<DynamicImage>("skill_image");
    mEmptyIcon = GetComponentByName<DynamicImage>("empty_slot_icon");
    mLockIcon = GetComponentByName<DynamicImage>("lock_icon");
    mName = GetComponentByName<TextField>("skill_name");
    // The slot's face is its button, which takes the tap (and which the guide points at); the pictures and the name
    // on it let the tap through.
    setTapEnable(false);
    if (pEmptySlotButton) {
        pEmptySlotButton->triggeredSignal()->add(Bind(this, &VehicleCreatorPassiveSkillInUseItemRenderer::onButton));
    }
    for (const Ref<DisplayObject>& face : {Ref<DisplayObject>(mImage), Ref<DisplayObject>(mEmptyIcon),
                                           Ref<DisplayObject>(mLockIcon), Ref<DisplayObject>(mName)}) {
        if (face) {
            face->touchable = false;
        }
    }
}

// Passes the button's tap on as a tap on the cell, whose own tap is turned off in
// OnInnerComponentsCreated.
void VehicleCreatorPassiveSkillInUseItemRenderer::onButton(const Ref<BaseButton>& /*button*/) {
    OnItemTap();
}

void VehicleCreatorPassiveSkillInUseItemRenderer::OnSetData(const Value& /*data*/) {
    // Slot indexes start at 0, so with a count of 2 the slots 0 and 1 are open and slot 2 is
    // locked. The flag is kept because onSlotTap and GetFirstAvailableSlot read it later.
    pLocked = slot() >= SkillSlotsOfPlayerLevel();
    const Ref<VehiclePassiveSkillCatalogItemValueObject> skill = SkillOfSlot(skillUniqueId());
    SkillSlotSetShown(mLockIcon, pLocked);
    // The empty icon needs an open slot without a skill. A locked slot that still holds a skill
    // shows the lock together with the skill's picture and name.
    SkillSlotSetShown(mEmptyIcon, !pLocked && !skill);
    // Nothing is loaded for a slot without a skill; the picture is hidden below instead, so a
    // reused cell does not show the earlier skill.
    if (mImage && skill) {
        mImage->Load(skill->GetPreviewViewId(true));
    }
    SkillSlotSetShown(mImage, static_cast<bool>(skill));
    if (mName) {
        mName->setText(skill ? localize(skill->Name) : localize(pLocked ? LOCKED_SLOT_TEXT : EMPTY_SLOT_TEXT));
    }
}

// The popup.

const std::vector<std::string>& VehicleCreatorPassiveSkillsPopup::DEPENDENCIES() {
    static const std::vector<std::string> ids = {LAYOUT, VehicleCreatorPassiveSkillInUseItemRenderer::LAYOUT};
    return ids;
}

VehicleCreatorPassiveSkillsPopup::VehicleCreatorPassiveSkillsPopup() {
    RegisterAliasClass("VehicleCreatorPassiveSkillInUseItemRenderer",
                       ClassOf<Object>::Of<VehicleCreatorPassiveSkillInUseItemRenderer>());
}

std::vector<std::string> VehicleCreatorPassiveSkillsPopup::dynamicDependencies() const {
    return {VehicleCreatorPassiveSkillInUseItemRenderer::LAYOUT};
}

void VehicleCreatorPassiveSkillsPopup::OpenWith(const Ref<UserVehicleValueObject>& robot,
                                                const Callback<void()>& slotChanged) {
    if (!robot) {
        return;
    }
    // The record travels in the parameters, where robot() looks it up at each use. The callback is
    // wrapped so that it can be stored as a value beside it; OnSkillSelected unwraps it.
    Value params = Value::MakeMap();
    params.set(PARAM_VO, Value(robot));
    params.set(PARAM_SLOT_CHANGED, PopupCallbackHolder<void()>::Wrap(slotChanged));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<VehicleCreatorPassiveSkillsPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::BOTTOM_LAYER,
                                              PopupManager::DOCK_CENTER);
}

Ref<UserVehicleValueObject> VehicleCreatorPassiveSkillsPopup::robot() const {
    return pParams.get(PARAM_VO).asObjectOf<UserVehicleValueObject>();
}

void VehicleCreatorPassiveSkillsPopup::OnComponentsCreated() {
    if (const Ref<BaseButton> close = GetComponentByName<BaseButton>("close_button")) {
        close->triggeredSignal()->add(Bind(this, &VehicleCreatorPassiveSkillsPopup::onClose));
    }
    mSlots = GetComponentByName<ItemList>(SLOTS_LIST);
    if (mSlots) {
        mSlots->setOnItemClick(Bind(this, &VehicleCreatorPassiveSkillsPopup::onSlotTap));
    }
}

void VehicleCreatorPassiveSkillsPopup::Enter() {
    fill();
}

// Makes one cell per entry of the record's skill list, with the entry's position as the slot
// index: ids 12 and 0 give slot 0 with skill 12 and slot 1 free. An empty list gives no cells,
// while a missing list or record leaves the cells as they were.
void VehicleCreatorPassiveSkillsPopup::fill() {
    const Ref<UserVehicleValueObject> record = robot();
    if (!mSlots || !record || !record->ParsedPassiveSkills) {
        return;
    }
    Value slots = Value::MakeList();
    const std::vector<int32_t>& skills = *record->ParsedPassiveSkills;
    for (size_t index = 0; index < skills.size(); ++index) {
        slots.push(VehicleCreatorPassiveSkillInUseItemRenderer::SlotData(static_cast<int32_t>(index), skills[index]));
    }
    // Passing the current page keeps the player's place when the list is filled again after a
    // choice.
    mSlots->FillWithData(slots, mSlots->currentPage());
}

void VehicleCreatorPassiveSkillsPopup::onSlotTap(const Ref<ItemRenderer>& renderer) {
    const auto cell = As<VehicleCreatorPassiveSkillInUseItemRenderer>(renderer);
    const Ref<UserVehicleValueObject> record = robot();
    if (!cell || !record) {
        return;
    }
    // Dispatched before the lock check, so a tap on a locked slot is reported too, though no
    // choice opens for it.
    GameAction::MICROCHIP_SLOT_SELECTED->Dispatch();
    if (cell->pLocked) {
        return;
    }
    // The selector gets the slot index to hand back to OnSkillSelected, the slot's present skill
    // or null, and the ids of all slots to tell which skills are taken. It opens on this popup's
    // own layer.
    VehicleCreatorPassiveSkillsSelectorPopup::OpenWith(
        cell->slot(), Bind(this, &VehicleCreatorPassiveSkillsPopup::OnSkillSelected),
        SkillOfSlot(cell->skillUniqueId()),
        record->ParsedPassiveSkills ? *record->ParsedPassiveSkills : std::vector<int32_t>(), pLayer);
}

void VehicleCreatorPassiveSkillsPopup::OnSkillSelected(const Ref<Object>& skill, int32_t slot) {
    const Ref<UserVehicleValueObject> record = robot();
    const auto chosen = As<VehiclePassiveSkillCatalogItemValueObject>(skill);
    // The answer arrives later from another popup, so the record, the skill's type and the slot
    // range are tested here; with 4 slots, 0 to 3 pass. A refused answer changes nothing and the
    // callback is not called.
    if (!record || !chosen || !record->ParsedPassiveSkills || slot < 0 ||
        slot >= static_cast<int32_t>(record->ParsedPassiveSkills->size())) {
        return;
    }
    // Keeps the popup alive to the end of the method, even if the callback lets go of it. The
    // record is written before fill, which reads it, and before the callback, so both see the new
    // skill.
    Ref<VehicleCreatorPassiveSkillsPopup> self(this);
    (*record->ParsedPassiveSkills)[static_cast<size_t>(slot)] = chosen->UniqueId;
    fill();
    if (const Callback<void()> changed = PopupCallbackHolder<void()>::Unwrap(pParams.get(PARAM_SLOT_CHANGED))) {
        changed();
    }
}

Ref<BaseButton> VehicleCreatorPassiveSkillsPopup::GetFirstAvailableSlot() const {
    if (!mSlots) {
        return nullptr;
    }
    for (const Ref<ItemRenderer>& renderer : mSlots->visibleItems()) {
        const auto cell = As<VehicleCreatorPassiveSkillInUseItemRenderer>(renderer);
        // The search ends at the first unlocked cell, whether or not it holds a skill. The lock
        // flag is the one that the cell's last OnSetData worked out.
        if (cell && !cell->pLocked) {
            return cell->pEmptySlotButton;
        }
    }
    return nullptr;
}

void VehicleCreatorPassiveSkillsPopup::onClose(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void VehicleCreatorPassiveSkillsPopup::OnInnerDispose() {
    mSlots = nullptr;
    // Drops the callback, so the parameters no longer hold on to what it is bound to.
    pParams.set(PARAM_SLOT_CHANGED, Value());
}

}  // namespace tl
