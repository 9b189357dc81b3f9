#pragma once

#include <cstdint>

#include "engine3d/Pivot3D.h"

namespace tl {

/// A directional light: it shines along its own +Z with a colour (0xRRGGBB) times an intensity. The scene uses the
/// first two lights it holds.
class Light3D final : public Pivot3D {
public:
    explicit Light3D(std::string_view name = "light", uint32_t color = 0xFFFFFF, double intensity = 1);

    uint32_t color() const { return mColor; }
    void setColor(uint32_t color) { mColor = color; }
    double intensity() const { return mIntensity; }
    void setIntensity(double intensity) { mIntensity = intensity; }

    Ref<Pivot3D> clone() override;

protected:
    void addedToScene(const Ref<Scene3D>& scene) override;
    void removedFromScene(const Ref<Scene3D>& scene) override;

private:
    uint32_t mColor;
    double mIntensity;
};

}  // namespace tl
