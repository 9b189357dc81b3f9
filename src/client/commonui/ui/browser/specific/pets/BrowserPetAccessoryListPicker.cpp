/*
 * Lists a set of the player's pets in a popup and sends the chosen one to the accessory shop,
 * provided its level is high enough. Open packs the pets into the popup's parameters, and Enter
 * unpacks them again to fill the list and the popup's own copy. A tapped cell passes its pet to
 * Pick, which compares levels and ends in the level notice or the shop.
 */
#include "client/commonui/ui/browser/specific/pets/BrowserPetAccessoryListPicker.h"

#include "base/Log.h"
#include "base/Text.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/ui/socialitems/PetsBarDisplayer.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PetsModel.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* LEVEL_TEXT = "KT_PET_ACCESSORY_PICKER_LEVEL";

// Without loaded game parameters the level is 0, so a pet of level 0 or more passes the check in
// Pick.
int32_t AccessoriesLevel() {
    return CatalogsModel::pGameParameters ? CatalogsModel::pGameParameters->pPetLevelUnlockAccessories : 0;
}

}  // namespace

void BrowserPetAccessoryListPicker::Open(const std::vector<Ref<UserPetValueObject>>& pets) {
    Value listed = Value::MakeList();
    // Null entries are dropped here and the order of the rest is kept, so every entry in the list
    // carries a pet.
    for (const Ref<UserPetValueObject>& pet : pets) {
        if (pet) {
            listed.push(Value(Ref<Object>(pet)));
        }
    }
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<BrowserPetAccessoryListPicker>(),
                                              ClassOf<BasePopupTransition>(), Value::MakeMap({{PARAM_PETS, listed}}),
                                              PopupManager::BOTTOM_LAYER, PopupManager::DOCK_CENTER);
}

BrowserPetAccessoryListPicker::BrowserPetAccessoryListPicker() {
    // The constructor registers the alias so that it is already known when the components are
    // created.
    RegisterAliasClass(PetsItemRenderer::ALIAS, ClassOf<Object>::Of<PetsItemRenderer>());
}

void BrowserPetAccessoryListPicker::OnComponentsCreated() {
    mList = GetComponentByName<ItemList>("pets_list");
    if (mList) {
        mList->setOnItemClick(Bind(this, &BrowserPetAccessoryListPicker::onPetTap));
    }
    if (const Ref<BaseButton> close = GetComponentByName<BaseButton>("close_button")) {
        close->triggeredSignal()->add(Bind(this, &BrowserPetAccessoryListPicker::onClose));
    }
    if (const Ref<TextField> level = GetComponentByName<TextField>("picker_level_text")) {
        level->setText(Text::ReplaceFirst(localize(LEVEL_TEXT), "{0}", std::to_string(AccessoriesLevel())));
    }
}

void BrowserPetAccessoryListPicker::Enter() {
    // Cleared first so that entering again replaces the pets instead of adding them a second time.
    mPets.clear();
    const Value listed = pParams.get(PARAM_PETS);
    if (listed.isList()) {
        for (const Value& entry : listed.asList()) {
            if (const Ref<UserPetValueObject> pet = entry.asObjectOf<UserPetValueObject>()) {
                mPets.push_back(pet);
            }
        }
    }
    if (mList) {
        mList->FillWithData(listed);
    }
    LogInfo("pets: the accessory picker lists {} pets", mPets.size());
}

void BrowserPetAccessoryListPicker::Pick(const Ref<UserPetValueObject>& pet) {
    if (!pet) {
        return;
    }
    const int32_t needed = AccessoriesLevel();
    // The needed level itself is enough: if 5 is needed, a pet of level 4 gets the notice and one
    // of level 5 goes to the shop. The picker stays open after a notice, so another pet can be
    // tapped.
    if (pet->Level < needed) {
        LogInfo("pets: pet {} of level {} cannot wear accessories before level {}", pet->ContentId, pet->Level, needed);
        NotEnoughLevelPopup::OpenWithPetLevelLock(needed);
        return;
    }
    LogInfo("pets: pet {} goes to the accessory shop", pet->ContentId);
    CloseMe();
    if (GameModels::pUser && GameModels::pUser->Pets) {
        GameModels::pUser->Pets->OpenAccesoryShop(nullptr, pet);
    }
}

void BrowserPetAccessoryListPicker::onPetTap(const Ref<ItemRenderer>& renderer) {
    const auto cell = As<PetsItemRenderer>(renderer);
    // A cell of another renderer class yields null, which Pick ignores.
    Pick(cell ? cell->pet() : nullptr);
}

void BrowserPetAccessoryListPicker::onClose(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void BrowserPetAccessoryListPicker::OnInnerDispose() {
    mList = nullptr;
    mPets.clear();
}

}  // namespace tl
