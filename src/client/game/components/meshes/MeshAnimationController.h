#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "base/CustomSignal.h"
#include "base/Ref.h"

namespace tl {

class DynamicMesh;
class MeshAnimationNode;
class Pivot3D;
class SoundPlayer;

/// Drives the animated nodes of one model together: plays a clip by name on all of them, keeps the model node's
/// own play operations blocked between its calls, combines five speed factors, plays the clip's sound and says
/// when the clip of its main node completes.
class MeshAnimationController final : public virtual Object {
public:
    static constexpr int32_t FRAME_SPEED_TYPE_DEFAULT = 0;
    static constexpr int32_t FRAME_SPEED_TYPE_UNDERWATER = 1;
    static constexpr int32_t FRAME_SPEED_TYPE_FLATTEN = 2;
    static constexpr int32_t FRAME_SPEED_TYPE_SPEED = 3;
    static constexpr int32_t FRAME_SPEED_TYPE_PROPULSION = 4;
    static constexpr int32_t FRAME_SPEED_COUNT = 5;
    static constexpr int32_t MODE_LOOP = 0;
    static constexpr int32_t MODE_STOP = 2;

    explicit MeshAnimationController(const Ref<DynamicMesh>& mainMesh);

    /// Dispatched when the main node completes its clip; none after `Dispose`.
    Ref<CustomSignal<>> pAnimationCompletedSignal;
    Ref<MeshAnimationNode> pMainNode;

    void RegisterNode(const Ref<MeshAnimationNode>& node);
    void setBlockOtherAnimations(bool value);
    void Play(std::string_view animName, int32_t mode = MODE_STOP, bool noBlend = false);
    void Fire(bool looped = false);
    void Idle(bool looped = false, bool noBlend = false);
    void Reloading(bool looped = true);
    void Reloaded();
    void GoToAndStop(double frame);
    void SetFrameSpeed(double value, int32_t type);
    double GetFrameSpeed() const { return mCombinedFrameSpeed; }
    void Stop();
    void Dispose();
    int32_t nodeCount() const { return static_cast<int32_t>(mNodes.size()); }

private:
    void listenTo(const Ref<MeshAnimationNode>& node);
    void stopListening();
    /// Disposes and drops the nodes that are no longer part of the main mesh's model.
    void forgetNodesOutsideTheModel();
    void OnMainNodeComplete(Ref<Pivot3D> node);
    bool belongsToModel(const Ref<Pivot3D>& node) const;

    std::optional<std::array<double, FRAME_SPEED_COUNT>> mFrameSpeeds;
    double mCombinedFrameSpeed = 1;
    Weak<DynamicMesh> mMainMesh;
    std::vector<Ref<MeshAnimationNode>> mNodes;
    Ref<SoundPlayer> mSoundPlayer;
};

}  // namespace tl
