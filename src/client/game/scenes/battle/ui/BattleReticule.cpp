/*
 * Keeps an aim ring in the middle of the stage and recolours it while another playing robot falls
 * under it. Update recentres the container, then projects the centres of the roster's robots
 * through the game camera until one lies close enough to the ring, judged by its screen distance
 * and its apparent size. The roster and the own robot are held weakly, so the ring does not keep
 * them alive. No search runs while the container is hidden.
 */
#include "client/game/scenes/battle/ui/BattleReticule.h"

#include <cmath>

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/online/models/room/GameModeUserData.h"
#include "engine3d/CustomCamera3D.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {
namespace {

constexpr double DEGREES_TO_RADIANS = 0.017453292519943295;
constexpr int32_t STATE_PLAYING = 1;

// Scratch for the camera's projection: x and y are the screen point and z the view depth. Each
// projection overwrites it, so it must be read before the next robot's turn.
Vec3 PROJECTED_HELPER;

}  // namespace

BattleReticule::BattleReticule(const Ref<BaseRemoteRobotController>& robots) : mRobots(robots) {
    pReticuleContainer = New<Sprite>();
    pReticuleContainer->name = "battle_reticule";
    pReticuleContainer->touchable = false;
    mRing = New<DynamicImage>();
    mRing->setForceWidth(RING_SIZE);
    mRing->setForceHeight(RING_SIZE);
    // Shifting the picture by half its size, -56 on both axes, puts its middle on the container's
    // origin, so Update can place the container straight on the stage centre.
    mRing->setX(-RING_SIZE / 2);
    mRing->setY(-RING_SIZE / 2);
    mRing->touchable = false;
    mRing->Load(RING_PICTURE);
    mRing->setColor(IDLE_COLOR);
    pReticuleContainer->addChild(mRing);
    pReticuleContainer->setVisible(false);
}

void BattleReticule::InitReferences(const Ref<RobotAvatar>& ownRobot) {
    mOwnRobot = ownRobot;
}

void BattleReticule::setVisible(bool visible) {
    if (pReticuleContainer) {
        pReticuleContainer->setVisible(visible);
    }
}

bool BattleReticule::visible() const {
    return pReticuleContainer && pReticuleContainer->visible();
}

bool BattleReticule::IsWithinRing(double screenX, double screenY, double depth, double centreX, double centreY,
                                  double ringRadius, double focalLength) {
    // Written as a negation so that a depth that is not a number is refused along with zero and
    // points behind the camera; the depth is the divisor below.
    if (!(depth > 0)) {
        return false;
    }
    // With a focal length of 400, a robot at depth 200 appears 20 * 400 / 200 = 40 pixels wide
    // from its centre, so a ring of radius 56 catches it up to 96 pixels away.
    const double apparentRadius = ROBOT_RADIUS * focalLength / depth;
    return std::hypot(screenX - centreX, screenY - centreY) < ringRadius + apparentRadius;
}

bool BattleReticule::findEnemyInRing() const {
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    const Ref<BaseRemoteRobotController> roster = mRobots.lock();
    if (!roster || roster->disposed() || !camera || !screen || screen->stageHeight <= 0) {
        return false;
    }
    const Ref<RobotAvatar> own = mOwnRobot.lock();
    // Projected points are in stage pixels: so is the focal length.
    const double focal = screen->stageHeight / (2 * std::tan(camera->fieldOfView() * DEGREES_TO_RADIANS / 2));
    const double centreX = screen->stageWidth / 2;
    const double centreY = screen->stageHeight / 2;
    for (const auto& [serverId, robot] : roster->pAvatarMap) {
        if (!robot || robot == own || !robot->pGameModeData || robot->pGameModeData->State != STATE_PLAYING) {
            continue;
        }
        Vec3 centre = robot->pPosition;
        centre.y += ROBOT_CENTRE_HEIGHT;
        camera->project(centre, PROJECTED_HELPER);
        if (PROJECTED_HELPER.z > MAX_DISTANCE) {
            continue;
        }
        if (IsWithinRing(PROJECTED_HELPER.x, PROJECTED_HELPER.y, PROJECTED_HELPER.z, centreX, centreY, RING_SIZE / 2,
                         focal)) {
            return true;
        }
    }
    return false;
}

void BattleReticule::Update(double /*time*/, double /*deltaTime*/) {
    if (!pReticuleContainer || !pReticuleContainer->visible()) {
        return;
    }
    if (const Ref<ScreenState>& screen = ApplicationStateHandler::screen) {
        pReticuleContainer->setX(screen->stageWidth / 2);
        pReticuleContainer->setY(screen->stageHeight / 2);
    }
    const bool over = findEnemyInRing();
    // The colour is set only on a change. The flag therefore has to match the ring's colour, as it
    // does at the start: false and IDLE_COLOR.
    if (over != mOverEnemy) {
        mOverEnemy = over;
        mRing->setColor(over ? ENEMY_COLOR : IDLE_COLOR);
        LogDebug("battle: the reticule {} a robot", over ? "is over" : "leaves");
    }
}

void BattleReticule::Dispose() {
    mRobots = nullptr;
    mOwnRobot = nullptr;
    if (Ref<DynamicImage> ring = std::move(mRing)) {
        ring->Dispose();
    }
    if (Ref<Sprite> container = std::move(pReticuleContainer)) {
        container->removeFromParent(true);
    }
}

}  // namespace tl
