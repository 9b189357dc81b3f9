#pragma once

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class PetAvatar;

/// A pet that goes looking for treasure in the mine: on the room's word it walks from where it waits to the mine's
/// pet portal and vanishes there, and on the next word it comes back out of the portal and walks home. The own pet
/// then tells the room that it is back, and the HUD says so.
class PetMiningBehavior final : public Behavior {
public:
    /// World units a millisecond.
    static constexpr double PET_SPEED = 0.0675;
    static constexpr const char* RETURNED_TEXT = "KT_MINING_PET_RETURNED";
    static constexpr const char* RETURNED_ICON = "pet_icon";
    static constexpr int32_t RETURNED_HOLD_MS = 2500;
    static constexpr const char* LEAVE_PARTICLE = "teleport_effect_01";
    static constexpr const char* COME_BACK_PARTICLE = "spawn_effect_01";
    /// Where a pet away on its search is kept, out of sight.
    static constexpr double AWAY_X = -10000;
    static constexpr double AWAY_Z = -10000;

    PetMiningBehavior();

    /// The pet walks to the portal from where it stands.
    void PetGoSearching();
    /// The pet comes out of the portal and walks home.
    void PetReturn();
    /// Where the pet stands becomes its home and its facing its home facing; it stops, and the portal is looked up
    /// again.
    void Reset() override;

    /// Whether the pet stands at home, neither walking nor away.
    bool atHome() const;
    bool walking() const;
    bool away() const { return mAway; }
    const Vec3& home() const { return mHome; }
    const Vec3& portal() const { return mPortal; }

private:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void takeHomeAndPortal();
    void startWalkTo(const Vec3& destination);
    void arrivedHome();
    void arrivedAtPortal();
    Ref<PetAvatar> pet() const;

    Weak<PetAvatar> mPet;
    Vec3 mHome;
    Vec3 mHomeFacing;
    Vec3 mPortal;
    Vec3 mDestination;
    /// The unit step towards the destination, level.
    Vec3 mHeading;
    double mTimeLeft = 0;
    bool mAway = false;
};

}  // namespace tl
