#pragma once

#include <utility>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class BaseCatalogItemValueObject;
class UserContentValueObject;

/// A social item waiting for a creation to show: it travels with the choice overlay and the browsers opened from
/// it, and the creation's detail popup hands the chosen creation to its callback.
class ZozozaVadmsData final : public virtual Object {
public:
    using Chosen = Callback<void(const Ref<UserContentValueObject>&)>;

    ZozozaVadmsData(Chosen callback, Ref<BaseCatalogItemValueObject> item)
        : pCallback(std::move(callback)), pVO(std::move(item)) {}

    void Dispose() {
        pCallback = nullptr;
        pVO = nullptr;
    }

    Chosen pCallback;
    Ref<BaseCatalogItemValueObject> pVO;
};

}  // namespace tl
