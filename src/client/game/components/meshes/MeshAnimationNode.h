#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/Ref.h"
#include "engine3d/Pivot3D.h"

namespace tl {

class MeshAnimationCatalogItemValueObject;
class SoundConfig;

/// The catalogue clips of one animation group bound to one animated node of a model, as labels of that node.
class MeshAnimationNode final : public virtual Object {
public:
    static constexpr std::string_view LABEL_FIRE = "fire";
    static constexpr std::string_view LABEL_ATTACK = "attack";
    static constexpr std::string_view LABEL_ATTACK_LOOP = "attack_loop";
    static constexpr std::string_view LABEL_RELOADING = "reloading";
    static constexpr std::string_view LABEL_RELOADED = "reloaded";
    static constexpr std::string_view LABEL_IDLE = "idle";
    static constexpr int32_t SOUND_PRIORITY = 3;
    static constexpr int32_t SOUND_MAX_INSTANCES = 5;

    explicit MeshAnimationNode(const Ref<Pivot3D>& mesh);

    Ref<Pivot3D> pMesh;
    std::unordered_map<std::string, Ref<SoundConfig>> pSoundsPerAnimation;

    /// Adds the clip's label to the node and its descendants, with its blend frames and sound.
    void RegisterAnimation(const Ref<MeshAnimationCatalogItemValueObject>& animation);
    /// Mode 0 loops, 2 stops at the end; blends in over the clip's blend frames unless `noBlend`.
    void Play(std::string_view label, int32_t mode = 2, bool noBlend = false);
    void GoToAndStop(double frame);
    void SetFrameSpeed(double value);
    void Stop();
    void Dispose();

private:
    std::unordered_map<std::string, int32_t> mBlendFrames;
};

}  // namespace tl
