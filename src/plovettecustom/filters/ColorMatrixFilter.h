#pragma once

#include <array>

#include "plovettecustom/filters/FragmentFilter.h"

namespace tl {

/// Transforms the colours of an object by a 4 x 5 matrix (rows red, green, blue, alpha; the fifth column adds an
/// offset of 0 to 255); the grey look of disabled buttons is `adjustSaturation(-1)`.
class ColorMatrixFilter final : public FragmentFilter {
public:
    using Matrix4x5 = std::array<double, 20>;

    ColorMatrixFilter();

    const Matrix4x5& matrix() const { return mMatrix; }
    void setMatrix(const Matrix4x5& matrix) { mMatrix = matrix; }
    void reset();
    /// -1 removes all colour, 0 changes nothing, above 0 strengthens it.
    void adjustSaturation(double saturation);
    void dispose() override;

protected:
    void createPrograms() override;
    void activate(int32_t pass, GpuContext& context, const Ref<Texture>& texture) override;

private:
    void concat(const Matrix4x5& next);

    Matrix4x5 mMatrix{};
    Ref<GpuProgram> mProgram;
};

}  // namespace tl
