/*
 * Fills in the tooltips of placed social items and acts on taps of their buttons. A tap enters
 * through OnClick, which may stop it over a block between the player and the item's owner, and
 * goes on to the virtual OnClickButton, where each kind adds its own step to the shared call to
 * the user service. The item is held weakly, so each use fetches it again and copes with its
 * absence. Labels, pictures and texts come from the catalog item and the placed item's extra data.
 */
#include "client/game/components/socialitems/tooltips/ZozozaVadmTooltips.h"

#include "base/Log.h"
#include "base/Text.h"
#include "client/commonui/browser/BrowserUserContentGenericPopup.h"
#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/commonui/popups/UserProfilePopup.h"
#include "client/game/components/socialitems/ZozozaVadmPictureBehaviors.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/managers/localization/Localize.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/game/GameModeConnectFlow.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/BlockingModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {
namespace {

constexpr const char* BLOCKING_SEE_TEXT = "KT_BLOCKING_GADGET_SEE_TEXT";
constexpr const char* BLOCKING_SEE_TITLE = "KT_BLOCKING_GADGET_SEE_TITLE";
constexpr const char* BLOCKED_YOU_TEXT = "KT_BLOCKING_BLOCKED_YOU";
/// The title that the game's other refusals of a blocked player share.
constexpr const char* BLOCKED_YOU_TITLE = "RECURRING_PAYMENT_INELIGIBLE_TITLE";
constexpr const char* BLOCKED_MESSAGE = "KT_BLOCKING_GADGET_MESSAGE";
constexpr const char* GIFT_FROM = "GIFT_FROM";
constexpr int32_t TYPE_WORLD_PORTAL = 9;
constexpr int32_t TYPE_CONTENT_SIGN = 11;

// Points into the global social model instead of copying the reference, so the result is for use
// at once and not for keeping. Null stands for no social or blocking model, and callers then skip
// the blocking checks.
const Ref<BlockingModel>* Blocking() {
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    return social && social->pBlocking ? &social->pBlocking : nullptr;
}

}  // namespace

// Base.

ZozozaVadmTooltipBase::ZozozaVadmTooltipBase(const Ref<VoxelMeshObject>& item, const Ref<Pivot3D>& anchor)
    : BaseHideableTooltip(anchor), mItem(item) {}

ZozozaVadmTooltipBase::~ZozozaVadmTooltipBase() = default;

Ref<VoxelMeshObject> ZozozaVadmTooltipBase::item() const {
    return mItem.lock();
}

// Null when the item is gone, and also when its catalog entry is not of the social kind.
Ref<ZozozaVadmCatalogItemValueObject> ZozozaVadmTooltipBase::catalogItem() const {
    const Ref<VoxelMeshObject> placed = item();
    return placed ? As<ZozozaVadmCatalogItemValueObject>(placed->baseCatalogItem()) : nullptr;
}

// An empty string means that the owner is unknown; callers test for it before they ask the
// blocking model or open a profile.
std::string ZozozaVadmTooltipBase::ownerProfileId() const {
    const Ref<VoxelMeshObject> placed = item();
    return placed && placed->pVO && placed->pVO->ExtraData ? placed->pVO->ExtraData->pOwnerProfileId.value_or("")
                                                           : std::string();
}

void ZozozaVadmTooltipBase::OnComponentsCreated() {
    // The base call creates the components, so the button can be looked up only after it.
    BaseHideableTooltip::OnComponentsCreated();
    const Ref<ZozozaVadmCatalogItemValueObject> social = catalogItem();
    if (social && button()) {
        button()->setText(localize(social->InteractionText));
    }
}

void ZozozaVadmTooltipBase::OnClick(const Ref<Object>&) {
    const Ref<BlockingModel>* blocking = mChecksBlocking ? Blocking() : nullptr;
    const std::string owner = ownerProfileId();
    // The player's own block is a question they can answer with yes to go on, whereas a block by
    // the owner, checked next, ends the tap with a notice.
    if (blocking && !owner.empty() && (*blocking)->IsBlockingUser(owner)) {
        SimpleYesNoPopup::OpenWith(localize(BLOCKING_SEE_TEXT), localize(BLOCKING_SEE_TITLE),
                                   Bind(this, &ZozozaVadmTooltipBase::onBlockedAnswer));
        return;
    }
    if (blocking && !owner.empty() && (*blocking)->IsUserBlockingMe(owner)) {
        SimpleTextPopup::OpenWith(localize(BLOCKED_YOU_TEXT), localize(BLOCKED_YOU_TITLE));
        return;
    }
    OnClickButton();
}

