/*
 * Shows one of two things in the same cell, chosen by the type of the data: a UserPetValueObject
 * appears as the player's own pet, and other data goes to the shop tile as a catalogue item.
 * OnSetData makes the choice by switching two views, and the visibility of mOwnView then serves as
 * the state that showsOwnPet and OnUpdate read.
 */
#include "client/commonui/ui/browser/cells/BrowserPetItemRenderer.h"

#include <string>
#include <utility>

#include "base/Text.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/browser/displayers/tiles/BrowserBaseGameContentDisplayer.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PetsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// Compares content ids, so two separate objects for the same pet match. Without a user or a
// selected pet the answer is false.
bool WalksWithPlayer(const UserPetValueObject& pet) {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<UserPetValueObject> selected = user ? user->Session->Pet->selectedPet() : nullptr;
    return selected && selected->ContentId == pet.ContentId;
}

}  // namespace

void BrowserPetItemRenderer::OnInnerComponentsCreated() {
    // The tile works on the cell's own layout, while the parts for an own pet are looked up
    // separately below.
    mTile = New<BrowserBaseGameContentDisplayer>(Ref<PlovetteJSONSprite>(this));
    mKindView = GetComponentByName<DisplayObject>("kind_view");
    mOwnView = GetComponentByName<DisplayObject>("own_pet_view");
    mPicture = GetComponentByName<DynamicImage>("own_pet_picture");
    mName = GetComponentByName<TextField>("own_pet_name");
    mLevel = GetComponentByName<TextField>("own_pet_level");
    mWithPlayer = GetComponentByName<DisplayObject>("own_pet_selected");
    OnSetData(pData);
}

bool BrowserPetItemRenderer::showsOwnPet() const {
    return mOwnView && mOwnView->visible();
}

bool BrowserPetItemRenderer::showsPetWithPlayer() const {
    // The mark is set only in showOwnPet and may be left over from an earlier pet, so the view is
    // tested first.
    return showsOwnPet() && mWithPlayer && mWithPlayer->visible();
}

void BrowserPetItemRenderer::OnSetData(const Value& data) {
    const Ref<UserPetValueObject> pet = data.asObjectOf<UserPetValueObject>();
    if (mKindView) {
        // Opposite conditions keep the two views from showing together.
        mKindView->setVisible(!pet);
    }
    if (mOwnView) {
        mOwnView->setVisible(pet != nullptr);
    }
    if (pet) {
        showOwnPet(pet);
    } else if (mTile) {
        // Null data also ends up here and hands the tile a null item.
        mTile->SetData(data.asObjectOf<BaseCatalogItemValueObject>());
    }
}

void BrowserPetItemRenderer::showOwnPet(const Ref<UserPetValueObject>& pet) {
    if (mName) {
        mName->setText(pet->ContentName);
    }
    if (mLevel) {
        // A localised text such as "Level {0}" becomes "Level 7" for a pet of level 7.
        mLevel->setText(Text::ReplaceFirst(localize(LEVEL_TEXT), "{0}", std::to_string(pet->Level)));
    }
    // The picture comes from the pet's catalogue entry; if none of the right type is found, the
    // picture is hidden and the name and level still show.
    const auto kind = As<PetsCatalogItemValueObject>(CatalogsModel::pPetsCatalog->GetByUniqueId(pet->CatalogUniqueId));
    if (mPicture) {
        mPicture->setVisible(kind != nullptr);
        if (kind) {
            mPicture->Load(kind->GetPreviewViewId(true));
        }
    }
    if (mWithPlayer) {
        mWithPlayer->setVisible(WalksWithPlayer(*pet));
    }
}

void BrowserPetItemRenderer::OnUpdate(double time, double deltaTime) {
    ItemRenderer::OnUpdate(time, deltaTime);
    // The tile stands still while an own pet covers its place.
    if (mTile && !showsOwnPet()) {
        mTile->Update(time, deltaTime);
    }
}

void BrowserPetItemRenderer::OnInnerDispose() {
    if (mTile) {
        std::exchange(mTile, nullptr)->Dispose();
    }
    // With the views cleared, showsOwnPet returns false and a later OnSetData finds no part to
    // change.
    mKindView = nullptr;
    mOwnView = nullptr;
    mPicture = nullptr;
    mName = nullptr;
    mLevel = nullptr;
    mWithPlayer = nullptr;
}

}  // namespace tl
