#pragma once

#include <cstdint>

#include "client/managers/sound/Sound3D.h"

namespace tl {

class SoundConfig;

/// A music source placed in the world: a shared positional sound of its track that ducks the background music.
class DistanceBasedMusicRequest final : public ISound3DOwner {
public:
    static constexpr double DEFAULT_RADIUS = 600;

    DistanceBasedMusicRequest(Ref<SoundConfig> music, double x, double y, double z, double radius = DEFAULT_RADIUS);
    void OnConstructed() override;
    void Dispose();

    int32_t x;
    int32_t y;
    int32_t z;
    Ref<Sound3D> pSound3D;

private:
    Ref<SoundConfig> mMusic;
    double mRealX;
    double mRealY;
    double mRealZ;
    double mRadius;
};

}  // namespace tl
