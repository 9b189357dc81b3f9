#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/commonui/ui/snapshot/GameUserSnapshotLoadRequest.h"
#include "client/commonui/widgets/ContentLoadingDisplay.h"
#include "client/online/domain/CommentBaseValueObject.h"
#include "client/online/domain/UserProfileValueObject.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/progress/CollectValueObject.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/models/social/SocialModel.h"
#include "client/social/ApplicationId.h"
#include "client/social/Friend.h"
#include "client/social/IFriend.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/process/specific/snapshot/ProcessSnapshotLoading.h"
#include "client/utils/process/specific/snapshot/SnapshotLoader.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

namespace {

/// The bands of face pictures cut from body pictures, by the product that made them.
struct OriginBand {
    std::string_view origin;
    GameUserSnapshotDisplayer::FaceBand band;
};

constexpr OriginBand ORIGIN_BANDS[] = {
    {"PW", {50, 240, 10, false}},
    {"VMR", {240, 440, 0, false}},
    {"DLV", {300, 600, 0, false}},
    {"DLV_2", {0, 0, 0, true}},
};

enum Corner : int32_t { TOP_LEFT = 0, TOP_RIGHT = 1, BOTTOM_LEFT = 2, BOTTOM_RIGHT = 3 };

Ref<IFriend> CachedProfile(const std::string& profileId) {
    const Ref<SocialModel>& social = GameModels::pSocialModel;
    return social && !profileId.empty() ? social->GetUserFromCache(profileId) : nullptr;
}

}  // namespace

GameUserSnapshotDisplayer::FaceBand GameUserSnapshotDisplayer::BandFor(std::string_view origin) {
    for (const OriginBand& entry : ORIGIN_BANDS) {
        if (entry.origin == origin) {
            return entry.band;
        }
    }
    return BandFor(DEFAULT_ORIGIN);
}

GameUserSnapshotDisplayer::GameUserSnapshotDisplayer(std::string_view snapshotType, double boxX, double boxY,
                                                     double boxWidth, double boxHeight)
    : mFace(snapshotType == FACE_KIND), mBoxX(boxX), mBoxY(boxY), mBoxWidth(boxWidth), mBoxHeight(boxHeight) {}

void GameUserSnapshotDisplayer::OnConstructed() {
    DynamicImage::OnConstructed();
    mLoadingDisplay = New<ContentLoadingDisplay>(mBoxX, mBoxY, mBoxWidth, mBoxHeight);
    mLoadingDisplay->setVisible(false);
    setX(mBoxX);
    setY(mBoxY);
}

// ---- Which profile --------------------------------------------------------------------------------------------

void GameUserSnapshotDisplayer::ShowMainUser() {
    const Ref<UserModel>& user = GameModels::pUser;
    Ref<IFriend> own = user && user->Halvane ? CachedProfile(user->Halvane->ProfileId) : nullptr;
    if (own && user->Country) {
        own->setSite(user->Country);
    }
    ShowProfile(own);
}

void GameUserSnapshotDisplayer::ShowCollectSender(const Ref<CollectSenderValueObject>& collect) {
    ShowProfile(collect ? collect->profile() : nullptr);
}

void GameUserSnapshotDisplayer::ShowContentOwner(const Ref<UserContentValueObject>& content) {
    ShowProfile(content ? content->ownerProfile() : nullptr);
}

void GameUserSnapshotDisplayer::ShowCommentOwner(const Ref<CommentBaseValueObject>& comment) {
    ShowProfile(comment && comment->senderProfileId ? CachedProfile(*comment->senderProfileId) : nullptr);
}

void GameUserSnapshotDisplayer::ShowVMRProfileValueObject(const Ref<UserProfileValueObject>& userProfile) {
    ShowProfile(userProfile ? userProfile->profile() : nullptr);
}

void GameUserSnapshotDisplayer::ShowGameModeUserData(const Ref<GameModeUserData>& data) {
    ShowProfile(data ? data->profile() : nullptr);
}

void GameUserSnapshotDisplayer::ShowUserRecordData(const Ref<GameUserRecordData>& record) {
    Ref<IFriend> profile = record ? CachedProfile(record->ProfileId) : nullptr;
    if (profile) {
        profile->setSite(record->SocialRegion);
    }
    ShowProfile(profile);
}

// ---- Loading --------------------------------------------------------------------------------------------------

std::optional<std::string> GameUserSnapshotDisplayer::PreferredAddress(IFriend& profile) {
    const FriendSnapshotInfo& snapshot = profile.snapshot();
    if (HasOwnFace(profile)) {
        return snapshot.faceSnapshot();
    }
    if (snapshot.fullSnapshot() && !snapshot.fullSnapshot()->empty()) {
        return snapshot.fullSnapshot();
    }
    return std::nullopt;
}

