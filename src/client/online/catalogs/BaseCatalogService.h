#pragma once

#include "base/Ref.h"

namespace tl {

/// The download of the catalogue bundle.
class BaseCatalogService : public virtual Object {
public:
};

}  // namespace tl
