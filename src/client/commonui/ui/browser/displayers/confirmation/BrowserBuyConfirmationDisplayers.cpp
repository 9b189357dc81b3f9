/*
 * Fills the part of a buy or use confirmation popup that differs by item kind, and turns button
 * taps into signals for the popup. ForItem picks a displayer, whose constructor finds and wires
 * the layout's buttons; SetItemDisplayer then hands over the tile and sets off
 * OnItemDisplayerReady, where the parts are filled. A tap on an action button sends out
 * mSelectedItem as it stands at that moment, so the skin and bundle displayers steer the purchase
 * by changing that field; a wheel prize is claimed through its service instead. Layout parts are
 * found by name and may be absent. Dispose takes the handlers off again and lets go of the tile.
 */
#include "client/commonui/ui/browser/displayers/confirmation/BrowserBuyConfirmationDisplayers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Numbers.h"
#include "base/Text.h"

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/ui/browser/cells/BrowserConfirmationItemRenderers.h"
#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewGameContentDisplayer.h"
#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewPreviewRobot.h"
#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/sound/SoundPlayer.h"
#include "client/managers/video/VideoPlayerController.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BaseSkinsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CraftingMaterialsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/WheelOfFortuneService.h"
#include "client/utils/ItemTransactionData.h"
#include "client/utils/collections/KeyValue.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/utils/string/StringFormatter.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/BaseUpgradeableCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/WheelPrizeCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// Text keys, not the words on screen: each goes through localize before it is shown.
constexpr const char* CLAIM_TEXT = "NC_CLAIM_BUTTON";
constexpr const char* MUSIC_LISTEN_TEXT = "KT_MUSIC_LISTEN";
constexpr const char* MUSIC_STOP_TEXT = "KT_MUSIC_STOP";
constexpr const char* ATTACH_HAT_TEXT = "KT_PET_ACCESSORY_WORN_ON_HEAD";
constexpr const char* ATTACH_GLASSES_TEXT = "KT_PET_ACCESSORY_WORN_ON_EYES";
// Added to an item's preview id to load the large picture: the id "x" becomes "x_big".
constexpr std::string_view SOCIAL_ITEM_BIG_SUFFIX = "_big";
// The play icon's pulse: 0.9 + 0.1 x sin(0.004 x time in ms), between 0.8 and 1.0 once in about 1,571 ms.
constexpr double PLAY_ICON_SCALE = 0.9;
constexpr double PLAY_ICON_PULSE = 0.1;
constexpr double PLAY_ICON_SPEED = 0.004;

// Judged by the first cost entry alone: a value of 0 is free, 5 is not. An item without a cost
// collection or without an entry does not count as free.
bool IsFree(const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<KeyValueCollection>& cost = item->BuyCost();
    const Ref<KeyValue> first = cost ? cost->GetFirstValue() : nullptr;
    return first && first->pValue <= 0;
}

/// Whether the item costs something, which its price button shows.
bool HasPrice(const Ref<BaseCatalogItemValueObject>& item) {
    // This is not the opposite of IsFree: without a cost entry both return false. Callers must
    // pick the one whose answer for an unpriced item they want, as the bundle's claim button does
    // with !HasPrice.
    const Ref<KeyValueCollection>& cost = item->BuyCost();
    const Ref<KeyValue> first = cost ? cost->GetFirstValue() : nullptr;
    return first && first->pValue > 0;
}

}  // namespace

// The body stands in this source file, so a call from another source file would not link without
// an explicit instantiation here.
template <class T>
Ref<T> BrowserBuyConfirmationDisplayer::find(const char* name) const {
    // The popup is held weakly, so it has to be locked at each lookup. A popup that is already
    // gone gives null, just as a missing component does, and callers need only the one check.
    const Ref<PlovetteJSONSprite> popup = mPopup.lock();
    return popup ? popup->GetComponentByName<T>(name) : nullptr;
}

// The close button is common to all kinds; action buttons differ and are wired by the derived
// constructors. Filling waits for SetItemDisplayer, because a virtual call from here would not
// reach the derived class.
BrowserBuyConfirmationDisplayer::BrowserBuyConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup,
                                                                 Ref<BaseCatalogItemValueObject> item)
    : mPopup(popup), mSelectedItem(std::move(item)) {
    wireClose("close_button");
}

