#pragma once

#include <cstdint>

#include "base/CustomSignal.h"
#include "base/Ref.h"

namespace tl {

class Scene3D;

/// The one fog state of the client: the scene's distance fog, the voxel materials' fog and the main camera's far
/// distance, kept in step.
class Fog final : public virtual Object {
public:
    static constexpr double NEAR_BASE = 20;
    static constexpr double FAR_BASE = 150;
    static constexpr double NEAR_MESH_MULTIPLIER = 5.5;
    static constexpr double FAR_MESH_MULTIPLIER = 0.8;
    static constexpr int32_t MOST_INTENSE = 1;
    static constexpr int32_t LEAST_INTENSE = 4;
    static constexpr int32_t DISABLED_INTENSITY = 0;
    /// Switched off, the fog's distances are multiplied by this, so that it lies beyond everything.
    static constexpr double DISABLED_DISTANCE_FACTOR = 5000;

    explicit Fog(const Ref<Scene3D>& scene);

    /// Note the order: far before near. Switched off, near and far are multiplied by 5000 first.
    void InitWith(bool enabled, double farDistance, double nearDistance, double red, double green, double blue,
                  double alpha);
    /// The colour as 0xRRGGBB.
    void ChangeColorsRgb(uint32_t rgb);
    /// Channels from 0 to 1.
    void ChangeColors(double red, double green, double blue);
    void SetNearAndFar(double nearDistance, double farDistance);

    bool enabled() const { return mActive; }
    /// Off, the scene's fog goes to 5000 and 5000; the stored distances stay for when it is on again.
    void setEnabled(bool enabled);
    double nearDistance() const { return mNear; }
    void setNearDistance(double value);
    double farDistance() const { return mFar; }
    void setFarDistance(double value);
    double alpha() const { return mAlpha; }
    void setAlpha(double value);
    double red() const { return mRed; }
    double green() const { return mGreen; }
    double blue() const { return mBlue; }
    int32_t intensity() const { return mIntensity; }
    /// A level from 0 (the far default) to 4; applied when it changes or the main camera's far distance moved.
    void setIntensity(int32_t level);

    /// Dispatched after every change.
    const Ref<CustomSignal<>>& pPropertiesChanged() const { return mPropertiesChanged; }

private:
    void apply(double nearDistance, double farDistance, double red, double green, double blue, double alpha) const;
    void applyStored() const;
    void notify();

    Weak<Scene3D> mScene;
    bool mFeatureEnabled = false;
    bool mActive = false;
    double mNear = 0;
    double mFar = 0;
    double mRed = 0;
    double mGreen = 0;
    double mBlue = 0;
    double mAlpha = 1;
    int32_t mIntensity = -1;
    Ref<CustomSignal<>> mPropertiesChanged = New<CustomSignal<>>();
};

}  // namespace tl
