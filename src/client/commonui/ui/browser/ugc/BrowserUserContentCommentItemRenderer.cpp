/*
 * Shows one comment in a list row and lets it be removed. OnSetData fills the texts, or empties
 * them when there is no comment, and onRemove sends the removal and takes the entry out of the
 * list. The button's visibility and the kind of removal rest on the same two conditions, CanDelete
 * and the moderator flag, so a change to one place has to be made in the other.
 */
#include "client/commonui/ui/browser/ugc/BrowserUserContentCommentItemRenderer.h"

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"
#include "client/online/domain/CommentBaseValueObject.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/string/StringFormatter.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void BrowserUserContentCommentItemRenderer::OnInnerComponentsCreated() {
    mAuthorPicture = GetComponentByName<GameUserSnapshotDisplayer>("comment_avatar_container");
    mName = GetComponentByName<TextField>("comment_name");
    mAge = GetComponentByName<TextField>("comment_age");
    mMessage = GetComponentByName<TextField>("comment_message");
    mRemove = GetComponentByName<BaseButton>("comment_remove_button");
    if (mRemove) {
        mRemove->triggeredSignal()->add(Bind(this, &BrowserUserContentCommentItemRenderer::onRemove));
        RegisterForDeactivationAtScroll(mRemove);
    }
    // Comes last, because OnSetData writes through the members gathered above.
    OnSetData(pData);
}

void BrowserUserContentCommentItemRenderer::OnSetData(const Value& data) {
    const Ref<CommentBaseValueObject> comment = data.asObjectOf<CommentBaseValueObject>();
    if (mAuthorPicture) {
        mAuthorPicture->ShowCommentOwner(comment);
    }
    // Players' texts are shown as they are, never read as markup.
    if (mName) {
        mName->setText(comment ? comment->senderName.value_or("") : std::string());
    }
    if (mMessage) {
        mMessage->setText(comment ? comment->message.value_or("") : std::string());
    }
    if (mAge) {
        // A missing comment and a missing time both empty the text, so the age of an earlier
        // comment cannot stay behind.
        mAge->setText(comment && comment->time ? StringFormatter::FormatDaysAgo(*comment->time) : std::string());
    }
    if (mRemove) {
        // Without a user model the player counts as no moderator.
        const bool moderator = GameModels::pUser && GameModels::pUser->IsModerator;
        mRemove->setVisible(comment && (comment->CanDelete() || moderator));
    }
}

void BrowserUserContentCommentItemRenderer::OnClean() {
    if (mAuthorPicture) {
        mAuthorPicture->Clean();
    }
}

void BrowserUserContentCommentItemRenderer::onRemove(const Ref<BaseButton>& /*button*/) {
    const Ref<CommentBaseValueObject> comment = pData.asObjectOf<CommentBaseValueObject>();
    if (!comment) {
        return;
    }
    const bool moderator = GameModels::pUser && GameModels::pUser->IsModerator;
    // The ordinary removal has precedence: a moderator who may delete the comment anyway takes
    // this path, and the moderation call is left for comments that CanDelete refuses.
    if (comment->CanDelete()) {
        comment->RemoveComment();
    } else if (moderator) {
        comment->ModerationRemoveComment();
    }
    // The entry leaves the list at once, without waiting for the outcome of the removal. The list
    // is held weakly and may be gone by now.
    if (const Ref<ItemList> list = pItemList.lock()) {
        list->RemoveItem(pData);
    }
}

}  // namespace tl
