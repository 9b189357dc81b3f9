/*
 * Declares a behaviour that pulses a disco ball and makes nearby robots and pets dance, together
 * with the numbers that tune it. Times are in milliseconds. The ball's state and the nearby lists
 * live from update to update, while the two other lists are filled only during a search.
 */
#pragma once

#include <vector>

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class BaseCatalogItemValueObject;
class GameObject;
class PetAvatar;
class Pivot3D;
class RobotAvatar;

/// A music player with a disco ball: the ball spins and beats, and every robot and pet within range dances,
/// stretching and squashing to the beat.
class DanceNearbyBehavior final : public Behavior {
public:
    // Also the longest, give or take a frame, that someone walking in or out waits for the dance
    // to start or stop.
    static constexpr int32_t NEARBY_TIME = 1000;
    static constexpr double DEFAULT_RANGE = 50;
    static constexpr const char* DISCO_BALL_NAME = "disco";
    static constexpr double SPIN_PER_MS = 0.05;
    // Only the first swell aims this high; later ones aim at BEAT.
    static constexpr double FIRST_BEAT = 1.3;
    static constexpr double BEAT = 1.1;
    static constexpr double SWELL_TIME = 100;
    static constexpr double RELAX_TIME = 200;
    static constexpr double DANCE_SPEED = 0.015;
    static constexpr double DANCE_STRETCH = 0.2;
    static constexpr double FIRST_PERSON_STRETCH = 0.04;

    explicit DanceNearbyBehavior(const Ref<BaseCatalogItemValueObject>& catalog);

    // As of the last search, so a robot listed here may have left the range since.
    const std::vector<Ref<RobotAvatar>>& nearbyRobots() const { return mNearbyRobots; }
    const std::vector<Ref<PetAvatar>>& nearbyPets() const { return mNearbyPets; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void onItemReady(const Ref<GameObject>& item);
    void beatBall(double time, double deltaTime);
    void searchDancers();
    void searchRobots(const std::vector<Ref<RobotAvatar>>& roster);
    void searchPets(const std::vector<Ref<PetAvatar>>& roster);
    bool inRange(const Vec3& position) const;
    void dance(double time);
    void danceRobots(double time);
    void dancePets(double time);
    static void stopDancing(RobotAvatar& robot);
    static void stopDancing(PetAvatar& pet);

    double mRangeSquared;
    // Zero, so that the first update searches.
    int32_t mSearchCountdown = 0;
    Ref<Pivot3D> mDiscoBall;
    double mSpin = 0;
    // Also tells the phase: 1 while relaxing, anything else while swelling.
    double mBeatTarget = FIRST_BEAT;
    // Negative until the first update sets it.
    double mBeatStart = -1;
    std::vector<Ref<RobotAvatar>> mNearbyRobots;
    std::vector<Ref<RobotAvatar>> mToDance;
    std::vector<Ref<PetAvatar>> mNearbyPets;
    std::vector<Ref<PetAvatar>> mPetsToDance;
};

}  // namespace tl
