/*
 * Makes robots and pets near a placed item dance, and spins and pulses the item's disco ball. Each
 * update moves the ball, counts down to the next search and then sets the dance scales of whoever
 * the last search found. A search rebuilds the nearby lists from the scene's rosters and takes the
 * scales off those who have walked out of range. The lists thus record whose scales this behaviour
 * has to remove, and OnDispose relies on them for that.
 */
#include "client/game/components/worlditems/music/DanceNearbyBehavior.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/PetAvatarScaleData.h"
#include "client/game/components/rosters/BaseRemotePetController.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/easing/Easing.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

constexpr const char* RANGE_PROPERTY = "range";

// False as long as the user or the settings are not there yet.
bool FirstPerson() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Settings && user->Settings->UsingFirstPersonMode;
}

}  // namespace

DanceNearbyBehavior::DanceNearbyBehavior(const Ref<BaseCatalogItemValueObject>& catalog)
    : Behavior(BehaviorType::BEHAVIOR_DANCE_NEARBY_EFFECT) {
    // A missing catalog entry and a range of zero or less both end in the default. The range is
    // squared once here, 50 becoming 2500, so that inRange needs no square root.
    double range = catalog ? catalog->GetPropertyAsInt(RANGE_PROPERTY) : 0;
    if (range <= 0) {
        range = DEFAULT_RANGE;
    }
    mRangeSquared = range * range;
}

void DanceNearbyBehavior::OnInitialize() {
    if (Ref<GameObject> item = gameObject()) {
        item->WhenReady(Bind(this, &DanceNearbyBehavior::onItemReady));
    }
}

// The item may become ready after this behaviour was disposed, and must not hand it a ball again.
// Without a child of the expected name mDiscoBall stays null and only the dancing runs.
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
    // Whole milliseconds are counted: a frame of 16.7 takes off 16, so the next search comes after
    // 63 such frames. The countdown starts at zero, which makes the first update search at once.
    mSearchCountdown -= static_cast<int32_t>(deltaTime);
    if (mSearchCountdown <= 0) {
        mSearchCountdown = NEARBY_TIME;
        searchDancers();
    }
    dance(time);
}

// Runs two phases in turn: a swell of 100 ms up to mBeatTarget and a relaxation of 200 ms down to
// 1. A target of 1 is what marks the relaxation. The spin grows with the frame time, by 1 for a
// frame of 20 ms.
void DanceNearbyBehavior::beatBall(double time, double deltaTime) {
    if (mBeatStart < 0) {
        mBeatStart = time;
    }
    mSpin += SPIN_PER_MS * deltaTime;
    mDiscoBall->setRotation(0, mSpin, 0);
    const bool relaxing = mBeatTarget == 1;
    const double duration = relaxing ? RELAX_TIME : SWELL_TIME;
    // Time is held at the end of the phase, so a long frame cannot carry the easing past its
    // target, which the comparison below waits for.
    const double now = std::min(time, mBeatStart + duration);
    const double scale = relaxing ? Easing::Quintic.In(mBeatStart, now, BEAT, 1, duration)
                                  : Easing::Quintic.Out(mBeatStart, now, 1, mBeatTarget, duration);
    // The next phase starts at the current time, so what a frame overran is not carried over.
    if (scale == mBeatTarget) {
        mBeatTarget = relaxing ? BEAT : 1;
        mBeatStart = time;
    }
    mDiscoBall->setScale(scale, scale, scale);
}

// Without the item or a scene the lists stay as they are. The check also covers inRange, which
// uses the item without testing it.
void DanceNearbyBehavior::searchDancers() {
    const Ref<GameScene> scene = GameScene::current();
    if (!gameObject() || !scene) {
        return;
    }
    if (scene->pRemoteRobotController) {
        searchRobots(scene->pRemoteRobotController->pAvatarList);
    }
    if (scene->pRemotePetController) {
        searchPets(scene->pRemotePetController->pPets);
    }
}

// Height counts too, and so does the border itself: with a range of 50, an offset of 30, 40 and 0
// gives 2500 and is still inside.
bool DanceNearbyBehavior::inRange(const Vec3& position) const {
    const Vec3& at = gameObject()->pPosition;
    const double dx = position.x - at.x;
    const double dy = position.y - at.y;
    const double dz = position.z - at.z;
    return dx * dx + dy * dy + dz * dz <= mRangeSquared;
}

