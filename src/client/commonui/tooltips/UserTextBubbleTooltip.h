#pragma once

#include "base/GenericPool.h"

namespace tl {

/// The chat speech bubble over an avatar. Pooled by `GlobalPool`, five stored before the first chat line.
class UserTextBubbleTooltip final : public IDisposable {
public:
    void Dispose() override;
};

}  // namespace tl
