/*
 * Lets the player name and colour a granted pet, then sends one claim for it and closes on the
 * answer. Enter takes the pet kind and the queue from the parameters and fills the colours, which
 * showColors paints on the swatches and the live model after each change. Claim checks the name,
 * watches the lobby connection and calls the user service. Success, refusal and a lost connection
 * all meet in onClaimAnswered, where mAnswered lets just the first of them through.
 */
#include "client/commonui/ui/browser/specific/pets/BrowserPetCustomizationPopup.h"

#include <string>

#include "base/Log.h"
#include "base/Text.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewGameContentDisplayer.h"
#include "client/commonui/ui/editor/EditorNameUpdatePopup.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/commonui/ui/picker/ColorPickerPopup.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {
namespace {

constexpr const char* GENERAL_ERROR = "KT_GENERAL_ERROR";
constexpr const char* ERROR_TITLE = "KT_ERROR_POPUP_TITLE";
/// The colour of a paint slot that the kind gives none: the slot's own.
constexpr uint32_t UNPAINTED = 0xFFFFFF;

/// The kind's own colours, one a paint slot.
std::vector<uint32_t> StartingColors(const PetsCatalogItemValueObject& kind) {
    // The result has exactly COLOR_SLOTS entries, which showColors relies on when it uses the same
    // index for the swatches. A kind with two colours gets UNPAINTED as its third, one without
    // colours gets it three times, and a fourth colour would be cut off.
    std::vector<uint32_t> colors = kind.DefaultColors().value_or(std::vector<uint32_t>());
    colors.resize(BrowserPetCustomizationPopup::COLOR_SLOTS, UNPAINTED);
    return colors;
}

}  // namespace

