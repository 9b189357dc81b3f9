#pragma once

#include <array>
#include <cstdint>

#include "base/GenericPool.h"
#include "base/Ref.h"

namespace tl {

class Pivot3D;

/// A pet's size relative to its normal size: keyed factors (a size gadget's, a dance's) multiplied into the scale
/// of its body. Its shadow follows the horizontal factors.
class PetAvatarScaleData final : public IDisposable {
public:
    /// The size that a grow or shrink spray gives the pet.
    static constexpr int32_t SIZE_GADGET = 0;
    /// The stretch of a pet dancing by a music player.
    static constexpr int32_t DANCE = 1;
    static constexpr int32_t CHANNEL_COUNT = 2;

    explicit PetAvatarScaleData(const Ref<Pivot3D>& node) : mNode(node) {}

    /// Sets the factor of one channel; an unknown key is ignored.
    void ChangeScale(int32_t key, double x, double y, double z);
    /// Drops the factor of one channel, so that it counts as 1 again.
    void RemoveScale(int32_t key);
    /// Gives the body the product of the channels when one has changed since.
    void Update();
    void Dispose() override { mNode.reset(); }

    double pScaleX = 1;
    double pScaleY = 1;
    double pScaleZ = 1;

private:
    struct Factor {
        double x = 1;
        double y = 1;
        double z = 1;
    };

    void multiply();

    Weak<Pivot3D> mNode;
    std::array<Factor, CHANNEL_COUNT> mChannels{};
    bool mChanged = false;
};

}  // namespace tl
