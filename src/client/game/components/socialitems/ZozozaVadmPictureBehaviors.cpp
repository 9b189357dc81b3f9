/*
 * Shows pictures on placed items, takes the selfie camera's photos and links portals to worlds,
 * working from the extra data that each placed item carries. The content sign loads its picture by
 * URL and the polaroid decodes bytes stored in the item; both then wait for the 3D context before
 * they put anything on the model. The selfie camera goes the other way: it shoots the player's
 * robot, shrinks the photo to a byte limit, stores it in the item and hands the item to the user
 * service. The portal uses the sign's address check before it sets up a world. Loads and context
 * calls can end after the item has gone, so the callbacks look the item up again or test for
 * disposal.
 */
#include "client/game/components/socialitems/ZozozaVadmPictureBehaviors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string_view>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/math/Vec3.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/materials/ContentTexture3D.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/socialitems/PolaroidDisplayer.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/portals/PortalToArenaBehavior.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/resources/loader/plexo/PlexoLoaders.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/utils/process/specific/snapshot/ProcessSelfieSnapshot.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "engine3d/materials/ShaderMaterial3D.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

/// The regions whose creations the game loads pictures of.
constexpr std::array<std::string_view, 2> KNOWN_CONTENT_REGIONS = {"eu", "us"};
constexpr uint32_t POLAROID_BLACK = 0xFF000000;
/// The smallest photo that a selfie camera still hands on.
constexpr int32_t MIN_PHOTO_WIDTH = 32;

Ref<Bitmap> BlackPolaroidPicture() {
    return New<Bitmap>(ImageProcessor::EMPTY_IMAGE_EDGE, ImageProcessor::EMPTY_IMAGE_EDGE, false, POLAROID_BLACK);
}

}  // namespace

// Content sign.

ZozozaVadmImageSignBehavior::ZozozaVadmImageSignBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : ZozozaVadmStateModifierBehavior(catalogItem) {}

// Both the id and the region must pass. A missing region is compared as an empty string, which is
// not in the list, and the match is exact: id 7 in "eu" passes, while id 0 or region "EU" does
// not. ZozozaVadmPortalToWorld relies on this check too.
bool ZozozaVadmImageSignBehavior::HasKnownAddress(const MeshExtraData& extra) {
    const std::string region = extra.pContentCountry.value_or("");
    return extra.pContentId > 0 &&
           std::find(KNOWN_CONTENT_REGIONS.begin(), KNOWN_CONTENT_REGIONS.end(), region) != KNOWN_CONTENT_REGIONS.end();
}

void ZozozaVadmImageSignBehavior::OnInnerReady(const Ref<GameObject>&) {
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    const Ref<MeshExtraData> extra = placed && placed->pVO ? placed->pVO->ExtraData : nullptr;
    if (!extra || mContent) {
        return;
    }
    if (!HasKnownAddress(*extra)) {
        LogInfo("social items: a content sign links no creation the game can show");
        return;
    }
    // Set before the URL is tested, so an item without a snapshot URL is not tried again on a
    // later ready call. OnDispose also needs it to free the content's data.
    mContent = extra->ToUserContentValueObject();
    const std::string url = mContent->SnapshotURL();
    if (url.empty()) {
        return;
    }
    mLoader = New<CustomLoader>(LOADER_NAME, url, Bind(this, &ZozozaVadmImageSignBehavior::onPictureLoaded),
                                Bind(this, &ZozozaVadmImageSignBehavior::onPictureFailed), false, true);
    // Both callbacks clear mLoader. Should one of them run before Start returns, this local
    // reference keeps the loader alive until the call is over.
    Ref<ILoader> loader = mLoader;
    loader->Start();
}

void ZozozaVadmImageSignBehavior::onPictureLoaded(const std::string&, const Value& picture) {
    mLoader = nullptr;
    const Ref<Bitmap> bitmap = picture.asObjectOf<Bitmap>();
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    // The item may have been removed or the behaviour disposed while the picture loaded, so
    // everything is checked again. The texture also needs the owner's profile id and site from the
    // extra data.
    if (mDisposed || !bitmap || !placed || !placed->pVO || !placed->pVO->ExtraData) {
        return;
    }
    const MeshExtraData& extra = *placed->pVO->ExtraData;
    mTexture = New<ContentTexture3D>(bitmap, extra.pOwnerProfileId, extra.pOwnerSite);
    if (!mWaitingForContext) {
        // The flag goes up before registering because the listener may be called at once, and
        // OnContext3DReady takes it down. Set afterwards, it would stay up with nothing left to
        // wait for.
        mWaitingForContext = true;
        ApplicationStateHandler::context->RegisterAndCallNoClosure(Ref<IContext3DListener>(this));
    }
}