// The tests run from top to bottom and the first match wins. A new kind whose type derives from
// one tested here must be tested before it, or it gets the broader displayer. A wheel prize is
// matched by its own type, not by the item inside it.
Ref<BrowserBuyConfirmationDisplayer>
BrowserBuyConfirmationDisplayer::ForItem(const Ref<PlovetteJSONSprite>& popup,
                                         const Ref<BaseCatalogItemValueObject>& item) {
    if (As<ISkinneableCatalogItemValueObject>(item)) {
        return New<BrowserBuySkinsConfirmationDisplayer>(popup, item);
    }
    if (As<BundleCatalogItemValueObject>(item)) {
        return New<BrowserBuyBundleConfirmationDisplayer>(popup, item);
    }
    if (As<ZozozaVadmCatalogItemValueObject>(item)) {
        return New<BrowserBuyZozozaVadmConfirmationDisplayer>(popup, item);
    }
    if (As<WorldMusicCatalogItemValueObject>(item)) {
        return New<BrowserBuyWorldMusicConfirmationDisplayer>(popup, item);
    }
    if (As<CraftingRecipeCatalogItemValueObject>(item)) {
        return New<BrowserBuyCraftingConfirmationDisplayer>(popup, item);
    }
    // Takes in every upgradeable, though the displayer adds something only for mining upgrades
    // paid in a material; the rest look like plain items.
    if (As<BaseUpgradeableCatalogItemValueObject>(item)) {
        return New<BrowserBuyUpgradesConfirmationDisplayer>(popup, item);
    }
    if (As<PetAccessoriesCatalogItemValueObject>(item)) {
        return New<BrowserBuyPetAccessoryConfirmationDisplayer>(popup, item);
    }
    if (As<WheelPrizeCatalogItemValueObject>(item)) {
        return New<BrowserBuyWheelPrizeConfirmationDisplayer>(popup, item);
    }
    return New<BrowserBuyDefaultConfirmationDisplayer>(popup, item);
}

// The tile is stored before the hook runs, since the overrides read mItemDisplayer. They also
// check it for null, so the texts and buttons are filled even without a tile.
void BrowserBuyConfirmationDisplayer::SetItemDisplayer(const Ref<BrowserRealViewGameContentDisplayer>& itemDisplayer) {
    mItemDisplayer = itemDisplayer;
    OnItemDisplayerReady();
}

// A name that the layout lacks is skipped silently, so one list of names can serve layouts that
// hold only some of the buttons. Wired buttons are kept in mWired for Dispose; a button hooked by
// other means, such as the listen button, needs its own removal.
void BrowserBuyConfirmationDisplayer::wireAction(const char* name) {
    if (Ref<BaseButton> button = find<BaseButton>(name)) {
        // The pointer names the base method, but the call through it is virtual, so a tap on a
        // wheel prize runs that class's own OnActionButton.
        button->triggeredSignal()->add(Bind(this, &BrowserBuyConfirmationDisplayer::OnActionButton));
        mWired.push_back(button);
    }
}

void BrowserBuyConfirmationDisplayer::wireClose(const char* name) {
    if (Ref<BaseButton> button = find<BaseButton>(name)) {
        button->triggeredSignal()->add(Bind(this, &BrowserBuyConfirmationDisplayer::OnCloseButton));
        mWired.push_back(button);
    }
}

void BrowserBuyConfirmationDisplayer::OnActionButton(const Ref<BaseButton>& /*button*/) {
    // Keeps this object alive during the dispatch, as a listener may close the popup and drop the
    // last other reference to it.
    Ref<BrowserBuyConfirmationDisplayer> self(this);
    pOnActionButton->dispatch(mSelectedItem);
}

// Also called without a button once a wheel prize is claimed, so the argument may be null.
void BrowserBuyConfirmationDisplayer::OnCloseButton(const Ref<BaseButton>& /*button*/) {
    Ref<BrowserBuyConfirmationDisplayer> self(this);
    pOnCloseButton->dispatch(mSelectedItem);
}

// mWired does not record which of the two handlers a button got, so both are removed from each;
// this relies on remove accepting a handler that was not added. Overrides release their own parts
// first and then call this version, which cleans the signals.
void BrowserBuyConfirmationDisplayer::Dispose() {
    for (const Ref<BaseButton>& button : mWired) {
        button->triggeredSignal()->remove(Bind(this, &BrowserBuyConfirmationDisplayer::OnActionButton));
        button->triggeredSignal()->remove(Bind(this, &BrowserBuyConfirmationDisplayer::OnCloseButton));
    }
    mWired.clear();
    pOnCloseButton->clean();
    pOnActionButton->clean();
    mItemDisplayer = nullptr;
}

// ---- Default --------------------------------------------------------------------------------------------------

BrowserBuyDefaultConfirmationDisplayer::BrowserBuyDefaultConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup,
                                                                               Ref<BaseCatalogItemValueObject> item)
    : BrowserBuyConfirmationDisplayer(popup, std::move(item)) {
    wirePlainButtons();
}

// The wheel-prize and upgrade displayers set the tile's currency icon first and call this last,
// because it ends by giving the tile its item.
void BrowserBuyDefaultConfirmationDisplayer::OnItemDisplayerReady() {
    showPlainParts();
}

