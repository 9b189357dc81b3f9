/*
 * Turns a character type or a resource id into a robot: the type is looked up in two tables, the
 * resource's bytes are parsed into a robot, and behaviours are added on request. `build` and
 * `equip` are the steps shared by the public makers, which differ in where the file comes from,
 * which owner id they use and which behaviours they want. The resource has to be fully loaded
 * beforehand, since nothing here starts or waits for a load.
 */
#include "client/game/components/avatar/npc/RobotAvatarFactory.h"

#include "base/Value.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/presentation/RobotAvatarActivityBehavior.h"
#include "client/game/components/avatar/presentation/RobotAvatarAnimationBehavior.h"
#include "client/game/components/avatar/weapons/RobotAvatarWeaponBehaviors.h"
#include "client/game/components/objects/ShadowBehavior.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

namespace {

// Pairs a type with a fixed resource id. Several types may name the same file, as 1001 and 1002
// do.
struct DirectFile {
    int32_t type;
    const char* resourceId;
};

/// The targets of the battle training and the horde's creatures, whose files no season changes.
constexpr DirectFile DIRECT_FILES[] = {
    {1001, "vehicle.duck_yellow"},     {1002, "vehicle.duck_yellow"},     {1003, "vehicle.duck_red"},
    {101, "vehicle.horde_duck_1"},     {102, "vehicle.horde_duck_2"},     {103, "vehicle.horde_duck_boss"},
    {104, "vehicle.horde_croc_1"},     {105, "vehicle.horde_croc_2"},     {106, "vehicle.horde_croc_boss"},
    {107, "vehicle.horde_skeleton_1"}, {108, "vehicle.horde_skeleton_2"}, {109, "vehicle.horde_skeleton_boss"},
    {110, "vehicle.horde_snail_1"},    {111, "vehicle.horde_snail_2"},    {112, "vehicle.horde_snail_boss"},
    {113, "vehicle.horde_brain_1"},    {114, "vehicle.horde_brain_2"},    {115, "vehicle.horde_brain_boss"},
};

using SeasonFile = std::string (SeasonManager::*)() const;

// Pairs a type with the season manager's getter instead of a file name, so the name is asked for
// at each lookup and follows the season then running.
struct CharacterFile {
    int32_t type;
    SeasonFile file;
};

/// The characters, whose files a running season may swap for its own variants.
constexpr CharacterFile CHARACTER_FILES[] = {
    {0, &SeasonManager::GetVuveVehicleFile},         {3, &SeasonManager::GetHarvaldVehicleFile},
    {4, &SeasonManager::GetVuzVehicleFile},          {5, &SeasonManager::GetZudedVehicleFile},
    {6, &SeasonManager::GetButlerVehicleFile},       {7, &SeasonManager::GetBouncerVehicleFile},
    {8, &SeasonManager::GetVidorVehicleFile},        {9, &SeasonManager::GetVidorVehicleFile},
    {10, &SeasonManager::GetSeasonGuestVehicleFile}, {11, &SeasonManager::GetVidorVehicleFile},
    {12, &SeasonManager::GetViveroVehicleFile},      {13, &SeasonManager::GetZoriruVehicleFile},
    {14, &SeasonManager::GetHarvaldVehicleFile},
};

}  // namespace

// Searches the characters first, then the fixed files. `npcShadow` is written only on a match, so
// a caller has to give it a value of its own for the case of an unknown type.
std::optional<std::string> RobotAvatarFactory::RobotFileOf(int32_t type, bool& npcShadow) {
    for (const CharacterFile& character : CHARACTER_FILES) {
        if (character.type == type) {
            npcShadow = true;
            return (SeasonManager::GetInstance().get()->*character.file)();
        }
    }
    for (const DirectFile& direct : DIRECT_FILES) {
        if (direct.type == type) {
            npcShadow = false;
            return std::string(direct.resourceId);
        }
    }
    return std::nullopt;
}

// Gives null in all failing cases: the resource is absent or still loading, its content is not
// bytes, the bytes do not parse, or the parsed robot has no value object to carry the owner id.
Ref<RobotAvatar> RobotAvatarFactory::build(const std::string& resourceId, int32_t ownerId) {
    const Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(resourceId);
    if (!resource || !resource->IsFullyLoaded()) {
        return nullptr;
    }
    const Value content = resource->content();
    auto robot = New<RobotAvatar>();
    if (!content.isBytes() || !robot->InitFromBytearray(content.asBytes()) || !robot->pRobotVO) {
        // The robot already exists when parsing fails, so it is disposed of before the reference
        // is dropped.
        robot->Dispose();
        return nullptr;
    }
    robot->pRobotVO->OwnerId = ownerId;
    return robot;
}

// Adds the behaviours that a computer-controlled robot needs. The shadow's last argument chooses
// the characters' variant, and the activity behaviour takes the same owner id that `build` stored
// in the robot.
void RobotAvatarFactory::equip(const Ref<RobotAvatar>& robot, bool npcShadow, int32_t ownerId, bool weaponAnimation) {
    robot->AddBehavior(New<RobotAvatarAnimationBehavior>());
    if (weaponAnimation) {
        robot->AddBehavior(New<RobotAvatarWeaponAnimationBehavior>());
    }
    robot->AddBehavior(New<ShadowBehavior>(true, true, npcShadow));
    robot->AddBehavior(New<RobotAvatarActivityBehavior>(ownerId));
}

Ref<RobotAvatar> RobotAvatarFactory::GetNPC(int32_t type, double, bool addBehaviors) {
    bool npcShadow = false;
    const std::optional<std::string> file = RobotFileOf(type, npcShadow);
    if (!file) {
        return nullptr;
    }
    // The id is read here but used up further down, once the robot exists. A failed attempt leaves
    // no gap: after -2, a failure and then a success give -3.
    const int32_t ownerId = NPC_CHARACTER_ID_COUNT;
    Ref<RobotAvatar> robot = build(*file, ownerId);
    if (!robot) {
        return nullptr;
    }
    if (addBehaviors) {
        equip(robot, npcShadow, ownerId, true);
    }
    --NPC_CHARACTER_ID_COUNT;
    return robot;
}

// Skips the type lookup, so the caller names the file and the shadow variant is fixed. The owner
// ids come from the same counter as in `GetNPC`, which keeps the two kinds of robot apart.
Ref<RobotAvatar> RobotAvatarFactory::GetNPCFromResourceId(const std::string& resourceId, bool addBehaviors) {
    const int32_t ownerId = NPC_CHARACTER_ID_COUNT;
    Ref<RobotAvatar> robot = build(resourceId, ownerId);
    if (!robot) {
        return nullptr;
    }
    if (addBehaviors) {
        equip(robot, true, ownerId, true);
    }
    --NPC_CHARACTER_ID_COUNT;
    return robot;
}

// Uses its own fixed id and leaves the counter alone. Calling it twice makes two robots with the
// same owner id.
Ref<RobotAvatar> RobotAvatarFactory::GetAnchorCharacter() {
    Ref<RobotAvatar> robot = build(SeasonManager::GetInstance()->GetVuzVehicleFile(), ANCHOR_CHARACTER_ID);
    if (!robot) {
        return nullptr;
    }
    equip(robot, true, ANCHOR_CHARACTER_ID, false);
    // Comes after `equip`, so the behaviours are already attached when the robot initialises.
    robot->InitializeNow();
    return robot;
}

}  // namespace tl
