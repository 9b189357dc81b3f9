#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace tl {
class BaseItemSelectorItemRenderer;
class PetEditorScene;
}  // namespace tl

namespace tl::test {

class ProgramWorld;

// What the pet editor's scenarios do alike, in the client of the test's process: a player with a puppy in a party
// hat, the puppy taken along, the build menu's way into the pet editor and the save. Pictures are saved as
// build/screens/PICTURESNAME.png, with the `pictures` prefix a scenario gives.

/// The party hat's unique id in the accessories catalogue, which the puppy wears.
constexpr int32_t PARTY_HAT = 1;

/// The pet editor once its pet stands and its editing state runs with no popup over it, or null.
Ref<PetEditorScene> PetEditor();
/// The unique ids of what the pet in the editor wears.
std::vector<int32_t> PetWears();
/// The bar's cell of the catalogue's accessory `uniqueId`, or null.
Ref<BaseItemSelectorItemRenderer> PetBarCell(int32_t uniqueId);

/// The player's first session makes the game account; then, while the player is away, the pet shop and the rounds
/// played give the puppy in its hat and the level for both. The pet's id.
int32_t MakeAPlayerWithAPuppyInAHat(ProgramWorld& world, const std::string& player, const std::string& password);
/// The same gifts for a player that has its game account and is logged out, with the level for both.
int32_t GiveAPuppyInAHat(ProgramWorld& world, const std::string& player, const std::string& password);
/// The social panel's pets page: a tap on the puppy takes it along.
void TakeThePuppyAlong(ProgramWorld& world, int32_t petId, const std::string& pictures);
/// Unless a pet walks with the player, the social panel's pets page: a tap on the player's first pet takes it along,
/// as a player does who left it at home before building with it. Whether a pet walks with the player after.
bool TakeAPetAlong(ProgramWorld& world);
/// Build, the pet tile: the pet that walks with the player opens in the editor, in its hat.
void OpenThePetEditor(ProgramWorld& world, int32_t petId, const std::string& pictures);
/// The hat off and saved: the backend keeps the bare puppy, and nothing is left to save.
void SaveTheBarePuppy(ProgramWorld& world, int32_t petId, const std::string& pictures);

}  // namespace tl::test
