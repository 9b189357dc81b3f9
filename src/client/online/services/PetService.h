#pragma once

#include "base/Ref.h"

namespace tl {

/// The request facade of pets.
class PetService final : public virtual Object {
public:
};

}  // namespace tl
