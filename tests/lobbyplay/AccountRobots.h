#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tl::test {

/// Gives a player's account one more robot, as the game saves a new robot: a platform login with the player's
/// name and password, the lobby login, the player's data and robots, and the save of a copy of the player's first
/// robot on another chassis, painted `colour` (0xRRGGBB). It must run while none of the player's games is signed
/// in; `folder` keeps this client's own files. An empty text on success, else what failed.
std::string SaveRobotOnAnotherChassis(const std::string& backend, const std::string& name, const std::string& password,
                                      uint32_t colour, const std::filesystem::path& folder);

/// A weapon of the catalogue with one of its skins, by their ids.
struct RobotWeapon {
    std::string catalogId;
    int32_t uniqueId = 0;
    int32_t skinUniqueId = 0;
};

/// Gives a player's account a copy of its first robot that carries `weapon` on top of its body and the passive
/// skills `skills` (unique ids, one a slot), as the game saves a new robot; the copy becomes the selected robot, so
/// that the player's next game fights with it. It must run while none of the player's games is signed in. An empty
/// text on success, else what failed.
std::string SaveArmedRobot(const std::string& backend, const std::string& name, const std::string& password,
                           const RobotWeapon& weapon, const std::vector<int32_t>& skills,
                           const std::filesystem::path& folder);

/// Puts an effect of a social item on a player's robot, as the game's social-items bar would: a platform login with
/// the player's name and password, the lobby login, the purchase of one `itemId` (catalogue unique id `uniqueId`) in
/// the shop, a private room of its own and the use of the item there. It must run while none of the player's games is
/// signed in. An empty text on success, else what failed.
std::string PutEffectOnRobot(const std::string& backend, const std::string& name, const std::string& password,
                             const std::string& itemId, int32_t uniqueId, const std::filesystem::path& folder);

}  // namespace tl::test
