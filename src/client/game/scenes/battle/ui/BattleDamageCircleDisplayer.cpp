/*
 * Turns a hit into a mark on screen: the attacker's position is tested against the camera, brought
 * into the reference robot's local space, turned into an angle and given to a pooled image. Images
 * stay in the showing list while they animate and return to the pool when their update reports the
 * end. Without a reference robot, marks neither appear nor advance.
 */
#include "client/game/scenes/battle/ui/BattleDamageCircleDisplayer.h"

#include "base/math/FastMath.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/scenes/battle/ui/BattleDamageCircleImage.h"
#include "engine3d/CustomCamera3D.h"
#include "plovettecustom/display/DisplayObjectContainer.h"

namespace tl {

BattleDamageCircleDisplayer::BattleDamageCircleDisplayer(const Ref<DisplayObjectContainer>& container,
                                                         const Ref<CustomCamera3D>& camera)
    : mContainer(container), mCamera(camera) {}

std::optional<double> BattleDamageCircleDisplayer::AngleOf(double localX, double localZ) {
    // The attacker stands where the robot does: there is no side to point at.
    if (localX == 0 && localZ == 0) {
        return std::nullopt;
    }
    // The arguments are x then z, so that straight ahead is 0: local (0, 5) gives 0, and (5, 0)
    // gives a quarter turn, about 1.57.
    return FastMath::Atan2(localX, localZ);
}

void BattleDamageCircleDisplayer::ShowRelatedTo(const Ref<Pivot3D>& attacker) {
    if (!pReferencePivot || !attacker || !mContainer) {
        return;
    }
    Vec3 point;
    if (const auto object = As<GameObject>(attacker)) {
        point = object->pPosition;
    } else {
        attacker->getPosition(point, false);
    }
    if (mCamera && mCamera->isSphereInView(point, VISIBLE_RADIUS)) {
        return;
    }
    Vec3 local;
    pReferencePivot->globalToLocal(point, local);
    const std::optional<double> angle = AngleOf(local.x, local.z);
    if (!angle) {
        return;
    }
    Ref<BattleDamageCircleImage> image = mPool.instantiate();
    // The container stands on the middle of the screen; the mark turns about it.
    image->setX(0);
    image->setY(0);
    mContainer->addChild(image);
    image->Show(*angle);
    mShowing.push_back(image);
}

void BattleDamageCircleDisplayer::Update(double time, double deltaTime) {
    if (!pReferencePivot) {
        return;
    }
    // Runs backwards because erasing an entry shifts only those after it, which have already been
    // updated.
    for (size_t index = mShowing.size(); index-- > 0;) {
        // A reference of its own keeps the image alive through the erase until the pool takes it
        // back.
        const Ref<BattleDamageCircleImage> image = mShowing[index];
        if (!image->Update(time, deltaTime)) {
            mShowing.erase(mShowing.begin() + static_cast<std::ptrdiff_t>(index));
            mPool.release(image);
        }
    }
}

void BattleDamageCircleDisplayer::Dispose() {
    pReferencePivot = nullptr;
    for (const Ref<BattleDamageCircleImage>& image : mShowing) {
        image->removeFromParent();
        image->Dispose();
    }
    mShowing.clear();
    mPool.dispose();
    mContainer = nullptr;
    mCamera = nullptr;
}

}  // namespace tl
