/*
 * Recolours an object in one shader pass with a 4 x 5 matrix stored row by row. Adjustments are
 * multiplied into the stored matrix on the CPU, and each pass uploads the values current at that
 * moment, so changing the matrix needs no new program. A picture cached by the base class keeps
 * the colours it was drawn with until it is cached again.
 */
#include "plovettecustom/filters/ColorMatrixFilter.h"

#include <string_view>

#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuResources.h"

namespace tl {

namespace {

constexpr double LUMA_RED = 0.299;
constexpr double LUMA_GREEN = 0.587;
constexpr double LUMA_BLUE = 0.114;
constexpr double COLOR_OFFSET_RANGE = 255;
constexpr ColorMatrixFilter::Matrix4x5 IDENTITY_COLOR_MATRIX = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                                                                0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

}  // namespace

ColorMatrixFilter::ColorMatrixFilter() : FragmentFilter(1, 1), mMatrix(IDENTITY_COLOR_MATRIX) {}

void ColorMatrixFilter::reset() {
    mMatrix = IDENTITY_COLOR_MATRIX;
}

// Blends each channel with the pixel's luma. At -1, s is 0 and the three colour rows become the
// same luma weights, which gives grey; at 0, s is 1 and the matrix is the identity. The weights
// add up to 1, so greys keep their value at any setting.
void ColorMatrixFilter::adjustSaturation(double saturation) {
    const double s = saturation + 1;
    const double invR = (1 - s) * LUMA_RED;
    const double invG = (1 - s) * LUMA_GREEN;
    const double invB = (1 - s) * LUMA_BLUE;
    concat({invR + s, invG, invB, 0, 0, invR, invG + s, invB, 0, 0, invR, invG, invB + s, 0, 0, 0, 0, 0, 1, 0});
}

// Computes next * mMatrix, so the new step acts on the output of the earlier ones. Both matrices
// are treated as having a fifth row 0 0 0 0 1, which is why column 4 starts from the offset of
// `next`.
void ColorMatrixFilter::concat(const Matrix4x5& next) {
    Matrix4x5 result{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            double value = column == 4 ? next[static_cast<size_t>(row * 5 + 4)] : 0;
            for (int inner = 0; inner < 4; ++inner) {
                value += next[static_cast<size_t>(row * 5 + inner)] * mMatrix[static_cast<size_t>(inner * 5 + column)];
            }
            result[static_cast<size_t>(row * 5 + column)] = value;
        }
    }
    mMatrix = result;
}

void ColorMatrixFilter::createPrograms() {
    constexpr std::string_view technique = "COLOR_MATRIX";
    mProgram = assemblePirk(std::span<const std::string_view>(&technique, 1));
}

void ColorMatrixFilter::activate(int32_t, GpuContext& context, const Ref<Texture>&) {
    // The shader takes sixteen factors first and the four offsets after them, not the interleaved
    // rows of the matrix. Offsets are scaled to the 0 to 1 colour range: 255 becomes 1.
    std::array<float, 20> constants{};
    for (size_t row = 0; row < 4; ++row) {
        for (size_t column = 0; column < 4; ++column) {
            constants[row * 4 + column] = static_cast<float>(mMatrix[row * 5 + column]);
        }
        constants[16 + row] = static_cast<float>(mMatrix[row * 5 + 4] / COLOR_OFFSET_RANGE);
    }
    context.setProgram(mProgram);
    static const GpuUniformName constantsUniform("uConstants");
    context.setProgramConstants(constantsUniform, constants);
}

void ColorMatrixFilter::dispose() {
    if (mProgram) {
        mProgram->dispose();
        mProgram = nullptr;
    }
    FragmentFilter::dispose();
}

}  // namespace tl