// The claim, price, owned and remove buttons all raise the same signal, which carries the item but
// not the button. A listener therefore has to work out from the item whether to buy, use or
// remove. Kinds that need fewer buttons wire their own lists instead.
void BrowserBuyConfirmationDisplayer::wirePlainButtons() {
    for (const char* name : {"item_bundle_claim_button", "currency_button", "owned_button", "remove_button"}) {
        wireAction(name);
    }
    for (const char* name : {"yay_button", "later_button"}) {
        wireClose(name);
    }
}

void BrowserBuyConfirmationDisplayer::showPlainParts() {
    const Ref<BaseCatalogItemValueObject>& item = mSelectedItem;
    const Ref<DisplayObject> container = find<DisplayObject>("description_container");
    if (container) {
        // An empty description hides the whole container, and the text field then keeps what it
        // held. The text is filled only inside this branch, so a layout without the container gets
        // no description text.
        container->setVisible(!item->Description.empty());
        if (const Ref<TextField> text = find<TextField>("description_text"); text && !item->Description.empty()) {
            text->setText(localize(item->Description));
        }
    }
    if (const Ref<BaseButton> claim = find<BaseButton>("item_bundle_claim_button")) {
        // A free item is claimable only until the player owns it: cost 0 and not owned shows the
        // button, while cost 0 and owned, or cost 50, hides it.
        const bool claimable = IsFree(item) && !GameModels::PlayerOwns(item->Id);
        claim->setVisible(claimable);
        if (claimable) {
            claim->setText(localize(CLAIM_TEXT));
        }
    }
    if (mItemDisplayer) {
        mItemDisplayer->SetData(item);
    }
}

// ---- Social items -------------------------------------------------------------------------------------------

void ZozozaVadmParts::Find(const Ref<PlovetteJSONSprite>& popup) {
    // Without a popup the members stay null, and the other methods check each one before using it.
    if (!popup) {
        return;
    }
    mDescriptionContainer = popup->GetComponentByName<DisplayObject>("social_item_description_container");
    mDescription = popup->GetComponentByName<TextField>("social_item_description_text");
    mPreview = popup->GetComponentByName<LazyDynamicImage>("social_item_preview_icon");
    mPreviewButton = popup->GetComponentByName<BaseButton>("social_item_preview_button");
    mPlayIcon = popup->GetComponentByName<DisplayObject>("social_item_preview_play_icon");
    mDurationContainer = popup->GetComponentByName<DisplayObject>("social_item_duration_container");
    mDuration = popup->GetComponentByName<TextField>("social_item_duration_text");
    // Hooked here and not through wireAction, so that a tap plays the video and does not raise the
    // action signal. Dispose has to remove this handler itself.
    if (mPreviewButton) {
        mPreviewButton->triggeredSignal()->add(Bind(this, &ZozozaVadmParts::onPreview));
    }
}

// The item comes as an argument because a wheel prize passes the item inside it, not itself. For
// anything but a social item the parts stay as the layout has them and mItem is not set, so a tap
// on the preview has nothing to play.
void ZozozaVadmParts::Show(const Ref<BaseCatalogItemValueObject>& item) {
    const auto social = As<ZozozaVadmCatalogItemValueObject>(item);
    if (!social) {
        return;
    }
    mItem = social;
    if (mDescriptionContainer) {
        mDescriptionContainer->setVisible(true);
    }
    if (mDescription) {
        mDescription->setText(localize(social->Description));
    }
    if (mPreview) {
        mPreview->setVisible(true);
        mPreview->Load(social->GetPreviewViewId(true) + std::string(SOCIAL_ITEM_BIG_SUFFIX));
    }
    // The button is converted to a DisplayObject reference so that both entries of the list have
    // one type. Either may be null when the layout lacks it.
    for (const Ref<DisplayObject>& shown : {Ref<DisplayObject>(mPreviewButton), mPlayIcon}) {
        if (shown) {
            shown->setVisible(true);
        }
    }
    // A duration of 0 or less means that there is none to show: the container is hidden and the
    // text is not touched.
    const bool lasts = social->Duration > 0;
    if (mDurationContainer) {
        mDurationContainer->setVisible(lasts);
    }
    if (mDuration && lasts) {
        mDuration->setText(DurationText(social->Duration));
    }
}

// The formatter takes milliseconds, so the minutes are converted first: 90 minutes are 5,400,000
// ms, which read as "01:30:00".
std::string ZozozaVadmParts::DurationText(double minutes) {
    return StringFormatter::FormatMillisecondsInHMS(minutes * ZozozaVadmCatalogItemValueObject::MS_PER_MINUTE);
}

void ZozozaVadmParts::onPreview(const Ref<BaseButton>& /*button*/) {
    // mItem is null until Show has been given a social item, and again after Dispose.
    if (!mItem) {
        return;
    }
    const std::string address = ContentStorage::GetVideoUrlForStreaming(mItem->VideoViewId());
    // An empty address means that there is no video to stream, so the player is not opened.
    if (!address.empty()) {
        VideoPlayerController::Show(address, true);
    }
}

