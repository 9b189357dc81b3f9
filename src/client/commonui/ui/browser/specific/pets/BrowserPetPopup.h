#pragma once

#include <cstdint>

#include "base/CustomSignal.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/ui/browser/configuration/specific/BrowserGameContentConfiguration.h"

namespace tl {

class PetsCatalogItemValueObject;
class UserPetValueObject;

/// The pet shop: the kinds of pet to adopt, new ones, a search by name, and the player's own pets. Its tabs are the
/// categories of "browser_pets".
class BrowserPetsConfiguration final : public BrowserGameContentConfiguration {
public:
    static constexpr const char* LAYOUT = "browser_pets_popup_json_sprite";
    static constexpr const char* PET_ITEM_LAYOUT = "browser_pet_item_renderer_json_sprite";
    static constexpr const char* OWNER = "browser_pets";
    static constexpr const char* MINE_ROW = "browser_pets_mine_latest";

    explicit BrowserPetsConfiguration(Ref<ChoiceOverlayConfiguration> parent);

    ClassOf<BasePopup> basePopupClass() const override;
    Ref<CustomSignal<>> forceRefreshSignal() const override { return mRefresh; }

protected:
    void RegisterCustomProviders() override;

private:
    const Ref<CustomSignal<>> mRefresh = New<CustomSignal<>>();
};

/// The pet browser. A kind of pet is bought through the buy confirmation and adopted; a tap on an own pet brings it
/// along, or sends the one that walks with the player home, as the pets page of the social actions does.
class BrowserPetPopup final : public BrowserBasePopup {
public:
    static constexpr int32_t TAB_SHOP = 0;
    static constexpr int32_t TAB_MINE = 3;

    BrowserPetPopup();

    /// Opens the pet browser on a tab, returning to the menu when closed; with a pet, that pet's own popup opens
    /// over the browser.
    static void OpenWith(const Ref<UserPetValueObject>& pet, int32_t tab,
                         const Ref<ChoiceOverlayConfiguration>& parent = nullptr);
    /// Adopts a kind of pet that the player holds or has just bought: the new pet is named after its kind and wears
    /// its colours, the held kind is spent, and an open pet browser turns to the player's pets.
    static void AdoptPet(const Ref<PetsCatalogItemValueObject>& kind);

    std::string popupName() const override { return "BrowserPetPopup"; }
    void OnItemChosen(const Value& data) override;
    void Enter() override;

protected:
    void OnInnerDispose() override;

private:
    void onPetsLoaded();
    void loadMorePets();
    void refreshRows();

    bool mListening = false;
};

}  // namespace tl
