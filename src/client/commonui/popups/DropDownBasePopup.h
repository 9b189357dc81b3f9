#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "client/managers/popups/BasePopup.h"

namespace tl {

class ItemList;
class ItemRenderer;
class ScrollBar;

/// Lets the player pick one option from a scrolling list: the picked row's option goes to the callback and the
/// popup closes. A tap outside closes it without a pick.
class DropDownBasePopup final : public BasePopup {
public:
    using Picked = Callback<void(const Value&)>;

    static constexpr const char* PARAM_OPTIONS = "Options";
    static constexpr const char* PARAM_CALLBACK = "Callback";
    static constexpr const char* PARAM_START_INDEX = "StartIndex";
    static constexpr const char* PARAM_TITLE = "Title";
    static constexpr const char* PARAM_EMPTY_LIST_LEGEND = "EmptyListLegend";
    static constexpr const char* ROW_LAYOUT = "jsonsprite.drop_down_base_item_renderer_json_sprite";

    /// The row class's name in the popup's layout.
    static constexpr const char* ROW_CLASS = "DropDownBaseItemRenderer";

    void OnConstructed() override;
    /// A parameter value that carries the pick callback.
    static Value WrapCallback(const Picked& callback);

    std::optional<std::string> resourceId() const override { return "jsonsprite.drop_down_base_popup_json_sprite"; }
    std::vector<std::string> dynamicDependencies() const override { return {ROW_LAYOUT}; }
    std::string popupName() const override { return "DropDownBasePopup"; }
    bool closeAfterBlockerClick() const override { return true; }
    void Enter() override;
    /// The layout's scroll bar, when it has one.
    const Ref<ScrollBar>& scrollBar() const { return mScrollBar; }

protected:
    void OnComponentsCreated() override;

private:
    void onRowTapped(const Ref<ItemRenderer>& row);

    Ref<ItemList> mList;
    Ref<ScrollBar> mScrollBar;
};

}  // namespace tl
