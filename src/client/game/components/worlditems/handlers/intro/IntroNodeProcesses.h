#pragma once

#include <cstdint>

#include "base/math/Vec3.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class Behavior;
class GameObject;
class Pivot3D;
class SoundConfig;

/// Moves a node in world space to a point over a time, easing in and out.
class IntroProcessPivotPosition final : public BaseEnqueableProcess {
public:
    /// The point is the caller's own vector, read at the start.
    IntroProcessPivotPosition(const Ref<Pivot3D>& node, const Vec3& point, double duration);

    void Update(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<Pivot3D> mNode;
    const Vec3* mTarget;
    double mDuration;
    double mStartTime = 0;
    bool mAnimating = false;
    Vec3 mStartPosition;
    Vec3 mEndPosition;
};

/// Starts a positional sound at a point and finishes at once; a looped sound plays until the scene changes.
class IntroProcessPlaySound3D final : public BaseEnqueableProcess {
public:
    IntroProcessPlaySound3D(const Ref<SoundConfig>& config, double x, double y, double z, bool loop);

protected:
    void onExecute() override;

private:
    Ref<SoundConfig> mConfig;
    int32_t mX;
    int32_t mY;
    int32_t mZ;
    bool mLoop;
};

/// Gives a game object a behaviour and finishes at once; one already there of that type stays, as a game object
/// holds one behaviour per type.
class IntroProcessAddBehavior final : public BaseEnqueableProcess {
public:
    IntroProcessAddBehavior(const Ref<GameObject>& gameObject, const Ref<Behavior>& behavior);
    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<GameObject> mGameObject;
    Ref<Behavior> mBehavior;
};

/// Removes and disposes a game object's behaviour of a type and finishes at once; none of the type is no matter.
class IntroProcessRemoveBehavior final : public BaseEnqueableProcess {
public:
    IntroProcessRemoveBehavior(const Ref<GameObject>& gameObject, int32_t type);
    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<GameObject> mGameObject;
    int32_t mType;
};

}  // namespace tl
