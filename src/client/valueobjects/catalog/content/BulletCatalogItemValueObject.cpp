/*
 * Turns one catalogue record into the data a projectile needs: prefixed model id, effect ids,
 * sounds, sizes and spin. LoadFromObject runs the base load first, fills the public fields and
 * leaves the sounds to loadSounds. After that, GetShotSoundConfig picks a shot sound from the
 * loaded list, and ApplyRotationToMesh turns the three rotation speeds and the order code into
 * turns of a model node. The order code is an index shared by the name table, the axis table and
 * the header's ROTATION_ORDER constants, so all three must keep the same sequence.
 */
#include "client/valueobjects/catalog/content/BulletCatalogItemValueObject.h"

#include <array>
#include <cmath>
#include <string>

#include "base/Random.h"
#include "base/Value.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "engine3d/Pivot3D.h"

namespace tl {

namespace {

constexpr int32_t BULLET_SOUND_PRIORITY = 7;
constexpr int32_t BULLET_SOUND_INSTANCES = 8;
// Stands for a size the record does not give, which keeps it apart from a real 0. NaN compares
// unequal even to itself, so test for it with std::isnan, not with ==.
constexpr double BULLET_NAN = std::numeric_limits<double>::quiet_NaN();

// The names of the rotation orders, in the order of their codes.
constexpr std::array<std::string_view, 6> BULLET_ROTATION_ORDER_NAMES = {"X_Y_Z", "X_Z_Y", "Y_X_Z",
                                                                         "Y_Z_X", "Z_X_Y", "Z_Y_X"};

// The axes of each rotation order, as indices into (x, y, z).
constexpr std::array<std::array<int, 3>, 6> BULLET_ROTATION_AXES = {{
    {0, 1, 2},
    {0, 2, 1},
    {1, 0, 2},
    {1, 2, 0},
    {2, 0, 1},
    {2, 1, 0},
}};

// Finds the name by exact, case-sensitive match and returns its index as the code: "Z_X_Y" is at
// index 4, which selects the axes {2, 0, 1}. A missing or unknown name gives X_Y_Z.
int32_t ReadBulletRotationOrder(const Value& object) {
    const std::string name = catalog::ReadText(object, "RotationOrder").value_or("");
    for (size_t order = 0; order < BULLET_ROTATION_ORDER_NAMES.size(); ++order) {
        if (BULLET_ROTATION_ORDER_NAMES[order] == name) {
            return static_cast<int32_t>(order);
        }
    }
    return BulletCatalogItemValueObject::ROTATION_ORDER_X_Y_Z;
}

double ZeroIfNotANumber(double value) {
    return std::isnan(value) ? 0 : value;
}

}  // namespace

void BulletCatalogItemValueObject::LoadFromObject(const Value& object) {
    using catalog::ReadBool;
    using catalog::ReadInt;
    using catalog::ReadNumber;
    using catalog::ReadText;
    BaseCatalogItemValueObject::LoadFromObject(object);
    // Only a record with a ViewId sets the view id here, so a bare prefix never becomes one;
    // "arrow" becomes "mesh.bullets.arrow".
    if (const std::optional<std::string> viewId = ReadText(object, "ViewId")) {
        setViewId(std::string(VIEW_PREFIX) + *viewId);
    }
    ParticleViewId = ReadText(object, "ParticleViewId").value_or("");
    ExplosionViewId = ReadText(object, "ExplosionViewId").value_or("");
    TrailParticleViewId = ReadText(object, "TrailParticleViewId").value_or("");
    ScreenShakeAmount = ReadInt(object, "ScreenShakeAmount");
    ScreenShakeDuration = ReadInt(object, "ScreenShakeDuration");
    loadSounds(object);
    Recoil = ZeroIfNotANumber(ReadNumber(object, "Recoil", 0));
    Timeout = ReadInt(object, "Timeout");
    ExplosionComicEffect = ReadText(object, "ExplosionComicEffect").value_or("");
    ExplosionComicMesh = ReadText(object, "ExplosionComicMesh").value_or("");
    ComicEffect = ReadText(object, "ComicEffect").value_or("");
    ComicMesh = ReadText(object, "ComicMesh").value_or("");
    UseMeshTrail = ReadBool(object, "UseMeshTrail");
    // These four keep NaN when the record lacks them, whereas Recoil, MinSize and MaxSize are
    // forced to 0, so arithmetic on those three needs no NaN check.
    Width = ReadNumber(object, "Width", BULLET_NAN);
    Depth = ReadNumber(object, "Depth", BULLET_NAN);
    Height = ReadNumber(object, "Height", BULLET_NAN);
    CollisionSize = ReadNumber(object, "CollisionSize", BULLET_NAN);
    MinSize = ZeroIfNotANumber(ReadNumber(object, "MinSize", 0));
    MaxSize = ZeroIfNotANumber(ReadNumber(object, "MaxSize", 0));
    RotationX = ReadInt(object, "RotationX");
    RotationY = ReadInt(object, "RotationY");
    RotationZ = ReadInt(object, "RotationZ");
    RotationOrder = ReadBulletRotationOrder(object);
}

// Builds the sound paths from the group name, which appears twice in each. Group "laser" with
// quantity 3 gives sound.weapon.laser.laser_shot, then laser_shot_1 and laser_shot_2 under the
// same prefix. Without a group, the sounds already held stay as they are.
void BulletCatalogItemValueObject::loadSounds(const Value& object) {
    const std::string group = catalog::ReadText(object, SOUND_GROUP_ID).value_or("");
    if (group.empty()) {
        return;
    }
    const int32_t quantity = catalog::ReadInt(object, SOUND_QUANTITY);
    const std::string base = "sound.weapon." + group + "." + group;
    const std::string shot = base + "_shot";
    const auto sound = [](const std::string& path) {
        return SoundConfig::GetFrom(path, BULLET_SOUND_PRIORITY, BULLET_SOUND_INSTANCES);
    };
    ShotSoundConfig.clear();
    ShotSoundConfig.push_back(sound(shot));
    // The first shot sound has no number, so counting starts at 1 and stops below the quantity. A
    // quantity of 0, 1 or less still yields that one sound.
    for (int32_t index = 1; index < quantity; ++index) {
        ShotSoundConfig.push_back(sound(shot + "_" + std::to_string(index)));
    }
    ReloadSoundConfig = sound(base + "_reload");
    ExplosionSoundConfig = sound(base + "_collided");
}

Ref<SoundConfig> BulletCatalogItemValueObject::GetShotSoundConfig() const {
    if (ShotSoundConfig.empty()) {
        return nullptr;
    }
    if (ShotSoundConfig.size() == 1) {
        return ShotSoundConfig.front();
    }
    // The upper bound is the last index, not the size, because the size itself would index past
    // the end. The cast drops any fraction.
    const auto last = static_cast<double>(ShotSoundConfig.size() - 1);
    return ShotSoundConfig[static_cast<size_t>(RandomCustom::NumberBetween(0, last))];
}

// Turns do not commute, so the axes are taken in the sequence of the table row. Order code 3
// selects {1, 2, 0}: first Y, then Z, then X. A speed of 90 with a deltaTime of 0.5 turns that
// axis by 45 degrees.
void BulletCatalogItemValueObject::ApplyRotationToMesh(Pivot3D& pivot3D, double deltaTime) const {
    const std::array<int32_t, 3> speeds = {RotationX, RotationY, RotationZ};
    // RotationOrder is a public field that can hold any integer, so it is checked before it
    // indexes the table; a code outside 0 to 5 is treated as X_Y_Z.
    const bool knownOrder = RotationOrder >= 0 && RotationOrder < static_cast<int32_t>(BULLET_ROTATION_AXES.size());
    for (const int axis : BULLET_ROTATION_AXES[knownOrder ? RotationOrder : 0]) {
        if (speeds[axis] == 0) {
            continue;
        }
        const double degrees = speeds[axis] * deltaTime;
        if (axis == 0) {
            pivot3D.rotateX(degrees);
        } else if (axis == 1) {
            pivot3D.rotateY(degrees);
        } else {
            pivot3D.rotateZ(degrees);
        }
    }
}

}  // namespace tl