// The call is virtual, so a yes runs the full click of the actual tooltip kind, cooldown and
// popups included. Any other answer drops the tap.
void ZozozaVadmTooltipBase::onBlockedAnswer(int32_t answer) {
    if (answer == SimpleYesNoPopup::RESPONSE_YES) {
        OnClickButton();
    }
}

void ZozozaVadmTooltipBase::OnClickButton() {
    const Ref<VoxelMeshObject> placed = item();
    // A disabled button sends nothing, which is how the cooldown of the interaction tooltips holds
    // back repeated requests.
    if (!button() || !button()->enabled() || !placed || !placed->pVO || !ServiceManager::pUserService) {
        return;
    }
    ServiceManager::pUserService->InteractWithRoomItem(placed->pVO);
}

// Interaction.

void ZozozaVadmInteractionTooltip::OnClickButton() {
    // Must come before the button is disabled below, since the base refuses to send through a
    // disabled button.
    ZozozaVadmTooltipBase::OnClickButton();
    // A tap during a running cooldown does not lengthen it.
    if (mCooldownLeft > 0) {
        return;
    }
    mCooldownLeft = mCooldownLength;
    if (button()) {
        button()->setEnabled(false);
    }
}

// Counts the cooldown down, with a negative value for idle. With a length of 1000 and updates of
// 16, the 62nd leaves 8 and the 63rd goes to -8, which is set to -1 and turns the button on again.
void ZozozaVadmInteractionTooltip::OnInnerUpdate(double, double deltaTime) {
    if (mCooldownLeft < 0) {
        return;
    }
    mCooldownLeft -= deltaTime;
    if (mCooldownLeft > 0) {
        return;
    }
    mCooldownLeft = -1;
    // A cooldown length of 0 leaves the button off after its first tap, as nothing in this method
    // enables it then.
    if (mCooldownLength > 0 && button()) {
        button()->setEnabled(true);
        const Ref<ZozozaVadmCatalogItemValueObject> kind = catalogItem();
        LogInfo("social items: the button of {} takes taps again", kind ? kind->Id : std::string("?"));
    }
}

// Content and world portal.

ZozozaVadmContentInteractionTooltip::ZozozaVadmContentInteractionTooltip(const Ref<VoxelMeshObject>& item,
                                                                         const Ref<Pivot3D>& anchor)
    : ZozozaVadmInteractionTooltip(item, anchor) {
    // Turns on the blocking checks in OnClick, because these items lead to something that another
    // player made.
    mChecksBlocking = true;
}

void ZozozaVadmContentInteractionTooltip::OnClickButton() {
    // The service hears of the interaction and the cooldown starts first; the content opens
    // afterwards.
    ZozozaVadmInteractionTooltip::OnClickButton();
    const Ref<VoxelMeshObject> placed = item();
    const Ref<ZozozaVadmCatalogItemValueObject> social = catalogItem();
    if (!placed || !placed->pVO || !placed->pVO->ExtraData || !social) {
        return;
    }
    const Ref<UserContentValueObject> creation = placed->pVO->ExtraData->ToUserContentValueObject();
    // A portal whose content is not an arena does nothing; it does not fall through to the sign's
    // popup.
    if (social->Type == TYPE_WORLD_PORTAL) {
        if (const auto world = As<UserArenaValueObject>(creation)) {
            New<GameModeConnectFlow>(world, placed->pVO->ExtraData->pGameMode)->Execute();
        }
    } else if (social->Type == TYPE_CONTENT_SIGN && creation) {
        BrowserUserContentGenericPopup::OpenWith(creation);
    }
}

