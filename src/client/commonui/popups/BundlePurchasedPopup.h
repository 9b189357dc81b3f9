#pragma once

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;

/// Shows what a bundle just bought holds.
class BundlePurchasedPopup final : public virtual Object {
public:
    static void ShowForBundle(const Ref<BaseCatalogItemValueObject>& bundle);
};

}  // namespace tl