// The scale is computed from the absolute time and not added up frame by frame, so uneven frames
// cause no drift. At time 0 it is 0.9, at about 393 ms it peaks at 1.0, and at about 1,178 ms it
// is at its lowest, 0.8.
void ZozozaVadmParts::Update(double time) {
    if (mPlayIcon) {
        mPlayIcon->setScale(PLAY_ICON_SCALE + PLAY_ICON_PULSE * std::sin(PLAY_ICON_SPEED * time));
    }
}

// Both members are cleared, so a second call does nothing.
void ZozozaVadmParts::Dispose() {
    if (mPreviewButton) {
        mPreviewButton->triggeredSignal()->remove(Bind(this, &ZozozaVadmParts::onPreview));
    }
    mPreviewButton = nullptr;
    mItem = nullptr;
}

BrowserBuyZozozaVadmConfirmationDisplayer::BrowserBuyZozozaVadmConfirmationDisplayer(
    const Ref<PlovetteJSONSprite>& popup, Ref<BaseCatalogItemValueObject> item)
    : BrowserBuyConfirmationDisplayer(popup, std::move(item)) {
    mParts->Find(popup);
    // Besides the close button from the base, this is the only button wired: a social item raises
    // no action from claim, owned or remove buttons.
    wireAction("currency_button");
}

// showPlainParts is not used, since the description goes to the social parts' own field. The tile
// must therefore be given its item here.
void BrowserBuyZozozaVadmConfirmationDisplayer::OnItemDisplayerReady() {
    mParts->Show(mSelectedItem);
    if (mItemDisplayer) {
        mItemDisplayer->SetData(mSelectedItem);
    }
}

void BrowserBuyZozozaVadmConfirmationDisplayer::Update(double time, double /*deltaTime*/) {
    mParts->Update(time);
}

// The base version has to run too: it unhooks the price and close buttons and cleans the signals.
void BrowserBuyZozozaVadmConfirmationDisplayer::Dispose() {
    mParts->Dispose();
    BrowserBuyConfirmationDisplayer::Dispose();
}

// ---- Wheel prizes ---------------------------------------------------------------------------------------------

BrowserBuyWheelPrizeConfirmationDisplayer::BrowserBuyWheelPrizeConfirmationDisplayer(
    const Ref<PlovetteJSONSprite>& popup, Ref<BaseCatalogItemValueObject> prize)
    : BrowserBuyDefaultConfirmationDisplayer(popup, std::move(prize)) {
    // The plain buttons are already wired by the base constructor. The social parts are looked up
    // for every prize, but they are filled only when the item inside is a social item.
    mParts->Find(popup);
}

// Two items are in play: the social parts show the item inside the prize, while the plain parts
// and the tile show the prize itself, which carries the ticket price.
void BrowserBuyWheelPrizeConfirmationDisplayer::OnItemDisplayerReady() {
    const auto prize = As<WheelPrizeCatalogItemValueObject>(mSelectedItem);
    if (prize) {
        mParts->Show(prize->Item);
    }
    if (prize && mItemDisplayer) {
        // Done before the base call hands the tile its item, so that the price can be drawn with
        // the ticket icon of the prize's own season.
        mItemDisplayer->ColorizeBuyButtonIfCannotAfford(true);
        mItemDisplayer->setCustomCurrencyIcon(
            FakeWheelTicketCatalogItemValueObject::GetCurrencyIcon(prize->WheelSeasonId));
    }
    BrowserBuyDefaultConfirmationDisplayer::OnItemDisplayerReady();
}

// The prize is claimed here, with the season's tickets; the popup hears only of the close once it is claimed.
void BrowserBuyWheelPrizeConfirmationDisplayer::OnActionButton(const Ref<BaseButton>& /*button*/) {
    // The base version is not called, so pOnActionButton is not raised for a prize. Without a
    // verdict the tap has no effect.
    const Ref<ItemTransactionData>& verdict = mSelectedItem->GetTransactionData();
    if (!verdict) {
        return;
    }
    // Only the verdict of enough tickets leads to a claim. Any other one shows its own feedback,
    // and the popup stays open.
    if (verdict->pSubType != ItemTransactionData::SUB_TYPE_ENOUGH_WHEEL_TICKETS) {
        verdict->ShowFeedback();
        return;
    }
    // The claim names the prize by its UniqueId. The popup is not closed here but in onClaimed,
    // when the service reports success; without a service nothing happens.
    if (const Ref<WheelOfFortuneService>& wheel = ServiceManager::pWheelService) {
        wheel->ClaimItem(mSelectedItem->UniqueId, Bind(this, &BrowserBuyWheelPrizeConfirmationDisplayer::onClaimed));
    }
}

