#include "scenarios/PetEditorSteps.h"

#include <gtest/gtest.h>

#include <memory>

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemRenderer.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/commonui/ui/socialitems/PetsBarDisplayer.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/scenes/editors/PetEditorScene.h"
#include "client/game/scenes/editors/pet/PetEditorStates.h"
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
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"

namespace tl::test {
namespace {

constexpr const char* PET_NAME = "Biscuit";
constexpr int32_t PUPPY = 1;
constexpr const char* PARTY_HAT_ID = "hat_party";
/// The level of the build menu's pet tile and of a pet's accessories, and the experience that reaches it.
constexpr int32_t DRESSING_LEVEL = 4;
constexpr int64_t PLAYER_XP_OF_LEVEL_4 = 480;
constexpr int64_t PET_XP_OF_LEVEL_4 = 270;
constexpr int32_t SETTLE_TURNS = 40;

/// Content ids start at one: a cell of any of the player's pets.
constexpr int32_t ANY_PET = 0;
/// A panel's button is tapped once it has slid in and stands still.
constexpr int32_t PANEL_TURNS = 300;

/// The cell of the pet (or of any pet) inside `object`, or null.
Ref<PetsItemRenderer> PetCellBelow(const Ref<DisplayObject>& object, int32_t petId) {
    if (const Ref<PetsItemRenderer> cell = As<PetsItemRenderer>(object); cell && cell->pet()) {
        return petId == ANY_PET || cell->pet()->ContentId == petId ? cell : nullptr;
    }
    const Ref<DisplayObjectContainer> container = As<DisplayObjectContainer>(object);
    for (int32_t index = 0; container && index < container->pNumChildren; ++index) {
        if (Ref<PetsItemRenderer> cell = PetCellBelow(container->getChildAt(index), petId)) {
            return cell;
        }
    }
    return nullptr;
}

/// The cell of the pet on the social panel's pets page once it shows, or null.
Ref<PetsItemRenderer> PetCell(int32_t petId) {
    const Ref<Plovette>& layer = Plovette::current();
    const Ref<PetsItemRenderer> cell = layer ? PetCellBelow(layer->stage(), petId) : nullptr;
    return cell && cell->visible() && cell->stage() ? cell : nullptr;
}

/// The pet that walks with the player, or null.
Ref<UserPetValueObject> WalkingPet() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Session && user->Session->Pet ? user->Session->Pet->selectedPet() : nullptr;
}

bool Walking(int32_t petId) {
    const Ref<UserPetValueObject> pet = WalkingPet();
    return pet && pet->ContentId == petId;
}

}  // namespace

/// The pet editor once its pet stands and its editing state runs with no popup over it, or null.
Ref<PetEditorScene> PetEditor() {
    const Ref<PetEditorScene> scene = PetEditorScene::current();
    if (!scene || !SceneManager::GetInstance()->IsSceneReady() || !scene->editingState() || !scene->pPet ||
        !scene->pPet->pPetVO || PopupManager::GetInstance()->GetCurrent()) {
        return nullptr;
    }
    return scene;
}

/// The unique ids of what the pet in the editor wears.
std::vector<int32_t> PetWears() {
    std::vector<int32_t> worn;
    const Ref<PetEditorScene> scene = PetEditor();
    if (scene && scene->pPet->pPetVO->Accessories) {
        for (const Ref<BasePetAccessoryMeshValueObject>& accessory : *scene->pPet->pPetVO->Accessories) {
            if (accessory) {
                worn.push_back(accessory->UniqueId);
            }
        }
    }
    return worn;
}

/// The bar's cell of the catalogue's accessory `uniqueId`, or null.
Ref<BaseItemSelectorItemRenderer> PetBarCell(int32_t uniqueId) {
    const Ref<PetEditorScene> editor = PetEditor();
    if (!editor || !editor->pItemSelector || !editor->pItemSelector->pItemList) {
        return nullptr;
    }
    for (const Ref<ItemRenderer>& cell : editor->pItemSelector->pItemList->visibleItems()) {
        const Ref<BaseItemSelectorItemRenderer> entry = As<BaseItemSelectorItemRenderer>(cell);
        const Ref<BaseCatalogItemValueObject> item =
            entry && entry->entry() ? As<BaseCatalogItemValueObject>(entry->entry()->pData) : nullptr;
        if (item && item->UniqueId == uniqueId) {
            return entry;
        }
    }
    return nullptr;
}

/// The player's first session makes the game account; then, while the player is away, the pet shop and the rounds
/// played give the puppy in its hat and the level for both. The pet's id.
int32_t MakeAPlayerWithAPuppyInAHat(ProgramWorld& world, const std::string& player, const std::string& password) {
    world.backend().SignUp(player, password);
    EXPECT_TRUE(ScenarioSteps::LogInToLobby(world, player, password));
    EXPECT_TRUE(ScenarioSteps::LogOut(world));
    return GiveAPuppyInAHat(world, player, password);
}

