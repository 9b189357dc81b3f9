/*
 * Runs the details popup of one creation, from the choice of a popup class for its kind to the
 * player's actions on it. OpenWith queues the popup with a brief record in its parameters;
 * MarkAsLoaded then holds it back while the details are requested, and OnDataReady swaps in the
 * detailed record and lets the base finish loading. Enter fills texts, buttons and colours from
 * that record, and OnEntered draws the preview. The methods share mContent; OnInnerDispose empties
 * it and sets mDisposed, which late service answers test before they touch the popup.
 */
#include "client/commonui/browser/BrowserUserContentGenericPopup.h"

#include <string>
#include <utility>

#include "base/Log.h"
#include "base/Text.h"
#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/commonui/browser/BrowserUserContentCommentsDisplayer.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayConfigurationContentModerator.h"
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayTrainingAndShareMenus.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/commonui/popups/UserProfilePopup.h"
#include "client/commonui/popups/ZozozaVadmsData.h"
#include "client/commonui/popups/report/ReportConfiguration.h"
#include "client/commonui/popups/report/ReportYesNoPopup.h"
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
#include "client/managers/nativedialog/NativeDialogController.h"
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
#include "client/online/models/UserModel.h"
#include "client/online/models/player/ReportModel.h"
#include "client/online/models/social/BlockingModel.h"
#include "client/online/models/social/SocialModel.h"
#include "client/online/models/social/UserGamePermissionsModel.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ModerationService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/social/Friend.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/content/UserContentCacheUpdater.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/string/StringFormatter.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Pivot3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "fingrelcustom/gestures/TapGesture.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* DELETE_TITLE = "DELETE";
constexpr const char* DELETE_QUESTION = "KT_DELETE_ARE_YOU_SURE";
constexpr const char* LEAVE_QUESTION = "KT_LEAVE_CREATOR_JOIN_WORLD";
constexpr const char* LEAVE_TITLE = "KT_LEAVE_CREATOR_JOIN_WORLD_TITLE";
constexpr const char* NAME_CHANGED = "KT_NAME_CHANGED";
constexpr const char* FLAG_PREFIX = "flag.";
constexpr const char* BLOCKED_SELF = "DL_POPUP_BLOCKED_SELF";
constexpr const char* BLOCKED_YOU = "KT_BLOCKING_BLOCKED_YOU";
constexpr const char* BLOCKED_YOU_TITLE = "RECURRING_PAYMENT_INELIGIBLE_TITLE";
constexpr const char* REPORTED_ALREADY = "KT_REPORT_ALREADY_TEXT_CONTENT";
constexpr const char* REPORTED_ALREADY_TITLE = "KT_REPORT_ALREADY_TITLE";
constexpr const char* LIKES_ICON = "big_asset.like_it_icon_01";
constexpr const char* PET_ACTIONS_ICON = "heart_icon_02";
constexpr const char* XP_ICON = "icon_xp_flat_small";

// Reads a statistic as a whole number; a missing creation or missing statistics give 0, so the
// texts can be filled without further tests.
int32_t Stat(const Ref<UserContentValueObject>& content, const char* name) {
    return content && content->Stats ? static_cast<int32_t>(content->Stats->GetValue(name)) : 0;
}

// Skips a field that the layout does not have, so the layouts of different kinds may leave names
// out.
void SetTextOf(const Ref<TextField>& field, const std::string& text) {
    if (field) {
        field->setText(text);
    }
}

/// The popup's tints, one row a case: the surfaces behind the popup, the preview, the stats and their lower
/// parts, the preview's light, and the preview's sky at its upper and lower corners.
struct Palette {
    uint32_t ugc;
    uint32_t content;
    uint32_t stat;
    uint32_t statLower;
    uint32_t light;
    uint32_t topUpper;
    uint32_t topLower;
};

// Each index must stay in step with its row in PALETTES, since applyPalette indexes the table
// directly. For example, 1 picks the grey row that begins with 0xACACAC; a row inserted above it
// would shift the later ones.
constexpr int32_t PALETTE_OWN_PUBLISHED = 0;
constexpr int32_t PALETTE_OWN_UNPUBLISHED = 1;
constexpr int32_t PALETTE_OTHERS = 2;
constexpr int32_t PALETTE_OTHERS_VIP = 3;
constexpr Palette PALETTES[] = {
    {0x1C8D85, 0x11B3A8, 0x1C8D85, 0x107A72, 0xFFFFFF, 0x24E3D6, 0x19A79D},
    {0xACACAC, 0xBBBBBB, 0xACACAC, 0x9F9F9F, 0xBEBEBE, 0xD5D5D5, 0xBBBBBB},
    {0x3B85BA, 0x5DB8F5, 0x3B85BA, 0x316C96, 0xBDDFFD, 0x9AD0FE, 0x319FFF},
    {0xE58437, 0xF4A73E, 0xE58437, 0xCF742D, 0xFFEE5D, 0xFEE179, 0xF8921A},
};

void ShowPart(const Ref<DisplayObject>& part, bool visible) {
    if (part) {
        part->setVisible(visible);
    }
}

/// A quad painted from one colour at its top to another at its bottom.
void PaintTopToBottom(const Ref<Quad>& quad, uint32_t top, uint32_t bottom) {
    if (quad) {
        // The first two vertices take the upper colour and the last two the lower one, which makes
        // the blend vertical.
        quad->setVertexColorValues({top, top, bottom, bottom});
    }
}