void BrowserBuyWheelPrizeConfirmationDisplayer::onClaimed(const Value& code) {
    // Any code but 0 leaves the popup open and tells the scene nothing.
    if (code.asInt() != CLAIMED) {
        return;
    }
    // The close at the end may release the popup and this displayer with it, so a reference is
    // held until the method returns.
    Ref<BrowserBuyWheelPrizeConfirmationDisplayer> self(this);
    const auto prize = As<WheelPrizeCatalogItemValueObject>(mSelectedItem);
    const Ref<BaseScene> scene = BaseScene::current();
    // The scene is told of the item inside the prize, as that is what the player receives. With no
    // scene or no inner item this notice is skipped, but the popup still closes.
    if (prize && prize->Item && scene && scene->sceneContext()) {
        scene->sceneContext()->ContentBought(prize->Item);
    }
    OnCloseButton();
}

void BrowserBuyWheelPrizeConfirmationDisplayer::Update(double time, double /*deltaTime*/) {
    mParts->Update(time);
}

void BrowserBuyWheelPrizeConfirmationDisplayer::Dispose() {
    mParts->Dispose();
    BrowserBuyDefaultConfirmationDisplayer::Dispose();
}

// ---- Upgrades -------------------------------------------------------------------------------------------------

void BrowserBuyUpgradesConfirmationDisplayer::OnItemDisplayerReady() {
    // Three steps narrow the choice: the item is a mining upgrade, it has a material cost, and the
    // catalog knows that material. If one of them fails, paidWith is null and the tile keeps its
    // usual currency icon.
    const auto upgrade = As<MiningUpgradesCatalogItemValueObject>(mSelectedItem);
    const std::optional<std::string> material = upgrade ? upgrade->getMaterialCostType() : std::nullopt;
    const Ref<BaseCatalogItemValueObject> paidWith =
        material ? CatalogsModel::pCraftingMaterialsCatalog->GetValueObject(*material) : nullptr;
    if (paidWith && mItemDisplayer) {
        mItemDisplayer->setCustomCurrencyIcon(paidWith->GetPreviewViewId());
        mItemDisplayer->ColorizeBuyButtonIfCannotAfford(true);
    }
    // Runs in either case, so an upgrade paid in another currency is still filled as a plain item.
    BrowserBuyDefaultConfirmationDisplayer::OnItemDisplayerReady();
}

// ---- World music ----------------------------------------------------------------------------------------------

BrowserBuyWorldMusicConfirmationDisplayer::BrowserBuyWorldMusicConfirmationDisplayer(
    const Ref<PlovetteJSONSprite>& popup, Ref<BaseCatalogItemValueObject> item)
    : BrowserBuyConfirmationDisplayer(popup, std::move(item)), mPlayer(New<SoundPlayer>(false)) {
    // This class derives from the common base and not from the default displayer, so it has to
    // wire the plain buttons here and call showPlainParts itself.
    wirePlainButtons();
    // Kept as a member because the label changes with each tap and Dispose must unhook the same
    // button.
    mListenButton = find<BaseButton>(LISTEN_BUTTON);
    if (mListenButton) {
        mListenButton->triggeredSignal()->add(Bind(this, &BrowserBuyWorldMusicConfirmationDisplayer::onListen));
    }
}

void BrowserBuyWorldMusicConfirmationDisplayer::OnItemDisplayerReady() {
    const auto music = As<WorldMusicCatalogItemValueObject>(mSelectedItem);
    if (const Ref<DisplayObject> container = find<DisplayObject>(CONTAINER)) {
        // Without a configuration there is no track to play, so the container is hidden; onListen
        // checks the same condition before it touches the player.
        container->setVisible(music && music->Config);
    }
    // Gives the button its label before the first tap; mListening starts as false, so it offers to
    // listen.
    showListening();
    showPlainParts();
}

// The track plays once through the popup's own player; a second tap, or the popup's end, stops it.
void BrowserBuyWorldMusicConfirmationDisplayer::onListen(const Ref<BaseButton>& /*button*/) {
    const auto music = As<WorldMusicCatalogItemValueObject>(mSelectedItem);
    if (!music || !music->Config) {
        return;
    }
    // The flag is flipped before anything else, because the branch below and the label set by
    // showListening both follow its new value.
    mListening = !mListening;
    if (mListening) {
        mPlayer->Play(music->Config);
    } else {
        mPlayer->Stop();
    }
    showListening();
}

void BrowserBuyWorldMusicConfirmationDisplayer::showListening() {
    if (mListenButton) {
        mListenButton->setText(localize(mListening ? MUSIC_STOP_TEXT : MUSIC_LISTEN_TEXT));
    }
}

// The player belongs to this displayer, so the music is stopped here, whether or not a track is
// playing. Resetting the flag makes listening() return false afterwards.
void BrowserBuyWorldMusicConfirmationDisplayer::Dispose() {
    if (mListenButton) {
        mListenButton->triggeredSignal()->remove(Bind(this, &BrowserBuyWorldMusicConfirmationDisplayer::onListen));
        mListenButton = nullptr;
    }
    mPlayer->Stop();
    mListening = false;
    BrowserBuyConfirmationDisplayer::Dispose();
}

