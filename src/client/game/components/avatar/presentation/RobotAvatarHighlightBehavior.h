#pragma once

#include <string>

#include "base/math/Vec3.h"
#include "client/game/components/objects/Behavior.h"

namespace tl {

class DynamicMesh;
class GameObject;

/// A bobbing arrow over a robot for five seconds, pointing the player at someone.
class RobotAvatarHighlightBehavior final : public Behavior {
public:
    static constexpr double LIFETIME = 5000;
    static constexpr double BOB_SPEED = 0.015;
    static constexpr double BOB_BASE_HEIGHT = 15;
    static constexpr double BOB_MIDDLE = 4;
    static constexpr double ARROW_SCALE = 3;
    static constexpr int32_t ARROW_LAYER = 902;
    static constexpr const char* ARROW_MODEL = "mesh.arrow_marker";

    RobotAvatarHighlightBehavior();

    const Ref<DynamicMesh>& arrow() const { return mArrow; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<DynamicMesh> mArrow;
    double mPhase = 1;
    double mElapsed = 0;
};

/// A pulsing exclamation mark over a robot that wants the player's attention.
class RobotAvatarExclamationMarkBehavior final : public Behavior {
public:
    static constexpr double PULSE_SPEED = 0.005;
    static constexpr double PULSE_SIZE = 0.25;
    static constexpr int32_t MARK_LAYER = 902;
    static constexpr const char* MARK_MODEL = "mesh.exclamation_mark";

    RobotAvatarExclamationMarkBehavior();

    const Ref<DynamicMesh>& mark() const { return mMark; }

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    Ref<DynamicMesh> mMark;
    double mPhase = 0;
};

/// A prop held in front of the robot's body that squashes and stretches with it: the photo camera of the photo
/// mode.
class RobotAvatarFrontPropBehavior final : public Behavior {
public:
    static constexpr int32_t PROP_LAYER = 902;
    static constexpr const char* PHOTO_CAMERA_MODEL = "mesh.props.user_prop_camera";

    explicit RobotAvatarFrontPropBehavior(std::string resourceId);

protected:
    void OnInitialize() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void onRobotReady(const Ref<GameObject>& robot);
    void placePivot();

    std::string mResourceId;
    Ref<DynamicMesh> mProp;
    Vec3 mLastScale = Vec3(-1, -1, -1);
    Vec3 mFront = Vec3(1, 1, 1);
};

}  // namespace tl