// Gives null while there is no social model; onLike then takes it that nobody is blocked.
Ref<BlockingModel> Blocking() {
    return GameModels::pSocialModel ? GameModels::pSocialModel->pBlocking : nullptr;
}

Ref<BaseSceneContext> CurrentContext() {
    const Ref<BaseScene>& scene = SceneManager::GetInstance()->pCurrentScene;
    return scene ? scene->sceneContext() : nullptr;
}

}  // namespace

BrowserUserContentGenericPopup::BrowserUserContentGenericPopup() {
    RegisterAliasClass(BrowserUserContentCommentItemRenderer::ALIAS,
                       ClassOf<Object>::Of<BrowserUserContentCommentItemRenderer>());
    // One pivot serves the popup for its whole life: ShowRender hands it to the render target,
    // while Enter and OnInnerDispose detach it from whatever parent it was left under.
    mTemPivot = New<Pivot3D>("user_content_preview");
}

// Tests the record's class kind by kind, and the first match wins. Nullopt means that no popup can
// show the record, and both openers must handle it: OpenWith tells the player, while OpenWithQueue
// adds nothing and stays silent.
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
    // The value -1 stands for no choice of a first displayer. The key is then left out altogether,
    // as is the browser's when there is none, so a reader can tell absent from set.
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
    // A queue shows its popups one after another, so a record of unknown kind is passed over here
    // without the error popup that OpenWith shows.
    if (!queue || !popupClass) {
        return;
    }
    queue->AddPopup(*popupClass, ClassOf<BasePopupTransition>(), ParamsFor(content, initialDisplayer, browser),
                    PopupManager::BOTTOM_LAYER, PopupManager::DOCK_CENTER);
}

// Names the comment renderer's layout as an extra dependency, next to the alias that the
// constructor registers for the same class.
std::vector<std::string> BrowserUserContentGenericPopup::dynamicDependencies() const {
    return {BrowserUserContentCommentItemRenderer::LAYOUT};
}

// ---- Components and loading -----------------------------------------------------------------------------------

void BrowserUserContentGenericPopup::wireButton(
    const char* name, void (BrowserUserContentGenericPopup::*handler)(const Ref<BaseButton>&)) {
    // A button missing from the layout is passed over, so one list of names can serve layouts that
    // differ.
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
    mStat_02 = GetComponentByName<DisplayObject>("stat_02_container");
    mMainRewardIcon_02 = GetComponentByName<DynamicImage>("earned_main_reason_icon_02");
    mMainRewardAmount_02 = GetComponentByName<TextField>("earned_main_reason_text_02");
    mMainRewardEarnedIcon_02 = GetComponentByName<DynamicImage>("earned_reward_icon_02");
    mMainRewardEarnedAmount_02 = GetComponentByName<TextField>("earned_reward_text_02");
    mActions = GetComponentByName<DisplayObjectList>("actions_buttons_list");
    mLikeButton = GetComponentByName<BaseButton>("like_button");
    mEditButton = GetComponentByName<BaseButton>("edit_button");
    mCloneButton = GetComponentByName<BaseButton>("clone_button");
    mCommentsButton = GetComponentByName<BaseButton>("comments_button");
    mShareButton = GetComponentByName<BaseButton>("share_button");
    mModeratorButton = GetComponentByName<BaseButton>("moderator_actions_button");
    mSocialUseButton = GetComponentByName<BaseButton>("social_use_button");
    mUseButton = GetComponentByName<BaseButton>("use_button");
    mPlayButton = GetComponentByName<BaseButton>("play_button");
    mJoinButton = GetComponentByName<BaseButton>("join_button");
    mSelectButton = GetComponentByName<BaseButton>("select_button");
    mPublishButton = GetComponentByName<BaseButton>("publish_button");
    mCornerArea = GetComponentByName<DisplayObject>("bottom_corner_action_back");
    mReportButton = GetComponentByName<BaseButton>("botton_corner_report_button");
    mDeleteButton = GetComponentByName<BaseButton>("botton_corner_delete_button");
    mMainPopup = GetComponentByName<DisplayObject>("main_popup");
    // The body's resting place is read before a panel can move it. TogglePanel slides back to this
    // value, so reading it later could catch the body while it is shifted.
    mRestX = mMainPopup ? mMainPopup->x() : 0;
    wireButton("like_button", &BrowserUserContentGenericPopup::onLike);
    wireButton("comments_button", &BrowserUserContentGenericPopup::onComments);
    wireButton("share_button", &BrowserUserContentGenericPopup::onShare);
    wireButton("moderator_actions_button", &BrowserUserContentGenericPopup::onModeratorActions);
    wireButton("social_use_button", &BrowserUserContentGenericPopup::onSocialUse);
    wireButton("edit_button", &BrowserUserContentGenericPopup::onEdit);
    wireButton("clone_button", &BrowserUserContentGenericPopup::onClone);
    // Delete and report share one handler, because they sit in the same corner; onCorner decides
    // by which of them is visible.
    wireButton("botton_corner_delete_button", &BrowserUserContentGenericPopup::onCorner);
    wireButton("botton_corner_report_button", &BrowserUserContentGenericPopup::onCorner);
    wireButton("publish_button", &BrowserUserContentGenericPopup::onPublish);
    wireButton("edit_name_button", &BrowserUserContentGenericPopup::onRename);
    wireButton("edit_name_button_2", &BrowserUserContentGenericPopup::onRename);
    wireButton("use_button", &BrowserUserContentGenericPopup::onUse);
    wireButton("close_button", &BrowserUserContentGenericPopup::onClose);
    if (mRenderTarget) {
        mRenderTarget->setTouchRotation(true);
    }
    mCommentsPanel = New<BrowserUserContentCommentsDisplayer>(Ref<DynamicSprite>(this));
    if (const Ref<DisplayObject> avatar = GetComponentByName<DisplayObject>("owner_avatar_hit_area")) {
        mAvatarGesture = New<TapGesture>(Ref<Object>(avatar));
        mAvatarGesture->gestureRecognizedSignal()->add(Bind(this, &BrowserUserContentGenericPopup::onOwnerAvatar));
    }
    // If the components are created again, the gesture from the earlier round is disposed before
    // its field is reused; otherwise it would go on listening on the old area.
    if (Ref<TapGesture> earlier = std::exchange(mCloseAreaGesture, nullptr)) {
        earlier->dispose();
    }
    mCloseArea = GetComponentByName<DisplayObject>("right_side_panel_close_area");
    if (mCloseArea) {
        mCloseAreaGesture = New<TapGesture>(Ref<Object>(mCloseArea));
        mCloseAreaGesture->gestureRecognizedSignal()->add(Bind(this, &BrowserUserContentGenericPopup::onCloseArea));
    }
    // The close area is shut until a panel is out. TogglePanel opens it together with the panel.
    setCloseAreaOn(false);
}

