/*
 * Builds a weapon's crosshair on the battle HUD and drives it every frame from aim, shots, hits
 * and homing projectiles. OnConstructed gathers weak handles, creates the images under one origin
 * sprite and subscribes to the fire-rate controller; each image gets its pivot only once it has
 * loaded. PostUpdate then resolves what the aim ray meets, turns the weapon model towards that
 * point and updates spread, hit marks, colour and rotation. Times of the last shot, hit and homing
 * projectile are the state that links these events to the animation. Dispose undoes the
 * subscription and brings the plain mark back.
 */
#include "client/game/components/avatar/weapons/WeaponCrosshairStatic.h"

#include <cmath>
#include <numbers>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/weapons/EnemyHitSearchResult.h"
#include "client/game/components/avatar/weapons/WeaponBehavior.h"
#include "client/game/components/avatar/weapons/WeaponFireRateController.h"
#include "client/game/components/projectiles/BulletManager.h"
#include "client/game/components/projectiles/Projectile.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/game/BattleBaseScene.h"
#include "client/game/scenes/game/ui/BattleHUDBase.h"
#include "client/input/InputScheme.h"
#include "client/online/models/room/GameModeUserData.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

// These ids are also the keys by which onImageLoaded chooses a pivot rule, so an image with a new
// id needs its own branch there.
constexpr const char* CORNER_IMAGE = "crosshair_icon_01";
constexpr const char* HIT_MARK_IMAGE = "crosshair_icon_02";
constexpr const char* CENTRE_IMAGE = "crosshair_icon_03";
constexpr const char* ARM_IMAGE = "crosshair_icon_04";
/// The plain mark that the crosshair area shows while no weapon has put its crosshair there.
constexpr const char* PLAIN_CROSSHAIR = "crosshair_image";
constexpr double QUARTER_TURN_DEGREES = 90;
// Degrees below which the cross counts as upright, so a rounding remainder from fmod does not
// start another quarter turn.
constexpr double ANGLE_EPSILON = 0.01;
constexpr double SMALL_DEVICE_SCALE = 1.25;
/// The arms' turns, in quarter turns: the fourth lies left of the centre, the others top, right and bottom.
constexpr std::array<double, 4> ARM_TURNS = {1, 2, 3, 0};
// Corners and hit marks each use one picture for all four quadrants, turned by 0, 90, 180 and 270
// degrees.
constexpr std::array<double, 4> QUADRANT_TURNS = {0, 1, 2, 3};

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

BaseWeaponCrosshair::BaseWeaponCrosshair(const Ref<WeaponBehavior>& weapon, const Ref<BattleBaseScene>& scene,
                                         const Ref<InputScheme>& inputScheme)
    : mWeaponBehavior(weapon), mScene(scene), mInputScheme(inputScheme) {}

// Clearing the input scheme also stops the frame work: PostUpdate returns at once without it.
void BaseWeaponCrosshair::Dispose() {
    mWeaponBehavior.reset();
    mScene.reset();
    mInputScheme = nullptr;
}

WeaponCrosshairStatic::WeaponCrosshairStatic(const Ref<WeaponBehavior>& weapon, const Ref<BattleBaseScene>& scene,
                                             const Ref<InputScheme>& inputScheme)
    : BaseWeaponCrosshair(weapon, scene, inputScheme) {}

