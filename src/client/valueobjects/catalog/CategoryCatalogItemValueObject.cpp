/*
 * Makes menu categories in two ways: from arguments, for categories made on the client, or from a
 * catalogue row. `Create` sets only the fields it is given and the shop order, so the tile colours
 * stay at their white default, while a load writes the colours, owners and icon fields anew each
 * time.
 */
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"

#include "base/Numbers.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"

namespace tl {

Ref<CategoryCatalogItemValueObject> CategoryCatalogItemValueObject::Create(std::string id, std::string name,
                                                                           std::vector<std::string> tags,
                                                                           std::vector<std::string> owners,
                                                                           int32_t /*order*/, bool search) {
    auto category = New<CategoryCatalogItemValueObject>();
    category->Id = std::move(id);
    category->Name = std::move(name);
    category->Tags = std::move(tags);
    category->Owners = std::move(owners);
    category->Search = search;
    category->ShopOrder = 1;
    return category;
}

void CategoryCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    // A row without owners gives an empty list, so the category is listed under no key.
    Owners = ReadWordList(object, "Owners").value_or(std::vector<std::string>());
    SubViewId = ReadText(object, "SubViewId").value_or("");
    Search = ReadBool(object, "Search");
    // Only a missing key gives the default white. A value that is present is converted as it is,
    // so 0 gives black and 16711680 gives 0xFF0000.
    const auto readColor = [&object](std::string_view key) {
        const Value* color = Find(object, key);
        return color ? ToUint32(ToNumber(*color)) : DEFAULT_TILE_COLOR;
    };
    BackgroundColor = readColor("BackgroundColor");
    BackgroundBorderColor = readColor("BackgroundBorderColor");
    LabelBackgroundColor = readColor("LabelBackgroundColor");
    BackgroundLightColor = readColor("BackgroundLightColor");
    IconViewId = ReadText(object, "IconViewId").value_or("");
    IconText = ReadText(object, "IconText").value_or("");
}

CatalogSpace* CategoryCatalogItemValueObject::catalogSpace() const {
    return &CatalogSpace::CATALOG_SPACE_ITEM_CATEGORY;
}

}  // namespace tl
