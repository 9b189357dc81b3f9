#pragma once

#include "base/Ref.h"

namespace tl {

/// The request facade of the wheel of fortune.
class WheelOfFortuneService final : public virtual Object {
public:
};

}  // namespace tl
