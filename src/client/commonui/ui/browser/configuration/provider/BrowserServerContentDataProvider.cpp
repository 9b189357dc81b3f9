/*
 * Fetches a row's pages from the server, with an optional page cache and optional client entries
 * after the last page. A fetch is answered from the cache if it can be; otherwise it starts a
 * process that ends in onArrival, which stores the result, adds the fallback entries and calls
 * back. One process runs at a time, and mProcess marks it. The request's callback, skip, size and
 * extra parameters stay in members until the arrival needs them. Changes to creations come in
 * through the listener and go straight to the cache.
 */
#include "client/commonui/ui/browser/configuration/provider/BrowserServerContentDataProvider.h"

#include <utility>

#include "client/commonui/ui/browser/BrowserDataProviderParameters.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserContentChangeListener.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserFallbackPolicy.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserResultCachePolicy.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"

namespace tl {

BrowserServerContentDataProvider::BrowserServerContentDataProvider(ServiceCall call, std::string key,
                                                                   Ref<BrowserDataProviderParameters> params,
                                                                   Ref<BrowserResultCachePolicy> cachePolicy,
                                                                   Ref<BrowserFallbackPolicy> fallbackPolicy)
    : mCall(std::move(call)), mKey(std::move(key)), mParams(std::move(params)), mCachePolicy(std::move(cachePolicy)),
      mFallbackPolicy(std::move(fallbackPolicy)) {}

void BrowserServerContentDataProvider::OnConstructed() {
    BrowserBaseProvider::OnConstructed();
    // The listener serves only to keep cached pages up to date, so a row without a cache needs
    // none.
    if (!mCachePolicy) {
        return;
    }
    mCachePolicy->Load();
    mListener = New<BrowserContentChangeListener>(Ref<BrowserServerContentDataProvider>(this));
    mListener->Subscribe();
}

BrowserServerContentDataProvider::ServiceCall BrowserServerContentDataProvider::callFor(const Value&) const {
    return mCall;
}

void BrowserServerContentDataProvider::OnInternalFetch(int32_t skip, int32_t itemsPerPage, const PageCallback& callback,
                                                       const Value& extraParams) {
    // A fetch made while another is under way is dropped whole, and its callback is not called.
    // The missing call is the state after Dispose.
    if (mProcess || !mCall) {
        return;
    }
    mResultCallback = callback;
    mSkip = skip;
    mItemsPerPage = itemsPerPage;
    mExtraParams = extraParams;
    if (mCachePolicy) {
        // A cached page is delivered before the fetch returns. The row gets the cached list
        // itself, so it must not change it.
        if (Ref<ExchangePageRequestResult> cached = mCachePolicy->GetData(extraParams, skip, itemsPerPage)) {
            mHasNextPage = cached->pHasNextPage;
            if (mResultCallback) {
                mResultCallback(Ref<BrowserBaseProvider>(this), cached->pList);
            }
            return;
        }
    }
    const Value params = mParams ? Value(mParams) : Value();
    mProcess =
        New<ProcessRunBrowserServiceCall>(callFor(extraParams), skip, itemsPerPage, mKey, params, Ref<Object>(this),
                                          Bind(this, &BrowserServerContentDataProvider::onArrival));
    // The process is stored in mProcess before Start, because onArrival compares against it and
    // may run inside Start. As onArrival also clears mProcess, this second reference keeps the
    // process alive until Start returns.
    const Ref<ProcessRunBrowserServiceCall> process = mProcess;
    process->Start();
}

void BrowserServerContentDataProvider::onArrival(Ref<IProcess> process, bool success) {
    // Ignores an arrival from a process that clean or Dispose has let go, or that a later fetch
    // has replaced.
    if (!mProcess || process.get() != static_cast<IProcess*>(mProcess.get())) {
        return;
    }
    Ref<BrowserServerContentDataProvider> self(this);
    // The result must be taken before the process is disposed below.
    Ref<ExchangePageRequestResult> result = success ? mProcess->pExchangeResult : nullptr;
    // Clearing mProcess before the callback lets the callback fetch the next page at once;
    // otherwise that fetch would be dropped as a second one.
    std::exchange(mProcess, nullptr)->dispose();
    if (!result) {
        // Refused: an empty last page, not cached, so that the row shows its legend and asks again next time.
        mHasNextPage = false;
        if (PageCallback callback = mResultCallback) {
            static const Value::List NOTHING;
            callback(self, NOTHING);
        }
        return;
    }
    if (mCachePolicy) {
        // The cache keeps this same result object, so fallback entries added below become part of
        // the cached page, and an answer from the cache does not add them again.
        mCachePolicy->Append(mExtraParams, mSkip, mItemsPerPage, result);
    }
    mHasNextPage = result->pHasNextPage;
    // Client entries go only after the last page; on an earlier one they would stand in the middle
    // of the row.
    if (!mHasNextPage && mFallbackPolicy) {
        mFallbackPolicy->AppendDataTo(result);
    }
    if (PageCallback callback = mResultCallback) {
        callback(self, result->pList);
    }
}

// Drops the callback and the running request but keeps the call and the cache, so the row can
// fetch again later.
void BrowserServerContentDataProvider::clean() {
    mResultCallback = nullptr;
    if (mProcess) {
        std::exchange(mProcess, nullptr)->dispose();
    }
}

// Ends the provider for good: with mCall empty, later fetches return without calling back. The
// exchanges empty each member before its object is told to stop, so a call that comes back in
// finds null.
void BrowserServerContentDataProvider::Dispose() {
    if (mListener) {
        std::exchange(mListener, nullptr)->Unsubscribe();
    }
    mResultCallback = nullptr;
    mCall = nullptr;
    if (mProcess) {
        std::exchange(mProcess, nullptr)->dispose();
    }
    if (mCachePolicy) {
        std::exchange(mCachePolicy, nullptr)->Dispose();
    }
}

void BrowserServerContentDataProvider::OnContentChanged(const Ref<UserContentValueObject>& content) {
    // The cache is null after Dispose, so a change that still arrives then does nothing.
    if (mCachePolicy && content) {
        mCachePolicy->UpdateContent(content);
    }
}

void BrowserServerContentDataProvider::OnContentDeleted(const Ref<UserContentValueObject>& content) {
    if (mCachePolicy && content) {
        mCachePolicy->DeleteContent(content);
    }
}

void BrowserServerContentDataProvider::OnContentRenamed(const Ref<UserContentValueObject>& content) {
    if (mCachePolicy && content) {
        mCachePolicy->UpdateContentName(content);
    }
}

}  // namespace tl