bool GameUserSnapshotDisplayer::HasOwnFace(IFriend& profile) {
    const std::optional<std::string>& face = profile.snapshot().faceSnapshot();
    return face && !face->empty();
}

void GameUserSnapshotDisplayer::ShowProfile(const Ref<IFriend>& profile) {
    Ref<GameUserSnapshotDisplayer> self(this);
    disposeRunning();
    showSpinner();
    mProfile = profile;
    if (!profile) {
        showPlaceholder();
        return;
    }
    if (!profile->snapshot().isLoaded()) {
        mRequest = New<GameUserSnapshotLoadRequest>();
        Ref<GameUserSnapshotLoadRequest> request = mRequest;
        request->Load(profile, Bind(this, &GameUserSnapshotDisplayer::onRecordFetched));
        return;
    }
    onRecordFetched(profile);
}

void GameUserSnapshotDisplayer::onRecordFetched(const Ref<IFriend>& profile) {
    if (mDisposed || profile != mProfile) {
        return;
    }
    mRequest = nullptr;
    if (PreferredAddress(*profile)) {
        loadPicture();
    } else {
        showPlaceholder();
    }
}

void GameUserSnapshotDisplayer::loadPicture() {
    Clean();
    const FriendSnapshotInfo& snapshot = mProfile->snapshot();
    const std::string address = mFace ? PreferredAddress(*mProfile).value_or("") : snapshot.fullSnapshot().value_or("");
    mShownAddress = address;
    // The spinner box fills the place until the picture is in; a held picture reports inside the constructor.
    showSpinner();
    Ref<ProcessAvatarSnapshotLoading> loading = New<ProcessAvatarSnapshotLoading>(
        address, mProfile->profileId(), Ref<Object>(this), Bind(this, &GameUserSnapshotDisplayer::onPicture));
    if (!loading->disposed() && loading->url() == mShownAddress && !hasLoaded() && !mFailed) {
        mLoading = loading;
    }
}

void GameUserSnapshotDisplayer::onPicture(const Ref<IProcess>& process, bool success) {
    Ref<ProcessAvatarSnapshotLoading> loading = As<ProcessAvatarSnapshotLoading>(process);
    if (mDisposed || !loading || loading->url() != mShownAddress) {
        return;
    }
    Ref<GameUserSnapshotDisplayer> self(this);
    hideSpinner();
    if (!success || !loading->pData) {
        if (mLoading == loading) {
            mLoading = nullptr;
        }
        loading->dispose();
        showPlaceholder();
        return;
    }
    mLoading = loading;
    mFailed = false;
    mAutomaticScaling = false;
    mHasLoaded = true;
    setTexture(loading->pData);
    frame();
    fadeIn();
}

void GameUserSnapshotDisplayer::showPlaceholder() {
    hideSpinner();
    mAutomaticScaling = false;
    mFailed = true;
    DynamicImage::Load(std::string(mFace ? FACE_PLACEHOLDER : FULL_PLACEHOLDER));
}

void GameUserSnapshotDisplayer::OnLoaded() {
    // The placeholder has arrived: it is framed and faded in as a picture is.
    frame();
    fadeIn();
}

// ---- Framing --------------------------------------------------------------------------------------------------

void GameUserSnapshotDisplayer::frame() {
    setX(mBoxX);
    setY(mBoxY);
    const Ref<Texture>& shown = texture();
    if (mAutomaticScaling || !shown) {
        return;
    }
    const double textureWidth = shown->width();
    const double textureHeight = shown->height();
    if (textureWidth <= 0 || textureHeight <= 0) {
        return;
    }
    for (int32_t corner : {TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT}) {
        setTexCoordsTo(corner, corner == TOP_RIGHT || corner == BOTTOM_RIGHT ? 1 : 0, corner >= BOTTOM_LEFT ? 1 : 0);
    }
    ResizeVertices(textureWidth, textureHeight);
    setScaleX(1);
    setScaleY(1);
    if (!mFace) {
        const double factor = std::min(mBoxWidth / textureWidth, mBoxHeight / textureHeight);
        setWidth(std::floor(textureWidth * factor));
        setHeight(std::floor(textureHeight * factor));
        setX(mBoxX + std::floor(mBoxWidth / 2 - width() / 2));
        setY(mBoxY + std::floor(mBoxHeight / 2 - height() / 2));
        return;
    }
    setHeight(mBoxHeight);
    setScaleX(scaleY());
    const bool wholePicture = mFailed || (mProfile && HasOwnFace(*mProfile));
    if (!wholePicture) {
        const std::optional<std::string>& gameId = mProfile ? mProfile->snapshot().snapshotGameId() : std::nullopt;
        const std::optional<std::string> origin =
            gameId ? ApplicationId::GetHumanReadableGameId(*gameId) : std::nullopt;
        CutBand(*this, BandFor(origin.value_or(std::string(DEFAULT_ORIGIN))), mBoxWidth);
    }
    // Centred in the box, never left of it.
    setX(mBoxX + std::max(0.0, (mBoxWidth - width()) / 2));
}

