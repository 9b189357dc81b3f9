#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/IPropertyTarget.h"
#include "plovettecustom/filters/FragmentFilter.h"

namespace tl {

/// Sweeps a bright diagonal band over an object: animating `position` from 0 to -2 moves it from the top-left
/// corner of the filtered area to the bottom-right one.
class ShineFilter final : public FragmentFilter, public virtual IPropertyTarget {
public:
    ShineFilter();

    double intensity() const { return mConstants[0]; }
    void setIntensity(double value) { mConstants[0] = static_cast<float>(value); }
    double position() const { return mConstants[1]; }
    void setPosition(double value) { mConstants[1] = static_cast<float>(value); }
    /// The channels as whole numbers from 0 to 255, not fractions: white tints by 255 on every channel.
    void setColor(uint32_t color);
    std::array<double, 3> rgbTint() const { return {mConstants[4], mConstants[5], mConstants[6]}; }
    /// The technique of the filter shader that draws the band.
    const std::string& program() const { return mProgramTechnique; }
    void dispose() override;

    /// "position" and "intensity", so that tweens can sweep the band.
    double getNumberProperty(std::string_view name) const override;
    bool setNumberProperty(std::string_view name, double value) override;

protected:
    void createPrograms() override;
    void activate(int32_t pass, GpuContext& context, const Ref<Texture>& texture) override;

private:
    /// Register 0: intensity, position, falloff, 0; register 1: tint red, green, blue, 0.
    std::array<float, 8> mConstants{1, 0, -0.005F, 0, 1, 1, 1, 0};
    std::string mProgramTechnique = "SHINE";
    Ref<GpuProgram> mProgram;
};

}  // namespace tl
