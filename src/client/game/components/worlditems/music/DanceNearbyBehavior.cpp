#include "client/game/components/worlditems/music/DanceNearbyBehavior.h"

#include <algorithm>
#include <cmath>

#include "base/NotBuiltYet.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/easing/Easing.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

constexpr const char* RANGE_PROPERTY = "range";

bool FirstPerson() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Settings && user->Settings->UsingFirstPersonMode;
}

}  // namespace

DanceNearbyBehavior::DanceNearbyBehavior(const Ref<BaseCatalogItemValueObject>& catalog)
    : Behavior(BehaviorType::BEHAVIOR_DANCE_NEARBY_EFFECT) {
    double range = catalog ? catalog->GetPropertyAsInt(RANGE_PROPERTY) : 0;
    if (range <= 0) {
        range = DEFAULT_RANGE;
    }
    mRangeSquared = range * range;
}

void DanceNearbyBehavior::OnInitialize() {
    NotBuiltYet("pets dancing by a music player");
    if (Ref<GameObject> item = gameObject()) {
        item->WhenReady(Bind(this, &DanceNearbyBehavior::onItemReady));
    }
}

void DanceNearbyBehavior::onItemReady(const Ref<GameObject>& item) {
    if (mDisposed) {
        return;
    }
    if (auto placed = As<VoxelMeshObject>(item)) {
        if (Ref<Pivot3D> model = placed->GetDynamicMesh()) {
            mDiscoBall = model->getChildByName(DISCO_BALL_NAME);
        }
    }
}

void DanceNearbyBehavior::OnUpdate(double time, double deltaTime) {
    if (mDiscoBall) {
        beatBall(time, deltaTime);
    }
    mSearchCountdown -= static_cast<int32_t>(deltaTime);
    if (mSearchCountdown <= 0) {
        mSearchCountdown = NEARBY_TIME;
        searchDancers();
    }
    dance(time);
}

void DanceNearbyBehavior::beatBall(double time, double deltaTime) {
    if (mBeatStart < 0) {
        mBeatStart = time;
    }
    mSpin += SPIN_PER_MS * deltaTime;
    mDiscoBall->setRotation(0, mSpin, 0);
    const bool relaxing = mBeatTarget == 1;
    const double duration = relaxing ? RELAX_TIME : SWELL_TIME;
    const double now = std::min(time, mBeatStart + duration);
    const double scale = relaxing ? Easing::Quintic.In(mBeatStart, now, BEAT, 1, duration)
                                  : Easing::Quintic.Out(mBeatStart, now, 1, mBeatTarget, duration);
    if (scale == mBeatTarget) {
        mBeatTarget = relaxing ? BEAT : 1;
        mBeatStart = time;
    }
    mDiscoBall->setScale(scale, scale, scale);
}

void DanceNearbyBehavior::searchDancers() {
    Ref<GameObject> item = gameObject();
    Ref<GameScene> scene = GameScene::current();
    if (!item || !scene || !scene->pRemoteRobotController) {
        return;
    }
    mToDance.clear();
    const Vec3& at = item->pPosition;
    for (const Ref<RobotAvatar>& robot : scene->pRemoteRobotController->pAvatarList) {
        const Vec3& p = robot->pPosition;
        const double dx = p.x - at.x;
        const double dy = p.y - at.y;
        const double dz = p.z - at.z;
        if (dx * dx + dy * dy + dz * dz <= mRangeSquared) {
            mToDance.push_back(robot);
        } else if (std::find(mNearbyRobots.begin(), mNearbyRobots.end(), robot) != mNearbyRobots.end()) {
            stopDancing(*robot);
        }
    }
    std::swap(mNearbyRobots, mToDance);
    mToDance.clear();
}

void DanceNearbyBehavior::dance(double time) {
    const bool firstPerson = FirstPerson();
    for (const Ref<RobotAvatar>& robot : mNearbyRobots) {
        if (!robot->pRobotVO) {
            continue;
        }
        const double phase = robot->pGameModeData ? robot->pGameModeData->SmartfoxUserId : 0;
        const double beat = std::sin(time * DANCE_SPEED + phase);
        robot->pScaleData.ChangeDynamicScale(RobotAvatarScaleData::DYNAMIC_DANCE, 1, 1 + DANCE_STRETCH * beat, 1);
        if (firstPerson && robot->pRobotVO->isOwn()) {
            robot->pScaleData.ChangeConstantScale(RobotAvatarScaleData::CONSTANT_DANCE, 1,
                                                  1 + FIRST_PERSON_STRETCH * beat, 1);
        }
    }
}

void DanceNearbyBehavior::stopDancing(RobotAvatar& robot) {
    robot.pScaleData.RemoveDynamicScale(RobotAvatarScaleData::DYNAMIC_DANCE);
    robot.pScaleData.RemoveConstantScale(RobotAvatarScaleData::CONSTANT_DANCE);
}

void DanceNearbyBehavior::OnDispose() {
    // Whoever still dances stops with the music.
    for (const Ref<RobotAvatar>& robot : mNearbyRobots) {
        stopDancing(*robot);
    }
    mNearbyRobots.clear();
    mToDance.clear();
    mDiscoBall = nullptr;
}

}  // namespace tl
