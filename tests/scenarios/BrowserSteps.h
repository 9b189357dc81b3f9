#pragma once

#include <string>

#include "base/Ref.h"
#include "scenarios/ScenarioPopups.h"

namespace tl {
class BrowserBasePopup;
class ItemRenderer;
}  // namespace tl

namespace tl::test {

// What the scenarios of the browsers and shops do alike, in the client of the test's process.

/// Whether every row of the browser or shop on screen has had its first page.
bool BrowserRowsFilled();
/// The cell of the catalogue item `id` among the rows on screen, or null.
Ref<ItemRenderer> BrowserCellOf(const Ref<BrowserBasePopup>& browser, const std::string& id);
/// The first cell on screen that holds a player's creation, or null.
Ref<ItemRenderer> FirstCreationCell(const Ref<BrowserBasePopup>& browser);

}  // namespace tl::test