void WeaponCrosshairStatic::OnConstructed() {
    BaseWeaponCrosshair::OnConstructed();
    const Ref<WeaponBehavior> weapon = mWeaponBehavior.lock();
    if (weapon && weapon->pWeapon) {
        // The callback holds only a weak reference, so waiting for the model does not keep the
        // crosshair alive. If it comes after Dispose, the weapon handle is already empty and
        // findRotationPivot does nothing.
        weapon->pWeapon->WhenReady(Callback<void(Ref<GameObject>)>(
            [self = Weak<WeaponCrosshairStatic>(Ref<WeaponCrosshairStatic>(this))](const Ref<GameObject>&) {
                if (const Ref<WeaponCrosshairStatic> crosshair = self.lock()) {
                    crosshair->findRotationPivot();
                }
            }));
    }
    // The voxels and the bullet manager are taken once, here. A scene that has no arena at this
    // moment leaves mVoxels empty, and PostUpdate then passes null to the hit search.
    if (const Ref<BattleBaseScene> scene = mScene.lock()) {
        if (scene->pArena) {
            mVoxels = scene->pArena->pChunkManager;
        }
        mBulletManager = scene->pBulletManager;
    }
    buildDisplay();
    if (weapon && weapon->pFireRateController && weapon->pFireRateController->pBulletFired) {
        // The controller is remembered separately so that Dispose can unsubscribe from the same
        // one without going through the weapon.
        mFireRateController = weapon->pFireRateController;
        weapon->pFireRateController->pBulletFired->add(Bind(this, &WeaponCrosshairStatic::onBulletFired));
    }
    if (weapon) {
        if (const Ref<RobotAvatar> robot = weapon->pRobotAvatar.lock()) {
            mUserModel = robot->pGameModeData;
        }
    }
}

void WeaponCrosshairStatic::findRotationPivot() {
    const Ref<WeaponBehavior> weapon = mWeaponBehavior.lock();
    const Ref<Pivot3D> model = weapon && weapon->pWeapon ? weapon->pWeapon->referenceMesh() : nullptr;
    if (!model) {
        return;
    }
    // The pitch node is preferred and the yaw node is the fallback. With neither, the pivot stays
    // empty and turnTurret leaves the model alone.
    Ref<Pivot3D> pivot = model->getChildByName(PITCH_NODE);
    if (!pivot) {
        pivot = model->getChildByName(YAW_NODE);
    }
    mRotationPivot = pivot;
}

void WeaponCrosshairStatic::buildDisplay() {
    const Ref<BattleBaseScene> scene = mScene.lock();
    const Ref<DisplayObject> container = scene && scene->pHud ? scene->pHud->pCrosshairContent : nullptr;
    // The origin must exist before the first addImage call, which parents the image to it. All
    // images are created even when the HUD has no crosshair area, so the per-frame methods can use
    // them without null checks.
    mOrigin = New<Sprite>();
    mOrigin->touchable = false;
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    mOrigin->setScale(!OSConfig::IsWeb() && screen && screen->isSmallDevice ? SMALL_DEVICE_SCALE : 1);
    for (size_t arm = 0; arm < ARMS; ++arm) {
        mArms[arm] = addImage(ARM_IMAGE, ARM_TURNS[arm], "none");
    }
    mCentre = addImage(CENTRE_IMAGE, 0, "trilinear");
    for (size_t corner = 0; corner < ARMS; ++corner) {
        mCorners[corner] = addImage(CORNER_IMAGE, QUADRANT_TURNS[corner], "trilinear");
    }
    for (size_t mark = 0; mark < ARMS; ++mark) {
        mHitMarks[mark] = addImage(HIT_MARK_IMAGE, QUADRANT_TURNS[mark], "trilinear");
    }
    const auto area = As<DisplayObjectContainer>(container);
    if (!area) {
        return;
    }
    mContainer = container;
    if (const Ref<DisplayObject> plain = area->getChildByName(PLAIN_CROSSHAIR)) {
        plain->setVisible(false);
    }
    area->addChild(mOrigin);
    // The origin sits at the stage's centre, wherever the area lies; it stays there after a resize.
    const double stageX = screen ? screen->stageWidth / 2 : 0;
    const double stageY = screen ? screen->stageHeight / 2 : 0;
    // The stage centre is converted into the area's own coordinates, because the origin is
    // positioned as a child of that area.
    const Point local = area->globalToLocal(Point{stageX, stageY});
    mOrigin->setX(local.x);
    mOrigin->setY(local.y);
}

