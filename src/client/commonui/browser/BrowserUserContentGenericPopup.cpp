#include "client/commonui/browser/BrowserUserContentGenericPopup.h"

#include <string>
#include <utility>

#include "base/Log.h"
#include "base/Text.h"
#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/VipBadgeDisplayer.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentCommentItemRenderer.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentHome.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentLevel.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentPet.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentPhoto.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentPrefab.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentVehicle.h"
#include "client/commonui/ui/editor/EditorNameUpdatePopup.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PassiveRewardCatalogItemCollection.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/domain/CommentBaseValueObject.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/models/social/UserGamePermissionsModel.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/social/Friend.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/content/UserContentCacheUpdater.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/string/StringFormatter.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Pivot3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* DELETE_TITLE = "DELETE";
constexpr const char* DELETE_QUESTION = "KT_DELETE_ARE_YOU_SURE";
constexpr const char* LEAVE_QUESTION = "KT_LEAVE_CREATOR_JOIN_WORLD";
constexpr const char* LEAVE_TITLE = "KT_LEAVE_CREATOR_JOIN_WORLD_TITLE";
constexpr const char* NAME_CHANGED = "KT_NAME_CHANGED";
constexpr const char* FLAG_PREFIX = "flag.";

int32_t Stat(const Ref<UserContentValueObject>& content, const char* name) {
    return content && content->Stats ? static_cast<int32_t>(content->Stats->GetValue(name)) : 0;
}

void SetTextOf(const Ref<TextField>& field, const std::string& text) {
    if (field) {
        field->setText(text);
    }
}

/// The popup's tints, one row a case: the surfaces behind the popup, the preview, the stats and their lower
/// parts, and the preview's light.
struct Palette {
    uint32_t ugc;
    uint32_t content;
    uint32_t stat;
    uint32_t statLower;
    uint32_t light;
};

constexpr int32_t PALETTE_OWN_PUBLISHED = 0;
constexpr int32_t PALETTE_OWN_UNPUBLISHED = 1;
constexpr int32_t PALETTE_OTHERS = 2;
constexpr int32_t PALETTE_OTHERS_VIP = 3;
constexpr Palette PALETTES[] = {
    {0x1C8D85, 0x11B3A8, 0x1C8D85, 0x107A72, 0xFFFFFF},
    {0xACACAC, 0xBBBBBB, 0xACACAC, 0x9F9F9F, 0xBEBEBE},
    {0x3B85BA, 0x5DB8F5, 0x3B85BA, 0x316C96, 0xBDDFFD},
    {0xE58437, 0xF4A73E, 0xE58437, 0xCF742D, 0xFFEE5D},
};

Ref<BaseSceneContext> CurrentContext() {
    const Ref<BaseScene>& scene = SceneManager::GetInstance()->pCurrentScene;
    return scene ? scene->sceneContext() : nullptr;
}

}  // namespace

BrowserUserContentGenericPopup::BrowserUserContentGenericPopup() {
    RegisterAliasClass(BrowserUserContentCommentItemRenderer::ALIAS,
                       ClassOf<Object>::Of<BrowserUserContentCommentItemRenderer>());
    mTemPivot = New<Pivot3D>("user_content_preview");
}

std::optional<ClassOf<BasePopup>>
BrowserUserContentGenericPopup::PopupClassFor(const Ref<UserContentValueObject>& content) {
    // A home is a world too: its test comes first so that it wins.
    if (As<UserHomeValueObject>(content)) {
        return ClassOf<BasePopup>::Of<BrowserUserContentHome>();
    }
    if (As<UserArenaValueObject>(content)) {
        return ClassOf<BasePopup>::Of<BrowserUserContentLevel>();
    }
    if (As<UserPrefabValueObject>(content)) {
        return ClassOf<BasePopup>::Of<BrowserUserContentPrefab>();
    }
    if (As<UserVehicleValueObject>(content)) {
        return ClassOf<BasePopup>::Of<BrowserUserContentVehicle>();
    }
    if (As<UserPetValueObject>(content)) {
        return ClassOf<BasePopup>::Of<BrowserUserContentPet>();
    }
    if (As<UserPhotoValueObject>(content)) {
        return ClassOf<BasePopup>::Of<BrowserUserContentPhoto>();
    }
    return std::nullopt;
}