void ZozozaVadmImageSignBehavior::onPictureFailed() {
    mLoader = nullptr;
    // The display keeps the face of its model.
    LogDebug("social items: the picture of a content sign did not load");
}

void ZozozaVadmImageSignBehavior::OnContext3DReady() {
    mWaitingForContext = false;
    // A repeated context call keeps the material that was made first.
    if (mDisposed || !mTexture || mMaterial) {
        return;
    }
    mMaterial = PolaroidDisplayer::ShowOnOwnMaterial(view(), DISPLAY_PART, mTexture);
    if (mMaterial) {
        LogInfo("social items: a content sign shows creation {}", mContent ? mContent->ContentId : 0);
    }
}

// Unregisters only while a context call is still awaited; OnContext3DReady has cleared the flag
// otherwise.
void ZozozaVadmImageSignBehavior::stopWaiting() {
    if (std::exchange(mWaitingForContext, false)) {
        ApplicationStateHandler::context->UnregisterNoClosure(Ref<IContext3DListener>(this));
    }
}

// The context listener goes first, so that it cannot build a material during the teardown. The
// material is disposed before the texture it shows, and a load still under way is stopped. Each
// member is emptied before its object is released, so a second dispose finds nothing to release.
void ZozozaVadmImageSignBehavior::OnDispose() {
    stopWaiting();
    if (Ref<ShaderMaterial3D> material = std::exchange(mMaterial, nullptr)) {
        material->dispose();
    }
    if (Ref<ContentTexture3D> texture = std::exchange(mTexture, nullptr)) {
        texture->releaseGpu();
    }
    if (Ref<ILoader> loader = std::exchange(mLoader, nullptr)) {
        loader->Stop();
    }
    if (Ref<UserContentValueObject> content = std::exchange(mContent, nullptr)) {
        content->DisposeDataFromMemory();
    }
    ZozozaVadmStateModifierBehavior::OnDispose();
}

// Polaroid.

ZozozaVadmPolaroidBehavior::ZozozaVadmPolaroidBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : ZozozaVadmBaseBehavior(BehaviorType::BEHAVIOR_SOCIAL_ITEM_SELFIE_POLAROID, catalogItem),
      mDisplayer(New<PolaroidDisplayer>()) {}

// The result is never null: missing bytes, empty bytes and bytes that do not decode all give the
// black picture, so the caller can pass it straight to the displayer.
Ref<Bitmap> ZozozaVadmPolaroidBehavior::PictureOf(const std::shared_ptr<Bytes>& bytes) {
    if (!bytes || bytes->empty()) {
        return BlackPolaroidPicture();
    }
    Result<Ref<Bitmap>> decoded =
        ImageProcessor::Decode(std::span<const uint8_t>(*bytes), ImageProcessor::FORMAT_IMAGE_C);
    if (!decoded || !decoded.value()) {
        LogInfo("social items: a polaroid's picture does not decode");
        return BlackPolaroidPicture();
    }
    return std::move(decoded).value();
}

// Only the model is changed here; the picture has to wait for the ready call and the 3D context.
void ZozozaVadmPolaroidBehavior::OnInnerInitialize() {
    if (const Ref<VoxelMeshObject> placed = mPlacedItem.lock()) {
        placed->ChangeView(PolaroidDisplayer::MODEL_ID);
    }
}

void ZozozaVadmPolaroidBehavior::OnInnerReady(const Ref<GameObject>&) {
    if (!mWaitingForContext) {
        mWaitingForContext = true;
        ApplicationStateHandler::context->RegisterAndCallNoClosure(Ref<IContext3DListener>(this));
    }
}

void ZozozaVadmPolaroidBehavior::OnContext3DReady() {
    mWaitingForContext = false;
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    if (mDisposed || !placed || !mDisplayer) {
        return;
    }
    // An item without extra data or stored bytes still gets a picture, the black one. The bytes
    // are read when the context is ready, not when the item is placed.
    const Ref<MeshExtraData> extra = placed->pVO ? placed->pVO->ExtraData : nullptr;
    mDisplayer->SetData(placed, view(), PictureOf(extra ? extra->pBinaryData : nullptr));
}

void ZozozaVadmPolaroidBehavior::OnDispose() {
    if (std::exchange(mWaitingForContext, false)) {
        ApplicationStateHandler::context->UnregisterNoClosure(Ref<IContext3DListener>(this));
    }
    // The displayer is made in the constructor and is gone from here on, which is why
    // OnContext3DReady tests it.
    if (Ref<PolaroidDisplayer> displayer = std::exchange(mDisplayer, nullptr)) {
        displayer->Dispose();
    }
    ZozozaVadmBaseBehavior::OnDispose();
}

// Selfie camera.

ZozozaVadmSelfieBehavior::ZozozaVadmSelfieBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : ZozozaVadmBaseBehavior(BehaviorType::BEHAVIOR_SOCIAL_ITEM_SELFIE_CAMERA, catalogItem) {}