Ref<DynamicImage> WeaponCrosshairStatic::addImage(const char* resourceId, double quarterTurns, const char* smoothing) {
    auto image = New<DynamicImage>();
    image->touchable = false;
    image->setSmoothing(smoothing);
    image->setRotation(Radians(quarterTurns * QUARTER_TURN_DEGREES));
    // The listener is added before Load, so an image that finishes loading at once still gets its
    // pivot.
    image->loaded()->add(Bind(this, &WeaponCrosshairStatic::onImageLoaded));
    mOrigin->addChild(image);
    image->Load(resourceId);
    return image;
}

void WeaponCrosshairStatic::onImageLoaded(const Ref<DynamicImage>& image) {
    // The pivot is measured on the unturned image.
    const double turn = image->rotation();
    image->setRotation(0);
    const double w = image->width();
    const double h = image->height();
    image->setRotation(turn);
    const std::optional<std::string>& id = image->currentResourceId();
    if (!id) {
        return;
    }
    if (*id == ARM_IMAGE) {
        // The pivot lies beyond the picture's middle by a share of its size, which pushes the arm
        // off the origin. The quarter turns then carry the same offset to the four sides. Both
        // parts are whole numbers.
        image->setPivotX(ToInt32(w * 0.5) + ToInt32(w * SPREAD_RATIO_X));
        image->setPivotY(ToInt32(h * 0.5) + ToInt32(h * SPREAD_RATIO_Y));
    } else if (*id == CENTRE_IMAGE) {
        image->setPivotX(ToInt32(w * 0.5));
        image->setPivotY(ToInt32(h * 0.5));
    } else if (*id == CORNER_IMAGE) {
        // Keeps the negated picture size as the unit for spreadCorners. The pivot set just below
        // holds only until the next PostUpdate overwrites it.
        mInitOffsetCornerX = -w;
        mInitOffsetCornerY = -h;
        image->setPivotX(w * SPREAD_CORNER_RATIO_X);
        image->setPivotY(h * SPREAD_CORNER_RATIO_Y);
    } else if (*id == HIT_MARK_IMAGE) {
        image->setPivotX(w * SPREAD_HIT_MARK_RATIO_X);
        image->setPivotY(h * SPREAD_HIT_MARK_RATIO_Y);
    }
}

void WeaponCrosshairStatic::onBulletFired() {
    // Must be on the same clock as the time given to PostUpdate, since spreadCorners subtracts one
    // from the other.
    pLastShootTime = DeltaTime::pLastTime;
}

// Follows the tail of a half sine wave. The phase starts at SHOOT_ANIMATION_OFFSET, is (1 +
// SHOOT_ANIMATION_OFFSET) / 2 halfway through, and reaches 1 at the end, where sin(pi) is 0. The
// curve therefore meets the resting value without a jump.
double WeaponCrosshairStatic::SpreadAt(double elapsed) {
    if (elapsed >= SHOOT_ANIMATION_DURATION) {
        return 0;
    }
    return SHOOT_ANIMATION_FACTOR *
           std::sin(std::numbers::pi *
                    (elapsed * (1 - SHOOT_ANIMATION_OFFSET) / SHOOT_ANIMATION_DURATION + SHOOT_ANIMATION_OFFSET));
}

// Fades from yellow to red as the damage ratio goes from 0 to 1: ratio 0 gives green 255 and
// 0xFFFF00, ratio 1 gives green 0 and 0xFF0000. The ratio is expected to stay within that range.
uint32_t WeaponCrosshairStatic::HitMarkColor(double damageRatio) {
    const auto green = static_cast<uint32_t>(ToInt32(255 * (1 - damageRatio)) & 0xFF);
    return 0xFF0000 | (green << 8);
}

