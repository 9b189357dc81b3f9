#pragma once

#include <cstdint>
#include <string>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// A named frame range of a model's animation: what the 3D presentation turns into an animation label.
struct AnimationLabel {
    std::string name;
    int32_t firstFrame = 0;
    int32_t lastFrame = 0;
    int32_t frameRate = 0;
};

/// One animation clip of an animated model, known by its name.
class MeshAnimationCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr int32_t DEFAULT_FRAME_RATE = 60;

    void LoadFromObject(const Value& object) override;

    /// Milliseconds from the first to the last frame, counted at 60 frames a second whatever the frame rate.
    int32_t Duration = 0;
    int32_t BlendFrames = 0;
    /// The sound played with the clip; empty: silent.
    std::string SoundId;
    AnimationLabel Label;
};

}  // namespace tl
