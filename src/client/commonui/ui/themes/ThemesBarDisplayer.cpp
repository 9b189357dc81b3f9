/*
 * Runs a row of world themes from which the player picks one or goes back. The constructor finds
 * the list and the back button in the layout, connects them, then fills and positions the row. A
 * pick and a press on the back button each take their own callback out and clear the other, so a
 * page reports at most one outcome. A tap stopped by a VIP or level lock leaves both callbacks in
 * place.
 */
#include "client/commonui/ui/themes/ThemesBarDisplayer.h"

#include <utility>

#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/ui/themes/ThemesItemRenderer.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldThemesCatalogItemCollection.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/ItemTransactionData.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

ThemesBarDisplayer::ThemesBarDisplayer(const Ref<PlovetteJSONSprite>& layout, const ThemePicked& onPick,
                                       const Callback<void()>& onBack, const Ref<ContentGroup>& group)
    : BaseContainerDisplayer(CONTAINER, layout), mOnPick(onPick), mOnBack(onBack) {
    if (layout) {
        pItemList = layout->GetComponentByName<ItemList>(LIST);
        mBackButton = layout->GetComponentByName<BaseButton>(BACK_BUTTON);
    }
    if (pItemList) {
        pItemList->setOnItemClick(Bind(this, &ThemesBarDisplayer::onCellTapped));
    }
    if (mBackButton) {
        mBackButton->triggeredSignal()->add(Bind(this, &ThemesBarDisplayer::onBackPressed));
    }
    // The row must be filled before it is placed, since place counts the list's data to get the
    // width.
    fill(group);
    place();
}

void ThemesBarDisplayer::fill(const Ref<ContentGroup>& group) {
    if (!pItemList) {
        return;
    }
    const Ref<WorldThemesCatalogItemCollection>& catalog = CatalogsModel::pWorldThemesCatalog;
    BaseCatalogItemCollection::ItemList themes;
    // A given content group limits the row to that group's themes; without one the row holds all
    // purchasable themes.
    if (group) {
        catalog->GetContentGroupSpecific(*group, themes);
    } else {
        catalog->GetPurchasableItems(themes);
    }
    Value items = Value::MakeList();
    for (const Ref<BaseCatalogItemValueObject>& theme : themes) {
        items.push(Value(theme));
    }
    pItemList->FillWithData(items);
}

// A row narrower than the stage stands still in its middle; a wider one scrolls and may be pulled past its ends.
void ThemesBarDisplayer::place() {
    const Ref<Sprite> container = pItemList ? pItemList->container() : nullptr;
    const Ref<DisplayObjectContainer> parent(container ? container->parent() : nullptr);
    if (!parent) {
        return;
    }
    const auto count = static_cast<double>(pItemList->data().size());
    const double padding = pItemList->itemPadding();
    // The padding is counted after every cell, the last one too: a left padding of 10 and 4 cells
    // of 100 with a padding of 5 give 10 + 4 * 105 = 430.
    const double rowWidth = pItemList->listLeftPadding() + count * (pItemList->itemWidth() + padding);
    const Point left = parent->localToGlobal(Point{0, 0});
    const Point right = parent->localToGlobal(Point{rowWidth, 0});
    // The width is measured in global units to compare it with the stage. Under a parent scaled by
    // 2, a row of 430 becomes 860, which is narrow on a stage of 1000.
    const double globalWidth = right.x - left.x;
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    // Without a screen state the width is 0, so the row counts as wide and keeps its position.
    const double stageWidth = screen ? screen->stageWidth : 0;
    const bool narrow = globalWidth < stageWidth;
    if (const Ref<ItemListScrollProvider>& scroller = pItemList->scrollProvider()) {
        scroller->pAllowOverflow = !narrow;
    }
    if (narrow) {
        // The centred start is found in global units, then turned back into the parent's own. For
        // 860 on a stage of 1000 it is 500 - 430 = 70, or 35 in a parent scaled by 2 with its
        // origin at 0.
        const Point start = parent->globalToLocal(Point{stageWidth / 2 - globalWidth / 2, 0});
        pItemList->setX(start.x);
    }
}

void ThemesBarDisplayer::onCellTapped(const Ref<ItemRenderer>& cell) {
    const Ref<ThemesItemRenderer> themeCell = As<ThemesItemRenderer>(cell);
    const Ref<WorldThemesCatalogItemValueObject> theme = themeCell ? themeCell->pTheme : nullptr;
    if (!theme) {
        return;
    }
    const Ref<ItemTransactionData>& verdict = theme->GetTransactionData();
    // A VIP lock ends the tap without a popup, whatever the verdict's type.
    if (verdict && verdict->pSubType == ItemTransactionData::SUB_TYPE_LOCKED_BY_VIP) {
        return;
    }
    if (verdict && verdict->pType == ItemTransactionData::TYPE_LOCKED &&
        verdict->pSubType == ItemTransactionData::SUB_TYPE_LOCKED_BY_LEVEL) {
        NotEnoughLevelPopup::OpenWithLevelLock(theme);
        return;
    }
    // The callback moves to a local and both members are cleared before the call, so it stays
    // alive and cannot run twice even if it disposes of this page.
    if (ThemePicked pick = std::exchange(mOnPick, nullptr)) {
        mOnBack = nullptr;
        pick(theme);
    }
}

void ThemesBarDisplayer::onBackPressed(const Ref<BaseButton>& /*button*/) {
    if (Callback<void()> back = std::exchange(mOnBack, nullptr)) {
        mOnPick = nullptr;
        back();
    }
}

void ThemesBarDisplayer::OnDispose() {
    if (mBackButton) {
        mBackButton->triggeredSignal()->remove(Bind(this, &ThemesBarDisplayer::onBackPressed));
    }
    if (pItemList) {
        // The handlers are bound to this page, so they are detached before the references go; a
        // list or button that lives on in the layout would otherwise still call it.
        pItemList->setOnItemClick(nullptr);
    }
    mBackButton = nullptr;
    pItemList = nullptr;
    mOnPick = nullptr;
    mOnBack = nullptr;
}

}  // namespace tl