void WeaponCrosshairStatic::PostUpdate(double time, double deltaTime) {
    const Ref<BattleBaseScene> scene = mScene.lock();
    const Ref<WeaponBehavior> weapon = mWeaponBehavior.lock();
    if (!mInputScheme || !weapon) {
        return;
    }
    if (scene && scene->pCamera) {
        // Without a camera the direction keeps its previous value, and the search below still uses
        // it.
        scene->pCamera->getDir(sAimDirection, false);
    }
    const Ref<RobotAvatar> robot = weapon->pRobotAvatar.lock();
    // Resolve leaves its answer in static fields shared by all callers, so the target and the
    // world position are read straight afterwards, before another search can replace them.
    EnemyHitSearchResult::Resolve(mInputScheme->pHitScreenCoordsX, mInputScheme->pHitScreenCoordsY, robot,
                                  mVoxels.lock(), weapon->pActiveUsers(), weapon->pWeapon, weapon->pWeaponCatalogItem,
                                  true, &sAimDirection);
    const bool onTarget = !EnemyHitSearchResult::pTargetEnemy.expired();
    turnTurret(EnemyHitSearchResult::pWorldPosition);
    spreadCorners(time);
    showHitMarks(time);
    if (ownHomingShotInFlight()) {
        mLastHomingTime = time;
    }
    // The spin outlasts the projectile by HOMING_ANIMATION_DURATION. Its colour takes precedence
    // over the on-target colour, hence the early return.
    if (time - mLastHomingTime < HOMING_ANIMATION_DURATION) {
        setCrosshairAngle(mLastCrosshairAngle + deltaTime * HOMING_ANIMATION_SPEED);
        setCrosshairColor(CROSSHAIR_HOMING_COLOR);
        return;
    }
    setCrosshairColor(onTarget ? CROSSHAIR_ON_TARGET_COLOR : CROSSHAIR_DEFAULT_COLOR);
    // The cross is four-fold: it finishes its quarter turn and stops upright.
    const double remainder = std::fmod(mLastCrosshairAngle, QUARTER_TURN_DEGREES);
    // After a spin to 200 degrees the remainder is 20, which looks the same on a four-fold cross.
    // It grows from there and is capped at 90; the next frame's remainder is 0 and the turning
    // stops.
    if (remainder > ANGLE_EPSILON) {
        setCrosshairAngle(std::min(remainder + deltaTime * HOMING_ANIMATION_SPEED, QUARTER_TURN_DEGREES));
    }
}

void WeaponCrosshairStatic::turnTurret(const Vec3& aimedPoint) {
    const Ref<Pivot3D> pivot = mRotationPivot.lock();
    const Ref<Pivot3D> parent = pivot ? pivot->parent() : nullptr;
    if (!parent) {
        return;
    }
    // The aimed point is taken into the parent's space, which does not move when the pivot itself
    // turns.
    parent->globalToLocal(aimedPoint, sScratchPoint);
    pivot->lookAt(sScratchPoint.x, sScratchPoint.y, sScratchPoint.z);
}

void WeaponCrosshairStatic::spreadCorners(double time) {
    // Each new shot restarts the curve, even when the previous spread has not finished.
    const double spread = SpreadAt(time - pLastShootTime);
    for (const Ref<DynamicImage>& corner : mCorners) {
        // A negative pivot moves the picture away from the origin along its own turned axes. With
        // a width of 20 and a spread of 0.5 the pivot is -10, so the corner begins 10 units out;
        // at spread 0 it touches the origin.
        corner->setPivotX(spread * mInitOffsetCornerX);
        corner->setPivotY(spread * mInitOffsetCornerY);
    }
}

void WeaponCrosshairStatic::showHitMarks(double time) {
    // A further hit within the duration extends the display and recolours the marks by its own
    // damage ratio.
    if (time - pLastHitTime < HIT_ANIMATION_DURATION) {
        setHitMarkColor(HitMarkColor(pLastHitDamageRatio));
        SetHitMarkVisibility(true);
    } else {
        SetHitMarkVisibility(false);
    }
}

