/*
 * Binds the shared comments panel to one creation: Show sets the creation, and loading and sending
 * address the service by its content id and its content group. The count starts from the
 * creation's own statistics, less the hidden comments. Once a sent comment is accepted, the panel
 * shows it, writes the new total back into those statistics and passes the record to the cache
 * updater.
 */
#include "client/commonui/browser/BrowserUserContentCommentsDisplayer.h"

#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/BlockingModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/content/UserContentCacheUpdater.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* PANEL_COMMENTS_STAT = "Comments";

int32_t CommentsOfCreation(const Ref<UserContentValueObject>& content) {
    // A missing creation or missing statistics count as 0, so callers need no test of their own.
    return content && content->Stats ? static_cast<int32_t>(content->Stats->GetValue(PANEL_COMMENTS_STAT)) : 0;
}

}  // namespace

BrowserUserContentCommentsDisplayer::BrowserUserContentCommentsDisplayer(const Ref<DynamicSprite>& popup)
    : BrowserUserCommentsDisplayerBase(popup) {}

void BrowserUserContentCommentsDisplayer::Show(const Ref<UserContentValueObject>& content) {
    mContent = content;
    if (mCountText) {
        // With 12 comments in the statistics and 2 hidden, the button reads 10.
        mCountText->setText(std::to_string(CommentsOfCreation(content) - mHiddenComments));
    }
}

void BrowserUserContentCommentsDisplayer::SetCommentsCount() {
    mTotalComments = CommentsOfCreation(mContent) - mHiddenComments;
    showCount();
}

void BrowserUserContentCommentsDisplayer::FetchOldData() {
    // The service needs the group's value as well as the content id, so a creation without a group
    // loads nothing.
    const Ref<ContentGroup> group = mContent ? ContentGroup::GetByContent(mContent) : nullptr;
    if (!group || !ServiceManager::pContentService) {
        return;
    }
    // The callbacks hold a counted reference, which keeps the panel alive until the service
    // answers, even if the popup has gone by then.
    const Ref<BrowserUserContentCommentsDisplayer> self(this);
    ServiceManager::pContentService->GetComments(
        mContent->ContentId, group->value, mReceivedComments, requestSize(),
        ContentService::SuccessCallback([self](const Value& page) { self->OnNewComments(page); }),
        ContentService::ErrorCallback([self](const Ref<ServerError>& error) { self->OnCommentsRefused(error); }));
}

void BrowserUserContentCommentsDisplayer::SendComment() {
    const Ref<ContentGroup> group = mContent ? ContentGroup::GetByContent(mContent) : nullptr;
    if (!group || !ServiceManager::pContentService || !mInput) {
        return;
    }
    const Ref<BlockingModel> blocking = GameModels::pSocialModel ? GameModels::pSocialModel->pBlocking : nullptr;
    if (blocking && blocking->IsBlockingUser(mContent->OwnerProfileId)) {
        SimpleTextPopup::OpenWith("DV_POPUP_BLOCKED_SELF");
        return;
    }
    if (blocking && blocking->IsUserBlockingMe(mContent->OwnerProfileId)) {
        SimpleTextPopup::OpenWith("KT_BLOCKING_BLOCKED_YOU", "RECURRING_PAYMENT_INELIGIBLE_TITLE");
        return;
    }
    // Set after the early returns above: a refused send must not leave the panel waiting for an
    // answer that will not come.
    setSending(true);
    const Ref<BrowserUserContentCommentsDisplayer> self(this);
    ServiceManager::pContentService->AddComment(
        mContent->ContentId, group->value, mInput->text().value_or(""),
        ContentService::SuccessCallback([self](const Value& comment) { self->OnNewComment(comment); }),
        ContentService::ErrorCallback([self](const Ref<ServerError>& error) { self->OnCommentFailed(error); }));
}

void BrowserUserContentCommentsDisplayer::OnNewComment(const Value& comment) {
    if (mDisposed) {
        return;
    }
    GameAction::ADD_COMMENT->DispatchWithParams(Value(Ref<Object>(mContent)));
    // Runs before the statistics are written, because mTotalComments is read from the panel just
    // below.
    ShowSentComment(comment);
    if (mContent && mContent->Stats) {
        mContent->Stats->SetKeyValue(PANEL_COMMENTS_STAT, mTotalComments);
        UserContentCacheUpdater::UpdateUserContentValueObject(mContent);
    }
}

void BrowserUserContentCommentsDisplayer::OnDispose() {
    BrowserUserCommentsDisplayerBase::OnDispose();
    // Released after the base's disposal, so the base still runs with the creation in place.
    mContent = nullptr;
}

}  // namespace tl
