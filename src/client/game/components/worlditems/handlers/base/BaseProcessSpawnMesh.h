#pragma once

#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class Pivot3D;

/// A script step that makes a node appear: it grows from a speck to its full size with a little overshoot, then
/// the step finishes. Other steps may run beside it in a bundle.
class BaseProcessSpawnMesh final : public BaseEnqueableProcess {
public:
    static constexpr double DEFAULT_DURATION = 600;
    /// The size the node starts from.
    static constexpr double START_SCALE = 0.01;

    explicit BaseProcessSpawnMesh(const Ref<Pivot3D>& node, double duration = DEFAULT_DURATION);

    void Update(double time, double deltaTime) override;
    void dispose() override;

protected:
    void onExecute() override;

private:
    void setScale(double scale);

    Ref<Pivot3D> mNode;
    double mDuration;
    double mElapsed = 0;
    bool mGrowing = false;
};

}  // namespace tl
