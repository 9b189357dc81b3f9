/*
 * Shows a player's face or body picture, or a placeholder. The Show methods each resolve their
 * argument to a profile and hand it to ShowProfile, which fetches the picture record if it is not
 * loaded; onRecordFetched then chooses between loadPicture and showPlaceholder. Both ways end in
 * frame() and fadeIn(). Answers can come late or at once, so mProfile and mShownAddress name what
 * is wanted now and an answer for anything else is ignored. The shown address also stands for a
 * reference in SnapshotLoader::Avatar that Clean and OnDispose give back.
 */
#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/commonui/ui/snapshot/GameUserSnapshotLoadRequest.h"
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
#include "client/utils/process/specific/snapshot/ProcessSnapshotLoading.h"
#include "client/utils/process/specific/snapshot/SnapshotLoader.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

namespace {

/// The bands of face pictures cut from body pictures, by the product that made them.
struct OriginBand {
    std::string_view origin;
    GameUserSnapshotDisplayer::FaceBand band;
};

// The numbers are bottom, top and offset in texture pixels: 240 and 440 select a strip 200 pixels
// high that starts 240 above the bottom edge. Where the last value is true, CutBand returns before
// using them.
constexpr OriginBand ORIGIN_BANDS[] = {
    {"PW", {50, 240, 10, false}},
    {"VMR", {240, 440, 0, false}},
    {"DLV", {300, 600, 0, false}},
    {"DLV_2", {0, 0, 0, true}},
};

Ref<IFriend> CachedProfile(const std::string& profileId) {
    // A missing social model or an empty id gives null, which ShowProfile turns into the
    // placeholder.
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
    // The recursion ends because DEFAULT_ORIGIN has an entry in the table; without that entry an
    // unknown code would recurse without end.
    return BandFor(DEFAULT_ORIGIN);
}

// Only the exact kind "face" selects face pictures; other strings give the body picture.
GameUserSnapshotDisplayer::GameUserSnapshotDisplayer(std::string_view snapshotType, double boxX, double boxY,
                                                     double boxWidth, double boxHeight)
    : BoxedSnapshotImage(boxX, boxY, boxWidth, boxHeight), mFace(snapshotType == FACE_KIND) {}

// ---- Which profile --------------------------------------------------------------------------------------------

void GameUserSnapshotDisplayer::ShowMainUser() {
    const Ref<UserModel>& user = GameModels::pUser;
    Ref<IFriend> own = user && user->Halvane ? CachedProfile(user->Halvane->ProfileId) : nullptr;
    if (own && user->Country) {
        // This writes to the profile taken from the cache, not to a copy made for this display.
        // Without a country the profile keeps the site it had.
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
    ShowProfile(comment ? comment->profile() : nullptr);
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
    // A face picture made as such wins over the body picture, from which a face would have to be
    // cut. Empty addresses count as missing.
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
    // Keeps the displayer alive through the calls below, which may run callbacks before they
    // return.
    Ref<GameUserSnapshotDisplayer> self(this);
    disposeRunning();
    showSpinner();
    // Set before the request starts, because onRecordFetched compares the answer with it.
    mProfile = profile;
    if (!profile) {
        showPlaceholder();
        return;
    }
    if (!profile->snapshot().isLoaded()) {
        mRequest = New<GameUserSnapshotLoadRequest>();
        // Load answers before returning when there is no platform, and onRecordFetched then clears
        // mRequest; this second reference keeps the request alive until Load is done.
        Ref<GameUserSnapshotLoadRequest> request = mRequest;
        request->Load(profile, Bind(this, &GameUserSnapshotDisplayer::onRecordFetched));
        return;
    }
    onRecordFetched(profile);
}

void GameUserSnapshotDisplayer::onRecordFetched(const Ref<IFriend>& profile) {
    // An answer for a profile that has since been replaced must not change the picture.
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
    // Gives back the reference for the previous address, so it has to come before mShownAddress is
    // overwritten. It also hides the spinner, which is why the spinner is shown again below.
    Clean();
    const FriendSnapshotInfo& snapshot = mProfile->snapshot();
    const std::string address = mFace ? PreferredAddress(*mProfile).value_or("") : snapshot.fullSnapshot().value_or("");
    // Set before the process is made, since onPicture drops a report whose address differs from
    // this one.
    mShownAddress = address;
    // The spinner box fills the place until the picture is in; a held picture reports inside the constructor.
    showSpinner();
    Ref<ProcessAvatarSnapshotLoading> loading = New<ProcessAvatarSnapshotLoading>(
        address, mProfile->profileId(), Ref<Object>(this), Bind(this, &GameUserSnapshotDisplayer::onPicture));
    // If onPicture already ran inside the constructor, it has stored the process itself or
    // disposed it and shown the placeholder. Only a process that is still pending for the current
    // address is stored here, so that disposeRunning can stop it.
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
    // The process is kept after success too, until disposeRunning disposes it.
    mLoading = loading;
    // Both flags steer frame(): a failed state would leave a body picture uncut, and automatic
    // scaling would make it return before sizing anything.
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
    // Set before Load, so that frame() finds it when the placeholder arrives and shows it whole
    // instead of cutting a band from it.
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
    // Undoes an earlier band cut and scale, so that the sizes below start from the texture's own.
    resetTexCoords();
    ResizeVertices(textureWidth, textureHeight);
    setScaleX(1);
    setScaleY(1);
    if (!mFace) {
        // The smaller ratio fits the whole body into the box. A texture of 400 by 600 in a box of
        // 100 by 200 takes 0.25 rather than 0.33, becomes 100 by 150 and sits 25 below the box's
        // top.
        const double factor = std::min(mBoxWidth / textureWidth, mBoxHeight / textureHeight);
        setWidth(std::floor(textureWidth * factor));
        setHeight(std::floor(textureHeight * factor));
        setX(mBoxX + std::floor(mBoxWidth / 2 - width() / 2));
        setY(mBoxY + std::floor(mBoxHeight / 2 - height() / 2));
        return;
    }
    setHeight(mBoxHeight);
    // setHeight changed the vertical scale alone; copying it keeps the proportions.
    setScaleX(scaleY());
    // Placeholders and pictures made as faces already show just a face, so only a body picture
    // goes through CutBand.
    const bool wholePicture = mFailed || (mProfile && HasOwnFace(*mProfile));
    if (!wholePicture) {
        const std::optional<std::string>& gameId = mProfile ? mProfile->snapshot().snapshotGameId() : std::nullopt;
        const std::optional<std::string> origin =
            gameId ? ApplicationId::GetHumanReadableGameId(*gameId) : std::nullopt;
        // A missing game id, an id without a readable name and a name without a table entry all
        // end at the default band.
        CutBand(*this, BandFor(origin.value_or(std::string(DEFAULT_ORIGIN))), mBoxWidth);
    }
    // Centred in the box, never left of it.
    setX(mBoxX + std::max(0.0, (mBoxWidth - width()) / 2));
}

void GameUserSnapshotDisplayer::OnFadedIn() {
    // The local copy lets the callback clear or replace pOnLoadedCallback while it runs. It is
    // also called for a placeholder, since OnLoaded fades that in too; failed() tells the two
    // apart.
    if (Callback<void()> callback = pOnLoadedCallback) {
        callback();
    }
}

// ---- Spinner, cleaning, lifetime ------------------------------------------------------------------------------

void GameUserSnapshotDisplayer::disposeRunning() {
    // The fields are emptied before the disposal, so code reached from it does not find a request
    // or process that is going away.
    if (Ref<GameUserSnapshotLoadRequest> request = std::exchange(mRequest, nullptr)) {
        request->Dispose();
    }
    if (Ref<ProcessAvatarSnapshotLoading> loading = std::exchange(mLoading, nullptr)) {
        loading->dispose();
    }
}

void GameUserSnapshotDisplayer::Clean() {
    resetFrame();
    disposeRunning();
    // The reference is the one the shown address took, face or body.
    if (!mShownAddress.empty() && SnapshotLoader::Avatar) {
        SnapshotLoader::Avatar->RemoveReference(mShownAddress, Ref<Object>(this));
    }
    // With the address cleared, a late report for the old picture fails the comparison in
    // onPicture.
    mShownAddress.clear();
    mFailed = false;
    DynamicImage::Clean();
}

void GameUserSnapshotDisplayer::OnDispose() {
    disposeRunning();
    if (!mShownAddress.empty() && SnapshotLoader::Avatar) {
        SnapshotLoader::Avatar->RemoveReference(mShownAddress, Ref<Object>(this));
    }
    disposeBox();
    // Drops whatever the callback captured, so the displayer no longer keeps it alive.
    pOnLoadedCallback = nullptr;
}

}  // namespace tl
