#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

/// The player's progress in the mine.
class MiningUserModel final : public virtual Object {
public:
    /// The largest depth reported so far; 0 at first.
    int32_t GetDeepestMined() const { return mDeepestMined; }
    void ReportDepth(int32_t depth);

private:
    int32_t mDeepestMined = 0;
};

}  // namespace tl
