#pragma once

#include <deque>
#include <string>

#include "client/commonui/ui/browser/displayers/BrowserCategoryDisplayer.h"

namespace tl {

class DisplayObject;

/// The search panel of a search tab: the results of one search text in pages, a spinner while a page comes, the
/// legend when nothing was found, and the player's last five searches of this browser, kept for the session.
class BrowserSearchCategoryDisplayer final : public BrowserCategoryDisplayer {
public:
    static constexpr size_t RECENT_SEARCHES = 5;
    static constexpr const char* NOTHING_FOUND = "KT_BROWSER_SEARCH_EMPTY";

    struct SearchComponents {
        Ref<DisplayObject> panel;
        Ref<DisplayObject> spinner;
        Ref<DisplayObject> recentPanel;
        Ref<ItemList> recentList;
    };

    BrowserSearchCategoryDisplayer(Components components, SearchComponents search);

    bool forceNoAppend() const override { return true; }
    /// Shows the empty panel of a new search over the tab's search row, with the recent searches of the owner.
    void Prepare(const Ref<BrowserBaseProvider>& provider, const Ref<CategoryCatalogItemValueObject>& category,
                 const std::string& owner);
    /// Searches a text: remembered among the owner's recent searches, then fetched.
    void Search(const std::string& text);
    int32_t resultCount() const;
    void Update(double time, double deltaTime) override;

    /// The owner's recent searches, newest first.
    static const std::deque<std::string>& RecentSearchesOf(const std::string& owner);
    static void RememberSearch(const std::string& owner, const std::string& text);

private:
    void showRecent();

    SearchComponents mSearch;
    std::string mOwner;
};

}  // namespace tl
