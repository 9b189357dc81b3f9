/*
 * Runs one browser row: it takes a provider and a category, pulls items page by page into a list,
 * and keeps title, legend, arrows and scroll bar in step with it. Attach resets the row and starts
 * the first fetch; each answer arrives in onPage, which appends the items and may ask for the next
 * page through onVisibleChanged. mProvider identifies the current attachment, mSkip is the next
 * offset and mLoading allows one request at a time. OnConstructed connects the list and the
 * arrows, and Dispose must undo that before the components are dropped.
 */
#include "client/commonui/ui/browser/displayers/BrowserCategoryDisplayer.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "client/commonui/browser/BrowserBasePopup.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/itemlist/scroll/ItemListScrollProvider.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserBaseProvider.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserTitleAppender.h"
#include "client/commonui/ui/browser/displayers/BrowserShortcutItem.h"
#include "client/commonui/ui/scrollbar/ScrollBar.h"
#include "client/managers/localization/Localize.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

BrowserCategoryDisplayer::BrowserCategoryDisplayer(std::string type, Components components)
    : mType(std::move(type)), mComponents(std::move(components)) {}

void BrowserCategoryDisplayer::OnConstructed() {
    Object::OnConstructed();
    if (mComponents.list) {
        mComponents.list->setOnItemClick(Bind(this, &BrowserCategoryDisplayer::onItemClick));
        mComponents.list->onVisibleListChanged()->add(Bind(this, &BrowserCategoryDisplayer::onVisibleChanged));
    }
    if (mComponents.leftArrow) {
        mComponents.leftArrow->triggeredSignal()->add(Bind(this, &BrowserCategoryDisplayer::onLeft));
    }
    if (mComponents.rightArrow) {
        mComponents.rightArrow->triggeredSignal()->add(Bind(this, &BrowserCategoryDisplayer::onRight));
    }
    showLegend(false);
}

// A forced size of -1 means that none is set, and the measured size is used. A container with
// forceWidth 300 and width 280 counts as 300; with forceWidth -1 it counts as 280. A row without a
// container takes no space.
double BrowserCategoryDisplayer::extent(bool horizontal) const {
    if (!mComponents.container) {
        return 0;
    }
    DisplayObject& container = *mComponents.container;
    if (horizontal) {
        return container.forceWidth() != -1 ? container.forceWidth() : container.width();
    }
    return container.forceHeight() != -1 ? container.forceHeight() : container.height();
}

void BrowserCategoryDisplayer::setVisible(bool value) {
    if (mComponents.container) {
        mComponents.container->setVisible(value);
    }
}

std::string BrowserCategoryDisplayer::titleText() const {
    if (!mCategory) {
        return {};
    }
    std::string title = localize(mCategory->Name);
    if (mProvider) {
        if (const Ref<BrowserTitleAppender> appender = mProvider->titleAppender()) {
            // The count is what the list holds at this moment, not a total from the server, so the
            // title has to be built again after each page.
            const int32_t count = mComponents.list ? static_cast<int32_t>(mComponents.list->data().size()) : 0;
            title += appender->AppendTo(count);
        }
    }
    return title;
}

void BrowserCategoryDisplayer::Attach(const Ref<BrowserBaseProvider>& provider,
                                      const Ref<CategoryCatalogItemValueObject>& category,
                                      const std::optional<std::string>& shortcutTitle, const Value& extraParams) {
    // Detach clears mProvider, mCategory, mShortcutTitle and mExtraParams. The arguments are
    // references, so a caller must not pass these members themselves; ForceRefresh hands over
    // copies for this reason.
    Detach();
    mProvider = provider;
    mCategory = category;
    mShortcutTitle = forceNoAppend() ? std::nullopt : shortcutTitle;
    mExtraParams = extraParams;
    showTitle();
    // Goes in before the first fetch, so that the create tile stands ahead of the items even if
    // the provider answers at once.
    if (mComponents.list && mShortcutTitle) {
        mComponents.list->InsertItem(Value(New<BrowserShortcutItem>(*mShortcutTitle)));
    }
    fitScrollBar();
    fetchNextPage();
    updateArrows();
}

