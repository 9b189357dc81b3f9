#include "client/commonui/browser/BrowserUserContentGenericPopup.h"

#include <string>
#include <utility>

#include "base/Log.h"
#include "base/Text.h"
#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentCommentItemRenderer.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/commonui/ui/lazy/LazyUserContentImage.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/domain/CommentBaseValueObject.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/UserGamePermissionsModel.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/LevelService.h"
#include "client/online/services/PhotoService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/VehicleService.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/content/UserContentCacheUpdater.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

int32_t Stat(const Ref<UserContentValueObject>& content, const char* name) {
    return content && content->Stats ? static_cast<int32_t>(content->Stats->GetValue(name)) : 0;
}

}  // namespace

BrowserUserContentGenericPopup::BrowserUserContentGenericPopup() {
    RegisterAliasClass(BrowserUserContentCommentItemRenderer::ALIAS,
                       ClassOf<Object>::Of<BrowserUserContentCommentItemRenderer>());
}

Value BrowserUserContentGenericPopup::ParamsFor(const Ref<UserContentValueObject>& content, int32_t tab,
                                                const Ref<BrowserConfiguration>& browser) {
    Value params = Value::MakeMap({{PARAM_CONTENT, Value(content)}});
    if (tab != -1) {
        params.set(PARAM_INITIAL_DISPLAYER, tab);
    }
    if (browser) {
        params.set(PARAM_BROWSER_CONFIGURATION, Value(browser));
    }
    return params;
}

void BrowserUserContentGenericPopup::OpenWith(const Ref<UserContentValueObject>& content, int32_t tab,
                                              const Ref<BrowserConfiguration>& browser) {
    if (!content || !ContentGroup::GetByContent(content)) {
        // A record of no kind that the game knows has no popup to load.
        SimpleTextPopup::ShowError(ServerError::ContentNotFound);
        return;
    }
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<BrowserUserContentGenericPopup>(),
                                              ClassOf<BasePopupTransition>(), ParamsFor(content, tab, browser),
                                              PopupManager::BOTTOM_LAYER, PopupManager::DOCK_CENTER);
}

void BrowserUserContentGenericPopup::OpenWithQueue(const Ref<UserContentValueObject>& content,
                                                   const Ref<PopupQueueHandler>& queue) {
    if (!queue || !content || !ContentGroup::GetByContent(content)) {
        return;
    }
    queue->AddPopup(ClassOf<BasePopup>::Of<BrowserUserContentGenericPopup>(), ClassOf<BasePopupTransition>(),
                    ParamsFor(content, -1, nullptr), PopupManager::BOTTOM_LAYER, PopupManager::DOCK_CENTER);
}

std::vector<std::string> BrowserUserContentGenericPopup::dynamicDependencies() const {
    return {BrowserUserContentCommentItemRenderer::LAYOUT};
}

void BrowserUserContentGenericPopup::OnComponentsCreated() {
    mPicture = GetComponentByName<LazyUserContentImage>("content_picture");
    mName = GetComponentByName<TextField>("content_name");
    mOwner = GetComponentByName<TextField>("owner_name");
    mLikes = GetComponentByName<TextField>("likes_text");
    mCommentCount = GetComponentByName<TextField>("comments_text");
    mLikeButton = GetComponentByName<BaseButton>("like_button");
    mComments = GetComponentByName<ItemList>("comments_item_list");
    mNoComments = GetComponentByName<TextField>("no_comments_text");
    mCommentInput = GetComponentByName<SmartInputText>("comment_input_text_input");
    if (mLikeButton) {
        mLikeButton->triggeredSignal()->add(Bind(this, &BrowserUserContentGenericPopup::onLike));
    }
    if (Ref<BaseButton> send = GetComponentByName<BaseButton>("send_comment_button")) {
        send->triggeredSignal()->add(Bind(this, &BrowserUserContentGenericPopup::onSend));
    }
    if (mCommentInput) {
        mCommentInput->inputActionSignal()->add(Bind(this, &BrowserUserContentGenericPopup::onSendAction));
    }
    if (Ref<BaseButton> close = GetComponentByName<BaseButton>("close_button")) {
        close->triggeredSignal()->add(Bind(this, &BrowserUserContentGenericPopup::onClose));
    }
    if (mComments) {
        mComments->setOnItemClick(Bind(this, &BrowserUserContentGenericPopup::onCommentTapped));
    }
}

