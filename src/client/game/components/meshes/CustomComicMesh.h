#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/GenericPool.h"
#include "base/IPropertyTarget.h"
#include "client/game/components/meshes/EntityMesh.h"
#include "client/utils/easing/Easing.h"

namespace tl {

class MeshBatchesCollection;
class TweenEntityMeshScale;

/// A comic-style pop-up at a point of the battle ("boom", "splash", ...): a camera-facing instance of the play
/// scene's transparent batches that springs up to its full size and then jitters, drifts or stays until its time
/// is up. The base is also the factory of the six kinds and keeps their pool.
class CustomComicMesh : public BillboardMesh, public IPropertyTarget {
public:
    static constexpr double START_SCALE = 0.001;
    static constexpr const char* MISSING_DEFINITION = "CustomComicMesh - Missing definition for: ";

    /// An effect of the named kind from the pool; a name outside the six raises an error.
    static Ref<CustomComicMesh> GetInstanceOf(std::string_view name);
    /// Disposes the pool; it is made again on next use.
    static void DisposePool();

    /// Stores the anchor (whole units), takes the play scene's transparent batches and the view id, and starts
    /// the growth.
    virtual void Init(int32_t x, int32_t y, int32_t z, const std::string& view);
    /// Leaves the batch and goes back to the pool.
    void RemoveMe();
    void Dispose() override;

    double getNumberProperty(std::string_view property) const override;
    bool setNumberProperty(std::string_view property, double value) override;

    double anchorX() const { return mAnchorX; }
    double anchorY() const { return mAnchorY; }
    double anchorZ() const { return mAnchorZ; }
    double fullSize() const { return mFullSize; }

protected:
    struct Definition {
        double fullSize;
        double growTime;
        EasingCurve easing;
        /// Milliseconds it shows; negative for an effect that stays until its owner removes it.
        double lifetime;
    };

    explicit CustomComicMesh(const Definition& definition) : mDefinition(definition), mFullSize(definition.fullSize) {}
    void OnUpdate(double time, double deltaTime) override;
    void OnRelease() override;
    /// The kind's own movement in one update.
    virtual void Move(double /*deltaTime*/) {}

    /// A fresh uniform value in [0, 1).
    static double Random01();

    Definition mDefinition;
    double mAnchorX = 0;
    double mAnchorY = 0;
    double mAnchorZ = 0;
    double mFullSize;
    double mRemainingTime = 0;

private:
    static std::unique_ptr<GenericPoolCollection>& Pool();

    Ref<MeshBatchesCollection> mCollection;
    std::string mViewId;
    Ref<TweenEntityMeshScale> mTween;
};

/// A burst that jitters around its anchor for a tenth of a second: only the fast rise of its growth is seen.
class CustomComicBoomEffect final : public CustomComicMesh {
public:
    CustomComicBoomEffect();
    std::string_view getClass() const override { return "CustomComicBoomEffect"; }

protected:
    void Move(double deltaTime) override;
};

class CustomComicSplashEffect final : public CustomComicMesh {
public:
    CustomComicSplashEffect();
    std::string_view getClass() const override { return "CustomComicSplashEffect"; }
};

class CustomComicBulletEffect final : public CustomComicMesh {
public:
    CustomComicBulletEffect();
    std::string_view getClass() const override { return "CustomComicBulletEffect"; }
};

/// Stays until its owner removes it, jumping around its anchor five times a second.
class CustomComicShakeEffect final : public CustomComicMesh {
public:
    static constexpr double JUMP_INTERVAL = 200;

    CustomComicShakeEffect();
    std::string_view getClass() const override { return "CustomComicShakeEffect"; }

protected:
    void Move(double deltaTime) override;
    void OnRelease() override;

private:
    double mElapsed = 0;
};

/// Drifts along the camera's right direction on the ground plane.
class CustomComicWhooshEffect : public CustomComicMesh {
public:
    static constexpr double DRIFT_SPEED = 0.01;

    CustomComicWhooshEffect();
    void Init(int32_t x, int32_t y, int32_t z, const std::string& view) override;
    std::string_view getClass() const override { return "CustomComicWhooshEffect"; }

protected:
    explicit CustomComicWhooshEffect(const Definition& definition) : CustomComicMesh(definition) {}
    void Move(double deltaTime) override;

    double mRightX = 0;
    double mRightZ = 0;
};

/// Drifts like a whoosh while it leaps up and falls back.
class CustomComicSplooshEffect final : public CustomComicWhooshEffect {
public:
    static constexpr double START_SPEED = 0.01;
    static constexpr double FALL = 0.00003;

    CustomComicSplooshEffect();
    void Init(int32_t x, int32_t y, int32_t z, const std::string& view) override;
    std::string_view getClass() const override { return "CustomComicSplooshEffect"; }
    double verticalSpeed() const { return mVerticalSpeed; }

protected:
    void Move(double deltaTime) override;

private:
    double mVerticalSpeed = START_SPEED;
};

}  // namespace tl