void ZozozaVadmWorldPortalTooltip::OnComponentsCreated() {
    ZozozaVadmContentInteractionTooltip::OnComponentsCreated();
    const Ref<VoxelMeshObject> placed = item();
    // -1 stands for no known mode. If the catalog has no entry for the mode, the button's picture
    // stays as it was.
    const int32_t mode = placed && placed->pVO && placed->pVO->ExtraData ? placed->pVO->ExtraData->pGameMode : -1;
    const Ref<BaseCatalogItemValueObject> modeItem =
        CatalogsModel::pGameModeCatalog ? CatalogsModel::pGameModeCatalog->GetByUniqueId(mode) : nullptr;
    if (const Ref<DynamicImage> picture = GetComponentByName<DynamicImage>(BUTTON_IMAGE); picture && modeItem) {
        picture->Load(modeItem->ViewId());
    }
}

// Polaroid.

void ZozozaVadmBitmapTooltip::OnComponentsCreated() {
    ZozozaVadmInteractionTooltip::OnComponentsCreated();
    const Ref<VoxelMeshObject> placed = item();
    const Ref<MeshExtraData> extra = placed && placed->pVO ? placed->pVO->ExtraData : nullptr;
    if (const Ref<DynamicImage> picture = GetComponentByName<DynamicImage>(BUTTON_IMAGE); picture && extra) {
        // The picture is decoded by the polaroid behaviour's own function, so both read the binary
        // data in the same way.
        picture->setTexture(Texture::fromBitmapData(ZozozaVadmPolaroidBehavior::PictureOf(extra->pBinaryData)));
    }
}

// Text sign.

ZozozaVadmTextMessageTooltip::ZozozaVadmTextMessageTooltip(const Ref<VoxelMeshObject>& item, const Ref<Pivot3D>& anchor)
    : ZozozaVadmTooltipBase(item, anchor) {
    // The message should appear without a wait once the reader is near.
    mPopInDelay = 0;
}

void ZozozaVadmTextMessageTooltip::OnComponentsCreated() {
    ZozozaVadmTooltipBase::OnComponentsCreated();
    const Ref<VoxelMeshObject> placed = item();
    const std::string owner = placed && placed->pVO && placed->pVO->ExtraData
                                  ? placed->pVO->ExtraData->pOwnerName.value_or("")
                                  : std::string();
    if (const Ref<DynamicTextfield> name = GetComponentByName<DynamicTextfield>(USERNAME_TEXT)) {
        // Only the first {0} is replaced: a template such as "From {0}" with the owner Ann becomes
        // "From Ann". An unknown owner leaves the place empty.
        name->setText(Text::ReplaceFirst(localize(GIFT_FROM), "{0}", owner));
    }
    mMessage = GetComponentByName<DynamicTextfield>(MESSAGE_TEXT);
    if (mMessage) {
        // OnEnabled overwrites the font and colour for a blocked owner, so the original ones are
        // kept here for the way back.
        mMessageFont = mMessage->fontName();
        mMessageColour = mMessage->color();
    }
}

// The text is chosen at each opening, not at creation, so a block set or lifted in between shows
// the next time the reader comes near.
void ZozozaVadmTextMessageTooltip::OnEnabled() {
    if (mMessage) {
        const Ref<BlockingModel>* blocking = Blocking();
        const std::string owner = ownerProfileId();
        if (blocking && !owner.empty() && (*blocking)->IsBlockingUser(owner)) {
            mMessage->setFontName(BLOCKED_FONT);
            mMessage->setColor(BLOCKED_COLOUR);
            mMessage->setHtmlText(localize(BLOCKED_MESSAGE));
        } else {
            const Ref<VoxelMeshObject> placed = item();
            // Clears the blocked notice that an earlier opening may have left, before the normal
            // font, colour and text return. The owner's words go in through setText, unlike the
            // notice, which is set as HTML.
            mMessage->setHtmlText("");
            mMessage->setFontName(mMessageFont);
            mMessage->setColor(mMessageColour);
            mMessage->setText(placed && placed->pVO && placed->pVO->ExtraData
                                  ? placed->pVO->ExtraData->pText.value_or("")
                                  : std::string());
        }
    }
    // Runs last so that the text is already in place when the base opens the tooltip.
    ZozozaVadmTooltipBase::OnEnabled();
}

void ZozozaVadmTextMessageTooltip::OnClickButton() {
    ZozozaVadmTooltipBase::OnClickButton();
    const std::string owner = ownerProfileId();
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    // Without a social model or a known owner the tap still counts as an interaction, but no
    // profile opens.
    if (social && !owner.empty()) {
        UserProfilePopup::OpenWithFriend(social->GetUserFromCache(owner));
    }
}

}  // namespace tl