void BrowserUserContentGenericPopup::Enter() {
    mContent = pParams.get(PARAM_CONTENT).asObjectOf<UserContentValueObject>();
    if (!mContent) {
        CloseMe(true);
        return;
    }
    // Players' texts are shown as they are, never read as markup.
    if (mName) {
        mName->setText(mContent->ContentName);
    }
    if (mOwner) {
        mOwner->setText(mContent->OwnerName);
    }
    if (mPicture) {
        mPicture->LoadContent(mContent);
    }
    if (mLikeButton) {
        mLikeButton->setVisible(!mContent->isOwn() && mContent->canBeLiked());
    }
    if (mCommentInput) {
        mCommentInput->setVisible(mContent->canBeCommented());
    }
    if (Ref<BaseButton> send = GetComponentByName<BaseButton>("send_comment_button")) {
        send->setVisible(mContent->canBeCommented());
    }
    showStats();
    requestDetails();
    if (mNoComments) {
        mNoComments->setVisible(false);
    }
    if (ServiceManager::pContentService && ContentGroup::GetByContent(mContent)) {
        const Ref<BrowserUserContentGenericPopup> self(this);
        ServiceManager::pContentService->GetComments(
            mContent->ContentId, ContentGroup::GetByContent(mContent)->value, 0, COMMENTS_PER_PAGE,
            ContentService::SuccessCallback([self](const Value& page) { self->onCommentsPage(page); }));
    }
}

void BrowserUserContentGenericPopup::requestDetails() {
    // A browser page's record names its maker by actor id alone: the details give the name and the fresh stats.
    const Ref<BrowserUserContentGenericPopup> self(this);
    const auto fresh = ContentService::SuccessCallback([self](const Value& details) { self->onDetails(details); });
    const auto none = ContentService::ErrorCallback([](const Ref<ServerError>&) {});
    const int32_t id = mContent->ContentId;
    if (As<UserVehicleValueObject>(mContent) && ServiceManager::pVehicleService) {
        ServiceManager::pVehicleService->GetVehicleDetails(id, fresh, none);
    } else if (As<UserHomeValueObject>(mContent) && ServiceManager::pContentService) {
        ServiceManager::pContentService->GetHomeDetails(id, fresh, none);
    } else if (As<UserArenaValueObject>(mContent) && ServiceManager::pLevelService) {
        ServiceManager::pLevelService->GetLevelDetails(id, fresh, none);
    } else if (As<UserPetValueObject>(mContent) && ServiceManager::pContentService) {
        ServiceManager::pContentService->GetPetDetails(id, fresh, none);
    } else if (As<UserPhotoValueObject>(mContent) && ServiceManager::pPhotoService) {
        ServiceManager::pPhotoService->GetPhotoDetails(id, fresh, none);
    }
}

void BrowserUserContentGenericPopup::onDetails(const Value& details) {
    const Ref<UserContentValueObject> fresh = details.asObjectOf<UserContentValueObject>();
    if (!mContent || !fresh || fresh->ContentId != mContent->ContentId) {
        return;
    }
    if (!fresh->OwnerName.empty()) {
        mContent->OwnerName = fresh->OwnerName;
    }
    if (!fresh->OwnerProfileId.empty()) {
        mContent->OwnerProfileId = fresh->OwnerProfileId;
    }
    if (mOwner) {
        mOwner->setText(mContent->OwnerName);
    }
}

