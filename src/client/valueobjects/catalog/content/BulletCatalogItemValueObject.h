#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "client/managers/sound/SoundConfig.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

class Pivot3D;

/// A kind of projectile: what a shot looks and sounds like, how its model spins and how long it lives. The
/// combat numbers stay with the weapon.
class BulletCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view SOUND_GROUP_ID = "SoundGroupId";
    static constexpr std::string_view SOUND_QUANTITY = "SoundQuantity";
    static constexpr std::string_view VIEW_PREFIX = "mesh.bullets.";
    static constexpr int32_t ROTATION_ORDER_X_Y_Z = 0;
    static constexpr int32_t ROTATION_ORDER_X_Z_Y = 1;
    static constexpr int32_t ROTATION_ORDER_Y_X_Z = 2;
    static constexpr int32_t ROTATION_ORDER_Y_Z_X = 3;
    static constexpr int32_t ROTATION_ORDER_Z_X_Y = 4;
    static constexpr int32_t ROTATION_ORDER_Z_Y_X = 5;

    void LoadFromObject(const Value& object) override;
    /// One of the shot sounds, picked evenly; null without shot sounds.
    Ref<SoundConfig> GetShotSoundConfig() const;
    /// Spins a node about its own axes by the rotation speeds, in degrees per unit of `deltaTime`, in the order
    /// that `RotationOrder` names.
    void ApplyRotationToMesh(Pivot3D& pivot3D, double deltaTime) const;

    std::string ParticleViewId;
    std::string ExplosionViewId;
    std::string TrailParticleViewId;
    std::vector<Ref<SoundConfig>> ShotSoundConfig;
    Ref<SoundConfig> ReloadSoundConfig;
    Ref<SoundConfig> ExplosionSoundConfig;
    int32_t ScreenShakeAmount = 0;
    int32_t ScreenShakeDuration = 0;
    double Recoil = 0;
    /// Milliseconds of frame time after which a projectile goes without detonating.
    int32_t Timeout = 0;
    int32_t RotationX = 0;
    int32_t RotationY = 0;
    int32_t RotationZ = 0;
    int32_t RotationOrder = ROTATION_ORDER_X_Y_Z;
    std::string ExplosionComicEffect;
    std::string ExplosionComicMesh;
    std::string ComicEffect;
    std::string ComicMesh;
    bool UseMeshTrail = false;
    double Width = std::numeric_limits<double>::quiet_NaN();
    double Height = std::numeric_limits<double>::quiet_NaN();
    double Depth = std::numeric_limits<double>::quiet_NaN();
    double CollisionSize = std::numeric_limits<double>::quiet_NaN();
    double MinSize = 0;
    double MaxSize = 0;

private:
    void loadSounds(const Value& object);
};

}  // namespace tl
