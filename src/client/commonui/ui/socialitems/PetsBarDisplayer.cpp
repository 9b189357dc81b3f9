/*
 * Shows the user's pets and asks the scene context to add or remove the one that is tapped.
 * FillData subscribes to the pets model, shows what is already loaded and requests the next page;
 * onPageLoaded refills the list and requests the following one, so the pages load in a chain until
 * none is left or one is refused. The model owns the pets, and fill takes its whole list each time
 * instead of appending a page.
 */
#include "client/commonui/ui/socialitems/PetsBarDisplayer.h"

#include <string>

#include "base/Log.h"
#include "base/Text.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PetsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PetsModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* PET_LEVEL_TEXT = "KT_PETS_BAR_LEVEL";

// Compares content ids instead of objects, so another record of the same pet also counts as
// selected. With no user or no selected pet the answer is false.
bool IsSelectedPet(const UserPetValueObject& pet) {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<UserPetValueObject> selected = user ? user->Session->Pet->selectedPet() : nullptr;
    return selected && selected->ContentId == pet.ContentId;
}

}  // namespace

// A pet cell.

void PetsItemRenderer::OnInnerComponentsCreated() {
    RefreshData();
}

// Null when the cell's data is missing or is not a pet, which onPetTap relies on.
Ref<UserPetValueObject> PetsItemRenderer::pet() const {
    return As<UserPetValueObject>(pData.asObject());
}

void PetsItemRenderer::OnSetData(const Value& data) {
    const auto pet = As<UserPetValueObject>(data.asObject());
    if (!pet) {
        return;
    }
    if (const Ref<TextField> name = GetComponentByName<TextField>("pet_name")) {
        name->setText(pet->ContentName);
    }
    if (const Ref<TextField> level = GetComponentByName<TextField>("pet_level")) {
        level->setText(Text::ReplaceFirst(localize(PET_LEVEL_TEXT), "{0}", std::to_string(pet->Level)));
    }
    const auto kind = As<PetsCatalogItemValueObject>(CatalogsModel::pPetsCatalog->GetByUniqueId(pet->CatalogUniqueId));
    if (const Ref<DynamicImage> picture = GetComponentByName<DynamicImage>("pet_picture")) {
        // A pet whose kind is not in the catalog gets no picture. Hiding it keeps a cell that is
        // given new data from showing the picture of its former pet.
        picture->setVisible(kind != nullptr);
        if (kind) {
            picture->Load(kind->GetPreviewViewId(true));
        }
    }
    if (const Ref<DisplayObject> mark = GetComponentByName<DisplayObject>("pet_selected")) {
        mark->setVisible(IsSelectedPet(*pet));
    }
}

// The page.

PetsBarDisplayer::PetsBarDisplayer(const Ref<PlovetteJSONSprite>& panel, bool showSelected)
    : BaseContainerDisplayer(CONTAINER, panel), mShowSelected(showSelected) {
    mList = panel->GetComponentByName<ItemList>("pets_list");
    if (mList) {
        mList->setOnItemClick(Bind(this, &PetsBarDisplayer::onPetTap));
    }
}

void PetsBarDisplayer::FillData() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user || !user->Pets) {
        return;
    }
    // FillData can run more than once, and the flag keeps the handler single. It is added before a
    // page is requested, so that the answer cannot be missed.
    if (!mListening) {
        mListening = true;
        user->Pets->pDataLoaded->add(Bind(this, &PetsBarDisplayer::onPageLoaded));
    }
    fill();
    // The request is skipped while one is running; onPageLoaded goes on with the chain when that
    // one ends. For three pages, the first is requested here and the other two by the handler,
    // which then finds no more pets and stops.
    if (user->Pets->hasMorePets() && !user->Pets->isLoading()) {
        user->Pets->LoadNextPage();
    }
}

void PetsBarDisplayer::onPageLoaded(const std::optional<std::vector<Ref<UserPetValueObject>>>&) {
    fill();
    // A refused page ends the loading until the page is filled again, instead of asking again at once for ever.
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && user->Pets && user->Pets->hasMorePets() && !user->Pets->isLoading() && !user->Pets->lastPageRefused()) {
        user->Pets->LoadNextPage();
    }
}

// Without a user or a pets model the page becomes empty instead of keeping old pets. mPets is set
// before the list is checked, so pets() is right even in a layout without a list.
void PetsBarDisplayer::fill() {
    const Ref<UserModel>& user = GameModels::pUser;
    mPets = user && user->Pets ? user->Pets->GetList() : std::vector<Ref<UserPetValueObject>>();
    if (!mList) {
        return;
    }
    Value listed = Value::MakeList();
    for (const Ref<UserPetValueObject>& pet : mPets) {
        listed.push(Value(Ref<Object>(pet)));
    }
    mList->FillWithData(listed);
    LogInfo("pets: the pets page lists {} pets", mPets.size());
}

// Does nothing for a foreign cell, a cell without a pet or when there is no scene to walk in.
void PetsBarDisplayer::onPetTap(const Ref<ItemRenderer>& renderer) {
    const auto cell = As<PetsItemRenderer>(renderer);
    const Ref<UserPetValueObject> pet = cell ? cell->pet() : nullptr;
    const Ref<GameScene> scene = GameScene::current();
    if (!pet || !scene || !scene->sceneContext()) {
        return;
    }
    LogInfo("pets: pet {} tapped on the pets page", pet->ContentId);
    scene->sceneContext()->AddOrRemovePet(pet);
    // The tap can change which pet is selected, and the cells show that mark, so their data is
    // refreshed.
    if (mList) {
        mList->RefreshCurrentData();
    }
}

void PetsBarDisplayer::OnDispose() {
    const Ref<UserModel>& user = GameModels::pUser;
    // Both the flag and the model are checked, as the user can have gone since the handler was
    // added.
    if (mListening && user && user->Pets) {
        user->Pets->pDataLoaded->remove(Bind(this, &PetsBarDisplayer::onPageLoaded));
    }
    mListening = false;
    mList = nullptr;
}

}  // namespace tl
