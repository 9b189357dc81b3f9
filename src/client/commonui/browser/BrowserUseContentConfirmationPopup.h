#pragma once

#include "base/Callback.h"
#include <cstdint>

namespace tl {

class BaseCatalogItemValueObject;

/// Offers to use an item just bought; answers 0 use now, 1 closed.
class BrowserUseContentConfirmationPopup final : public virtual Object {
public:
    static void OpenWith(const Ref<BaseCatalogItemValueObject>& item, const Callback<void(int32_t)>& callback);
};

}  // namespace tl