void BrowserUserContentGenericPopup::MarkAsLoaded() {
    // The popup goes on screen only with the detailed record of its kind.
    mContent = pParams.get(PARAM_CONTENT).asObjectOf<UserContentValueObject>();
    mBrowserConfiguration = pParams.get(PARAM_BROWSER_CONFIGURATION).asObjectOf<BrowserConfiguration>();
    // Without a record there is nothing to ask details for, so the popup fails here instead of
    // waiting in the loading state.
    if (!mContent) {
        OnError(ServerError::ContentNotFound);
        return;
    }
    // The base's MarkAsLoaded is deliberately not called here; OnDataReady calls it when the
    // detailed record has come.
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
    // A reply that holds no record of the right type is handled like a failed request.
    if (!fresh) {
        OnError(ServerError::ContentNotFound);
        return;
    }
    const Ref<UserContentValueObject> old = mContent;
    // The parameters must be updated too, because Enter reads the creation from them again;
    // otherwise it would go back to the brief record.
    pParams.set(PARAM_CONTENT, Value(fresh));
    // Runs while both records are at hand, and before the base finishes loading, so that Enter
    // already sees the merged values.
    PreProcessContent(old, fresh);
    mContent = fresh;
    BasePopup::MarkAsLoaded();
}

void BrowserUserContentGenericPopup::OnError(const Ref<ServerError>& error) {
    if (mDisposed) {
        return;
    }
    // The service may fail without giving an error; the general one is then shown, so the player
    // still learns that the opening failed.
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
    // Detaches the pivot from an earlier preview, so that ShowRender starts with a free one.
    mTemPivot->setParent(nullptr);
    mContent = pParams.get(PARAM_CONTENT).asObjectOf<UserContentValueObject>();
    if (!mContent) {
        CloseMe(true);
        return;
    }
    if (mCommentsPanel) {
        mCommentsPanel->Show(mContent);
        // The panel already has its creation and count but stays out of sight until OnEntered
        // leads to ShowRender, which makes it visible.
        mCommentsPanel->setVisible(false);
    }
    if (mSelectButton) {
        // ShowActions does not handle this button, so it is hidden separately here.
        mSelectButton->setVisible(false);
    }
    ShowDefaultStats();
    ShowActions();
    SelectBackground();
    SelectPalette();
}

void BrowserUserContentGenericPopup::SelectPalette() {
    if (mContent->isOwn()) {
        // The player's own creation is coloured by its publication alone: row 0 when public, row 1
        // when not. No membership is requested for it.
        applyPalette(mContent->Public ? PALETTE_OWN_PUBLISHED : PALETTE_OWN_UNPUBLISHED);
        return;
    }
    // The plain colours go on at once, so the popup is not left unpainted while the membership
    // loads, or if it cannot be asked for at all.
    applyPalette(PALETTE_OTHERS);
    // A VIP maker's creation turns golden once the maker's membership is known.
    const Ref<SocialService>& social = ServiceManager::pSocialService;
    // An empty profile id is not looked up; the owner is then null and the plain colours remain.
    const Ref<IFriend> owner = GameModels::pSocialModel && !mContent->OwnerProfileId.empty()
                                   ? GameModels::pSocialModel->GetUserFromCache(mContent->OwnerProfileId)
                                   : nullptr;
    if (owner && social && social->handler()) {
        social->handler()->LoadVipForUser(owner, Bind(this, &BrowserUserContentGenericPopup::onOwnerMembership));
    }
}

