#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/managers/popups/BasePopup.h"

namespace tl {

class BaseButton;
class BrowserRealViewGameContentDisplayer;
class DisplayObject;
class PetsCatalogItemValueObject;
class PopupQueueHandler;
class SmartInputText;

/// The naming and colouring of a pet granted with a VIP package: the pet turns as a live model in the colours chosen,
/// a field takes its name, a button a colourable slot opens the colour picker for that slot, and the claim asks the
/// lobby to create the pet. The popups come one after another through the lobby's queue; a refused claim drops what
/// the queue still holds, and the grant is offered again at the next login.
class BrowserPetCustomizationPopup final : public BasePopup {
public:
    static constexpr const char* LAYOUT = "pet_customization_popup_json_sprite";
    /// A pet's paint slots: the coat, the patches, and the ears, paws and tail.
    static constexpr int32_t COLOR_SLOTS = 3;

    /// Queues the customisation of a granted pet kind.
    static void OpenWithVipPurchase(const Ref<PopupQueueHandler>& queue, const Ref<PetsCatalogItemValueObject>& pet);

    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }
    std::string popupName() const override { return "BrowserPetCustomizationPopup"; }
    bool closeAfterBlockerClick() const override { return false; }
    void Enter() override;

    /// Gives a colourable slot a colour, shown at once on the live pet; a slot the kind does not have is ignored.
    void SetColor(int32_t slot, uint32_t color);
    /// Sends the typed name and the chosen colours; a name against the naming rules is explained instead.
    void Claim();

    const std::vector<uint32_t>& colors() const { return mColors; }
    bool claiming() const { return mClaiming; }
    const Ref<BrowserRealViewGameContentDisplayer>& tile() const { return mTile; }

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    static constexpr const char* PARAM_PET = "Pet";
    static constexpr const char* PARAM_QUEUE = "Queue";

    void onColorButton(const Ref<BaseButton>& button);
    void onClaimButton(const Ref<BaseButton>& button);
    void onInputAction(Ref<SmartInputText> input);
    void onClaimAnswered(const Value& pet);
    void onLobbyConnectionChanged();
    void stopWatchingTheLobby();
    void showColors();

    Ref<PetsCatalogItemValueObject> mPet;
    Ref<PopupQueueHandler> mQueue;
    Ref<BrowserRealViewGameContentDisplayer> mTile;
    Ref<SmartInputText> mInput;
    Ref<BaseButton> mClaimButton;
    std::array<Ref<BaseButton>, COLOR_SLOTS> mColorButtons;
    std::array<Ref<DisplayObject>, COLOR_SLOTS> mSwatches;
    std::vector<uint32_t> mColors;
    Callback<void()> mConnectionChanged;
    bool mClaiming = false;
    bool mAnswered = false;
};

}  // namespace tl
