#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/commonui/jsonsprite/plovette/DynamicView.h"

namespace tl {

/// The nested layout that holds the browser's rows: it carries the browser's layout flags and the default cell class
/// and size of the row lists and of the search result list, and builds every item list inside it with them.
class BrowserDynamicView final : public DynamicView {
public:
    static constexpr const char* SEARCH_LIST_NAME = "search_action_item_list";
    static constexpr const char* EXTRA_DATA = "extra_data";
    static constexpr const char* DOUBLE_HEIGHT = "double_height";

    /// Reads the layout flags and defaults of a node; each key only when present.
    void ReadCustomProperties(const Value& node);

    std::optional<std::string> webPatchResourceId() const override { return mWebPatchId; }
    std::optional<std::string> defaultPatchResourceId() const override { return mDefaultPatchId; }

    bool pHorizontalBrowser = false;
    bool pSnapToContent = false;

protected:
    void ProcessCustomProperties(const Value& rootNode) override { ReadCustomProperties(rootNode); }
    Ref<ItemList> CreateItemList(const Value& node) override;

private:
    /// A size of the reference screen on this one: the whole part of (scale x value + 0.5).
    int32_t scaled(const Value& value) const;

    std::optional<std::string> mItemRendererName;
    int32_t mItemListHeight = -1;
    int32_t mItemListWidth = -1;
    std::optional<std::string> mSearchItemRendererName;
    int32_t mSearchItemListHeight = -1;
    int32_t mSearchItemListWidth = -1;
    std::optional<std::string> mWebPatchId;
    std::optional<std::string> mDefaultPatchId;
};

}  // namespace tl
