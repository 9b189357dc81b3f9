/*
 * Fills a palette group from an id, which is also the number of its main colour, and a list of
 * elements that give the single colours by position.
 */
#include "client/valueobjects/catalog/ColorPickerGroupValueObject.h"

#include "base/Numbers.h"
#include "client/online/catalogs/CatalogObjectReader.h"

namespace tl {

void ColorPickerGroupValueObject::LoadFromArray(std::string id, const Value& elements) {
    using namespace catalog;
    // Has to come before the next line, which moves `id` away.
    MainColor = ToUint32(ParseNumberText(id));
    Id = std::move(id);
    std::size_t index = 0;
    ForEachElement(elements, [this, &index](const Value& element) {
        // Elements past the last slot add no colour, though their shop order and view id still
        // count; with fewer elements, the remaining slots keep their values.
        if (index < Colors.size()) {
            Colors[index] = ToUint32(ReadNumber(element, COLOR, 0));
        }
        ++index;
        if (Has(element, "ShopOrder")) {
            ShopOrder = ReadInt(element, "ShopOrder");
        }
        if (auto viewId = ReadText(element, "ViewId")) {
            mViewId = std::move(*viewId);
        }
    });
}

}  // namespace tl
