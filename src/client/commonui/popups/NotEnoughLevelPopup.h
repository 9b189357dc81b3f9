#pragma once

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;

/// Tells that an item needs a higher level.
class NotEnoughLevelPopup final : public virtual Object {
public:
    static void OpenWithLevelLock(const Ref<BaseCatalogItemValueObject>& item);
};

}  // namespace tl