void ZozozaVadmSelfieBehavior::OnInnerReady(const Ref<GameObject>&) {
    if (const Ref<Pivot3D> shown = view()) {
        mHead = shown->getChildByName(HEAD_PART);
        mLens = shown->getChildByName(LENS_PART);
    }
}

// Runs the camera's watch over the player's own robot: in range, the head follows the robot and a
// countdown leads to the next flash. With no item or robot the countdown just pauses.
void ZozozaVadmSelfieBehavior::OnUpdate(double, double deltaTime) {
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    const Ref<GameScene> scene = GameScene::current();
    const Ref<RobotAvatar> robot = scene ? scene->pMainUserRobot : nullptr;
    if (!placed || !robot) {
        mWatching = false;
        return;
    }
    Vec3 head;
    placed->getPosition(head, false);
    const Vec3& at = robot->pPosition;
    const double dx = at.x - head.x;
    const double dz = at.z - head.z;
    // Distance is measured on the ground, so height does not count. Comparing squares spares the
    // root: offsets of 3 and 4 give 25, which is within a range of 5 or more.
    mWatching = dx * dx + dz * dz <= WATCH_RANGE * WATCH_RANGE;
    if (!mWatching) {
        // Leaving the range refills the countdown, so the robot must then stay in range for a full
        // interval before the next flash.
        mUntilFlash = FLASH_EVERY_MS;
        return;
    }
    if (mHead) {
        TurnHeadTo(*mHead, at);
    }
    mUntilFlash = ToInt32(mUntilFlash - deltaTime);
    if (mUntilFlash <= 0) {
        // The countdown restarts at the full interval, and time by which a long frame overshot
        // zero is dropped.
        mUntilFlash = FLASH_EVERY_MS;
        flash(at);
    }
}

void ZozozaVadmSelfieBehavior::TurnHeadTo(Pivot3D& head, const Vec3& at) {
    // The target has to be expressed in the parent's space, so a head without a parent is left as
    // it is.
    const Ref<Pivot3D> holder = head.parent();
    if (!holder) {
        return;
    }
    // The head turns in its holder's space, so the robot's middle is taken into that space first. The lens is on
    // the head's front (+z), and a photo looks out of it that way.
    Vec3 target;
    holder->globalToLocal(Vec3(at.x, at.y + ROBOT_MIDDLE_HEIGHT, at.z), target);
    head.lookAt(target.x, target.y, target.z);
}

// Finds the angle at which the frame's half height just fits at the robot's distance. If the
// distance equals the half height, atan2 gives 45 degrees and the angle is 90; at twice that
// distance it is about 53. A distance of 0 gives 180 without a division by zero. The clamp then
// holds the result within the limits, so a very distant robot looks smaller than the frame.
double ZozozaVadmSelfieBehavior::PhotoFieldOfView(const Pivot3D& lens, const Vec3& robot) {
    Vec3 from;
    lens.localToGlobal(Vec3(0, 0, 0), from);
    const double distance = std::hypot(robot.x - from.x, robot.y + ROBOT_MIDDLE_HEIGHT - from.y, robot.z - from.z);
    const double fitting = 2 * std::atan2(FRAME_HALF_HEIGHT, distance) * 180 / std::numbers::pi;
    return std::clamp(fitting, ProcessSelfieSnapshot::FIELD_OF_VIEW, MAX_FIELD_OF_VIEW);
}

// A camera that the player placed uses a flash for its one photo and leaves the sparkles to
// onPhoto; other cameras, and later flashes, go straight to the sparkles.
void ZozozaVadmSelfieBehavior::flash(const Vec3& robot) {
    ++mFlashes;
    if (!mPhotoTaken && placedByThePlayer()) {
        // The sparkles come after the shot: they would stand in front of the lens.
        takePhoto(robot);
        return;
    }
    sparkle();
}

void ZozozaVadmSelfieBehavior::sparkle() {
    // A model without a lens part sparkles from the whole view.
    if (const Ref<Pivot3D> lens = mLens ? mLens : view()) {
        ParticleManager::GetInstance()->SpawnParticleOn(lens, FLASH_PARTICLE, true);
    }
}

// Compares the item's owner with the signed-in user, so that a camera placed by someone else does
// not make this game take and send a photo as well. Without extra data or a user the answer is no.
bool ZozozaVadmSelfieBehavior::placedByThePlayer() const {
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    const Ref<MeshExtraData> extra = placed && placed->pVO ? placed->pVO->ExtraData : nullptr;
    return extra && GameModels::pUser && extra->pOwnerId == GameModels::pUser->ActorId;
}

