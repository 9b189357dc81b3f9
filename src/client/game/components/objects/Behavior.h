#pragma once

#include "base/Object.h"

namespace tl {

/// A behaviour of a game object, found on it by its type id.
class Behavior : public virtual Object {};

}  // namespace tl
