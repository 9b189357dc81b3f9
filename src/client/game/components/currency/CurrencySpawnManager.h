#pragma once

#include "base/Ref.h"

namespace tl {

/// The currency pick-ups spawned in play scenes.
class CurrencySpawnManager final : public virtual Object {
public:
    /// Removes every spawned pick-up.
    static void Clean();
};

}  // namespace tl
