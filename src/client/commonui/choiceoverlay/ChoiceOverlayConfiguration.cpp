/*
 * Supplies the defaults that a menu's configuration builds on: the tiles are the catalogue's
 * categories of the owner named by `categoryOwnerId`, a tap is accepted, nothing is fetched and a
 * choice does nothing. A derived configuration overrides the steps it needs. To drop a tile, it
 * can pass the list from `ownerChoicesCopy` to `FilterChoice`, which leaves the catalogue's own
 * list whole.
 */
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"

#include <algorithm>
#include <utility>

#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/commonui/popups/ZozozaVadmsData.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"

namespace tl {

ChoiceOverlayConfiguration::ChoiceOverlayConfiguration(Ref<BrowserConfiguration> browserParent,
                                                       Ref<ChoiceOverlayConfiguration> overlayParent, int32_t layer,
                                                       Ref<Object> extraData)
    : pBrowserParent(std::move(browserParent)), pChoiceOverlayParent(std::move(overlayParent)), pLayer(layer),
      pExtraData(std::move(extraData)) {}

bool ChoiceOverlayConfiguration::ValidateChoice(const std::string&) {
    return true;
}

ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfiguration::choices() {
    return ownerChoicesCopy();
}

// False tells the caller that no fetch was started; `ready` is neither called nor kept.
bool ChoiceOverlayConfiguration::ServiceCall(const Callback<void()>&) {
    return false;
}

void ChoiceOverlayConfiguration::ExecuteChoice(const std::string&) {}

bool ChoiceOverlayConfiguration::HasZozozaVadmData() const {
    return static_cast<bool>(As<ZozozaVadmsData>(pExtraData));
}

// Null entries are passed over, and an id that is not found leaves the list as it is. Of two
// entries with the same id the second stays.
void ChoiceOverlayConfiguration::FilterChoice(CategoryList& choices, std::string_view id) {
    const auto found = std::find_if(choices.begin(), choices.end(),
                                    [id](const auto& category) { return category && category->Id == id; });
    if (found != choices.end()) {
        choices.erase(found);
    }
}

Ref<CategoryCatalogItemValueObject> ChoiceOverlayConfiguration::GetChoice(const CategoryList& choices,
                                                                          std::string_view id) {
    for (const Ref<CategoryCatalogItemValueObject>& category : choices) {
        if (category && category->Id == id) {
            return category;
        }
    }
    return nullptr;
}

// The copy refers to the catalogue's own category objects, so erasing an entry touches only the
// copy, but changing a category would change the catalogue's. Without an owner, a catalogue or a
// list for the owner the result is empty.
ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfiguration::ownerChoicesCopy() const {
    const std::optional<std::string> owner = categoryOwnerId();
    if (!owner || !CatalogsModel::pItemCategoryCatalog) {
        return {};
    }
    const CategoryCatalogItemCollection::CategoryList* list =
        CatalogsModel::pItemCategoryCatalog->GetCategoriesByOwner(*owner);
    return list ? *list : CategoryList();
}

}  // namespace tl
