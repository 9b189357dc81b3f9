/*
 * Runs the photo camera's overlay: it takes a shot, plays the flash and hands the bitmap to the
 * done callback. Button and key both lead to TakePicture, and onFlashDone ends the shot. The
 * thumbnail goes through two steps: UpdateLatestPhotoFromTexture shows a temporary texture under a
 * spinner, and UpdateLatestPhoto later stops the spinner and shows the button. The user's
 * PhotoData carries a pending picture from one overlay to the next, parked in OnDispose and picked
 * up in UpdateLatestPhoto.
 */
#include "client/commonui/camera/CameraModeHUD.h"

#include <utility>

#include "base/Numbers.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/effects/FullScreenEffects.h"
#include "client/commonui/ui/Spinner.h"
#include "client/commonui/ui/lazy/LazyUserContentImage.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PhotoUserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/utils/Utils.h"
#include "client/utils/content/UserContentCacheUpdater.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "engine3d/Input3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/textures/Texture.h"

namespace tl {

CameraModeHUD::CameraModeHUD(const Ref<GameScene>& scene, DoneCallback done, Callback<void()> cancel)
    : mScene(scene), mDone(std::move(done)), mCancel(std::move(cancel)) {}

std::vector<std::string> CameraModeHUD::dynamicDependencies() const {
    return {Spinner::RESOURCE};
}

void CameraModeHUD::OnComponentsCreated() {
    mViewfinder = GetComponentByName<DisplayObject>("snapshot_ui");
    mFrame = GetComponentByName<DisplayObject>("snapshot_ui_frame");
    mShutter = GetComponentByName<BaseButton>("snapshot_ui_center");
    mBackButton = GetComponentByName<BaseButton>(BACK_BUTTON);
    mThumbnailButton = GetComponentByName<BaseButton>("last_snapshot_button");
    mThumbnail = GetComponentByName<LazyUserContentImage>("last_snapshot_image");
    mSpinner = GetComponentByName<Spinner>("loading_spinner");
    showThumbnailButton(false);
    if (mSpinner) {
        mSpinner->setVisible(false);
    }
    if (mShutter) {
        mShutter->triggeredSignal()->add(Bind(this, &CameraModeHUD::onShutter));
    }
    if (mBackButton) {
        mBackButton->triggeredSignal()->add(Bind(this, &CameraModeHUD::onBack));
    }
    if (mThumbnailButton) {
        mThumbnailButton->triggeredSignal()->add(Bind(this, &CameraModeHUD::onThumbnail));
    }
    // This signal is shared and outlives the overlay, so the handler must be taken off again; the
    // flag tells OnDispose that there is one to remove.
    UserContentCacheUpdater::ContentDeleted->add(Bind(this, &CameraModeHUD::onContentDeleted));
    mListeningToDeletions = true;
    // Comes last because it uses the components found above and may call the done callback at once
    // with a parked picture.
    UpdateLatestPhoto();
}

// The scene is held weakly; once it is gone, the answer is no preview.
bool CameraModeHUD::showsPhotoPreview() const {
    const Ref<GameScene> scene = mScene.lock();
    const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr;
    return context && context->showPhotoPreview();
}

void CameraModeHUD::showThumbnailButton(bool shown) {
    if (mThumbnailButton) {
        mThumbnailButton->setVisible(shown);
        mThumbnailButton->touchable = shown;
    }
}

void CameraModeHUD::Show() {
    if (mViewfinder) {
        mViewfinder->setVisible(true);
    }
    if (mBackButton) {
        mBackButton->setVisible(true);
    }
    if (mThumbnailButton) {
        mThumbnailButton->setVisible(showsPhotoPreview());
    }
}

void CameraModeHUD::Hide() {
    for (const Ref<DisplayObject>& part :
         {mViewfinder, Ref<DisplayObject>(mBackButton), Ref<DisplayObject>(mThumbnailButton)}) {
        if (part) {
            part->setVisible(false);
        }
    }
}

void CameraModeHUD::OnUpdate(double /*time*/, double deltaTime) {
    // The cooldown holds back the key alone; the shutter button relies on mShooting. In steps of
    // 16 it runs from 2000 to 0 in 125 updates. Anything at or below zero becomes NO_COOLDOWN, so
    // an overshoot such as 10 - 16 = -6 ends it too, and the key works again in that same update.
    if (mKeyCooldown != NO_COOLDOWN) {
        mKeyCooldown = ToInt32(mKeyCooldown - deltaTime);
        if (mKeyCooldown <= 0) {
            mKeyCooldown = NO_COOLDOWN;
        }
    }
    // The visibility test keeps the key dead after Hide.
    if (mKeyCooldown == NO_COOLDOWN && mViewfinder && mViewfinder->visible() && Input3D::keyHit(SHUTTER_KEY)) {
        mKeyCooldown = KEY_COOLDOWN_MS;
        TakePicture();
    }
}

void CameraModeHUD::onShutter(const Ref<BaseButton>& /*button*/) {
    TakePicture();
}

void CameraModeHUD::TakePicture() {
    // A second shot before the first has reached the picture popup would count twice and lose the first.
    const Ref<UserModel>& user = GameModels::pUser;
    if (mShooting || !mViewfinder || !user) {
        return;
    }
    mShooting = true;
    if (mThumbnailButton) {
        mThumbnailButton->touchable = false;
    }
    user->PhotoData->UsePhoto();
    // The shot covers the frame; a layout without one falls back to the whole viewfinder.
    mSnapshot = Utils::CreateScreenshotFromBounds(mFrame ? mFrame : mViewfinder, false, true);
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    if (mSnapshot && root && root->pColorOverlay) {
        // Changes the snapshot's own pixels, so it has to happen before the bitmap is handed on.
        root->pColorOverlay->ApplyColorsToBitmapdata(*mSnapshot);
    }
    if (user->PhotoData->HasPhotos()) {
        user->PhotoData->SetPhotoSavingProgress(true);
    }
    // Keeps the player from backing out during the flash; onFlashDone brings the button back.
    if (mBackButton) {
        mBackButton->setVisible(false);
    }
    if (root && root->pFullScreenEffects) {
        root->pFullScreenEffects->pCameraSnapshotEffect->Play(Bind(this, &CameraModeHUD::onFlashDone));
    } else {
        // Without the effect nothing else would end the shot, and mShooting would block every
        // later one.
        onFlashDone();
    }
}

void CameraModeHUD::onFlashDone() {
    if (mBackButton) {
        mBackButton->setVisible(true);
    }
    mShooting = false;
    // The local copy keeps the callback alive while it runs, even if it leads to OnDispose, which
    // clears mDone. After disposal mDone is null, so a flash that ends late hands nothing on.
    if (DoneCallback done = mDone; done && mSnapshot) {
        done(mSnapshot);
    }
}

void CameraModeHUD::onBack(const Ref<BaseButton>& /*button*/) {
    if (Callback<void()> cancel = mCancel) {
        cancel();
    }
}

void CameraModeHUD::onThumbnail(const Ref<BaseButton>& /*button*/) {
    const Ref<GameScene> scene = mScene.lock();
    const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr;
    if (context && mLastPhoto) {
        context->OpenUserContent(mLastPhoto);
    }
}

void CameraModeHUD::onContentDeleted(const Ref<UserContentValueObject>& content) {
    // Compares references, not contents: only the deletion of the very object on the thumbnail
    // matters.
    if (content && content == mLastPhoto) {
        UpdateLatestPhoto();
    }
}

void CameraModeHUD::UpdateLatestPhoto() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user) {
        return;
    }
    const Ref<PhotoUserModel>& photos = user->PhotoData;
    if (photos->HasPhotos() && photos->IsPhotoSavingInProgress() && mDone && photos->GetUnsavedPhoto()) {
        // A picture of an earlier photo mode was neither kept nor thrown away: its popup opens again.
        mSnapshot = photos->GetUnsavedPhoto();
        // Cleared before the callback runs, so the same picture is not offered twice.
        photos->SetUnsavedPhoto(nullptr);
        DoneCallback done = mDone;
        done(mSnapshot);
        return;
    }
    if (!showsPhotoPreview()) {
        return;
    }
    const Ref<UserContentValueObject> newest = user->Content->Photos->GetLastModified();
    if (mSpinner) {
        mSpinner->setVisible(false);
    }
    // A newest photo alone is not enough. mLastPhoto is first set by UpdateLatestPhotoFromTexture,
    // so photos from before this overlay do not bring up the button.
    if (!newest || !mLastPhoto) {
        showThumbnailButton(false);
        return;
    }
    const Ref<UserPhotoValueObject> newestPhoto = As<UserPhotoValueObject>(newest);
    const Ref<UserPhotoValueObject> shown = As<UserPhotoValueObject>(mLastPhoto);
    // Equal timestamps mean that the thumbnail already shows this photo, and its temporary texture
    // stays. If the photo stamped 1000 is deleted and the newest left is stamped 900, the two
    // differ and that one is loaded.
    if (newestPhoto && shown && newestPhoto->ClientTimestamp != shown->ClientTimestamp) {
        mLastPhoto = newest;
        if (mThumbnail) {
            mThumbnail->LoadContent(newest);
        }
    }
    showThumbnailButton(true);
}