void BrowserUserContentGenericPopup::onOwnerMembership(const Ref<IFriend>& profile) {
    // The answer can come late, so it counts only if the popup still lives and still shows a
    // creation by that same maker. A profile that belongs to someone else is ignored.
    if (mDisposed || !mContent || !profile || profile->profileId() != mContent->OwnerProfileId) {
        return;
    }
    if (profile->membership().isVip()) {
        applyPalette(PALETTE_OTHERS_VIP);
    }
    // The default background colours are picked from the owner's profile, so the background is
    // chosen again now that the membership has loaded.
    SelectBackground();
}

// Paints the named surfaces from one row of the table. Both stat boxes take the same pair of
// tints, and a surface that the layout lacks is skipped. It can run twice for one creation, first
// with row 2 and then with row 3.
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
    PaintTopToBottom(GetComponentByName<Quad>("top_content_background"), palette.topUpper, palette.topLower);
}

void BrowserUserContentGenericPopup::SelectBackground() {
    const Ref<Quad> background = GetComponentByName<Quad>("render_to_texture_background");
    if (!background || !mContent) {
        return;
    }
    // Hidden first, so that each early exit below leaves no background from an earlier call.
    background->setVisible(false);
    // Vehicles and prefabs alone have a painted background here; for other kinds it stays hidden.
    if (!As<UserVehicleValueObject>(mContent) && !As<UserPrefabValueObject>(mContent)) {
        return;
    }
    std::vector<uint32_t> colours = mContent->EditorBackgroundColors().value_or(std::vector<uint32_t>());
    // The creation's own editor colours come first. The defaults step in when it has none, and
    // they depend on whether the player or somebody else made it.
    if (colours.empty()) {
        const Ref<IFriend> owner = GameModels::pSocialModel && !mContent->OwnerProfileId.empty()
                                       ? GameModels::pSocialModel->GetUserFromCache(mContent->OwnerProfileId)
                                       : nullptr;
        colours = mContent->isOwn() ? FakeBackgroundColorsCatalogItemValueObject::GetDefaultColorsForOwnUser()
                                    : FakeBackgroundColorsCatalogItemValueObject::GetDefaultColorsForProfile(owner);
    }
    // A blend needs two colours: the first goes to the top, the second to the bottom, and later
    // ones are ignored. A list with a single colour leaves the background hidden.
    if (colours.size() >= 2) {
        PaintTopToBottom(background, colours[0], colours[1]);
        background->setVisible(true);
    }
}

// Writes the record's values into the fields. It runs on entering and again after a like, so each
// step must set its part outright and not add to what is there.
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
        // A creation without a region shows no flag, and no image is requested for it. A region
        // "XX" would load "flag.XX".
        flag->setVisible(!mContent->ContentSocialRegion.empty());
        if (!mContent->ContentSocialRegion.empty()) {
            flag->Load(FLAG_PREFIX + mContent->ContentSocialRegion);
        }
    }
    if (const Ref<VipBadgeDisplayer> vip = GetComponentByName<VipBadgeDisplayer>("owner_vip")) {
        vip->ShowProfileId(mContent->OwnerProfileId);
    }
    if (Ref<BaseButton> nameButton = GetComponentByName<BaseButton>("edit_name_button")) {
        // For other players' creations the name stays visible and merely stops reacting to touch;
        // the separate rename button is hidden altogether.
        nameButton->touchable = mContent->isOwn();
    }
    if (Ref<DisplayObject> rename = GetComponentByName<DisplayObject>("edit_name_button_2")) {
        rename->setVisible(mContent->isOwn());
    }
    const Ref<DynamicImage> reasonIcon = GetComponentByName<DynamicImage>("earned_main_reason_icon_01");
    if (const Ref<DynamicImage> rewardIcon = GetComponentByName<DynamicImage>("earned_reward_icon_01")) {
        rewardIcon->Load(XP_ICON);
    }
    const Ref<PassiveRewardCatalogItemCollection>& rewards = CatalogsModel::pPassiveRewardsCatalog;
    // The first stat box counts likes for a creation that can be liked, and actions for a pet that
    // cannot. The order of the tests decides: a likable pet is treated as likable. For other kinds
    // the icon and numbers are left as they are.
    if (mContent->canBeLiked() && reasonIcon) {
        reasonIcon->Load(LIKES_ICON);
    } else if (As<UserPetValueObject>(mContent) && reasonIcon) {
        reasonIcon->Load(PET_ACTIONS_ICON);
    }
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
        // The second stat box is hidden on each run, the one after a like included, and before
        // showStats is called.
        mStat_02->setVisible(false);
    }
    showStats();
    LogInfo("browser: creation {} of actor {} shows {} likes and {} comments", mContent->ContentId, mContent->OwnerId,
            Stat(mContent, STAT_LIKES), Stat(mContent, STAT_COMMENTS));
}

void BrowserUserContentGenericPopup::showStats() {
    if (mContent->canBeLiked()) {
        SetTextOf(mLikes, std::to_string(Stat(mContent, STAT_LIKES)));
    }
    if (mLikeButton) {
        // A like counts once: the button stays down after it.
        mLikeButton->setEnabled(!mContent->HasLiked);
    }
}

// Tells whether the browser was opened to pick a creation for a social item, by following the
// browser's parent overlay to its extra data. Both the item and the callback must be there,
// because ShowActions reads the first and OnSocialUseButton calls the second. Null means ordinary
// browsing.
Ref<ZozozaVadmsData> BrowserUserContentGenericPopup::socialItemData() const {
    if (!mBrowserConfiguration || !mBrowserConfiguration->pParent) {
        return nullptr;
    }
    const Ref<ZozozaVadmsData> data = As<ZozozaVadmsData>(mBrowserConfiguration->pParent->pExtraData);
    return data && data->pVO && data->pCallback ? data : nullptr;
}

