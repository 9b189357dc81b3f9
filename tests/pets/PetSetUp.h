#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tl::test {

/// The colours that the given hat is worn in: none of them is one of its defaults.
extern const std::vector<uint32_t> HAT_COLOURS;

/// What a player is given before the scenario: a pet of a kind, named and wearing a hat, and social items.
struct PetGifts {
    int32_t petKind = 1;
    std::string petName;
    /// The unique id of a hat of the accessories catalogue, bought and worn; 0 for none.
    int32_t hat = 0;
    std::string hatId;
    /// Social items bought in the shop, by catalogue id.
    std::vector<std::string> socialItems;
};

/// Gives a player's account the pet and the items, as the game's pet shop and item shop do: a platform login with
/// the player's name and password, the lobby login, the purchases, the adoption ("cp") and the pet's dressing
/// ("up"). It must run while none of the player's games is signed in. The pet's content id, or 0 with `error` set.
int32_t GivePetAndItems(const std::string& backend, const std::string& name, const std::string& password,
                        const PetGifts& gifts, const std::filesystem::path& folder, std::string& error);

/// The same for a player already signed in to the platform, by the profile id and access token of that login. It
/// keeps away from the game's own services, so that it may run beside a game in the same process.
int32_t GivePetAndItemsAs(const std::string& backend, const std::string& profileId, const std::string& accessToken,
                          const PetGifts& gifts, std::string& error);

}  // namespace tl::test