void BrowserCategoryDisplayer::Detach() {
    if (mProvider) {
        // mProvider is already null while clean() runs, so a page delivered from inside it fails
        // the provider check in onPage and is dropped.
        std::exchange(mProvider, nullptr)->clean();
    }
    mCategory = nullptr;
    mShortcutTitle.reset();
    mExtraParams = Value();
    mSkip = 0;
    mLoading = false;
    mReceivedAny = false;
    if (mComponents.list) {
        mComponents.list->Clean();
    }
    fitScrollBar();
    showLegend(false);
}

void BrowserCategoryDisplayer::ForceRefresh() {
    if (!mProvider || !mProvider->fetchAtRefresh()) {
        return;
    }
    // Local copies, because Attach empties the members before it reads its arguments. They also
    // keep the provider and the category alive in between. The provider is cleaned and then
    // fetched from again, so it must stand reuse after clean().
    const Ref<BrowserBaseProvider> provider = mProvider;
    const Ref<CategoryCatalogItemValueObject> category = mCategory;
    const std::optional<std::string> shortcut = mShortcutTitle;
    const Value extra = mExtraParams;
    Attach(provider, category, shortcut, extra);
}

void BrowserCategoryDisplayer::fetchNextPage() {
    if (!mProvider || mLoading) {
        return;
    }
    // Set before the call, since a provider may answer inside fetch: onPage then clears the flag,
    // and setting it afterwards would leave the row loading forever.
    mLoading = true;
    // Holds the provider for the length of the call, even if the callback detaches the row.
    const Ref<BrowserBaseProvider> provider = mProvider;
    provider->fetch(mSkip, ITEMS_PER_PAGE, Bind(this, &BrowserCategoryDisplayer::onPage), mExtraParams);
}

void BrowserCategoryDisplayer::onPage(const Ref<BrowserBaseProvider>& provider, const Value::List& items) {
    // An answer from a provider that the row has since let go of must not land in the list of the
    // new category.
    if (provider != mProvider) {
        return;
    }
    mLoading = false;
    // Moves by a whole page however many items came: after a first page of 5 items the next
    // request still starts at 12, not at 5.
    mSkip += ITEMS_PER_PAGE;
    if (!items.empty()) {
        mReceivedAny = true;
        if (mComponents.list) {
            mComponents.list->InsertItems(Value(Value::List(items)));
        }
    }
    showTitle();
    fitScrollBar();
    // A row with a create tile is not empty to the player, so it gets no legend even when no items
    // came. mReceivedAny stays true once a page had items, so an empty last page does not bring
    // the legend up.
    showLegend(!mReceivedAny && !mShortcutTitle);
    updateArrows();
    // Needs mLoading to be false already. If the list still stands on its last page, this asks for
    // another, so a row too short to scroll goes on loading until it is filled or the provider has
    // no more.
    onVisibleChanged();
    LogInfo("browser: the row {} shows {} entries", mCategory ? mCategory->Id : std::string(),
            mComponents.list ? mComponents.list->data().size() : 0);
}

void BrowserCategoryDisplayer::onVisibleChanged() {
    if (!mProvider || mLoading || !mProvider->hasNextPage() || !mComponents.list) {
        return;
    }
    const ItemList& list = *mComponents.list;
    // With 3 pages, page 0 or 1 asks for nothing and page 2 fetches. An empty list with 0 pages
    // passes too, since 0 >= -1.
    if (list.currentPage() >= list.pages() - 1) {
        fetchNextPage();
    }
}

void BrowserCategoryDisplayer::showLegend(bool value) {
    if (!mComponents.emptyLegend) {
        return;
    }
    mComponents.emptyLegend->setVisible(value);
    if (value) {
        mComponents.emptyLegend->setText(localize(pEmptyLegendText.value_or(EMPTY_LEGEND)));
    }
}

void BrowserCategoryDisplayer::showTitle() {
    if (mComponents.title) {
        mComponents.title->setText(titleText());
    }
    // Comes after setText, because the parts are laid out by the new text. A holder that is not a
    // DisplayObjectList gives null here and is left alone.
    if (const Ref<DisplayObjectList> parts = As<DisplayObjectList>(mComponents.titleList)) {
        parts->PlaceItems();
    }
}

void BrowserCategoryDisplayer::fitScrollBar() {
    if (mComponents.scrollBar && mComponents.list) {
        mComponents.scrollBar->AttachToItemList(mComponents.list);
    }
}