Value BrowserUserContentGenericPopup::ParamsFor(const Ref<UserContentValueObject>& content, int32_t initialDisplayer,
                                                const Ref<BrowserConfiguration>& browser) {
    Value params = Value::MakeMap({{PARAM_CONTENT, Value(content)}});
    if (initialDisplayer != -1) {
        params.set(PARAM_INITIAL_DISPLAYER, initialDisplayer);
    }
    if (browser) {
        params.set(PARAM_BROWSER_CONFIGURATION, Value(browser));
    }
    return params;
}

void BrowserUserContentGenericPopup::OpenWith(const Ref<UserContentValueObject>& content, int32_t initialDisplayer,
                                              const Ref<BrowserConfiguration>& browser) {
    const std::optional<ClassOf<BasePopup>> popupClass = PopupClassFor(content);
    if (!popupClass) {
        // A record of no kind that the game knows has no details to load: it would wait for ever.
        SimpleTextPopup::ShowError(ServerError::ContentNotFound);
        return;
    }
    PopupManager::GetInstance()->EnqueuePopup(*popupClass, ClassOf<BasePopupTransition>(),
                                              ParamsFor(content, initialDisplayer, browser), PopupManager::BOTTOM_LAYER,
                                              PopupManager::DOCK_CENTER);
}

void BrowserUserContentGenericPopup::OpenWithQueue(const Ref<UserContentValueObject>& content,
                                                   const Ref<PopupQueueHandler>& queue, int32_t initialDisplayer,
                                                   const Ref<BrowserConfiguration>& browser) {
    const std::optional<ClassOf<BasePopup>> popupClass = PopupClassFor(content);
    if (!queue || !popupClass) {
        return;
    }
    queue->AddPopup(*popupClass, ClassOf<BasePopupTransition>(), ParamsFor(content, initialDisplayer, browser),
                    PopupManager::BOTTOM_LAYER, PopupManager::DOCK_CENTER);
}

std::vector<std::string> BrowserUserContentGenericPopup::dynamicDependencies() const {
    return {BrowserUserContentCommentItemRenderer::LAYOUT};
}

// ---- Components and loading -----------------------------------------------------------------------------------

void BrowserUserContentGenericPopup::wireButton(
    const char* name, void (BrowserUserContentGenericPopup::*handler)(const Ref<BaseButton>&)) {
    if (Ref<BaseButton> button = GetComponentByName<BaseButton>(name)) {
        button->triggeredSignal()->add(Bind(this, handler));
    }
}

void BrowserUserContentGenericPopup::OnComponentsCreated() {
    mRenderTarget = GetComponentByName<RenderToTextureHandler>("render_to_texture_image");
    mLoadingSpinner = GetComponentByName<DisplayObject>("loading_spinner");
    mName = GetComponentByName<TextField>("content_name");
    mOwner = GetComponentByName<TextField>("creator_name_by_text");
    mOwnerLevel = GetComponentByName<TextField>("owner_level_text");
    mCreationDays = GetComponentByName<TextField>("creation_days_text");
    mLikes = GetComponentByName<TextField>("earned_main_reason_text_01");
    mCommentCount = GetComponentByName<TextField>("comments_text");
    mStat_02 = GetComponentByName<DisplayObject>("stat_02_container");
    mMainRewardAmount_02 = GetComponentByName<TextField>("earned_main_reason_text_02");
    mMainRewardEarnedAmount_02 = GetComponentByName<TextField>("earned_reward_text_02");
    mActions = GetComponentByName<DisplayObjectList>("actions_buttons_list");
    mLikeButton = GetComponentByName<BaseButton>("like_button");
    mEditButton = GetComponentByName<BaseButton>("edit_button");
    mCloneButton = GetComponentByName<BaseButton>("clone_button");
    mUseButton = GetComponentByName<BaseButton>("use_button");
    mPlayButton = GetComponentByName<BaseButton>("play_button");
    mJoinButton = GetComponentByName<BaseButton>("join_button");
    mSelectButton = GetComponentByName<BaseButton>("select_button");
    mPublishButton = GetComponentByName<BaseButton>("publish_button");
    mDeleteButton = GetComponentByName<BaseButton>("botton_corner_delete_button");
    mComments = GetComponentByName<ItemList>("comments_item_list");
    mNoComments = GetComponentByName<TextField>("no_comments_text");
    mCommentInput = GetComponentByName<SmartInputText>("comment_input_text_input");
    wireButton("like_button", &BrowserUserContentGenericPopup::onLike);
    wireButton("edit_button", &BrowserUserContentGenericPopup::onEdit);
    wireButton("clone_button", &BrowserUserContentGenericPopup::onClone);
    wireButton("botton_corner_delete_button", &BrowserUserContentGenericPopup::onDelete);
    wireButton("publish_button", &BrowserUserContentGenericPopup::onPublish);
    wireButton("edit_name_button_2", &BrowserUserContentGenericPopup::onRename);
    wireButton("use_button", &BrowserUserContentGenericPopup::onUse);
    wireButton("send_comment_button", &BrowserUserContentGenericPopup::onSend);
    wireButton("close_button", &BrowserUserContentGenericPopup::onClose);
    if (mCommentInput) {
        mCommentInput->inputActionSignal()->add(Bind(this, &BrowserUserContentGenericPopup::onSendAction));
    }
    if (mRenderTarget) {
        mRenderTarget->setTouchRotation(true);
    }
}