void GameUserSnapshotDisplayer::CutBand(DynamicImage& image, const FaceBand& band, double boxWidth) {
    const Ref<Texture>& shown = image.texture();
    if (!shown) {
        return;
    }
    const double pictureHeight = shown->height();
    const double pictureWidth = shown->width();
    // A picture that ends below the band has no face in it: it is shown whole rather than stretched.
    if (band.whole || band.bottom >= pictureHeight || pictureWidth <= 0) {
        return;
    }
    const double top = 1 - std::min(1.0, band.top / pictureHeight);
    const double bottom = 1 - band.bottom / pictureHeight;
    if (bottom <= top) {
        return;
    }
    image.setWidth(image.width() / (bottom - top));
    const double share = std::min(1.0, boxWidth / image.width());
    const double shift = band.offset / pictureWidth;
    const double left = 0.5 - share / 2 - shift;
    const double right = left + share - shift;
    image.setTexCoordsTo(TOP_LEFT, left, top);
    image.setTexCoordsTo(TOP_RIGHT, right, top);
    image.setTexCoordsTo(BOTTOM_LEFT, left, bottom);
    image.setTexCoordsTo(BOTTOM_RIGHT, right, bottom);
    if (image.width() > boxWidth) {
        image.setWidth(boxWidth);
    }
}

void GameUserSnapshotDisplayer::fadeIn() {
    if (mFade) {
        mFade->Dispose();
    }
    setAlpha(0);
    Ref<TweenAlpha> fade = TweenAlpha::Create();
    fade->Tween(Ref<Object>(this), 0, 1, FADE_MS, EasingFunctionQuintic::Out);
    fade->OnComplete([self = Ref<GameUserSnapshotDisplayer>(this)](const Value&) {
        self->mFade = nullptr;
        self->setAlpha(1);
        if (Callback<void()> callback = self->pOnLoadedCallback) {
            callback();
        }
    });
    mFade = fade;
    fade->Start();
}

// ---- Spinner, cleaning, lifetime ------------------------------------------------------------------------------

void GameUserSnapshotDisplayer::showSpinner() {
    if (!mLoadingDisplay) {
        return;
    }
    mLoadingDisplay->setVisible(true);
    if (DisplayObjectContainer* owner = parent()) {
        owner->addChild(mLoadingDisplay);
    }
}

void GameUserSnapshotDisplayer::hideSpinner() {
    if (!mLoadingDisplay) {
        return;
    }
    mLoadingDisplay->setVisible(false);
    mLoadingDisplay->removeFromParent();
}

void GameUserSnapshotDisplayer::Update(double time, double deltaTime) {
    if (mLoadingDisplay && mLoadingDisplay->visible()) {
        mLoadingDisplay->Update(time, deltaTime);
    }
}

void GameUserSnapshotDisplayer::disposeRunning() {
    if (Ref<GameUserSnapshotLoadRequest> request = std::exchange(mRequest, nullptr)) {
        request->Dispose();
    }
    if (Ref<ProcessAvatarSnapshotLoading> loading = std::exchange(mLoading, nullptr)) {
        loading->dispose();
    }
}

void GameUserSnapshotDisplayer::Clean() {
    if (Ref<ITweenable> fade = std::exchange(mFade, nullptr)) {
        fade->Dispose();
    }
    setAlpha(1);
    setForceWidth(-1);
    setForceHeight(-1);
    setX(mBoxX);
    setY(mBoxY);
    hideSpinner();
    disposeRunning();
    // The reference is the one the shown address took, face or body.
    if (!mShownAddress.empty() && SnapshotLoader::Avatar) {
        SnapshotLoader::Avatar->RemoveReference(mShownAddress, Ref<Object>(this));
    }
    mShownAddress.clear();
    mFailed = false;
    for (int32_t corner : {TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT}) {
        setTexCoordsTo(corner, corner == TOP_RIGHT || corner == BOTTOM_RIGHT ? 1 : 0, corner >= BOTTOM_LEFT ? 1 : 0);
    }
    DynamicImage::Clean();
}

void GameUserSnapshotDisplayer::OnDispose() {
    disposeRunning();
    if (!mShownAddress.empty() && SnapshotLoader::Avatar) {
        SnapshotLoader::Avatar->RemoveReference(mShownAddress, Ref<Object>(this));
    }
    hideSpinner();
    // The spinner's picture holds on to the spinner until it is disposed.
    if (Ref<ContentLoadingDisplay> display = std::exchange(mLoadingDisplay, nullptr)) {
        display->Dispose();
    }
    if (Ref<ITweenable> fade = std::exchange(mFade, nullptr)) {
        fade->Dispose();
    }
    pOnLoadedCallback = nullptr;
}

}  // namespace tl