bool WeaponCrosshairStatic::ownHomingShotInFlight() const {
    const Ref<BulletManager> bullets = mBulletManager.lock();
    if (!bullets || !mUserModel) {
        return false;
    }
    for (const auto& [id, projectile] : bullets->pActiveProjectiles()) {
        // A target id of -1 means the projectile follows nobody, so the user's ordinary shots do
        // not spin the crosshair.
        if (projectile->pShooterId == mUserModel->SmartfoxUserId && projectile->pTargetId != -1) {
            return true;
        }
    }
    return false;
}

// The angle is kept in degrees for PostUpdate's arithmetic and converted only for display. Turning
// the origin turns every image with it, hit marks included.
void WeaponCrosshairStatic::setCrosshairAngle(double degrees) {
    mLastCrosshairAngle = degrees;
    mOrigin->setRotation(Radians(degrees));
}

// Called every frame, so an unchanged colour returns early. Hit marks are left out because their
// colour follows the damage. A change from on-target to the homing colour is also logged as
// leaving the target.
void WeaponCrosshairStatic::setCrosshairColor(uint32_t color) {
    if (mCurrentCroshairColor == color) {
        return;
    }
    if (color == CROSSHAIR_ON_TARGET_COLOR || mCurrentCroshairColor == CROSSHAIR_ON_TARGET_COLOR) {
        LogDebug("battle: the crosshair {} a target", color == CROSSHAIR_ON_TARGET_COLOR ? "is on" : "leaves");
    }
    mCurrentCroshairColor = color;
    for (const Ref<DynamicImage>& image : mArms) {
        image->setColor(color);
    }
    for (const Ref<DynamicImage>& image : mCorners) {
        image->setColor(color);
    }
    mCentre->setColor(color);
}

void WeaponCrosshairStatic::setHitMarkColor(uint32_t color) {
    if (mCurrentCrosshairHitMarkColor == color) {
        return;
    }
    mCurrentCrosshairHitMarkColor = color;
    for (const Ref<DynamicImage>& image : mHitMarks) {
        image->setColor(color);
    }
}

void WeaponCrosshairStatic::SetHitMarkVisibility(bool state) {
    // The last mark is created after the others, so its presence means all of them exist. A call
    // before that leaves the remembered state unchanged, and a later call can still apply it.
    if (state == mCurrentMarkVisibility || !mHitMarks[ARMS - 1]) {
        return;
    }
    mCurrentMarkVisibility = state;
    for (const Ref<DynamicImage>& image : mHitMarks) {
        image->setVisible(state);
    }
}

// Repeated calls do nothing. When a crosshair is replaced in the same area, dispose the old one
// before building the next: this brings the plain mark back, while buildDisplay hides it.
void WeaponCrosshairStatic::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    for (auto* images : {&mArms, &mCorners, &mHitMarks}) {
        for (Ref<DynamicImage>& image : *images) {
            if (image) {
                image->Dispose();
            }
        }
    }
    if (mCentre) {
        mCentre->Dispose();
    }
    if (mOrigin) {
        mOrigin->removeFromParent(true);
    }
    if (const auto area = As<DisplayObjectContainer>(mContainer.lock())) {
        if (const Ref<DisplayObject> plain = area->getChildByName(PLAIN_CROSSHAIR)) {
            plain->setVisible(true);
        }
    }
    if (const Ref<WeaponFireRateController> controller = mFireRateController.lock();
        controller && controller->pBulletFired) {
        // The binding has to name the same object and method as the one added in OnConstructed for
        // the removal to match.
        controller->pBulletFired->remove(Bind(this, &WeaponCrosshairStatic::onBulletFired));
    }
    mUserModel = nullptr;
    BaseWeaponCrosshair::Dispose();
}

}  // namespace tl
