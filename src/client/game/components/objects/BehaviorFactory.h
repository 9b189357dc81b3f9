#pragma once

#include <cstdint>

#include "base/Ref.h"

namespace tl {

class Arena;
class BaseCatalogItemValueObject;
class GameScene;
class PetAvatar;
class RobotAvatar;
class VoxelMeshObject;
class ZozozaVadmCatalogItemValueObject;

/// Turns catalogue types into behaviour sets: the placed items of a world (world items and social items) get the
/// behaviours that make them act, and social-item effects used in a room become timed behaviours on a robot, a
/// pet or the arena. It keeps no state.
class BehaviorFactory final {
public:
    /// Placed social items stay this long past their expiry, so that the server's removal arrives first.
    static constexpr double REMOVAL_GRACE = 250;
    /// The healing tower of this catalogue id is a healing bot.
    static constexpr int32_t HEALING_BOT_UNIQUE_ID = 43;

    /// Every placed item of the arena, each with its linked partner; a linked item whose partner is missing gets
    /// nothing.
    static void AddBehaviorsToArena(const Ref<Arena>& arena);
    /// The behaviours of one placed item, with the item it pairs with, or none.
    static void AddBehaviorToMesh(const Ref<VoxelMeshObject>& mesh, const Ref<VoxelMeshObject>& connectedTo);
    /// A player effect on a robot, unless the current game mode does not take the item or a session effect of
    /// the same type holds the robot.
    static void AddSocialPlayerEffectToRobot(const Ref<RobotAvatar>& robot,
                                             const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem,
                                             double expiration, bool sessionEffect);
    static void AddSocialPlayerEffectToPet(const Ref<PetAvatar>& pet,
                                           const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration);
    static void AddSocialRoomEffectsToArena(const Ref<Arena>& arena,
                                            const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem, double expiration,
                                            int32_t userSmartfoxId = -1);

    /// Whether the current scene's game mode is among the item's.
    static bool WorksInCurrentMode(const ZozozaVadmCatalogItemValueObject& catalogItem);
    /// Whether one of the editors is the running scene.
    static bool IsEditorRunning();

private:
    static void addWorldItemSet(const Ref<VoxelMeshObject>& mesh, const Ref<VoxelMeshObject>& connectedTo);
    static void addSocialItemSet(const Ref<VoxelMeshObject>& mesh,
                                 const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem);
    /// Gives every robot of the scene's roster the mass transformation's own costume, until the same end.
    static void TransformEveryRobot(const Ref<GameScene>& scene, int32_t effectUniqueId, double expiration);
};

}  // namespace tl
