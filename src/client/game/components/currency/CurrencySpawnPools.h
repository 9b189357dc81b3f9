#pragma once

#include "base/Ref.h"

namespace tl {

/// The pools of the currency pick-ups.
class CurrencySpawnPools final : public virtual Object {
public:
    /// Makes the pools anew.
    static void Init();
};

}  // namespace tl