void BrowserUserContentGenericPopup::ShowActions() {
    // These buttons start hidden, so the branches below need to name just those that apply; a
    // button left on by an earlier record cannot linger.
    for (const Ref<BaseButton>& button : {mLikeButton, mPlayButton, mJoinButton, mUseButton, mEditButton, mCloneButton,
                                          mReportButton, mDeleteButton, mSocialUseButton}) {
        ShowPart(button, false);
    }
    ShowPart(mPublishButton, !mContent->Public);
    ShowPart(mModeratorButton, GameModels::pUser && GameModels::pUser->IsModerator);
    const bool own = mContent->isOwn();
    if (const Ref<ZozozaVadmsData> social = socialItemData()) {
        // While a creation is being picked for a social item, sharing, comments and the usual
        // owner or visitor actions give way to the one button that picks it.
        ShowPart(mShareButton, false);
        ShowPart(mCommentsButton, false);
        if (const Ref<DynamicImage> icon = GetComponentByName<DynamicImage>("social_use_icon")) {
            icon->Load(social->pVO->GetPreviewViewId());
        }
        ShowPart(mSocialUseButton, true);
    } else {
        ShowPart(mCommentsButton, mContent->canBeCommented());
        // Sharing is withheld in one case: the player's own creation while unpublished. Own and
        // public gives true, another player's gives true, own and unpublished gives false.
        ShowPart(mShareButton, !(own && !mContent->Public));
        if (own) {
            ShowPart(mDeleteButton, mContent->canBeDeleted());
            ShowPart(mEditButton, mContent->IsEditable());
            ShowPart(mCloneButton, mContent->IsClonable());
        } else {
            ShowPart(mReportButton, true);
            ShowPart(mLikeButton, mContent->canBeLiked());
            if (mLikeButton) {
                mLikeButton->setEnabled(!mContent->HasLiked);
            }
        }
        // Runs after the common choice, so it can change what was set above, and before the corner
        // and the list are laid out, so that its changes are counted there.
        ProcessActions();
    }
    // The corner's backing follows its two buttons, so it must be decided after their visibility
    // is final.
    ShowPart(mCornerArea, (mDeleteButton && mDeleteButton->visible()) || (mReportButton && mReportButton->visible()));
    if (mActions) {
        // Placed last, when the visibility of the buttons is settled; an earlier call would
        // arrange the list for the wrong set.
        mActions->PlaceItems();
    }
}

void BrowserUserContentGenericPopup::ShowAction(const Ref<BaseButton>& button, bool visible) {
    if (button) {
        button->setVisible(visible);
    }
    // The list is arranged again after each change, so a single button can be switched without
    // going through ShowActions.
    if (mActions) {
        mActions->PlaceItems();
    }
}

void BrowserUserContentGenericPopup::OnEntered() {
    ShowRender();
}

void BrowserUserContentGenericPopup::ShowCommentsPanel() {
    if (mCommentsPanel) {
        mCommentsPanel->setVisible(true);
    }
}

void BrowserUserContentGenericPopup::ShowRender() {
    ShowCommentsPanel();
    if (mLoadingSpinner) {
        mLoadingSpinner->setVisible(false);
    }
    if (!mRenderTarget || !mContent) {
        return;
    }
    // Removes the earlier preview first, so that the new content is not drawn together with the
    // old one.
    mRenderTarget->Clean();
    const Ref<VoxelsLayoutCatalogItemValueObject> layout =
        mContent->LayoutId && CatalogsModel::pVoxelsLayoutsCatalog
            ? CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject(*mContent->LayoutId)
            : nullptr;
    // The content goes in before the target is prepared and the camera set, so both of those steps
    // run with the creation already in place.
    mRenderTarget->ShowContent(mTemPivot, Value(mContent));
    PrepareRenderTarget(layout);
    SetupCamera(layout);
}

Ref<Bitmap> BrowserUserContentGenericPopup::GetCurrentBitmapData() {
    return mRenderTarget ? mRenderTarget->bitmapData() : nullptr;
}

// There are no chunks at this level, so null is given. onModeratorActions leads to an overlay that
// receives this value.
Ref<ChunkManager> BrowserUserContentGenericPopup::GetChunkManager() {
    return nullptr;
}

void BrowserUserContentGenericPopup::OnUpdate(double time, double deltaTime) {
    if (mRenderTarget) {
        mRenderTarget->Update(time, deltaTime);
    }
    if (mCommentsPanel) {
        // The local reference keeps the panel alive through its own update, even if something in
        // that update disposes the popup and empties the field.
        Ref<BrowserUserContentCommentsDisplayer> panel = mCommentsPanel;
        panel->Update(time, deltaTime);
    }
    stepOffsetTween(deltaTime);
}

void BrowserUserContentGenericPopup::CloseMe(bool noTransition) {
    if (mCommentsPanel) {
        // Hides the panel on each close that goes through here, whether by button or by error,
        // before the base begins to close the popup.
        mCommentsPanel->Hide();
    }
    BasePopup::CloseMe(noTransition);
}

