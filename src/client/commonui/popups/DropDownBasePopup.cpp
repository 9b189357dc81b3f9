/*
 * Fills a list with the options from the popup's parameters and hands the tapped row's data to the
 * callback kept in those same parameters. The row class is registered at construction, the list
 * and scroll bar are looked up once the components exist, and Enter reads the parameters. A
 * component that the layout lacks is skipped.
 */
#include "client/commonui/popups/DropDownBasePopup.h"

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/popups/DropDownBaseItemRenderer.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/managers/localization/Localize.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void DropDownBasePopup::OnConstructed() {
    BasePopup::OnConstructed();
    // The layout refers to its row class by this name, so the alias has to be known before rows
    // are made.
    RegisterAliasClass(ROW_CLASS, ClassOf<Object>::Of<DropDownBaseItemRenderer>());
}

Value DropDownBasePopup::WrapCallback(const Picked& callback) {
    return PopupCallbackHolder<void(const Value&)>::Wrap(callback);
}

void DropDownBasePopup::OnComponentsCreated() {
    mList = GetComponentByName<ItemList>("item_list");
    if (mList) {
        mList->setOnItemClick(Bind(this, &DropDownBasePopup::onRowTapped));
    }
    mScrollBar = GetComponentByName<ScrollBar>("scroll_bar");
}

void DropDownBasePopup::Enter() {
    Ref<TextField> title = GetComponentByName<TextField>("title_text");
    if (title) {
        title->setText(localize(pParams.get(PARAM_TITLE).asText()));
    }
    Ref<TextField> legend = GetComponentByName<TextField>("empty_list_legend_text");
    const bool hasLegend = pParams.get(PARAM_EMPTY_LIST_LEGEND).isText();
    if (legend) {
        if (hasLegend) {
            legend->setText(localize(pParams.get(PARAM_EMPTY_LIST_LEGEND).asText()));
            // Stays hidden until the list is filled; only an empty list brings it back below.
            legend->setVisible(false);
        } else {
            legend->setText("");
        }
    }
    if (!mList) {
        return;
    }
    mList->FillWithData(pParams.get(PARAM_OPTIONS));
    if (mScrollBar) {
        mScrollBar->AttachToItemList(mList);
    }
    // Comes after FillWithData, because the item info is looked up in the filled list.
    if (pParams.has(PARAM_START_INDEX)) {
        mList->GoToItem(mList->GetItemInfoByIndex(pParams.get(PARAM_START_INDEX).asInt()), true);
    }
    if (mList->data().empty() && hasLegend && legend) {
        legend->setVisible(true);
    }
}

void DropDownBasePopup::onRowTapped(const Ref<ItemRenderer>& row) {
    // Unlike the message popups, the pick is handed over before the popup leaves.
    if (Picked callback = PopupCallbackHolder<void(const Value&)>::Unwrap(pParams.get(PARAM_CALLBACK))) {
        callback(row->pData);
    }
    CloseMe();
}

}  // namespace tl