void BrowserPetCustomizationPopup::OpenWithVipPurchase(const Ref<PopupQueueHandler>& queue,
                                                       const Ref<PetsCatalogItemValueObject>& pet) {
    if (!queue || !pet) {
        return;
    }
    // The queue travels in the parameters of its own popup so that a refused claim can dispose of
    // it from there.
    queue->AddPopup(ClassOf<BasePopup>::Of<BrowserPetCustomizationPopup>(), ClassOf<BasePopupTransition>(),
                    Value::MakeMap({{PARAM_PET, Value(Ref<Object>(pet))}, {PARAM_QUEUE, Value(Ref<Object>(queue))}}),
                    PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

void BrowserPetCustomizationPopup::OnComponentsCreated() {
    mTile = New<BrowserRealViewGameContentDisplayer>(Ref<PlovetteJSONSprite>(this));
    mInput = GetComponentByName<SmartInputText>("name_input_text_input");
    if (mInput) {
        mInput->inputActionSignal()->add(Bind(this, &BrowserPetCustomizationPopup::onInputAction));
    }
    mClaimButton = GetComponentByName<BaseButton>("claim_button");
    if (mClaimButton) {
        mClaimButton->triggeredSignal()->add(Bind(this, &BrowserPetCustomizationPopup::onClaimButton));
    }
    // Slots count from 0 but the layout's names count from 1: slot 0 is "color_button_1" with
    // "color_swatch_1", and slot 2 is "color_button_3". All the buttons share one handler, which
    // finds the slot by comparing buttons.
    for (int32_t slot = 0; slot < COLOR_SLOTS; ++slot) {
        const std::string number = std::to_string(slot + 1);
        mColorButtons[slot] = GetComponentByName<BaseButton>("color_button_" + number);
        mSwatches[slot] = GetComponentByName<DisplayObject>("color_swatch_" + number);
        if (mColorButtons[slot]) {
            mColorButtons[slot]->triggeredSignal()->add(Bind(this, &BrowserPetCustomizationPopup::onColorButton));
        }
    }
}

void BrowserPetCustomizationPopup::Enter() {
    mPet = pParams.get(PARAM_PET).asObjectOf<PetsCatalogItemValueObject>();
    mQueue = pParams.get(PARAM_QUEUE).asObjectOf<PopupQueueHandler>();
    // Without a pet kind there is nothing to show or claim, so the popup closes before mColors is
    // filled.
    if (!mPet) {
        CloseMe(true);
        return;
    }
    mColors = StartingColors(*mPet);
    // mTile is used without a check, so OnComponentsCreated must have run before Enter. The tile
    // gets its pet before showColors asks it for the avatar to paint.
    mTile->SetData(mPet);
    if (mInput) {
        mInput->setText(localize(mPet->Name));
    }
    showColors();
}

void BrowserPetCustomizationPopup::SetColor(int32_t slot, uint32_t color) {
    // mColors is empty until Enter has filled it, so until then every slot is out of range.
    if (slot < 0 || slot >= static_cast<int32_t>(mColors.size())) {
        return;
    }
    mColors[slot] = color;
    showColors();
}

void BrowserPetCustomizationPopup::showColors() {
    for (size_t slot = 0; slot < mColors.size(); ++slot) {
        if (mSwatches[slot]) {
            mSwatches[slot]->setColor(mColors[slot]);
        }
    }
    if (const Ref<PetAvatar>& pet = mTile ? mTile->petAvatar() : nullptr) {
        pet->setColors(mColors);
    }
}

void BrowserPetCustomizationPopup::onColorButton(const Ref<BaseButton>& button) {
    for (int32_t slot = 0; slot < COLOR_SLOTS; ++slot) {
        // Once a claim is under way its colours have been handed over, so no picker opens any
        // more.
        if (button && button == mColorButtons[slot] && !mClaiming) {
            // The callback holds a reference to the popup, which keeps the object alive for as
            // long as the picker can still report a colour.
            const Ref<BrowserPetCustomizationPopup> self(this);
            ColorPickerPopup::OpenWith(
                Callback<void(uint32_t)>([self, slot](uint32_t color) { self->SetColor(slot, color); }), mColors[slot]);
            return;
        }
    }
}

void BrowserPetCustomizationPopup::onClaimButton(const Ref<BaseButton>& /*button*/) {
    Claim();
}

void BrowserPetCustomizationPopup::onInputAction(Ref<SmartInputText> /*input*/) {
    Claim();
}

void BrowserPetCustomizationPopup::Claim() {
    // mClaiming is never reset, so a popup sends at most one claim, even if the button and the
    // text field both ask for it.
    if (!mPet || !mInput || mClaiming) {
        return;
    }
    // A granted pet is named by the rules of every creation's name, before the lobby checks it again.
    const std::string name(Text::Trim(mInput->text().value_or("")));
    // A refused name returns before mClaiming is set, which leaves the player free to correct it
    // and claim again.
    if (const Ref<ServerError> refused = EditorNameUpdatePopup::ValidateContentName(name)) {
        SimpleTextPopup::ShowError(refused);
        return;
    }
    mClaiming = true;
    if (mClaimButton) {
        mClaimButton->touchable = false;
    }
    // A claim that cannot be sent, or whose connection drops before the answer, would never be answered: it takes
    // the refused path instead of leaving the button dead.
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    if (!lobby || !lobby->IsLoggedIn() || !ServiceManager::pUserService) {
        // An empty Value holds no pet, which onClaimAnswered takes as a refusal.
        onClaimAnswered(Value());
        return;
    }
    // The callback is kept in a member so that the same one can be removed later. It is added
    // before the request goes out, so that a drop during the call is noticed and an immediate
    // answer finds it to remove.
    mConnectionChanged = Bind(this, &BrowserPetCustomizationPopup::onLobbyConnectionChanged);
    ConnectionController::GetInstance()->pLobbyConnectionChanged->add(mConnectionChanged);
    const Ref<BrowserPetCustomizationPopup> self(this);
    LogInfo("pets: a granted {} is claimed as {}", mPet->Id, name);
    ServiceManager::pUserService->ClaimVipPurchasedPet(
        mPet, name, mColors, Bind(this, &BrowserPetCustomizationPopup::onClaimAnswered),
        [self](const Ref<ServerError>&) { self->onClaimAnswered(Value()); });
}

void BrowserPetCustomizationPopup::onLobbyConnectionChanged() {
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    // The signal reports any change of the connection; only a missing or disconnected lobby ends
    // the claim, and otherwise it stays pending.
    if (!lobby || !lobby->IsConnectedToServer()) {
        onClaimAnswered(Value());
    }
}

// The new pet reaches the player's pets through the claim's own announcement; a refusal drops what the queue still
// holds.
void BrowserPetCustomizationPopup::onClaimAnswered(const Value& pet) {
    // The answer, the error callback and the connection watcher can each arrive, so whatever comes
    // after the first is dropped. Without this a second call could show the warning and close the
    // popup twice.
    if (mAnswered) {
        return;
    }
    mAnswered = true;
    stopWatchingTheLobby();
    if (const Ref<UserPetValueObject> record = pet.asObjectOf<UserPetValueObject>()) {
        LogInfo("pets: the granted pet {} is {}", record->ContentId, record->ContentName);
    } else {
        LogInfo("pets: the claim of a granted {} is refused", mPet ? mPet->Id : std::string());
        // The queue is disposed of before this popup closes, so that the close does not lead on to
        // the next granted pet.
        if (mQueue) {
            mQueue->Dispose();
        }
        SimpleTextPopup::OpenWith(GENERAL_ERROR, ERROR_TITLE, nullptr, BaseInformationPopup::POPUP_WARNING);
    }
    CloseMe();
}

void BrowserPetCustomizationPopup::stopWatchingTheLobby() {
    // A second call finds the callback null and does nothing, which matters because both the
    // answer and the disposal come through here.
    if (mConnectionChanged) {
        ConnectionController::GetInstance()->pLobbyConnectionChanged->remove(mConnectionChanged);
        mConnectionChanged = nullptr;
    }
}

void BrowserPetCustomizationPopup::OnUpdate(double time, double deltaTime) {
    BasePopup::OnUpdate(time, deltaTime);
    if (mTile) {
        mTile->Update(time, deltaTime);
    }
}

// An answer that comes after the popup has gone is ignored.
void BrowserPetCustomizationPopup::OnInnerDispose() {
    // Set first, so that callbacks still held by the service or the connection stop at the check
    // in onClaimAnswered.
    mAnswered = true;
    stopWatchingTheLobby();
    if (mTile) {
        mTile->Dispose();
        // With the tile and the swatches null, a colour that a picker reports late is stored by
        // SetColor but painted nowhere.
        mTile = nullptr;
    }
    mQueue = nullptr;
    mInput = nullptr;
    mClaimButton = nullptr;
    mColorButtons = {};
    mSwatches = {};
}

}  // namespace tl
