#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/game/components/objects/Behavior.h"

namespace tl {

class MeshAnimationController;
class PetActivitiesCatalogItemValueObject;
class PetAvatar;

/// Chooses a pet's body clip from its movement: swimming, an activity with its in, loop and out clips, a jump,
/// driving along or idling. Out of the camera's view the clips run on, but the bones are not moved.
class PetAnimationBehavior final : public Behavior {
public:
    static constexpr int32_t ANIMATION_TYPE_IDLE = 0;
    static constexpr int32_t ANIMATION_TYPE_DRIVE = 1;
    static constexpr int32_t ANIMATION_TYPE_ACTIVITY = 2;
    static constexpr int32_t ANIMATION_TYPE_SWIM = 3;
    static constexpr std::string_view DEFAULT_IDLE = "idle";
    static constexpr std::string_view DRIVE = "drive";
    static constexpr std::string_view DRIVE_LOOP = "drive_loop";
    static constexpr std::string_view SWIM = "swim";
    static constexpr std::string_view SWIM_LOOP = "swim_loop";
    static constexpr std::string_view JUMP = "jump";
    /// A clip that runs until its end says otherwise.
    static constexpr int32_t FOREVER = 2147483647;
    /// The sphere round a pet of normal size, from its feet, that must touch the view for its bones to move; it
    /// takes in a pet's tallest accessories and the step of a frame.
    static constexpr double POSE_VIEW_RADIUS = 40;

    PetAnimationBehavior();

    void PlayActivity(const Ref<PetActivitiesCatalogItemValueObject>& activity, bool force = false);
    const std::string& currentAnimation() const { return mCurrentAnimation; }

protected:
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnDispose() override;

private:
    void OnUpdate(double time, double deltaTime) override;
    void play(std::string_view name, int32_t mode, int32_t duration, int32_t type, bool force = false);
    void onAnimationEnd();
    void endActivity();
    void holdPoseOutOfView(PetAvatar& pet);
    /// Plays the swim, saying so once each time the pet goes under water.
    void startSwimming(const PetAvatar& pet);

    Weak<PetAvatar> mPet;
    Ref<MeshAnimationController> mController;
    Ref<PetActivitiesCatalogItemValueObject> mActivity;
    std::string mCurrentAnimation;
    int32_t mTimer = 0;
    int32_t mType = -1;
    bool mReady = false;
    bool mPosing = true;
};

}  // namespace tl
