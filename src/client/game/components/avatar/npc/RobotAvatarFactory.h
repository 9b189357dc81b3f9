#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class RobotAvatar;

/// Makes the computer-controlled robots (guides, targets of the battle training, creatures of the horde) from
/// robot files among the loaded resources. Each gets a negative owner id, so that it is never taken for a
/// player's robot: -1 for the guide character, -2, -3 and downwards for the others in the order they are made.
class RobotAvatarFactory final {
public:
    static constexpr int32_t ANCHOR_CHARACTER_ID = -1;
    static constexpr int32_t FIRST_NPC_CHARACTER_ID = -2;

    /// The robot of a character type, or null when the type has no robot file or its file is not loaded.
    static Ref<RobotAvatar> GetNPC(int32_t type, double chatRange, bool addBehaviors = true);
    /// The robot of a robot file, with the characters' shadow, or null when the file is not loaded.
    static Ref<RobotAvatar> GetNPCFromResourceId(const std::string& resourceId, bool addBehaviors = true);
    /// The guide character of the introduction, loading at once, or null.
    static Ref<RobotAvatar> GetAnchorCharacter();

    /// The robot file of a character type, and whether it uses the characters' shadow.
    static std::optional<std::string> RobotFileOf(int32_t type, bool& npcShadow);
    /// The owner id that the next robot will take.
    static int32_t nextOwnerId() { return NPC_CHARACTER_ID_COUNT; }

private:
    static Ref<RobotAvatar> build(const std::string& resourceId, int32_t ownerId);
    static void equip(const Ref<RobotAvatar>& robot, bool npcShadow, int32_t ownerId, bool weaponAnimation);

    static inline int32_t NPC_CHARACTER_ID_COUNT = FIRST_NPC_CHARACTER_ID;
};

}  // namespace tl
