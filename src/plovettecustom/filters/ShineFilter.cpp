/*
 * Runs one pass of the filter shader, with all its variable state in eight floats. The setters
 * write into that array and activate passes it on whenever the pass is drawn, so moving the band
 * or changing its tint needs no new program.
 */
#include "plovettecustom/filters/ShineFilter.h"

#include <limits>
#include <string_view>

#include "platform/gpu/GpuContext.h"
#include "platform/gpu/GpuResources.h"

namespace tl {

ShineFilter::ShineFilter() : FragmentFilter(1, 1) {}

void ShineFilter::setColor(uint32_t color) {
    // Bytes are split from the top down: 0xFF8000 gives 255, 128 and 0, and bits above the low 24
    // are ignored.
    mConstants[4] = static_cast<float>((color >> 16) & 0xFF);
    mConstants[5] = static_cast<float>((color >> 8) & 0xFF);
    mConstants[6] = static_cast<float>(color & 0xFF);
}

void ShineFilter::createPrograms() {
    const std::string_view technique = mProgramTechnique;
    mProgram = assemblePirk(std::span<const std::string_view>(&technique, 1));
}

void ShineFilter::activate(int32_t, GpuContext& context, const Ref<Texture>&) {
    context.setProgram(mProgram);
    static const GpuUniformName constantsUniform("uConstants");
    context.setProgramConstants(constantsUniform, mConstants);
}

void ShineFilter::dispose() {
    if (mProgram) {
        mProgram->dispose();
        // Dropping the reference lets a second dispose skip the program.
        mProgram = nullptr;
    }
    FragmentFilter::dispose();
}

double ShineFilter::getNumberProperty(std::string_view name) const {
    if (name == "position") {
        return position();
    }
    if (name == "intensity") {
        return intensity();
    }
    // NaN marks an unknown name, because 0 is a valid position.
    return std::numeric_limits<double>::quiet_NaN();
}

bool ShineFilter::setNumberProperty(std::string_view name, double value) {
    if (name == "position") {
        setPosition(value);
        return true;
    }
    if (name == "intensity") {
        setIntensity(value);
        return true;
    }
    return false;
}

}  // namespace tl