// ---- Crafting -------------------------------------------------------------------------------------------------

BrowserBuyCraftingConfirmationDisplayer::BrowserBuyCraftingConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup,
                                                                                 Ref<BaseCatalogItemValueObject> item)
    : BrowserBuyConfirmationDisplayer(popup, std::move(item)) {
    wirePlainButtons();
}

// Builds the text only and touches no layout. With 3 held of a material named Iron and 5 needed,
// its line reads "Iron: 3 / 5". A recipe without ingredients gives an empty string, which
// OnItemDisplayerReady takes as the sign to hide the container.
std::string BrowserBuyCraftingConfirmationDisplayer::IngredientLines(CraftingRecipeCatalogItemValueObject& recipe) {
    const Ref<KeyValueCollection>& ingredients = recipe.Ingredients();
    if (!ingredients || !ingredients->pValuesList) {
        return {};
    }
    // Without a user model or an inventory the held amounts read 0, while the needed amounts are
    // still listed.
    const Ref<InventoryModel> inventory = GameModels::pUser ? GameModels::pUser->Inventory : nullptr;
    std::string lines;
    for (const Ref<KeyValue>& ingredient : *ingredients->pValuesList) {
        const Ref<BaseCatalogItemValueObject> material =
            CatalogsModel::pCraftingMaterialsCatalog->GetValueObject(ingredient->pKey);
        // An ingredient that the catalog does not know is listed under its raw key, so its line is
        // not lost.
        const std::string name = material ? localize(material->Name) : ingredient->pKey;
        const int32_t held = inventory ? inventory->GetAmount(ingredient->pKey) : 0;
        // The line break goes in front of each line but the first, so the text does not end with
        // an empty line. The needed amount is turned into a whole number for display.
        lines += (lines.empty() ? "" : "\n") + name + ": " + std::to_string(held) + " / " +
                 std::to_string(ToInt32(ingredient->pValue));
    }
    return lines;
}

void BrowserBuyCraftingConfirmationDisplayer::OnItemDisplayerReady() {
    const auto recipe = As<CraftingRecipeCatalogItemValueObject>(mSelectedItem);
    const std::string lines = recipe ? IngredientLines(*recipe) : std::string();
    if (const Ref<DisplayObject> container = find<DisplayObject>(CONTAINER)) {
        container->setVisible(!lines.empty());
    }
    if (const Ref<TextField> text = find<TextField>(INGREDIENTS_TEXT)) {
        // Set even when empty, so that no lines from an earlier fill or from the layout remain in
        // the field.
        text->setText(lines);
    }
    showPlainParts();
}

// ---- Pet accessories ------------------------------------------------------------------------------------------

BrowserBuyPetAccessoryConfirmationDisplayer::BrowserBuyPetAccessoryConfirmationDisplayer(
    const Ref<PlovetteJSONSprite>& popup, Ref<BaseCatalogItemValueObject> item)
    : BrowserBuyConfirmationDisplayer(popup, std::move(item)) {
    wirePlainButtons();
}

// An absent attach point equals neither constant, so it ends in the same empty result as an
// unknown one.
std::optional<std::string>
BrowserBuyPetAccessoryConfirmationDisplayer::AttachPointKey(const std::optional<std::string>& attachPoint) {
    if (attachPoint == PetAccessoriesCatalogItemValueObject::ATTACH_POINT_HATS) {
        return std::string(ATTACH_HAT_TEXT);
    }
    if (attachPoint == PetAccessoriesCatalogItemValueObject::ATTACH_POINT_GLASSES) {
        return std::string(ATTACH_GLASSES_TEXT);
    }
    return std::nullopt;
}

void BrowserBuyPetAccessoryConfirmationDisplayer::OnItemDisplayerReady() {
    const auto accessory = As<PetAccessoriesCatalogItemValueObject>(mSelectedItem);
    const std::optional<std::string> key = accessory ? AttachPointKey(accessory->AttachPoint) : std::nullopt;
    if (const Ref<DisplayObject> container = find<DisplayObject>(CONTAINER)) {
        // The container is shown only when there is a text for the attach point; an unknown one
        // hides it instead of showing a raw value.
        container->setVisible(key.has_value());
    }
    if (const Ref<TextField> text = find<TextField>(ATTACH_TEXT); text && key) {
        text->setText(localize(*key));
    }
    showPlainParts();
}

// ---- Skins ----------------------------------------------------------------------------------------------------