void CameraModeHUD::UpdateLatestPhotoFromTexture(const Ref<UserPhotoValueObject>& record, const Ref<Texture>& texture) {
    if (!showsPhotoPreview()) {
        return;
    }
    mLastPhoto = record;
    // This overlay owns the temporary texture and disposes the one it replaces. Being given the
    // same texture again must not dispose it, as it is about to be shown.
    if (Ref<Texture> previous = std::exchange(mTemporaryTexture, texture); previous && previous != texture) {
        previous->dispose();
    }
    if (mThumbnail) {
        mThumbnail->Clean();
        mThumbnail->setTexture(texture);
    }
    // The button stays hidden while the spinner turns; UpdateLatestPhoto shows it again.
    showThumbnailButton(false);
    if (mSpinner) {
        mSpinner->setVisible(true);
    }
}

void CameraModeHUD::OnDispose() {
    if (Ref<Texture> texture = std::exchange(mTemporaryTexture, nullptr)) {
        texture->dispose();
    }
    const Ref<UserModel>& user = GameModels::pUser;
    if (Ref<Bitmap> snapshot = std::exchange(mSnapshot, nullptr)) {
        // Photo mode ends before this picture was kept or thrown away: the next photo mode offers it again.
        if (user && user->PhotoData->IsPhotoSavingInProgress()) {
            // Parks a copy, since the done callback was given the original bitmap and others may
            // still hold it. With no save in progress the picture is simply dropped.
            user->PhotoData->SetUnsavedPhoto(snapshot->clone());
        }
    }
    if (mListeningToDeletions) {
        mListeningToDeletions = false;
        UserContentCacheUpdater::ContentDeleted->remove(Bind(this, &CameraModeHUD::onContentDeleted));
    }
    if (mThumbnail) {
        mThumbnail->setTexture(nullptr);
    }
    mThumbnail = nullptr;
    mViewfinder = nullptr;
    mFrame = nullptr;
    mShutter = nullptr;
    mBackButton = nullptr;
    mThumbnailButton = nullptr;
    mSpinner = nullptr;
    mLastPhoto = nullptr;
    mDone = nullptr;
    mCancel = nullptr;
    DynamicSprite::OnDispose();
}

}  // namespace tl