void BrowserUserContentGenericPopup::MarkAsLoaded() {
    // The popup goes on screen only with the detailed record of its kind.
    mContent = pParams.get(PARAM_CONTENT).asObjectOf<UserContentValueObject>();
    mBrowserConfiguration = pParams.get(PARAM_BROWSER_CONFIGURATION).asObjectOf<BrowserConfiguration>();
    if (!mContent) {
        OnError(ServerError::ContentNotFound);
        return;
    }
    RequestDetails();
}

Callback<void(const Value&)> BrowserUserContentGenericPopup::dataReadyCallback() {
    return Bind(this, &BrowserUserContentGenericPopup::OnDataReady);
}

Callback<void(const Ref<ServerError>&)> BrowserUserContentGenericPopup::errorCallback() {
    return Bind(this, &BrowserUserContentGenericPopup::OnError);
}

void BrowserUserContentGenericPopup::OnDataReady(const Value& record) {
    if (mDisposed) {
        return;
    }
    const Ref<UserContentValueObject> fresh = record.asObjectOf<UserContentValueObject>();
    if (!fresh) {
        OnError(ServerError::ContentNotFound);
        return;
    }
    const Ref<UserContentValueObject> old = mContent;
    pParams.set(PARAM_CONTENT, Value(fresh));
    PreProcessContent(old, fresh);
    mContent = fresh;
    BasePopup::MarkAsLoaded();
}

void BrowserUserContentGenericPopup::OnError(const Ref<ServerError>& error) {
    if (mDisposed) {
        return;
    }
    const Ref<ServerError> shown = error ? error : ServerError::Unknown;
    CloseMe(true);
    SimpleTextPopup::ShowError(mContent ? shown->CloneWithContent(mContent) : shown);
}

void BrowserUserContentGenericPopup::PreProcessContent(const Ref<UserContentValueObject>& old,
                                                       const Ref<UserContentValueObject>& fresh) {
    // The same version of the record: what the browser knew of its publication is newer than the cached details.
    if (old && fresh && old->ModifiedOn == fresh->ModifiedOn) {
        fresh->Public = old->Public;
    }
}

// ---- Entering -------------------------------------------------------------------------------------------------

void BrowserUserContentGenericPopup::Enter() {
    mTemPivot->setParent(nullptr);
    mContent = pParams.get(PARAM_CONTENT).asObjectOf<UserContentValueObject>();
    if (!mContent) {
        CloseMe(true);
        return;
    }
    if (mSelectButton) {
        mSelectButton->setVisible(false);
    }
    ShowDefaultStats();
    ShowActions();
    SelectPalette();
    requestComments();
}

