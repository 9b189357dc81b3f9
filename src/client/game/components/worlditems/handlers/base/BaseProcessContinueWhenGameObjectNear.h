#pragma once

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class GameObject;

/// A script step that waits until a game object has come near a point: from its first update on, it ends in the
/// first update that finds the object's squared distance to the point at most the given value (a radius r is given
/// as r², and the boundary counts as near).
class BaseProcessContinueWhenGameObjectNear final : public BaseEnqueableProcess {
public:
    BaseProcessContinueWhenGameObjectNear(const Ref<GameObject>& gameObject, double x, double y, double z,
                                          double squaredDistance);

    void Update(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    Ref<GameObject> mGameObject;
    double mX;
    double mY;
    double mZ;
    double mSquaredDistance;
    bool mWatching = false;
};

}  // namespace tl
