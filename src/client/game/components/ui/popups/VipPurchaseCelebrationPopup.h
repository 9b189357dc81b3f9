#pragma once

#include <string>

#include "client/commonui/popups/SimpleTextPopup.h"

namespace tl {

class PopupQueueHandler;
class VipProductCatalogItemValueObject;

/// The thanks for a VIP membership bought: which one it is and what it brings, first in the queue of what the
/// purchase grants.
class VipPurchaseCelebrationPopup final : public SimpleTextPopup {
public:
    static constexpr const char* TITLE = "KT_VIP_PURCHASE_CELEBRATION_TITLE";
    static constexpr const char* TEXT = "KT_VIP_PURCHASE_CELEBRATION_TEXT";
    static constexpr const char* BUTTON = "KT_VIP_PURCHASE_CELEBRATION_BUTTON";

    /// Appends the celebration of the product to the queue.
    static void OpenWithQueue(const Ref<PopupQueueHandler>& queue,
                              const Ref<VipProductCatalogItemValueObject>& product);
    /// The celebration's text, naming the product.
    static std::string Message(const Ref<VipProductCatalogItemValueObject>& product);

    std::string popupName() const override { return "VipPurchaseCelebrationPopup"; }
};

}  // namespace tl