// ---- Actions --------------------------------------------------------------------------------------------------

void BrowserUserContentGenericPopup::onLike(const Ref<BaseButton>& /*button*/) {
    if (!mContent) {
        return;
    }
    // Blocking is tested in both directions before the like, each with its own message: first
    // whether the player blocks the maker, then whether the maker blocks the player.
    if (const Ref<BlockingModel> blocking = Blocking();
        blocking && blocking->IsBlockingUser(mContent->OwnerProfileId)) {
        SimpleTextPopup::OpenWith(BLOCKED_SELF);
        return;
    }
    if (const Ref<BlockingModel> blocking = Blocking();
        blocking && blocking->IsUserBlockingMe(mContent->OwnerProfileId)) {
        SimpleTextPopup::OpenWith(BLOCKED_YOU, BLOCKED_YOU_TITLE);
        return;
    }
    // A creation already liked is not sent again, even if the button should still fire.
    if (mContent->HasLiked || !ServiceManager::pContentService) {
        return;
    }
    ServiceManager::pContentService->Like(mContent);
    // The service is given the like first; the cache and the shown numbers are then refreshed from
    // the same record, so both follow whatever the service changed in it.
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
    // Just the first "{0}" is replaced: a text such as "Delete {0}?" with the name "Castle"
    // becomes "Delete Castle?".
    const std::string question = Text::ReplaceFirst(localize(DELETE_QUESTION), "{0}", mContent->ContentName);
    SimpleYesNoPopup::OpenWith(question, DELETE_TITLE, Bind(this, &BrowserUserContentGenericPopup::onDeleteAnswer),
                               SimpleYesNoPopup::POPUP_WARNING);
}

void BrowserUserContentGenericPopup::onDeleteAnswer(int32_t answer) {
    // An answer of 0 is yes; other values leave the creation alone. The popup may also have been
    // disposed while the question was open.
    if (answer != 0 || mDisposed) {
        return;
    }
    // The deletion comes before the close, since closing can lead to disposal, which empties
    // mContent.
    OnDeleteConfirm();
    CloseMe();
}

void BrowserUserContentGenericPopup::onRename(const Ref<BaseButton>& /*button*/) {
    if (!mContent || !mContent->isOwn()) {
        return;
    }
    // The reference held by the callback keeps the popup object alive while the name is being
    // edited. It does not keep it on screen, which is why onRenamed still tests mDisposed.
    const Ref<BrowserUserContentGenericPopup> self(this);
    EditorNameUpdatePopup::OpenWith(
        mContent, EditorNameUpdatePopup::Named([self](const std::string& name, bool) { self->onRenamed(name); }));
}

void BrowserUserContentGenericPopup::onRenamed(const std::string& name) {
    if (mDisposed) {
        return;
    }
    // Just the text on screen is changed here; the record is left to the rename popup that was
    // given it.
    SetTextOf(mName, name);
    SimpleTextPopup::OpenWith(NAME_CHANGED);
}

