#pragma once

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;

/// Asks to buy an item for its price.
class BrowserBuyContentConfirmationPopup final : public virtual Object {
public:
    static void OpenWith(const Ref<BaseCatalogItemValueObject>& item);
};

}  // namespace tl
