/*
 * Adds text search to a browser row and remembers recent texts for each owner. Prepare sets the
 * provider and category without fetching and shows the recent searches; Search then stores the
 * text and goes through the base Attach, which loads the results in pages. The recent texts live
 * in one map shared by all displayers, so they outlast a single panel.
 */
#include "client/commonui/ui/browser/displayers/BrowserSearchCategoryDisplayer.h"

#include <algorithm>
#include <map>
#include <utility>

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserBaseProvider.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {
namespace {

// Allocated once and never deleted, so the map stays usable while other static objects are
// destroyed at exit.
std::map<std::string, std::deque<std::string>, std::less<>>& RecentSearches() {
    static auto* searches = new std::map<std::string, std::deque<std::string>, std::less<>>();
    return *searches;
}

}  // namespace

BrowserSearchCategoryDisplayer::BrowserSearchCategoryDisplayer(Components components, SearchComponents search)
    : BrowserCategoryDisplayer(TYPE_DEFAULT, std::move(components)), mSearch(std::move(search)) {
    pEmptyLegendText = NOTHING_FOUND;
}

// An unknown owner gets an empty entry, so there is always a deque to refer to. The reference
// stays valid when other owners are added, as std::map does not move its elements.
const std::deque<std::string>& BrowserSearchCategoryDisplayer::RecentSearchesOf(const std::string& owner) {
    return RecentSearches()[owner];
}

void BrowserSearchCategoryDisplayer::RememberSearch(const std::string& owner, const std::string& text) {
    std::deque<std::string>& recent = RecentSearches()[owner];
    // Removing the text first moves a repeat to the front instead of listing it twice: e d c b a
    // becomes c e d b a after searching c. A new f then pushes out a.
    std::erase(recent, text);
    recent.push_front(text);
    while (recent.size() > RECENT_SEARCHES) {
        recent.pop_back();
    }
}

void BrowserSearchCategoryDisplayer::Prepare(const Ref<BrowserBaseProvider>& provider,
                                             const Ref<CategoryCatalogItemValueObject>& category,
                                             const std::string& owner) {
    // Has to precede the assignments, since it clears the provider and the category. It also hides
    // the legend, so a new search does not open with the "nothing found" text.
    Detach();
    mOwner = owner;
    mProvider = provider;
    mCategory = category;
    if (mSearch.panel) {
        mSearch.panel->setVisible(true);
    }
    showRecent();
}

void BrowserSearchCategoryDisplayer::Search(const std::string& text) {
    // Copies, because Attach detaches the row before it reads its arguments. Before Prepare there
    // is no provider, and the text is not remembered either.
    const Ref<BrowserBaseProvider> provider = mProvider;
    const Ref<CategoryCatalogItemValueObject> category = mCategory;
    if (!provider) {
        return;
    }
    RememberSearch(mOwner, text);
    Attach(provider, category, std::nullopt, Value::MakeList({Value(text)}));
    if (mSearch.recentPanel) {
        mSearch.recentPanel->setVisible(false);
    }
}

void BrowserSearchCategoryDisplayer::showRecent() {
    const std::deque<std::string>& recent = RecentSearchesOf(mOwner);
    if (mSearch.recentList) {
        Value entries = Value::MakeList();
        for (const std::string& text : recent) {
            entries.push(Value(text));
        }
        mSearch.recentList->FillWithData(entries);
    }
    if (mSearch.recentPanel) {
        mSearch.recentPanel->setVisible(!recent.empty());
    }
}

// Counts the results loaded so far, so it grows with each page. No create tile is included, as
// forceNoAppend keeps it out.
int32_t BrowserSearchCategoryDisplayer::resultCount() const {
    return list() ? static_cast<int32_t>(list()->data().size()) : 0;
}

void BrowserSearchCategoryDisplayer::Update(double time, double deltaTime) {
    BrowserCategoryDisplayer::Update(time, deltaTime);
    if (mSearch.spinner) {
        mSearch.spinner->setVisible(loading());
    }
}

}  // namespace tl
