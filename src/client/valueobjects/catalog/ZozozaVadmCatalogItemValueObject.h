#pragma once

#include "client/online/catalogs/CatalogSpace.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include <cstdint>
#include <string>

namespace tl {

/// A social item: a timed effect on players, pets or rooms, or an interactive item placed in a world.
class ZozozaVadmCatalogItemValueObject : public BaseCatalogItemValueObject {
public:
    static constexpr const char* CATEGORY_ROOM_EFFECT = "room_effect";
    static constexpr const char* CATEGORY_ROOM_ITEM = "room_item";
    static constexpr const char* CATEGORY_USER_EFFECT = "user_effect";
    /// Uses allowed at once in one room; 0 for no limit.
    int32_t RoomLimit = 0;
    /// Uses allowed at once for one player; 0 for no limit.
    int32_t UserLimit = 0;
    /// "room_effect", "room_item" or "user_effect".
    std::string Category;

    CatalogSpace* catalogSpace() const override { return &CatalogSpace::CATALOG_SPACE_SOCIAL_ITEM; }
};

}  // namespace tl
