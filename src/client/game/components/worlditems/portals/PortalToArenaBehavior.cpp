/*
 * Turns a world record into a portal that can be entered. Setup fetches the world's picture first
 * if it has one, and success and failure both end in setUpWithWorld, which passes the world on to
 * the base class. Entering starts a connect flow with that world and its related game mode.
 */
#include "client/game/components/worlditems/portals/PortalToArenaBehavior.h"

#include <utility>

#include "base/Log.h"
#include "client/managers/resources/loader/plexo/PlexoLoaders.h"
#include "client/online/game/GameModeConnectFlow.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/Texture3D.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

constexpr const char* PICTURE_LABEL = "portal world picture";
constexpr const char* TEXTURE_NAME = "portal_world_picture";

}  // namespace

PortalToArenaBehavior::PortalToArenaBehavior(bool useDir, bool touchEnters, bool social)
    : BasePortalToBehavior(useDir, touchEnters), mSocial(social) {}

void PortalToArenaBehavior::SetUpPortalOne(const Value& data) {
    mWorld = data.asObjectOf<UserArenaValueObject>();
    if (!mWorld) {
        return;
    }
    const std::string url = mWorld->SnapshotURL();
    if (url.empty()) {
        setUpWithWorld();
        return;
    }
    mPictureLoader = New<CustomLoader>(PICTURE_LABEL, url, Bind(this, &PortalToArenaBehavior::onPictureLoaded),
                                       Bind(this, &PortalToArenaBehavior::onPictureFailed));
    // The local reference keeps the loader alive through Start, even if a callback runs inside
    // that call and clears mPictureLoader.
    Ref<ILoader> loader = mPictureLoader;
    loader->Start();
}

void PortalToArenaBehavior::onPictureLoaded(const std::string&, const Value& picture) {
    mPictureLoader = nullptr;
    if (mDisposed) {
        return;
    }
    if (const Ref<Bitmap> bitmap = picture.asObjectOf<Bitmap>()) {
        // The texture is stored before setUpWithWorld, so getSnapshotTexture already returns it
        // when the base class sets the portal up.
        mSnapshotTexture = New<Texture3D>(bitmap, TEXTURE_NAME);
    }
    setUpWithWorld();
}

void PortalToArenaBehavior::onPictureFailed() {
    mPictureLoader = nullptr;
    if (mDisposed) {
        return;
    }
    // Without its picture the portal keeps its own surface, and still leads into the world.
    LogDebug("portal: the picture of world {} did not load", mWorld ? mWorld->ContentId : 0);
    setUpWithWorld();
}

void PortalToArenaBehavior::setUpWithWorld() {
    BasePortalToBehavior::SetUpPortalOne(Value(mWorld));
}

void PortalToArenaBehavior::OnEnterPortal() {
    // Without a destination the player is returned instead of being left in the portal.
    if (!mWorld) {
        ReturnUser();
        return;
    }
    LogInfo("portal: entering world {} in game mode {}", mWorld->ContentId, mWorld->RelatedGameMode);
    mConnectFlow = New<GameModeConnectFlow>(mWorld, mWorld->RelatedGameMode);
    // This second reference keeps the flow alive should Execute lead to OnDispose, which clears
    // the member.
    Ref<GameModeConnectFlow> flow = mConnectFlow;
    flow->Execute();
}

void PortalToArenaBehavior::OnDispose() {
    if (Ref<ILoader> loader = std::move(mPictureLoader)) {
        loader->Stop();
    }
    mConnectFlow = nullptr;
    mWorld = nullptr;
    BasePortalToBehavior::OnDispose();
    // Released after the base class, so getSnapshotTexture still returns the picture during the
    // base cleanup.
    mSnapshotTexture = nullptr;
}

}  // namespace tl