void BrowserUserContentGenericPopup::onPublish(const Ref<BaseButton>& /*button*/) {
    if (!mContent || mContent->Public || !ServiceManager::pContentService) {
        return;
    }
    // A creation goes public under the name the player confirms for it.
    const Ref<BrowserUserContentGenericPopup> self(this);
    // The creation is captured on its own, because disposal empties mContent; the name can thus be
    // confirmed after this popup has gone, and the right record is still published.
    const Ref<UserContentValueObject> content = mContent;
    EditorNameUpdatePopup::OpenWith(
        content, EditorNameUpdatePopup::Named([self, content](const std::string&, bool) {
            // The callback runs later than the test above, so the service is tested again at the
            // time of use.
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
    // The flag is set before the record is reopened: when ModifiedOn is unchanged,
    // PreProcessContent copies it over the details that are fetched.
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

// Runs the given step at once when the scene has nothing to save. Otherwise the player is asked
// first: a yes saves and passes the step on to the save, a no drops it, so callers must put their
// whole departure into the callback and do nothing after this call.
void BrowserUserContentGenericPopup::SaveBeforeLeaving(const Callback<void()>& then) {
    const Ref<BaseSceneContext> context = CurrentContext();
    if (!context || !context->hasAnyContentPendingToSave()) {
        then();
        return;
    }
    const std::string what = localize(context->ContextTypeKey());
    const std::string message = Text::ReplaceFirst(localize(LEAVE_QUESTION), "{0}", what);
    const std::string title = Text::ReplaceFirst(localize(LEAVE_TITLE), "{0}", what);
    // The context is captured, so the save goes to the scene that was asked about, even if another
    // one is current when the answer comes.
    SimpleYesNoPopup::OpenWith(message, title, SimpleYesNoPopup::Answered([context, then](int32_t answer) {
                                   if (answer != 0) {
                                       return;
                                   }
                                   context->SaveContentExternal(
                                       then, [](const Ref<ServerError>& error) { SimpleTextPopup::ShowError(error); });
                               }),
                               SimpleYesNoPopup::POPUP_NORMAL);
}

// ---- Side panels ----------------------------------------------------------------------------------------------

Ref<ItemList> BrowserUserContentGenericPopup::comments() const {
    return mCommentsPanel ? mCommentsPanel->list() : nullptr;
}

void BrowserUserContentGenericPopup::onComments(const Ref<BaseButton>& /*button*/) {
    TogglePanel(mCommentsPanel);
}

// Opens, closes or swaps the side panels and starts the slide of the body. With a resting x of 500
// and a panel offset of 300, the first call slides to 300; a second call for the same panel slides
// back to 500. A call for another panel hides the open one and heads for the new panel's offset
// instead.
void BrowserUserContentGenericPopup::TogglePanel(const Ref<BrowserUserContentPanelDisplayerBase>& panel) {
    if (!panel || !mMainPopup) {
        return;
    }
    mOffsetElapsed = -1;
    // The slide starts from where the body is now, not from its resting place, so a toggle halfway
    // through turns back without a jump.
    mOffsetFrom = mMainPopup->x();
    if (mOffsetInUse && panel == mLastPanel) {
        mOffsetTo = mRestX;
        mOffsetInUse = false;
    } else {
        // The earlier panel is hidden just when it is still out; after a close there is nothing to
        // hide.
        if (mOffsetInUse && mLastPanel) {
            mLastPanel->Hide();
        }
        mOffsetTo = panel->GetMainPopupOffset();
        mOffsetInUse = true;
    }
    // Replaced after the comparisons above, which need to know the panel of the previous call.
    mLastPanel = panel;
    panel->Toggle();
    mOffsetElapsed = 0;
    // The close area follows the state just set: open while a panel is out, shut when the body
    // heads back.
    setCloseAreaOn(mOffsetInUse);
}

// The body moves in 250 ms on the quintic curve that every tween of the game starts from.
void BrowserUserContentGenericPopup::stepOffsetTween(double deltaTime) {
    // A negative time means that no slide is running, which makes the call from each frame free of
    // effect.
    if (mOffsetElapsed < 0 || !mMainPopup) {
        return;
    }
    // The time is capped so that the slide ends exactly on its target: at 240 ms a frame of 16 ms
    // gives 250, not 256. The test below then sees the end and puts the slide to rest.
    mOffsetElapsed = std::min(PANEL_OFFSET_MS, mOffsetElapsed + deltaTime);
    mMainPopup->setX(EasingFunctionQuintic::Out(0, mOffsetElapsed, mOffsetFrom, mOffsetTo, PANEL_OFFSET_MS));
    if (mOffsetElapsed >= PANEL_OFFSET_MS) {
        mOffsetElapsed = -1;
    }
}

// Switches the area and its gesture together, so that a hidden area does not go on catching taps.
void BrowserUserContentGenericPopup::setCloseAreaOn(bool on) {
    ShowPart(mCloseArea, on);
    if (mCloseAreaGesture) {
        mCloseAreaGesture->setEnabled(on);
    }
}

void BrowserUserContentGenericPopup::onCloseArea(const Ref<Gesture>& /*gesture*/) {
    // The local reference is used because TogglePanel writes mLastPanel itself. As the area is
    // open just while that panel is out, the toggle closes it.
    if (const Ref<BrowserUserContentPanelDisplayerBase> panel = mLastPanel) {
        TogglePanel(panel);
        mLastPanel = nullptr;
    }
    // Shuts the area even if there was no panel to toggle.
    setCloseAreaOn(false);
}

// ---- The maker, sharing, reporting and moderating -----------------------------------------------------------------

void BrowserUserContentGenericPopup::onOwnerAvatar(const Ref<Gesture>& /*gesture*/) {
    if (!mContent) {
        return;
    }
    // Removing the popup can dispose it and empty mContent, so the record is held here for the
    // steps that follow.
    const Ref<UserContentValueObject> content = mContent;
    const Ref<PopupManager> popups = PopupManager::GetInstance();
    popups->RemovePopup(Ref<BasePopup>(this));
    // A profile popup that is already there is removed first, so that profiles do not pile up when
    // the player goes from maker to maker.
    popups->RemoveByClass(ClassOf<BasePopup>::Of<UserProfilePopup>());
    // A maker missing from the social cache still has a profile: the one the record tells of.
    Ref<IFriend> owner = content->ownerProfile();
    // The profile is built from the record's id, name and region. Without an id nothing can be
    // built, and no profile opens, though the click sound still plays.
    if (!owner && !content->OwnerProfileId.empty()) {
        owner = New<Friend>(content->OwnerProfileId);
        owner->setName(content->OwnerName);
        owner->setSite(content->ContentSocialRegion);
    }
    if (owner) {
        UserProfilePopup::OpenWithFriend(owner);
    }
    Soma::GetInstance()->PlaySound(SoundConfig::GetFromId(CLICK_SOUND));
}

void BrowserUserContentGenericPopup::onShare(const Ref<BaseButton>& /*button*/) {
    if (!mContent) {
        return;
    }
    // The preview image and its container are handed to the share overlay when they exist; a
    // missing render target or image gives a null parent.
    DisplayObjectContainer* parent = mRenderTarget && mRenderTarget->pImage ? mRenderTarget->pImage->parent() : nullptr;
    ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationShare>(
        mContent, GetCurrentBitmapData(), parent ? Ref<DisplayObjectContainer>(parent) : nullptr));
}

void BrowserUserContentGenericPopup::onCorner(const Ref<BaseButton>& button) {
    // Delete takes precedence over report. A visible but disabled delete button ends the call
    // here, so the tap does not fall through to reporting.
    if (mDeleteButton && mDeleteButton->visible()) {
        if (mDeleteButton->enabled()) {
            onDelete(button);
        }
        return;
    }
    if (mReportButton && mReportButton->visible()) {
        onReport(button);
    }
}

void BrowserUserContentGenericPopup::onReport(const Ref<BaseButton>& /*button*/) {
    // Reports are filed by content group, so a creation that belongs to none cannot be reported.
    const Ref<ContentGroup> group = mContent ? ContentGroup::GetByContent(mContent) : nullptr;
    if (!group) {
        return;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && user->Reports &&
        user->Reports->HasReportedEntity(std::to_string(mContent->ContentId), std::to_string(group->value))) {
        SimpleTextPopup::OpenWith(Text::ReplaceFirst(localize(REPORTED_ALREADY), "{0}", mContent->contentTypeName()),
                                  localize(REPORTED_ALREADY_TITLE));
        return;
    }
    // The report carries its own copy of the details and a picture of the preview, so it does not
    // depend on this popup staying open.
    const Ref<ReportConfiguration> report = New<ReportConfiguration>();
    report->pContentName = mContent->ContentName;
    report->pContentId = mContent->ContentId;
    report->pOwnerCountry = mContent->ContentSocialRegion;
    report->pOwnerUsername = mContent->OwnerName;
    report->pContentEntityId = mContent->ModerationEntityId();
    // A creation without a moderation type is reported with an empty text.
    report->pContentEntityType = mContent->ModerationEntityType().value_or(std::string());
    report->pRawUserContent = mContent;
    report->pEntityGameType = group->value;
    report->pEntityVersion = mContent->ContentVersion;
    report->pOwnerProfileId = mContent->OwnerProfileId;
    report->pBitmapData = GetCurrentBitmapData();
    ReportYesNoPopup::OpenWith(report);
}

void BrowserUserContentGenericPopup::onModeratorActions(const Ref<BaseButton>& /*button*/) {
    if (!mContent || !ServiceManager::pModerationService) {
        return;
    }
    // The spinner goes up before the request, and both answers take it down; a new way out of this
    // exchange must do the same.
    NativeDialogController::ShowSpinner(std::string());
    const Ref<BrowserUserContentGenericPopup> self(this);
    ServiceManager::pModerationService->IsUserValid(
        Callback<void(const Value&)>([self](const Value& reply) { self->onModeratorCheck(reply); }),
        Callback<void(const Ref<ServerError>&)>(
            [self](const Ref<ServerError>& error) { self->onModeratorRefused(error); }));
}

void BrowserUserContentGenericPopup::onModeratorCheck(const Value& /*reply*/) {
    // Comes before the test of mDisposed, because the spinner does not belong to the popup and
    // would stay up if the popup closed during the check.
    NativeDialogController::HideSpinner();
    if (mDisposed) {
        return;
    }
    ChoiceOverlayBasePopup::OpenWith(New<ChoiceOverlayConfigurationContentModerator>(mContent, GetChunkManager()));
}

void BrowserUserContentGenericPopup::onModeratorRefused(const Ref<ServerError>& error) {
    NativeDialogController::HideSpinner();
    // Uses nothing of the popup, so it can run after disposal and still tell the player of the
    // refusal.
    SimpleTextPopup::ShowError(error ? error : ServerError::Unknown);
}

void BrowserUserContentGenericPopup::onSocialUse(const Ref<BaseButton>& button) {
    OnSocialUseButton(button);
}

void BrowserUserContentGenericPopup::OnSocialUseButton(const Ref<BaseButton>& /*button*/) {
    const Ref<ZozozaVadmsData> social = socialItemData();
    if (!social || !mContent) {
        return;
    }
    // The callback and the creation are copied out first, because the callback may close this
    // popup or change the data it came from.
    const ZozozaVadmsData::Chosen chosen = social->pCallback;
    const Ref<UserContentValueObject> content = mContent;
    chosen(content);
    // The popups are cleared after the choice has been passed on, so the callback runs while they
    // are still there.
    PopupManager::GetInstance()->RemoveAll();
}

void BrowserUserContentGenericPopup::onClose(const Ref<BaseButton>& /*button*/) {
    CloseMe();
}

void BrowserUserContentGenericPopup::OnInnerDispose() {
    // Set before anything is torn down, so an answer that arrives during the teardown is already
    // turned away.
    mDisposed = true;
    if (Ref<BrowserUserContentCommentsDisplayer> panel = std::exchange(mCommentsPanel, nullptr)) {
        panel->Dispose();
    }
    for (Ref<TapGesture>* gesture : {&mCloseAreaGesture, &mAvatarGesture}) {
        // Each field is emptied before its gesture is disposed, so a repeated disposal finds
        // nothing left to do.
        if (Ref<TapGesture> held = std::exchange(*gesture, nullptr)) {
            held->dispose();
        }
    }
    // The last panel is a second reference to the comments panel, so it must be dropped too before
    // the panel can be freed.
    mLastPanel = nullptr;
    mOffsetElapsed = -1;
    // The pivot is detached before the render target is cleaned, so it does not stay in the scene
    // of a popup that has gone.
    mTemPivot->setParent(nullptr);
    if (mRenderTarget) {
        mRenderTarget->Clean();
    }
    mContent = nullptr;
    mBrowserConfiguration = nullptr;
}

}  // namespace tl