BrowserBuySkinsConfirmationDisplayer::BrowserBuySkinsConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup,
                                                                           Ref<BaseCatalogItemValueObject> item)
    : BrowserBuyConfirmationDisplayer(popup, item), mPart(std::move(item)) {
    // A shorter list than the plain one: the remove, later and yay buttons are not wired for this
    // kind. mPart stays the part throughout, while mSelectedItem moves with the chosen skin.
    for (const char* name : {"item_bundle_claim_button", "currency_button", "owned_button"}) {
        wireAction(name);
    }
    mSkins = find<ItemList>("skins_item_list");
    if (mSkins) {
        mSkins->setOnItemClick(Bind(this, &BrowserBuySkinsConfirmationDisplayer::onSkin));
    }
}

void BrowserBuySkinsConfirmationDisplayer::OnItemDisplayerReady() {
    if (mItemDisplayer) {
        mItemDisplayer->EnablePreviewButton(New<BrowserRealViewPreviewRobot>());
    }
    if (const Ref<DisplayObject> container = find<DisplayObject>("base_category_item_renderer_skin_container")) {
        container->setVisible(true);
    }
    // As returns a temporary reference, but the raw pointer stays valid after it because mPart
    // keeps the same object alive.
    const auto* skinnable = As<ISkinneableCatalogItemValueObject>(mPart).get();
    BaseSkinsCatalogItemCollection* catalog = skinnable ? skinnable->skinsCatalog() : nullptr;
    BaseCatalogItemCollection::ItemList skins;
    if (catalog) {
        catalog->GetPurchasableItems(mPart->UniqueId, skins);
    }
    const bool owned = GameModels::PlayerOwns(mPart->Id);
    if (const Ref<BaseButton> claim = find<BaseButton>("item_bundle_claim_button")) {
        const bool claimable = IsFree(mPart) && !owned;
        claim->setVisible(claimable);
        if (claimable) {
            claim->setText(localize(CLAIM_TEXT));
        }
    }
    // Decided before the default skin is added below. Otherwise a part that has no skin but its
    // default would show the requirement as well.
    const bool showRequirement = !owned && !skins.empty();
    if (const Ref<TextField> requirement = find<TextField>("skins_requirement_text")) {
        // Only the first {0} is replaced by the part's name, so a translation must use the
        // placeholder once.
        requirement->setText(Text::ReplaceFirst(localize("KT_SKIN_REQUIREMENT_TEXT"), "{0}", localize(mPart->Name)));
        requirement->setVisible(showRequirement);
    }
    if (const Ref<DisplayObject> background = find<DisplayObject>("skins_text_background")) {
        background->setVisible(showRequirement);
    }
    const Ref<BaseCatalogItemValueObject> defaultSkin = catalog ? catalog->GetDefaultSkin(*mPart) : nullptr;
    // The default skin leads the list unless the catalog already returned it: [A, B] with default
    // D becomes [D, A, B], while [A, D] stays as it is and starts with A selected.
    if (defaultSkin && std::find(skins.begin(), skins.end(), defaultSkin) == skins.end()) {
        skins.insert(skins.begin(), defaultSkin);
    }
    if (mSkins) {
        // The list takes its data as a Value, so each skin is wrapped here and unwrapped again in
        // onSkin and select.
        Value entries = Value::MakeList();
        for (const Ref<BaseCatalogItemValueObject>& skin : skins) {
            entries.push(Value(skin));
        }
        mSkins->FillWithData(entries);
    }
    if (mItemDisplayer) {
        mItemDisplayer->SetData(mPart);
    }
    // Comes after the list is filled, because select marks the visible cells. With no skins at
    // all, mSelectedItem stays the part and the tile keeps the data set just above.
    if (!skins.empty()) {
        select(skins.front());
    }
}

void BrowserBuySkinsConfirmationDisplayer::onSkin(const Ref<ItemRenderer>& renderer) {
    const Ref<BaseCatalogItemValueObject> skin =
        renderer ? renderer->pData.asObjectOf<BaseCatalogItemValueObject>() : nullptr;
    // While the default skin is chosen, mSelectedItem holds the part, not that skin. A second tap
    // on the default therefore passes this check and selects it again, with the same result.
    if (!skin || skin == mSelectedItem) {
        return;
    }
    // A skin locked by level opens the notice and leaves the current selection as it was.
    if (skin->IsLevelLocked()) {
        NotEnoughLevelPopup::OpenWithLevelLock(skin);
        return;
    }
    select(skin);
}

