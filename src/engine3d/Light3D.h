#pragma once

#include <cstdint>

#include "engine3d/Pivot3D.h"

namespace tl {

/// A light of the scene, of a colour (0xRRGGBB) times an intensity. A directional light shines along its own +Z
/// from everywhere; a point light shines from its place, at full strength out to where its fade starts and
/// fading to nothing at its radius, or without limit when its range is infinite. The scene uses its first two
/// directional and its first four point lights.
class Light3D : public Pivot3D {
public:
    enum class Kind { Directional, Point };

    explicit Light3D(std::string_view name = "light", uint32_t color = 0xFFFFFF, double intensity = 1,
                     Kind kind = Kind::Directional);

    uint32_t color() const { return mColor; }
    void setColor(uint32_t color) { mColor = color; }
    double intensity() const { return mIntensity; }
    void setIntensity(double intensity) { mIntensity = intensity; }
    Kind kind() const { return mKind; }
    void setKind(Kind kind) { mKind = kind; }

    /// The reach of a point light; `attenuation` is the share of the radius, from its outer end, over which the
    /// light fades (0 a hard edge, 1 a fade from the light's own place).
    double radius() const { return mRadius; }
    double attenuation() const { return mAttenuation; }
    bool infinite() const { return mInfinite; }
    void setRange(double radius, double attenuation, bool infinite);
    /// The distance at which a point light starts to fade.
    double fadeStart() const;

    Ref<Pivot3D> clone() override;

protected:
    void addedToScene(const Ref<Scene3D>& scene) override;
    void removedFromScene(const Ref<Scene3D>& scene) override;
    /// Copies the light's own settings, for the clones of subclasses.
    void copyLightInto(Light3D& target) const;

private:
    uint32_t mColor;
    double mIntensity;
    Kind mKind;
    double mRadius = 0;
    double mAttenuation = 0;
    bool mInfinite = true;
};

/// A light that would cast shadows: its shadow map's quality, cascades and range are kept as the model gives them.
/// The game sets its scenes up without shadows, so a projector lights as its kind does and draws no shadow map.
class ShadowProjector3D final : public Light3D {
public:
    struct ShadowSettings {
        int32_t quality = 0;
        int32_t cascades = 1;
        double near = 0;
        double far = 0;
        double splitStrength = 0;
        bool autoFade = false;
        double autoFadeStrength = 0;
        double filter = 0;
        double depth = 0;
    };

    explicit ShadowProjector3D(std::string_view name = "shadowProjector", uint32_t color = 0xFFFFFF,
                               double intensity = 1);

    ShadowSettings shadow;

    Ref<Pivot3D> clone() override;
};

}  // namespace tl
