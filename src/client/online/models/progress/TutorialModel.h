#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"

namespace tl {

class WireObject;

/// The unique ids of the guided-tutorial steps that the player has completed.
class TutorialModel final : public virtual Object {
public:
    std::vector<int32_t> Steps;

    /// Replaces the steps by a non-empty "ts" of the user data.
    void FillWith(const WireObject& reply);
    /// Appends a step once; whether it was new.
    bool AddTutorialStep(int32_t uniqueId);
    bool HasTutorialStep(int32_t uniqueId) const;
    void Clean() { Steps.clear(); }
};

}  // namespace tl