void BrowserUserContentGenericPopup::SelectPalette() {
    if (mContent->isOwn()) {
        applyPalette(mContent->Public ? PALETTE_OWN_PUBLISHED : PALETTE_OWN_UNPUBLISHED);
        return;
    }
    applyPalette(PALETTE_OTHERS);
    // A VIP maker's creation turns golden once the maker's membership is known.
    const Ref<SocialService>& social = ServiceManager::pSocialService;
    const Ref<IFriend> owner = GameModels::pSocialModel && !mContent->OwnerProfileId.empty()
                                   ? GameModels::pSocialModel->GetUserFromCache(mContent->OwnerProfileId)
                                   : nullptr;
    if (owner && social && social->handler()) {
        social->handler()->LoadVipForUser(owner, Bind(this, &BrowserUserContentGenericPopup::onOwnerMembership));
    }
}

void BrowserUserContentGenericPopup::onOwnerMembership(const Ref<IFriend>& profile) {
    if (mDisposed || !mContent || !profile || profile->profileId() != mContent->OwnerProfileId) {
        return;
    }
    if (profile->membership().isVip()) {
        applyPalette(PALETTE_OTHERS_VIP);
    }
}

void BrowserUserContentGenericPopup::applyPalette(int32_t row) {
    const Palette& palette = PALETTES[row];
    const std::pair<const char*, uint32_t> surfaces[] = {
        {"ugc_background", palette.ugc},
        {"content_background", palette.content},
        {"stat_01_background", palette.stat},
        {"stat_02_background", palette.stat},
        {"stat_01_background_2", palette.statLower},
        {"stat_02_background_2", palette.statLower},
        {"item_image_light", palette.light},
    };
    for (const auto& [name, colour] : surfaces) {
        if (Ref<DisplayObject> surface = GetComponentByName<DisplayObject>(name)) {
            surface->setColor(colour);
        }
    }
}

void BrowserUserContentGenericPopup::ShowDefaultStats() {
    // Players' texts are shown as they are, never read as markup.
    SetTextOf(mName, mContent->ContentName);
    SetTextOf(mOwner, mContent->OwnerName);
    SetTextOf(mOwnerLevel, std::to_string(mContent->OwnerLevel));
    SetTextOf(mCreationDays, StringFormatter::FormatDaysAgo(mContent->CreatedOn));
    if (const Ref<GameUserSnapshotDisplayer> avatar =
            GetComponentByName<GameUserSnapshotDisplayer>("owner_avatar_container")) {
        avatar->ShowContentOwner(mContent);
    }
    if (const Ref<DynamicImage> flag = GetComponentByName<DynamicImage>("owner_country")) {
        flag->setVisible(!mContent->ContentSocialRegion.empty());
        if (!mContent->ContentSocialRegion.empty()) {
            flag->Load(FLAG_PREFIX + mContent->ContentSocialRegion);
        }
    }
    if (const Ref<VipBadgeDisplayer> vip = GetComponentByName<VipBadgeDisplayer>("owner_vip")) {
        vip->ShowProfileId(mContent->OwnerProfileId);
    }
    const Ref<PassiveRewardCatalogItemCollection>& rewards = CatalogsModel::pPassiveRewardsCatalog;
    if (mContent->canBeLiked()) {
        SetTextOf(mLikes, std::to_string(Stat(mContent, STAT_LIKES)));
        SetTextOf(GetComponentByName<TextField>("earned_reward_text_01"),
                  std::to_string(rewards ? rewards->GetXpRewardForContentLike(mContent) : 0));
    } else if (As<UserPetValueObject>(mContent)) {
        SetTextOf(mLikes, std::to_string(Stat(mContent, STAT_PET_ACTIONS)));
        SetTextOf(GetComponentByName<TextField>("earned_reward_text_01"),
                  std::to_string(rewards ? rewards->GetXpRewardForPetAction(mContent) : 0));
    }
    if (mStat_02) {
        mStat_02->setVisible(false);
    }
    showStats();
}

void BrowserUserContentGenericPopup::showStats() {
    SetTextOf(mLikes, std::to_string(Stat(mContent, STAT_LIKES)));
    SetTextOf(mCommentCount, std::to_string(Stat(mContent, STAT_COMMENTS)));
    if (mLikeButton) {
        // A like counts once: the button stays down after it.
        mLikeButton->setEnabled(!mContent->HasLiked);
    }
}