void ZozozaVadmSelfieBehavior::takePhoto(const Vec3& robot) {
    const Ref<Pivot3D> camera = view();
    // The flag below is not yet set, so a camera without a view tries again at the next flash.
    if (!camera) {
        return;
    }
    // Set before the shot and not taken back, so a photo that fails or proves too large is not
    // tried again.
    mPhotoTaken = true;
    mSnapshot = New<ProcessSelfieSnapshot>(camera, Bind(this, &ZozozaVadmSelfieBehavior::onPhoto), nullptr);
    // The angle must be set before execute; without a lens the snapshot keeps its own.
    if (mLens) {
        mSnapshot->setFieldOfView(PhotoFieldOfView(*mLens, robot));
    }
    mSnapshot->execute(nullptr);
}

void ZozozaVadmSelfieBehavior::onPhoto(Ref<Bitmap> photo) {
    // Dropping the snapshot may release the callback bound to this behaviour. The local reference
    // keeps the behaviour alive until the method ends.
    Ref<ZozozaVadmSelfieBehavior> self(this);
    mSnapshot = nullptr;
    sparkle();
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    if (!photo || !placed || !placed->pVO || !placed->pVO->ExtraData || !ServiceManager::pUserService) {
        return;
    }
    Bytes bytes = PhotoBytes(*photo);
    if (bytes.empty()) {
        LogInfo("social items: the selfie camera's photo does not fit what the room passes on");
        return;
    }
    LogInfo("social items: the selfie camera {} takes a photo of {} bytes",
            placed->pVO->ExtraData->pServerGUID.value_or(""), bytes.size());
    // The room passes the photo on to every game, this one too, which then shows it.
    placed->pVO->ExtraData->pBinaryData = std::make_shared<Bytes>(std::move(bytes));
    // The service gets only the item's object, so the photo must already be stored in it.
    ServiceManager::pUserService->InteractWithRoomItem(placed->pVO);
}

// Encodes the photo at ever smaller widths until the bytes fit the limit, since the encoded size
// is not known beforehand. An empty result means that no width would do, and onPhoto then sends
// nothing.
Bytes ZozozaVadmSelfieBehavior::PhotoBytes(const Bitmap& photo) {
    if (photo.width() <= 0 || photo.height() <= 0) {
        return {};
    }
    // Photos are never enlarged. Each round halves the width: starting from 256 it tries 256, 128,
    // 64 and 32, then gives up. A photo narrower than 32 is not tried at all.
    int32_t width = std::min(PHOTO_WIDTH, photo.width());
    for (; width >= MIN_PHOTO_WIDTH; width /= 2) {
        // Keeps the proportions: 640 by 480 at width 128 becomes 96 high. Very flat photos keep at
        // least one row.
        const int32_t height = std::max(1, ToInt32(static_cast<double>(photo.height()) * width / photo.width()));
        Bytes bytes = ImageProcessor::Encode(*photo.scaled(width, height), ImageProcessor::FORMAT_IMAGE_C);
        if (bytes.size() <= MAX_PHOTO_BYTES) {
            return bytes;
        }
    }
    return {};
}

void ZozozaVadmSelfieBehavior::OnDispose() {
    // Ends a shot that is still under way, as its callback is bound to this behaviour.
    if (Ref<ProcessSelfieSnapshot> snapshot = std::exchange(mSnapshot, nullptr)) {
        snapshot->dispose();
    }
    mHead = nullptr;
    mLens = nullptr;
    ZozozaVadmBaseBehavior::OnDispose();
}

// Portal to a world.

ZozozaVadmPortalToWorld::ZozozaVadmPortalToWorld(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem)
    : ZozozaVadmBaseBehavior(BehaviorType::BEHAVIOR_SOCIAL_ITEM_PORTAL_TO_WORLD, catalogItem) {}

void ZozozaVadmPortalToWorld::OnInnerReady(const Ref<GameObject>& owner) {
    const Ref<VoxelMeshObject> placed = mPlacedItem.lock();
    const Ref<MeshExtraData> extra = placed && placed->pVO ? placed->pVO->ExtraData : nullptr;
    // The portal behaviour must already be on the same object when this runs; otherwise the link
    // is skipped without a message.
    const auto portal =
        owner ? As<PortalToArenaBehavior>(owner->GetBehaviorByType(BehaviorType::BEHAVIOR_PORTAL_TO_ARENA)) : nullptr;
    if (!extra || !portal) {
        return;
    }
    // The world comes from another player's record: only one whose address the game knows is opened.
    if (!ZozozaVadmImageSignBehavior::HasKnownAddress(*extra)) {
        LogInfo("social items: a world portal links no world the game can open");
        return;
    }
    // The record may name a creation that is not a world. The cast then gives null and the portal
    // is not set up.
    if (const auto world = As<UserArenaValueObject>(extra->ToUserContentValueObject())) {
        portal->SetUpPortalOne(Value(world));
    }
}

}  // namespace tl
