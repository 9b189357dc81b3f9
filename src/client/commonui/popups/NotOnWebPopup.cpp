/*
 * Tells the player that an item needs the installed edition and opens the download page on
 * request. OpenItem turns the item into a message key and a picture and queues just those two, so
 * whatever depends on the item's kind is settled before the popup exists. OnComponentsCreated
 * fills the layout from them, and the download address is read from the game parameters only when
 * the button is triggered.
 */
#include "client/commonui/popups/NotOnWebPopup.h"

#include "base/Log.h"
#include "base/Random.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/SeasonCatalogItemValueObjects.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/system/SystemBrowser.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

/// What the notice says and shows for one item that is only in the installed edition.
struct NotOnWebNotice {
    // A localization key, which is translated when the popup's components are created and not
    // here.
    const char* message;
    std::string picture;
};

// The casts are tried in order and the first match wins, so an item that fitted two kinds would
// take the earlier notice. An empty result makes OpenItem queue nothing.
std::optional<NotOnWebNotice> NotOnWebNoticeOf(const Ref<BaseCatalogItemValueObject>& item) {
    if (As<BaseBlockCatalogItemValueObject>(item)) {
        return NotOnWebNotice{"KT_DOWNLOADABLE_ONLY_BLOCKS", item->GetPreviewViewId(true)};
    }
    if (As<WheelSeasonCatalogItemValueObject>(item)) {
        // A wheel season shows the ticket reminder icon found by its id, where the other two kinds
        // show their own preview.
        return NotOnWebNotice{"KT_DOWNLOADABLE_ONLY_FREE_SPIN",
                              FakeWheelTicketCatalogItemValueObject::GetReminderIcon(item->UniqueId)};
    }
    if (As<WorldItemCatalogItemValueObject>(item)) {
        return NotOnWebNotice{"KT_DOWNLOADABLE_ONLY_PARTICLES", item->GetPreviewViewId(true)};
    }
    return std::nullopt;
}

}  // namespace

void NotOnWebPopup::OpenItem(const Ref<BaseCatalogItemValueObject>& item) {
    // A null item and a kind without a notice both end as an empty optional, so one test below
    // covers them.
    const std::optional<NotOnWebNotice> notice = item ? NotOnWebNoticeOf(item) : std::nullopt;
    if (!notice) {
        return;
    }
    Value params = Value::MakeMap();
    params.set(PARAM_TEXT, notice->message);
    params.set(PARAM_IMAGE, notice->picture);
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<NotOnWebPopup>(), ClassOf<BasePopupTransition>(),
                                              params, PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
}

void NotOnWebPopup::OnComponentsCreated() {
    if (Ref<TextField> message = GetComponentByName<TextField>("message_text")) {
        message->setHtmlText(localize(pParams.get(PARAM_TEXT).asText()));
    }
    if (Ref<DynamicImage> picture = GetComponentByName<DynamicImage>("content_image")) {
        picture->Load(pParams.get(PARAM_IMAGE).asText());
    }
    if (Ref<BaseButton> download = GetComponentByName<BaseButton>("download_button")) {
        download->triggeredSignal()->add(Bind(this, &NotOnWebPopup::onDownload));
    }
}

void NotOnWebPopup::onDownload(const Ref<BaseButton>& /*button*/) {
    const std::optional<std::string>& address = CatalogsModel::pGameParameters->pDesktopDownloadURL;
    // An unset and an empty address are treated alike: the click is logged and the popup stays
    // open.
    if (!address || address->empty()) {
        LogWarn("no download address of the installed edition is set");
        return;
    }
    // A fresh query value each time, so that no cache answers in place of the page.
    const std::string separator = address->find('?') == std::string::npos ? "?" : "&";
    // std::to_string writes a fraction of 0.25 as 0.250000, so an address without a question mark
    // gets "?version=0.250000" and one that has a query already gets "&version=0.250000".
    SystemBrowser::Open(*address + separator + "version=" + std::to_string(RandomCustom::Fraction()));
}

}  // namespace tl
