#pragma once

#include "client/online/catalogs/BaseCatalogService.h"

namespace tl {

/// The catalogue bundle download of the game's backend.
class CatalogService final : public BaseCatalogService {
public:
};

}  // namespace tl
