/*
 * Reads the browser's list defaults from a layout node and builds item lists from them.
 * ReadCustomProperties fills the members, and CreateItemList falls back on them wherever a list's
 * own node is silent, so the properties must be read before the lists are made. The search list is
 * told apart by its name and has its own defaults.
 */
#include "client/commonui/ui/browser/views/BrowserDynamicView.h"

#include <cmath>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/LayoutValues.h"

namespace tl {

int32_t BrowserDynamicView::scaled(const Value& value) const {
    // At a scale of 0.5 a value of 25 gives floor(12.5 + 0.5) = 13. The floor matters below zero,
    // where the cast alone would turn -0.9 into 0 instead of -1.
    return static_cast<int32_t>(std::floor(ApplicationStateHandler::ScreenMinScale() * layout::Number(value) + 0.5));
}

void BrowserDynamicView::ReadCustomProperties(const Value& node) {
    if (!node.isMap()) {
        return;
    }
    if (node.get("itemRenderer").isText()) {
        mItemRendererName = node.get("itemRenderer").asText();
    }
    if (node.has("itemListHeight")) {
        mItemListHeight = scaled(node.get("itemListHeight"));
    }
    if (node.has("itemListWidth")) {
        mItemListWidth = scaled(node.get("itemListWidth"));
    }
    if (node.get("searchItemRenderer").isText()) {
        mSearchItemRendererName = node.get("searchItemRenderer").asText();
    }
    if (node.has("searchItemListHeight")) {
        mSearchItemListHeight = scaled(node.get("searchItemListHeight"));
    }
    if (node.has("searchItemListWidth")) {
        mSearchItemListWidth = scaled(node.get("searchItemListWidth"));
    }
    if (node.has("horizontalBrowser")) {
        pHorizontalBrowser = layout::Flag(node.get("horizontalBrowser"));
    }
    if (node.has("snapToContent")) {
        pSnapToContent = layout::Flag(node.get("snapToContent"));
    }
    if (node.get("webPatchId").isText()) {
        mWebPatchId = node.get("webPatchId").asText();
    }
    if (node.get("patchId").isText()) {
        mDefaultPatchId = node.get("patchId").asText();
    }
}

Ref<ItemList> BrowserDynamicView::CreateItemList(const Value& node) {
    const bool search = node.get("name").asText() == SEARCH_LIST_NAME;
    std::string renderer = node.get("itemRenderer").isText() ? node.get("itemRenderer").asText() : std::string();
    // The list's own renderer wins; with neither that nor a default, an empty name goes to
    // GetClassForName.
    if (renderer.empty()) {
        renderer = (search ? mSearchItemRendererName : mItemRendererName).value_or("");
    }
    // One of the three keys is enough for the node to size itself on that axis; the other axis may
    // still take the default.
    const bool hasWidth = node.has("width") || node.has("percentWidth") || node.has("stageWidthDiff");
    const bool hasHeight = node.has("height") || node.has("percentHeight") || node.has("stageHeightDiff");
    const double width = hasWidth ? SizeFromKeys(node, true) : (search ? mSearchItemListWidth : mItemListWidth);
    double height =
        std::trunc(hasHeight ? SizeFromKeys(node, false) : (search ? mSearchItemListHeight : mItemListHeight));
    const Value& extra = node.get(EXTRA_DATA);
    if (extra.isMap() && extra.has(DOUBLE_HEIGHT)) {
        // Doubled after the truncation, so 50.7 becomes 100 and not 101.
        height *= 2;
    }
    return GetItemList(node, GetClassForName(renderer), width, height, !pHorizontalBrowser);
}

}  // namespace tl
