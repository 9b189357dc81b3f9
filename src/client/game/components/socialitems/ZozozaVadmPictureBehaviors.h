#pragma once

#include <memory>
#include <string>

#include "base/Bytes.h"
#include "base/math/Vec3.h"
#include "client/app/state/Context3DHandler.h"
#include "client/game/components/socialitems/ZozozaVadmBaseBehavior.h"

namespace tl {

class Bitmap;
class MeshExtraData;
class Pivot3D;
class ContentTexture3D;
class CustomLoader;
class PolaroidDisplayer;
class ProcessSelfieSnapshot;
class ShaderMaterial3D;
class UserContentValueObject;
class Value;

/// A content sign: shows the picture of the creation that its placer linked on its "display", on a material of
/// its own. A sign whose creation has no known address, whose picture does not load or whose model has no display
/// keeps its model's own face. The room's uses of it change nothing.
class ZozozaVadmImageSignBehavior final : public ZozozaVadmStateModifierBehavior, public IContext3DListener {
public:
    static constexpr const char* DISPLAY_PART = "display";
    static constexpr const char* LOADER_NAME = "content_sign_snapshot";

    explicit ZozozaVadmImageSignBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

    void OnContext3DReady() override;

    /// Whether a linked creation, as another player's record gives it, has an address the game may load: a region
    /// that the game knows and a whole id.
    static bool HasKnownAddress(const MeshExtraData& extra);

    const Ref<ContentTexture3D>& texture() const { return mTexture; }

protected:
    void OnInnerReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void onPictureLoaded(const std::string& url, const Value& picture);
    void onPictureFailed();
    void stopWaiting();

    Ref<UserContentValueObject> mContent;
    Ref<CustomLoader> mLoader;
    Ref<ContentTexture3D> mTexture;
    Ref<ShaderMaterial3D> mMaterial;
    bool mWaitingForContext = false;
};

/// A polaroid that a selfie camera took: the photo of its record on the polaroid model. Its bytes come from another
/// player, so they go through the image decoder's bounds; bytes that do not decode show a small black picture.
class ZozozaVadmPolaroidBehavior final : public ZozozaVadmBaseBehavior, public IContext3DListener {
public:
    explicit ZozozaVadmPolaroidBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

    void OnContext3DReady() override;

    /// The picture of a polaroid's bytes: the decoded "imageC", or the small black picture of empty or bad bytes.
    static Ref<Bitmap> PictureOf(const std::shared_ptr<Bytes>& bytes);

    const Ref<PolaroidDisplayer>& displayer() const { return mDisplayer; }

protected:
    void OnInnerInitialize() override;
    void OnInnerReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    Ref<PolaroidDisplayer> mDisplayer;
    bool mWaitingForContext = false;
};

/// A selfie camera: its "head" turns to the own robot while it stands near and its "lens" flashes every few
/// seconds. At the first flash in front of its placer it takes their photo and hands it to the room, which shows the
/// camera as a polaroid of that photo in every game.
class ZozozaVadmSelfieBehavior final : public ZozozaVadmBaseBehavior {
public:
    static constexpr const char* HEAD_PART = "head";
    static constexpr const char* LENS_PART = "lens";
    static constexpr const char* FLASH_PARTICLE = "sparkles";
    /// How near the own robot stands for the camera to watch it, in world units, and the ms between flashes.
    static constexpr double WATCH_RANGE = 96;
    static constexpr int32_t FLASH_EVERY_MS = 5000;
    /// The most of a selfie's picture that one use carries, a little below the 64 KiB that the room passes on.
    static constexpr size_t MAX_PHOTO_BYTES = 60 * 1024;
    /// The photo's width at first; a photo too large for the room is made smaller.
    static constexpr int32_t PHOTO_WIDTH = 256;
    /// A photo holds this much above and below a robot's middle, in world units, so that a player standing right
    /// before the camera, where they put it down, fits it whole; the lens widens for that up to its widest.
    static constexpr double FRAME_HALF_HEIGHT = 22;
    static constexpr double ROBOT_MIDDLE_HEIGHT = 14;
    static constexpr double MAX_FIELD_OF_VIEW = 90;

    explicit ZozozaVadmSelfieBehavior(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

    /// A photo as the polaroid reads it ("imageC"), halved until it fits what the room passes on; empty when even a
    /// small one does not.
    static Bytes PhotoBytes(const Bitmap& photo);
    /// Turns the camera's head so that its lens faces the middle of a robot standing at a point of the world.
    static void TurnHeadTo(Pivot3D& head, const Vec3& at);
    /// The vertical field of view, in degrees, of a photo through the lens of a robot standing at `robot`: the
    /// snapshot's own, or wider for a robot so near that it would not fit.
    static double PhotoFieldOfView(const Pivot3D& lens, const Vec3& robot);

    bool watching() const { return mWatching; }
    int32_t flashes() const { return mFlashes; }
    bool photoTaken() const { return mPhotoTaken; }

protected:
    void OnInnerReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;
    /// Flashes; at the first flash before its placer, standing at `robot`, takes their photo.
    void flash(const Vec3& robot);
    /// Whether the own player placed the camera.
    bool placedByThePlayer() const;
    void takePhoto(const Vec3& robot);
    void sparkle();
    void onPhoto(Ref<Bitmap> photo);

    Ref<Pivot3D> mHead;
    Ref<Pivot3D> mLens;
    Ref<ProcessSelfieSnapshot> mSnapshot;
    bool mWatching = false;
    bool mPhotoTaken = false;
    int32_t mUntilFlash = FLASH_EVERY_MS;
    int32_t mFlashes = 0;
};

/// A portal to a player's world: hands the world that its placer linked, in the record's game mode, to the item's
/// portal, which leads into it. A link without a known address leaves the portal leading nowhere.
class ZozozaVadmPortalToWorld final : public ZozozaVadmBaseBehavior {
public:
    explicit ZozozaVadmPortalToWorld(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);

protected:
    void OnInnerReady(const Ref<GameObject>& gameObject) override;
};

}  // namespace tl
