#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class ItemList;
class ItemRenderer;
class UserPetValueObject;

/// The player's pets in a row, which the accessory shop opens on when the pet it was asked for cannot wear
/// accessories yet. A tap on a pet of the accessories' level opens the shop for that pet, which then walks with the
/// robot; a tap on a younger one says which level it needs.
class BrowserPetAccessoryListPicker final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "pet_accessory_list_picker_json_sprite";
    static constexpr const char* PARAM_PETS = "Pets";

    /// Opens the picker on these pets, in their order.
    static void Open(const std::vector<Ref<UserPetValueObject>>& pets);

    BrowserPetAccessoryListPicker();

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "BrowserPetAccessoryListPicker"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;

    /// Takes a pet as a tap on its cell does.
    void Pick(const Ref<UserPetValueObject>& pet);
    const std::vector<Ref<UserPetValueObject>>& pets() const { return mPets; }

protected:
    void OnComponentsCreated() override;
    void OnInnerDispose() override;

private:
    void onPetTap(const Ref<ItemRenderer>& renderer);
    void onClose(const Ref<BaseButton>& button);

    Ref<ItemList> mList;
    std::vector<Ref<UserPetValueObject>> mPets;
};

}  // namespace tl
