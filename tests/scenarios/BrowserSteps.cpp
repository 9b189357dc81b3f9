/*
 * Looks into the catalogue browser on screen for scenarios that wait on its rows or want one of
 * its cells. The functions only read, so a scenario turns the client itself and asks again until
 * the answer changes.
 */
#include "scenarios/BrowserSteps.h"

#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/ui/browser/displayers/BrowserCategoryDisplayer.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl::test {

bool BrowserRowsFilled() {
    const Ref<BrowserBasePopup> browser = ShownBrowser();
    // Without the check for no rows, the loop below would have nothing to refuse and a browser
    // that has just opened would pass as filled.
    if (!browser || browser->activeRenderers().empty()) {
        return false;
    }
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        if (row->loading()) {
            return false;
        }
    }
    return true;
}

// The browser must not be null here, unlike the result, which is null when no visible cell
// matches.
Ref<ItemRenderer> BrowserCellOf(const Ref<BrowserBasePopup>& browser, const std::string& id) {
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        for (const Ref<ItemRenderer>& cell : row->list()->visibleItems()) {
            const Ref<BaseCatalogItemValueObject> item = cell->pData.asObjectOf<BaseCatalogItemValueObject>();
            if (item && item->Id == id) {
                return cell;
            }
        }
    }
    return nullptr;
}

Ref<ItemRenderer> FirstCreationCell(const Ref<BrowserBasePopup>& browser) {
    for (const Ref<BrowserCategoryDisplayer>& row : browser->activeRenderers()) {
        for (const Ref<ItemRenderer>& cell : row->list()->visibleItems()) {
            // The type of the cell's data alone decides.
            if (cell->pData.asObjectOf<UserContentValueObject>()) {
                return cell;
            }
        }
    }
    return nullptr;
}

}  // namespace tl::test
