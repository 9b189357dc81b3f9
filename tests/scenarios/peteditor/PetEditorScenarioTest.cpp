// The pet editor in the real program against the real backend: a player whose puppy wears a party hat, both of the
// level at which a pet may wear accessories, takes the puppy along from the social panel's pets page and opens it by
// the build menu's pet tile. In the editor the empty hat slot of the bar takes the hat off, undo puts it back in the
// colours it was worn in, the hat comes off again and the save stores the bare puppy, as the backend keeps it. After a
// new login the tile opens the puppy that the device remembers, as stored. Pictures in
// build/screens/creators-pet-*.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemRenderer.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/commonui/ui/socialitems/PetsBarDisplayer.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/scenes/editors/PetEditorScene.h"
#include "client/game/scenes/editors/pet/PetEditorStates.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/liveops/PetAccessoriesCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "pets/PetSetUp.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "scenarios/EditorSteps.h"
#include "scenarios/PetEditorSteps.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Pipa";
constexpr const char* PASSWORD = "puppy-in-a-hat-7";
constexpr const char* PICTURES = "creators-pet-";
constexpr int32_t SETTLE_TURNS = 40;

void Save(ProgramWorld& world, const std::string& name) {
    SaveEditorScreen(world, PICTURES + name);
}

/// The bar's empty hat slot takes the hat off as a step that undo takes back.
void TakeTheHatOffAndUndo(ProgramWorld& world) {
    ASSERT_TRUE(world.TurnUntil(
        [] { return PetBarCell(PetAccessoriesCatalogItemCollection::NO_HATS_ID) && PetBarCell(PARTY_HAT); },
        EDITOR_WAIT))
        << "the bar offers the empty hat slot and the hat worn";
    ASSERT_EQ(PetEditor()->pPet->GetAccessoryColorOf(PARTY_HAT), HAT_COLOURS) << "the hat worn in its own colours";
    world.TapOn(PetBarCell(PetAccessoriesCatalogItemCollection::NO_HATS_ID));
    ASSERT_TRUE(world.TurnUntil([] { return PetEditor() && PetWears().empty(); }, EDITOR_WAIT)) << "the hat off";
    world.Turns(SETTLE_TURNS);
    Save(world, "hat_off");
    EXPECT_TRUE(PetEditor()->editingState()->IsSaveAvailable());
    ASSERT_TRUE(world.TapOn("undo_tool_button"));
    ASSERT_TRUE(
        world.TurnUntil([] { return PetEditor() && PetWears() == std::vector<int32_t>{PARTY_HAT}; }, EDITOR_WAIT))
        << "the undo puts the hat back";
    EXPECT_EQ(PetEditor()->pPet->GetAccessoryColorOf(PARTY_HAT), HAT_COLOURS) << "in the colours it was worn in";
    world.Turns(SETTLE_TURNS);
    Save(world, "undone");
}

bool BackInTheLobby(ProgramWorld& world) {
    return world.TurnUntil([&world] { return world.SceneId() == SceneManager::SCENE_ID_LOBBY && world.SceneReady(); },
                           EDITOR_SCENE_WAIT);
}

bool Refused() {
    return static_cast<bool>(As<NotEnoughLevelPopup>(PopupManager::GetInstance()->GetCurrent()));
}

/// A new login remembers the pet that walked with the player, by its id alone; once the lobby has had its details,
/// the build menu's pet tile opens it as it is stored, of the level it has.
void OpenTheRememberedPuppyAfterANewLogin(ProgramWorld& world, int32_t petId) {
    ASSERT_TRUE(ScenarioSteps::LogOut(world));
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(world);
    ASSERT_TRUE(world.TurnUntil(
        [petId] {
            const Ref<GameScene> scene = GameScene::current();
            return scene && scene->HasPetInRoster(petId);
        },
        EDITOR_WAIT))
        << "the remembered puppy walks in the lobby";
    ASSERT_TRUE(world.TurnUntilAtRest("edit_button", ScenarioSteps::SETTLE_TURNS * 5));
    ASSERT_TRUE(world.TapOn("edit_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_build")) << "the build menu";
    ASSERT_TRUE(TapTile(world, "choice_overlay_build_pet"));
    ASSERT_TRUE(world.TurnUntil([] { return PetEditor() || Refused(); }, EDITOR_SCENE_WAIT)) << "the pet editor";
    ASSERT_FALSE(Refused()) << "the pet tile took the remembered puppy for one below the accessories' level";
    world.Turns(SETTLE_TURNS);
    Save(world, "after_a_new_login");
    EXPECT_EQ(PetEditor()->pPet->pPetVO->ContentId, petId);
    EXPECT_TRUE(PetWears().empty()) << "the puppy as it was saved, bare";
    ASSERT_TRUE(world.TapOn("lobby_button"));
    ASSERT_TRUE(BackInTheLobby(world)) << "back in the lobby";
}

// The program runs once a process, so the whole story is one test, step by step.
TEST(PetEditorScenario, APlayerTakesTheHatOffTheirPuppy) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    const int32_t petId = MakeAPlayerWithAPuppyInAHat(world, PLAYER, PASSWORD);
    ASSERT_NE(petId, 0);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    CloseGreetings(world);
    ASSERT_NO_FATAL_FAILURE(TakeThePuppyAlong(world, petId, PICTURES));
    ASSERT_NO_FATAL_FAILURE(OpenThePetEditor(world, petId, PICTURES));
    ASSERT_NO_FATAL_FAILURE(TakeTheHatOffAndUndo(world));
    ASSERT_NO_FATAL_FAILURE(SaveTheBarePuppy(world, petId, PICTURES));
    ASSERT_TRUE(world.TapOn("lobby_button"));
    ASSERT_TRUE(BackInTheLobby(world)) << "back in the lobby";
    ASSERT_NO_FATAL_FAILURE(OpenTheRememberedPuppyAfterANewLogin(world, petId));
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
