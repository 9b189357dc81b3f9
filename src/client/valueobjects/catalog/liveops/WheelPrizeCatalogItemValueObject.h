#pragma once

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// A prize of the wheel of fortune, paid in wheel tickets: its cost's first pair names the ticket and the count.
class WheelPrizeCatalogItemValueObject final : public BaseCatalogItemValueObject {};

}  // namespace tl
