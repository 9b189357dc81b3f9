/*
 * Queues a text popup that thanks for a VIP product, filling the parameters of its base class with
 * the product's message and fixed title and button texts. A missing queue or product queues
 * nothing.
 */
#include "client/game/components/ui/popups/VipPurchaseCelebrationPopup.h"

#include "base/Text.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/valueobjects/catalog/liveops/VipProductCatalogItemValueObject.h"

namespace tl {

void VipPurchaseCelebrationPopup::OpenWithQueue(const Ref<PopupQueueHandler>& queue,
                                                const Ref<VipProductCatalogItemValueObject>& product) {
    if (!queue || !product) {
        return;
    }
    queue->AddPopup(ClassOf<BasePopup>::Of<VipPurchaseCelebrationPopup>(), ClassOf<BasePopupTransition>(),
                    ParamsFor(Message(product), TITLE, nullptr, POPUP_INFO, BUTTON), PopupManager::TOP_LAYER,
                    PopupManager::DOCK_CENTER);
}

std::string VipPurchaseCelebrationPopup::Message(const Ref<VipProductCatalogItemValueObject>& product) {
    // The product's name is itself a text key, so it is localized before it replaces the first
    // "{0}"; a null product puts an empty name there.
    return Text::ReplaceFirst(localize(TEXT), "{0}", product ? localize(product->Name) : std::string());
}

}  // namespace tl