// The old list is needed until the end, to tell a robot that has just left, whose scales must go,
// from one that was never near.
void DanceNearbyBehavior::searchRobots(const std::vector<Ref<RobotAvatar>>& roster) {
    mToDance.clear();
    for (const Ref<RobotAvatar>& robot : roster) {
        if (inRange(robot->pPosition)) {
            mToDance.push_back(robot);
        } else if (std::find(mNearbyRobots.begin(), mNearbyRobots.end(), robot) != mNearbyRobots.end()) {
            stopDancing(*robot);
        }
    }
    // Swapping and then clearing lets go of the old references while both vectors keep their
    // storage for the next search.
    std::swap(mNearbyRobots, mToDance);
    mToDance.clear();
}

void DanceNearbyBehavior::searchPets(const std::vector<Ref<PetAvatar>>& roster) {
    mPetsToDance.clear();
    for (const Ref<PetAvatar>& pet : roster) {
        if (inRange(pet->pPosition)) {
            mPetsToDance.push_back(pet);
            // Only newcomers are logged; otherwise each search would repeat the line for a pet
            // that stays.
            if (std::find(mNearbyPets.begin(), mNearbyPets.end(), pet) == mNearbyPets.end()) {
                LogInfo("pets: the pet {} dances by the music", pet->vo() ? pet->vo()->ContentId : -1);
            }
        } else if (std::find(mNearbyPets.begin(), mNearbyPets.end(), pet) != mNearbyPets.end()) {
            stopDancing(*pet);
        }
    }
    std::swap(mNearbyPets, mPetsToDance);
    mPetsToDance.clear();
}

void DanceNearbyBehavior::dance(double time) {
    danceRobots(time);
    dancePets(time);
}

// The height swings between 0.8 and 1.2 of its size, once in about 419 ms (2π / 0.015). The room
// user id shifts the sine, so that robots side by side do not bounce in step.
void DanceNearbyBehavior::danceRobots(double time) {
    const bool firstPerson = FirstPerson();
    for (const Ref<RobotAvatar>& robot : mNearbyRobots) {
        if (!robot->pRobotVO) {
            continue;
        }
        const double phase = robot->pGameModeData ? robot->pGameModeData->SmartfoxUserId : 0;
        const double beat = std::sin(time * DANCE_SPEED + phase);
        robot->pScaleData.ChangeDynamicScale(RobotAvatarScaleData::DYNAMIC_DANCE, 1, 1 + DANCE_STRETCH * beat, 1);
        // In first person the own robot gets a second, gentler scale, between 0.96 and 1.04, in
        // the constant channel.
        if (firstPerson && robot->pRobotVO->isOwn()) {
            robot->pScaleData.ChangeConstantScale(RobotAvatarScaleData::CONSTANT_DANCE, 1,
                                                  1 + FIRST_PERSON_STRETCH * beat, 1);
        }
    }
}

// Same beat as the robots', but shifted by the ContentId, so pets that share one move together. A
// pet without a body or scale data is passed over and tried again on the next frame.
void DanceNearbyBehavior::dancePets(double time) {
    for (const Ref<PetAvatar>& pet : mNearbyPets) {
        if (!pet->pBody || !pet->pScaleData) {
            continue;
        }
        const double phase = pet->vo() ? pet->vo()->ContentId : 0;
        const double beat = std::sin(time * DANCE_SPEED + phase);
        pet->pScaleData->ChangeScale(PetAvatarScaleData::DANCE, 1, 1 + DANCE_STRETCH * beat, 1);
    }
}

// Both scales are removed, whatever the view is now, since first person may have been on during
// the dance.
void DanceNearbyBehavior::stopDancing(RobotAvatar& robot) {
    robot.pScaleData.RemoveDynamicScale(RobotAvatarScaleData::DYNAMIC_DANCE);
    robot.pScaleData.RemoveConstantScale(RobotAvatarScaleData::CONSTANT_DANCE);
}

void DanceNearbyBehavior::stopDancing(PetAvatar& pet) {
    if (pet.pScaleData) {
        pet.pScaleData->RemoveScale(PetAvatarScaleData::DANCE);
    }
}

// The scales must come off before the lists are cleared, because nothing else here remembers who
// was dancing.
void DanceNearbyBehavior::OnDispose() {
    // Whoever still dances stops with the music.
    for (const Ref<RobotAvatar>& robot : mNearbyRobots) {
        stopDancing(*robot);
    }
    for (const Ref<PetAvatar>& pet : mNearbyPets) {
        stopDancing(*pet);
    }
    mNearbyRobots.clear();
    mToDance.clear();
    mNearbyPets.clear();
    mPetsToDance.clear();
    mDiscoBall = nullptr;
}

}  // namespace tl
