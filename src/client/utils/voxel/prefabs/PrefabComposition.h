#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/Ref.h"
#include "base/Result.h"

namespace tl {

class PrefabCompositionData;

/// A prefab as its four variants turned by quarter turns about the vertical axis, each built from the one before;
/// a one-rotation composition holds only the unturned variant until `FinishCreation` completes it. Content records
/// share theirs, so it is held by `std::shared_ptr`.
class PrefabComposition final {
public:
    static constexpr int32_t ROTATION_CASE_0 = 0;
    static constexpr int32_t ROTATION_CASE_90 = 1;
    static constexpr int32_t ROTATION_CASE_180 = 2;
    static constexpr int32_t ROTATION_CASE_270 = 3;

    /// Reads prefab data of `chunkVersion` as the unturned variant and, unless `onlyOneRotation`, builds the
    /// others. Data that does not read leaves the composition as it was and says why.
    Result<bool> LoadFromByteArray(int32_t chunkVersion, std::span<const uint8_t> byteArray,
                                   bool onlyOneRotation = false);
    /// Completes a one-rotation composition from a clone of its variant; a complete one stays as it is.
    void FinishCreation();
    /// A complete composition built anew from a clone of this one's unturned variant.
    std::shared_ptr<PrefabComposition> Clone() const;
    void Dispose();

    /// The variant of a rotation case, or null when the composition does not hold it.
    Ref<PrefabCompositionData> variant(int32_t rotationCase) const;

    std::vector<Ref<PrefabCompositionData>> pPrefabRotationCases;

private:
    void BuildTurnedVariants();
};

}  // namespace tl