void BrowserUserContentGenericPopup::ShowActions() {
    for (const Ref<BaseButton>& button :
         {mLikeButton, mPlayButton, mJoinButton, mUseButton, mEditButton, mCloneButton, mDeleteButton}) {
        if (button) {
            button->setVisible(false);
        }
    }
    if (mPublishButton) {
        mPublishButton->setVisible(!mContent->Public);
    }
    const bool own = mContent->isOwn();
    const bool commented = mContent->canBeCommented();
    if (Ref<DisplayObject> rename = GetComponentByName<DisplayObject>("edit_name_button_2")) {
        rename->setVisible(own);
    }
    for (const char* name : {"comment_input_text_input", "send_comment_button"}) {
        if (Ref<DisplayObject> part = GetComponentByName<DisplayObject>(name)) {
            part->setVisible(commented);
        }
    }
    if (own) {
        if (mDeleteButton) {
            mDeleteButton->setVisible(mContent->canBeDeleted());
        }
        if (mEditButton) {
            mEditButton->setVisible(mContent->IsEditable());
        }
        if (mCloneButton) {
            mCloneButton->setVisible(mContent->IsClonable());
        }
    } else if (mLikeButton) {
        mLikeButton->setVisible(mContent->canBeLiked());
        mLikeButton->setEnabled(!mContent->HasLiked);
    }
    ProcessActions();
    if (mActions) {
        mActions->PlaceItems();
    }
}

void BrowserUserContentGenericPopup::ShowAction(const Ref<BaseButton>& button, bool visible) {
    if (button) {
        button->setVisible(visible);
    }
    if (mActions) {
        mActions->PlaceItems();
    }
}

void BrowserUserContentGenericPopup::OnEntered() {
    ShowRender();
}

void BrowserUserContentGenericPopup::ShowRender() {
    if (mLoadingSpinner) {
        mLoadingSpinner->setVisible(false);
    }
    if (!mRenderTarget || !mContent) {
        return;
    }
    mRenderTarget->Clean();
    const Ref<VoxelsLayoutCatalogItemValueObject> layout =
        mContent->LayoutId && CatalogsModel::pVoxelsLayoutsCatalog
            ? CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject(*mContent->LayoutId)
            : nullptr;
    mRenderTarget->ShowContent(mTemPivot, Value(mContent));
    PrepareRenderTarget(layout);
    SetupCamera(layout);
}

Ref<Bitmap> BrowserUserContentGenericPopup::GetCurrentBitmapData() {
    return mRenderTarget ? mRenderTarget->bitmapData() : nullptr;
}

Ref<ChunkManager> BrowserUserContentGenericPopup::GetChunkManager() {
    return nullptr;
}

void BrowserUserContentGenericPopup::OnUpdate(double time, double deltaTime) {
    if (mRenderTarget) {
        mRenderTarget->Update(time, deltaTime);
    }
}

// ---- Actions --------------------------------------------------------------------------------------------------

void BrowserUserContentGenericPopup::onLike(const Ref<BaseButton>& /*button*/) {
    if (!mContent || mContent->HasLiked || !ServiceManager::pContentService) {
        return;
    }
    ServiceManager::pContentService->Like(mContent);
    UserContentCacheUpdater::UpdateUserContentValueObject(mContent);
    ShowDefaultStats();
    Soma::GetInstance()->PlaySound(SoundConfig::GetFromId(LIKE_SOUND));
    LogInfo("browser: a like of creation {} is counted", mContent->ContentId);
}

void BrowserUserContentGenericPopup::onEdit(const Ref<BaseButton>& /*button*/) {
    CloneOrEditContent(false);
}

void BrowserUserContentGenericPopup::onClone(const Ref<BaseButton>& /*button*/) {
    CloneOrEditContent(true);
}

void BrowserUserContentGenericPopup::onUse(const Ref<BaseButton>& button) {
    OnUseButton(button);
}

void BrowserUserContentGenericPopup::onDelete(const Ref<BaseButton>& /*button*/) {
    if (!mContent || !mDeleteButton || !mDeleteButton->enabled()) {
        return;
    }
    const std::string question = Text::ReplaceFirst(localize(DELETE_QUESTION), "{0}", mContent->ContentName);
    SimpleYesNoPopup::OpenWith(question, DELETE_TITLE, Bind(this, &BrowserUserContentGenericPopup::onDeleteAnswer),
                               SimpleYesNoPopup::POPUP_WARNING);
}

