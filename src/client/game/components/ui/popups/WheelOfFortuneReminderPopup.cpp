/*
 * Fills the reminder of a wheel season that is about to end once its layout has been built: it
 * marks the season as seen with the days left, loads the season's ticket picture and writes the
 * line about the days. There are two static ways in: one hands over to the information popup, the
 * other puts this popup into a queue the caller owns. The OK button only closes it.
 */
#include "client/game/components/ui/popups/WheelOfFortuneReminderPopup.h"

#include "base/Text.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/ui/popups/WheelOfFortuneInformationPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/managers/timebased/wheel/WheelSeasonManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/WheelSeasonsCatalogItemCollection.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/SeasonCatalogItemValueObjects.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {
// Carries the placeholder "{0}" for the number of days; the last-day text is shown as it stands.
constexpr const char* DAYS_TEXT = "KT_WHEEL_SEASON_ENDING_TEXT";
constexpr const char* LAST_DAY_TEXT = "KT_WHEEL_SEASON_LAST_DAY_TEXT";
}  // namespace

void WheelOfFortuneReminderPopup::Open() {
    WheelOfFortuneInformationPopup::OpenWith(WheelOfFortuneInformationPopup::TYPE_NON_VIP_DONE);
}

void WheelOfFortuneReminderPopup::OpenWithQueue(const Ref<PopupQueueHandler>& queue) {
    // A null queue is ignored, so nothing is shown then.
    if (queue) {
        queue->AddPopup(ClassOf<BasePopup>::Of<WheelOfFortuneReminderPopup>(), ClassOf<BasePopupTransition>(),
                        Value::MakeMap(), PopupManager::TOP_LAYER, PopupManager::DOCK_CENTER);
    }
}

void WheelOfFortuneReminderPopup::OnComponentsCreated() {
    // Wired before the season is checked, so the button closes the popup even when no season is
    // running.
    if (const Ref<BaseButton> ok = GetComponentByName<BaseButton>("ok_btn")) {
        ok->triggeredSignal()->add(Bind(this, &WheelOfFortuneReminderPopup::onOk));
    }
    const Ref<BaseSeasonCatalogItemValueObject> season = WheelSeasonManager::GetInstance()->GetSeason();
    if (!season) {
        return;
    }
    const int32_t days = season->DaysRemaining();
    // Marked before the picture and the line are looked up, so the mark does not depend on the
    // layout having them.
    CatalogsModel::pWheelSeasonsCatalog->SetSeenInfo(season->UniqueId, days);
    if (const Ref<DynamicImage> ticket = GetComponentByName<DynamicImage>("content_icon")) {
        ticket->Load(FakeWheelTicketCatalogItemValueObject::GetReminderIcon(season->UniqueId));
    }
    // The layout's line says how many days are left, as the queue's plain message did.
    if (const Ref<TextField> line = GetComponentByName<TextField>("message_text")) {
        // With 3 days left "{0}" becomes "3"; with 1 or fewer the last-day text is used.
        line->setText(days <= 1 ? localize(LAST_DAY_TEXT)
                                : Text::ReplaceAll(localize(DAYS_TEXT), "{0}", std::to_string(days)));
    }
}

void WheelOfFortuneReminderPopup::onOk(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

}  // namespace tl