void BrowserBuySkinsConfirmationDisplayer::select(const Ref<BaseCatalogItemValueObject>& skin) {
    const auto* skinnable = As<ISkinneableCatalogItemValueObject>(mPart).get();
    BaseSkinsCatalogItemCollection* catalog = skinnable ? skinnable->skinsCatalog() : nullptr;
    const Ref<BaseCatalogItemValueObject> defaultSkin = catalog ? catalog->GetDefaultSkin(*mPart) : nullptr;
    // The default skin stands for the part itself, so the action must buy or use the part. With
    // default D and another skin A, a tap on D selects mPart and a tap on A selects A.
    mSelectedItem = skin == defaultSkin ? mPart : skin;
    if (mItemDisplayer) {
        mItemDisplayer->SetData(mSelectedItem);
    }
    if (!mSkins) {
        return;
    }
    // Marks the visible cells by comparing with the tapped skin, not with mSelectedItem: for the
    // default skin that is the part, which would not match the default's cell.
    for (const Ref<ItemRenderer>& shown : mSkins->visibleItems()) {
        if (const Ref<BrowserSkinItemRenderer> cell = As<BrowserSkinItemRenderer>(shown)) {
            cell->Select(cell->pData.asObjectOf<BaseCatalogItemValueObject>() == skin);
        }
    }
}

// The list is not in mWired, so the base version would leave its click handler, bound to this
// object, in place.
void BrowserBuySkinsConfirmationDisplayer::Dispose() {
    if (mSkins) {
        mSkins->setOnItemClick(nullptr);
    }
    BrowserBuyConfirmationDisplayer::Dispose();
}

// ---- Bundles --------------------------------------------------------------------------------------------------

BrowserBuyBundleConfirmationDisplayer::BrowserBuyBundleConfirmationDisplayer(const Ref<PlovetteJSONSprite>& popup,
                                                                             Ref<BaseCatalogItemValueObject> bundle)
    : BrowserBuyConfirmationDisplayer(popup, bundle), mBundle(As<BundleCatalogItemValueObject>(bundle)) {
    // Both claim buttons raise the same action. mBundle is the same item under its own type and is
    // null if the item is not a bundle, so later steps check it.
    wireAction("item_bundle_claim_button");
    wireAction("item_bundle_claim_small_button");
    wireAction("owned_button");
    // A bundle with a price is bought at its price button, as any item is; only a free one is claimed.
    wireAction("currency_button");
    mEntries = find<ItemList>("bundle_item_list");
    if (mEntries) {
        mEntries->setOnItemClick(Bind(this, &BrowserBuyBundleConfirmationDisplayer::onEntry));
    }
}

void BrowserBuyBundleConfirmationDisplayer::OnItemDisplayerReady() {
    // The tile starts out showing the bundle, and onEntry compares taps with this field to skip
    // what is already shown.
    mPreviewed = mBundle;
    if (const Ref<DisplayObject> container = find<DisplayObject>("base_category_item_renderer_bundle_container")) {
        container->setVisible(true);
    }
    if (mEntries && mBundle) {
        Value entries = Value::MakeList();
        for (const Ref<BundleCatalogItemEntry>& entry : mBundle->pEntries) {
            // A cell's data is the whole entry and not its item, so onEntry must read it back as
            // an entry.
            entries.push(Value(entry));
        }
        mEntries->FillWithData(entries);
    }
    const bool owned = mBundle && GameModels::PlayerOwns(mBundle->Id);
    // The order of the tests matters: owned implies that mBundle is set, and the check for an
    // empty list must come before front().
    if (owned && !mBundle->pEntries.empty() && mBundle->pEntries.front()->entity) {
        // An owned bundle acts on its first entry's item; one whose first entry has no item stays the bundle.
        mSelectedItem = mBundle->pEntries.front()->entity;
    }
    if (mItemDisplayer) {
        // The tile shows the bundle even when the action now goes to its first entry's item.
        mItemDisplayer->SetData(mBundle);
    }
    if (const Ref<BaseButton> claim = find<BaseButton>("item_bundle_claim_button")) {
        // Tests for the absence of a price and not with IsFree, so a purchasable bundle without
        // any cost entry can be claimed as well. One that costs 100 hides this button and leaves
        // the purchase to the price button.
        claim->setVisible(!owned && mBundle && mBundle->Purchasable && !HasPrice(mBundle));
    }
}

void BrowserBuyBundleConfirmationDisplayer::onEntry(const Ref<ItemRenderer>& renderer) {
    const Ref<BundleCatalogItemEntry> entry = renderer ? renderer->pData.asObjectOf<BundleCatalogItemEntry>() : nullptr;
    // An entry without an item has nothing to preview, and one already on the tile needs no
    // refresh.
    if (!entry || !entry->entity || entry->entity == mPreviewed) {
        return;
    }
    // Only the preview changes. mSelectedItem is left alone, so unlike a tap on a skin, a tap on
    // an entry does not alter what the action buys or uses.
    mPreviewed = entry->entity;
    if (mItemDisplayer) {
        mItemDisplayer->UpdateViewData(mPreviewed);
    }
}

void BrowserBuyBundleConfirmationDisplayer::Dispose() {
    // As with the skins, the list's click handler lies outside mWired and has to be cleared before
    // the base version runs.
    if (mEntries) {
        mEntries->setOnItemClick(nullptr);
    }
    BrowserBuyConfirmationDisplayer::Dispose();
}

}  // namespace tl