int32_t GiveAPuppyInAHat(ProgramWorld& world, const std::string& player, const std::string& password) {
    PetGifts gifts;
    gifts.petKind = PUPPY;
    gifts.petName = PET_NAME;
    gifts.hat = PARTY_HAT;
    gifts.hatId = PARTY_HAT_ID;
    const ScenarioAccount account = world.backend().LogIn(player, password);
    std::string error;
    const int32_t petId =
        GivePetAndItemsAs(world.backend().address(), account.profileId, account.accessToken, gifts, error);
    EXPECT_NE(petId, 0) << error;
    EXPECT_EQ(world.backend().PetAccessories(petId), std::vector<int32_t>{PARTY_HAT}) << "the puppy dressed";
    world.backend().SetPlayerLevel(player, DRESSING_LEVEL, PLAYER_XP_OF_LEVEL_4);
    world.backend().SetPetLevel(petId, DRESSING_LEVEL, PET_XP_OF_LEVEL_4);
    return petId;
}

/// The social panel's pets page: a tap on the puppy takes it along.
void TakeThePuppyAlong(ProgramWorld& world, int32_t petId, const std::string& pictures) {
    ASSERT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("open_button")); }, EDITOR_WAIT))
        << "the social panel";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("open_button"));
    ASSERT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("pets_button")); }, EDITOR_WAIT))
        << "the panel open";
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("pets_button"));
    ASSERT_TRUE(world.TurnUntil([petId] { return PetCell(petId) && PetCell(petId)->pet()->Level == DRESSING_LEVEL; },
                                EDITOR_WAIT))
        << "the puppy on the pets page, of the level it has earned";
    world.Turns(SETTLE_TURNS);
    SaveEditorScreen(world, pictures + "pets_page");
    world.TapOn(PetCell(petId));
    ASSERT_TRUE(world.TurnUntil([petId] { return Walking(petId); }, EDITOR_WAIT)) << "the puppy along";
    world.Turns(SETTLE_TURNS);
    SaveEditorScreen(world, pictures + "along");
    // The panel closes by its close button, or already went by itself.
    world.TapOn("close_button");
    world.Turns(SETTLE_TURNS);
}

bool TakeAPetAlong(ProgramWorld& world) {
    if (WalkingPet()) {
        return true;
    }
    if (!world.TurnUntilAtRest("open_button", PANEL_TURNS) || !world.TapOn("open_button") ||
        !world.TurnUntilAtRest("pets_button", PANEL_TURNS) || !world.TapOn("pets_button") ||
        !world.TurnUntil([] { return static_cast<bool>(PetCell(ANY_PET)); }, EDITOR_WAIT)) {
        return false;
    }
    world.Turns(SETTLE_TURNS);
    world.TapOn(PetCell(ANY_PET));
    const bool along = world.TurnUntil([] { return static_cast<bool>(WalkingPet()); }, EDITOR_WAIT);
    // The panel closes by its close button, or already went by itself.
    world.TapOn("close_button");
    world.Turns(SETTLE_TURNS);
    return along;
}

/// Build, the pet tile: the pet that walks with the player opens in the editor.
void OpenThePetEditor(ProgramWorld& world, int32_t petId, const std::string& pictures) {
    ASSERT_TRUE(world.TurnUntil([&world] { return static_cast<bool>(world.FindShown("edit_button")); }, EDITOR_WAIT));
    world.Turns(SETTLE_TURNS);
    ASSERT_TRUE(world.TapOn("edit_button"));
    ASSERT_TRUE(WaitForOverlay(world, "choice_build")) << "the build menu";
    SaveEditorScreen(world, pictures + "build_menu");
    ASSERT_TRUE(TapTile(world, "choice_overlay_build_pet"));
    ASSERT_TRUE(world.TurnUntil([] { return static_cast<bool>(PetEditor()); }, EDITOR_SCENE_WAIT)) << "the pet editor";
    world.Turns(ScenarioSteps::SETTLE_TURNS);
    SaveEditorScreen(world, pictures + "editor");
    EXPECT_EQ(PetEditor()->pPet->pPetVO->ContentId, petId);
    EXPECT_EQ(PetWears(), std::vector<int32_t>{PARTY_HAT}) << "the puppy comes in its hat";
    EXPECT_FALSE(PetEditor()->editingState()->IsSaveAvailable()) << "nothing changed yet";
}

/// The hat off again and saved: the backend keeps the bare puppy, and nothing is left to save.
void SaveTheBarePuppy(ProgramWorld& world, int32_t petId, const std::string& pictures) {
    world.TapOn(PetBarCell(PetAccessoriesCatalogItemCollection::NO_HATS_ID));
    ASSERT_TRUE(world.TurnUntil([] { return PetEditor() && PetWears().empty(); }, EDITOR_WAIT)) << "the hat off again";
    ASSERT_TRUE(PetEditor()->editingState()->IsSaveAvailable());
    auto done = std::make_shared<bool>(false);
    PetEditor()->editingState()->pSaveContentDone->add([done] { *done = true; });
    ASSERT_TRUE(world.TapOn("editor_save_button"));
    ASSERT_TRUE(world.TurnUntil(
        [done] { return *done && PetEditor() && !PetEditor()->editingState()->IsSaveAvailable(); }, EDITOR_SCENE_WAIT))
        << "the saved pet";
    world.Turns(SETTLE_TURNS);
    SaveEditorScreen(world, pictures + "saved");
    EXPECT_TRUE(world.backend().PetAccessories(petId).empty()) << "the stored puppy wears no hat";
}

}  // namespace tl::test