void BrowserUserContentGenericPopup::showStats() {
    if (mLikes) {
        mLikes->setText(std::to_string(Stat(mContent, STAT_LIKES)));
    }
    if (mCommentCount) {
        mCommentCount->setText(std::to_string(Stat(mContent, STAT_COMMENTS)));
    }
    if (mLikeButton) {
        // A like counts once: the button stays down after it.
        mLikeButton->setEnabled(!mContent->HasLiked);
    }
}

void BrowserUserContentGenericPopup::onLike(const Ref<BaseButton>& /*button*/) {
    if (!mContent || mContent->HasLiked || !ServiceManager::pContentService) {
        return;
    }
    ServiceManager::pContentService->Like(mContent);
    UserContentCacheUpdater::UpdateUserContentValueObject(mContent);
    showStats();
    LogInfo("browser: a like of creation {} is counted", mContent->ContentId);
}

void BrowserUserContentGenericPopup::onCommentsPage(const Value& page) {
    const Ref<ExchangePageRequestResult> result = page.asObjectOf<ExchangePageRequestResult>();
    if (!mComments || !result) {
        return;
    }
    mComments->FillWithData(Value(result->pList));
    if (mNoComments) {
        mNoComments->setVisible(result->pList.empty());
    }
    LogInfo("browser: creation {} of actor {} shows {} likes and {} comments", mContent->ContentId, mContent->OwnerId,
            Stat(mContent, STAT_LIKES), result->pList.size());
}

void BrowserUserContentGenericPopup::SendComment() {
    if (!mCommentInput || !mContent || mSending || !ServiceManager::pContentService) {
        return;
    }
    const std::string text(Text::Trim(mCommentInput->text().value_or("")));
    if (text.empty()) {
        return;
    }
    // Without the comments' permission the server refuses the comment: the player is asked for it instead.
    if (const Ref<UserGamePermissionsModel>& permissions = GameModels::pPermissions;
        permissions && !permissions->IsAllowed(COMMENTS_FEATURE)) {
        permissions->ShowFeedbackIfNotAllowed(std::string(COMMENTS_FEATURE));
        return;
    }
    mSending = true;
    const Ref<BrowserUserContentGenericPopup> self(this);
    ServiceManager::pContentService->AddComment(
        mContent->ContentId, ContentGroup::GetByContent(mContent)->value, text,
        ContentService::SuccessCallback([self](const Value& comment) { self->onCommentAdded(comment); }),
        ContentService::ErrorCallback([self](const Ref<ServerError>& error) { self->onCommentRefused(error); }));
}

void BrowserUserContentGenericPopup::onCommentAdded(const Value& comment) {
    mSending = false;
    if (mCommentInput) {
        mCommentInput->setText(std::string());
    }
    if (mComments && comment.isObject()) {
        mComments->UnshiftItem(comment);
    }
    if (mNoComments) {
        mNoComments->setVisible(false);
    }
    if (mContent && mContent->Stats) {
        mContent->Stats->AddValue(STAT_COMMENTS);
        UserContentCacheUpdater::UpdateUserContentValueObject(mContent);
        LogInfo("browser: a comment on creation {} is shown", mContent->ContentId);
    }
    showStats();
}

void BrowserUserContentGenericPopup::onCommentRefused(const Ref<ServerError>& error) {
    mSending = false;
    SimpleTextPopup::ShowError(error);
}

void BrowserUserContentGenericPopup::onCommentTapped(const Ref<ItemRenderer>& /*renderer*/) {}

void BrowserUserContentGenericPopup::onSend(const Ref<BaseButton>& /*button*/) {
    SendComment();
}

void BrowserUserContentGenericPopup::onSendAction(Ref<SmartInputText> /*input*/) {
    SendComment();
}

void BrowserUserContentGenericPopup::onClose(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void BrowserUserContentGenericPopup::OnInnerDispose() {
    if (mComments) {
        mComments->setOnItemClick(nullptr);
    }
    mContent = nullptr;
}

}  // namespace tl