void BrowserUserContentGenericPopup::onDeleteAnswer(int32_t answer) {
    if (answer != 0 || mDisposed) {
        return;
    }
    OnDeleteConfirm();
    CloseMe();
}

void BrowserUserContentGenericPopup::onRename(const Ref<BaseButton>& /*button*/) {
    if (!mContent || !mContent->isOwn()) {
        return;
    }
    const Ref<BrowserUserContentGenericPopup> self(this);
    EditorNameUpdatePopup::OpenWith(
        mContent, EditorNameUpdatePopup::Named([self](const std::string& name, bool) { self->onRenamed(name); }));
}

void BrowserUserContentGenericPopup::onRenamed(const std::string& name) {
    if (mDisposed) {
        return;
    }
    SetTextOf(mName, name);
    SimpleTextPopup::OpenWith(NAME_CHANGED);
}

void BrowserUserContentGenericPopup::onPublish(const Ref<BaseButton>& /*button*/) {
    if (!mContent || mContent->Public || !ServiceManager::pContentService) {
        return;
    }
    // A creation goes public under the name the player confirms for it.
    const Ref<BrowserUserContentGenericPopup> self(this);
    const Ref<UserContentValueObject> content = mContent;
    EditorNameUpdatePopup::OpenWith(
        content, EditorNameUpdatePopup::Named([self, content](const std::string&, bool) {
            if (ServiceManager::pContentService) {
                ServiceManager::pContentService->PublishContent(
                    content, ContentService::SuccessCallback([self](const Value& reply) { self->onPublished(reply); }));
            }
        }));
}

void BrowserUserContentGenericPopup::onPublished(const Value& /*reply*/) {
    if (!mContent) {
        return;
    }
    // The published creation opens afresh, with its details fetched again.
    const Ref<UserContentValueObject> published = mContent;
    published->Public = true;
    UserContentCacheUpdater::UpdateUserContentValueObject(published);
    if (!mDisposed) {
        CloseMe();
    }
    OpenWith(published);
}

bool BrowserUserContentGenericPopup::HasContentPendingToSave() {
    const Ref<BaseSceneContext> context = CurrentContext();
    return context && context->hasAnyContentPendingToSave();
}

void BrowserUserContentGenericPopup::SaveBeforeLeaving(const Callback<void()>& then) {
    const Ref<BaseSceneContext> context = CurrentContext();
    if (!context || !context->hasAnyContentPendingToSave()) {
        then();
        return;
    }
    const std::string what = localize(context->ContextTypeKey());
    const std::string message = Text::ReplaceFirst(localize(LEAVE_QUESTION), "{0}", what);
    const std::string title = Text::ReplaceFirst(localize(LEAVE_TITLE), "{0}", what);
    SimpleYesNoPopup::OpenWith(message, title, SimpleYesNoPopup::Answered([context, then](int32_t answer) {
                                   if (answer != 0) {
                                       return;
                                   }
                                   context->SaveContentExternal(
                                       then, [](const Ref<ServerError>& error) { SimpleTextPopup::ShowError(error); });
                               }),
                               SimpleYesNoPopup::POPUP_NORMAL);
}

// ---- Comments -------------------------------------------------------------------------------------------------

void BrowserUserContentGenericPopup::requestComments() {
    if (mNoComments) {
        mNoComments->setVisible(false);
    }
    const Ref<ContentGroup> group = ContentGroup::GetByContent(mContent);
    if (!ServiceManager::pContentService || !group) {
        return;
    }
    const Ref<BrowserUserContentGenericPopup> self(this);
    ServiceManager::pContentService->GetComments(
        mContent->ContentId, group->value, 0, COMMENTS_PER_PAGE,
        ContentService::SuccessCallback([self](const Value& page) { self->onCommentsPage(page); }));
}

void BrowserUserContentGenericPopup::onCommentsPage(const Value& page) {
    const Ref<ExchangePageRequestResult> result = page.asObjectOf<ExchangePageRequestResult>();
    if (mDisposed || !mComments || !result) {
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
    if (mDisposed) {
        return;
    }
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
    mDisposed = true;
    mTemPivot->setParent(nullptr);
    if (mRenderTarget) {
        mRenderTarget->Clean();
    }
    mContent = nullptr;
    mBrowserConfiguration = nullptr;
}

}  // namespace tl
