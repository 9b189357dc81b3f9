#pragma once

#include "base/Ref.h"

namespace tl {

class KeyValueCollection;

/// The player's currency amounts, under the keys "soft" and "hard".
class UserCurrencyModel final : public virtual Object {
public:
    UserCurrencyModel();

    Ref<KeyValueCollection> Values;
};

}  // namespace tl
