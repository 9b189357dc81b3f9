#pragma once

#include <cstdint>

#include "client/commonui/ui/browser/configuration/provider/BrowserBaseProvider.h"

namespace tl {

/// A row answered on the client from a list: a catalogue's filter or one of the social model's lists. Each fetch
/// copies its page out of the list, since the lists themselves are shared scratch lists.
class BrowserClientDataProvider : public BrowserBaseProvider {
public:
    /// Appends the row's whole list to the given one.
    using ListFunction = Callback<void(Value::List&)>;

    /// With `keepBetweenPages`, the list is read at the first page and later pages come from that copy; without
    /// it, every fetch reads the list again, for lists that change while shown.
    BrowserClientDataProvider(ListFunction list, Ref<BrowserTitleAppender> titleAppender = {},
                              bool keepBetweenPages = true);

    Ref<BrowserTitleAppender> titleAppender() const override { return mTitleAppender; }
    void Dispose() override;

protected:
    void OnInternalFetch(int32_t skip, int32_t itemsPerPage, const PageCallback& callback,
                         const Value& extraParams) override;
    /// Fills the whole list for one fetch.
    virtual void ReadList(const Value& extraParams, Value::List& out);
    /// Delivers the page [skip, skip + itemsPerPage) of the whole list.
    void DeliverPage(int32_t skip, int32_t itemsPerPage, const PageCallback& callback);

    ListFunction mList;
    Value::List mWhole;

private:
    Ref<BrowserTitleAppender> mTitleAppender;
    Value::List mPage;
    bool mKeepBetweenPages;
};

/// A search row answered on the client by a catalogue's search: the fetch's first extra parameter is the text.
class BrowserClientSearchDataProvider final : public BrowserClientDataProvider {
public:
    /// Appends the items found for a text to the given list.
    using SearchFunction = Callback<void(const std::string&, Value::List&)>;

    BrowserClientSearchDataProvider(std::string key, SearchFunction search);

    const std::string& key() const { return mKey; }

protected:
    void ReadList(const Value& extraParams, Value::List& out) override;

private:
    std::string mKey;
    SearchFunction mSearch;
};

}  // namespace tl
