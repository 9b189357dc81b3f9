#pragma once

#include "base/Value.h"

namespace tl {

/// A moderation sanction of the signed-in player: a categorised offence, or a lock with its remaining time.
class TovrinCategorisationModel final : public virtual Object {
public:
    /// Fills the sanction from a login error body (a sanction object, or a lock with its remaining seconds).
    void FromRestError(const Value& object);
};

}  // namespace tl
