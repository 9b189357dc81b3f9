#pragma once

#include "base/Ref.h"

namespace tl {

/// The request facade of robots: details, create, update, remove.
class VehicleService final : public virtual Object {
public:
};

}  // namespace tl