// A row follows the player's finger as well as its arrows, so the arrows go by where the row stands, not by the
// last page that an arrow asked for.
void BrowserCategoryDisplayer::updateArrows() {
    if (!mComponents.list || !mComponents.list->scrollProvider()) {
        return;
    }
    const ItemListScrollProvider& scroll = *mComponents.list->scrollProvider();
    if (mComponents.leftArrow) {
        mComponents.leftArrow->setVisible(scroll.pScroll > 0);
    }
    if (mComponents.rightArrow) {
        const bool moreShown = scroll.pScroll < scroll.maxScroll();
        // At the end of the loaded cells the arrow stays as long as the provider has another page
        // to give.
        mComponents.rightArrow->setVisible(moreShown || (mProvider && mProvider->hasNextPage()));
    }
}

int32_t BrowserCategoryDisplayer::firstPageAtOrAfter(double scroll) const {
    const ItemListScrollProvider& provider = *mComponents.list->scrollProvider();
    int32_t page = 0;
    while (page < provider.totalPages() && provider.GetScrollForPage(page) < scroll - PAGE_TOLERANCE) {
        ++page;
    }
    return page;
}

// With the same page starts, a scroll of 450 gives page 1, and 599.8 already gives page 2, because
// 600 lies within the tolerance. Exactly on a page start both functions give that page.
int32_t BrowserCategoryDisplayer::lastPageAtOrBefore(double scroll) const {
    const ItemListScrollProvider& provider = *mComponents.list->scrollProvider();
    int32_t page = 0;
    while (page < provider.totalPages() && provider.GetScrollForPage(page + 1) <= scroll + PAGE_TOLERANCE) {
        ++page;
    }
    return page;
}

// A row dragged part of the way moves to the start of the page that it is in, or to the start of the next one, so
// that an arrow never skips a cell.
void BrowserCategoryDisplayer::onLeft(const Ref<BaseButton>& /*button*/) {
    if (mComponents.list && mComponents.list->scrollProvider()) {
        const double scroll = mComponents.list->scrollProvider()->pScroll;
        // From 450 this goes to page 1, the start of the page in view; from 300 it goes to page 0.
        // At scroll 0 the result would be -1, hence the lower bound.
        mComponents.list->GoToPage(std::max(0, firstPageAtOrAfter(scroll) - 1));
    }
    updateArrows();
}

void BrowserCategoryDisplayer::onRight(const Ref<BaseButton>& /*button*/) {
    if (mComponents.list && mComponents.list->scrollProvider()) {
        const double scroll = mComponents.list->scrollProvider()->pScroll;
        mComponents.list->GoToPage(lastPageAtOrBefore(scroll) + 1);
    }
    // The step may have reached the last loaded page, in which case the next one is requested now.
    onVisibleChanged();
    updateArrows();
}

// The create tile takes this path too, as its BrowserShortcutItem is an entry of the list like the
// others. Once the popup is gone, taps are ignored.
void BrowserCategoryDisplayer::onItemClick(const Ref<ItemRenderer>& renderer) {
    Ref<BrowserBasePopup> popup = pPopup.lock();
    if (popup && renderer) {
        popup->OnItemChosen(renderer->pData);
    }
}

void BrowserCategoryDisplayer::Update(double time, double deltaTime) {
    // Repeated on each update, because dragging moves the row without passing through the arrow
    // handlers.
    updateArrows();
    if (mComponents.scrollBar) {
        mComponents.scrollBar->Update(time, deltaTime);
    }
}

void BrowserCategoryDisplayer::Dispose() {
    // Must come first, while the list, the scroll bar and the legend are still there to be
    // emptied.
    Detach();
    if (mComponents.list) {
        mComponents.list->setOnItemClick(nullptr);
        mComponents.list->onVisibleListChanged()->remove(Bind(this, &BrowserCategoryDisplayer::onVisibleChanged));
    }
    if (mComponents.leftArrow) {
        mComponents.leftArrow->triggeredSignal()->remove(Bind(this, &BrowserCategoryDisplayer::onLeft));
    }
    if (mComponents.rightArrow) {
        mComponents.rightArrow->triggeredSignal()->remove(Bind(this, &BrowserCategoryDisplayer::onRight));
    }
    if (mComponents.scrollBar) {
        mComponents.scrollBar->Dispose();
    }
    // From here on the null checks take over: setVisible does nothing and extent returns 0.
    mComponents = {};
}

}  // namespace tl
