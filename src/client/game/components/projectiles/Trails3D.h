#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/GenericPool.h"
#include "client/managers/resources/IResourceListener.h"
#include "engine3d/Mesh3D.h"

namespace tl {

class ShaderMaterial3D;

/// A ribbon that follows a node through its last world positions and orientations, drawn by the trails shader
/// from two arrays of constants. Pooled by `GlobalPool`.
class Trails3D : public Mesh3D, public IDisposable {
public:
    static constexpr int32_t MAX_POINTS = 10;
    static constexpr std::string_view SHADER_NAME = "client/game/components/shaders/trails";

    explicit Trails3D(double size = 1, int32_t length = 10);
    void OnConstructed() override;

    /// The width factor.
    double size;

    /// The next update makes every sample the present pose.
    void reset();
    /// Takes one sample of the node's world pose.
    void update(double time, double deltaTime) override;
    void Dispose() override;
    int32_t length() const { return mLength; }
    /// A stored sample, newest first: position (x, y, z) and orientation (x, y, z, w).
    const std::array<double, 3>& positionAt(int32_t index) const { return mPositions[static_cast<size_t>(index)]; }
    const std::array<double, 4>& orientationAt(int32_t index) const {
        return mOrientations[static_cast<size_t>(index)];
    }
    int32_t lastDrawCalls() const { return mLastDrawCalls; }
    /// The ribbon draws its quads whatever their surface's visibility says.
    bool hasNothingToDraw() override { return false; }

protected:
    /// The variant's technique, blend mode and extra parameters, before the ribbon is built.
    virtual std::string_view technique() const { return "main"; }
    virtual int32_t trailBlendMode() const { return 0; }
    void drawSelf(Scene3D& scene, Material3D* material) override;

    Ref<ShaderMaterial3D> mMaterial;

private:
    void buildRibbon();
    void sample();

    int32_t mLength;
    std::vector<std::array<double, 3>> mPositions;
    std::vector<std::array<double, 4>> mOrientations;
    std::array<float, MAX_POINTS * 4> mPositionSlots{};
    std::array<float, MAX_POINTS * 4> mOrientationSlots{};
    bool mReset = true;
    bool mDisposedOnce = false;
    int32_t mLastDrawCalls = 0;
};

/// A trail that runs a texture along its ribbon.
class TexturedTrails3D final : public Trails3D, public IResourceListener {
public:
    static constexpr std::string_view TEXTURE_PREFIX = "texture.trial_texture_";

    explicit TexturedTrails3D(std::string texture, int32_t blendMode = 1, double size = 1, int32_t length = 10);
    void OnConstructed() override;

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override {}
    void Dispose() override;

protected:
    std::string_view technique() const override { return "main_texture"; }
    int32_t trailBlendMode() const override { return mBlendMode; }

private:
    std::string mTexture;
    int32_t mBlendMode;
    Ref<Resource> mResource;
};

}  // namespace tl
