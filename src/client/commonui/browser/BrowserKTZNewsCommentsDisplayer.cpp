#include "client/commonui/browser/BrowserKTZNewsCommentsDisplayer.h"

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/online/services/NewsService.h"
#include "client/online/services/ServiceManager.h"

namespace tl {

BrowserKTZNewsCommentsDisplayer::BrowserKTZNewsCommentsDisplayer(const Ref<DynamicSprite>& popup)
    : BrowserUserCommentsDisplayerBase(popup) {}

void BrowserKTZNewsCommentsDisplayer::ShowNews(const std::string& newsId) {
    if (newsId != mNewsId) {
        // The comments of the item shown before are not this one's: the next opening loads afresh.
        mNewsId = newsId;
        mInitialised = false;
        mCheckNextPage = false;
        mRetryAfterLeavingTop = false;
        mTotalComments = 0;
        mHiddenComments = 0;
        mReceivedComments = 0;
        mCurrentComments.clear();
        if (mList) {
            mList->Clean();
        }
        Hide();
    }
    showCount();
    if (mNewsId.empty() || !ServiceManager::pNewsService) {
        return;
    }
    const Ref<BrowserKTZNewsCommentsDisplayer> self(this);
    const std::string asked = mNewsId;
    ServiceManager::pNewsService->GetCommentsCount(mNewsId,
                                                   NewsService::SuccessCallback([self, asked](const Value& count) {
                                                       // A count that comes back after another item was shown is not
                                                       // that item's.
                                                       if (self->mNewsId == asked) {
                                                           self->OnCount(count);
                                                       }
                                                   }),
                                                   nullptr);
}

void BrowserKTZNewsCommentsDisplayer::OnCount(const Value& count) {
    if (mDisposed) {
        return;
    }
    mTotalComments = count.asInt();
    showCount();
}

// The count of a news item comes from the server; the panel's first opening keeps what it said.
void BrowserKTZNewsCommentsDisplayer::SetCommentsCount() {
    showCount();
}

void BrowserKTZNewsCommentsDisplayer::FetchOldData() {
    if (mNewsId.empty() || !ServiceManager::pNewsService) {
        return;
    }
    const Ref<BrowserKTZNewsCommentsDisplayer> self(this);
    ServiceManager::pNewsService->GetComments(
        mNewsId, mReceivedComments, requestSize(),
        NewsService::SuccessCallback([self](const Value& page) { self->OnNewComments(page); }),
        NewsService::ErrorCallback([self](const Ref<ServerError>& error) { self->OnCommentsRefused(error); }));
}

// News have no owner to block or be blocked by: the checks of every comment are all there is.
void BrowserKTZNewsCommentsDisplayer::SendComment() {
    if (mNewsId.empty() || !ServiceManager::pNewsService || !mInput) {
        return;
    }
    setSending(true);
    const Ref<BrowserKTZNewsCommentsDisplayer> self(this);
    ServiceManager::pNewsService->AddComment(
        mNewsId, mInput->text().value_or(""),
        NewsService::SuccessCallback([self](const Value& comment) { self->OnNewComment(comment); }),
        NewsService::ErrorCallback([self](const Ref<ServerError>& error) { self->OnCommentFailed(error); }));
}

void BrowserKTZNewsCommentsDisplayer::OnNewComment(const Value& comment) {
    if (mDisposed) {
        return;
    }
    ShowSentComment(comment);
}

}  // namespace tl
