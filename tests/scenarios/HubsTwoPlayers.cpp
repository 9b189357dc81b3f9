#include "scenarios/HubsTwoPlayers.h"

#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/geom/Geometry.h"
#include "scenarios/ProgramWorld.h"
#include "support/SaveScreen.h"
#include "support/play/PlayerWindow.h"

namespace tl::test {
namespace {

/// How long Ann's game may wait for a line of Bob's in all.
constexpr int32_t BOB_TURNS = 60 * 180;

}  // namespace

StageSpot MiddleOf(const Ref<DisplayObject>& target) {
    const Rectangle bounds = target->getBounds(nullptr);
    return {static_cast<int>(bounds.x + bounds.width / 2), static_cast<int>(bounds.y + bounds.height / 2)};
}

void SaveBoth(ProgramWorld& ann, PlayerWindow& bob, const std::string& name) {
    ann.Turns(2);
    SaveScreen(name + "-ann", *ann.context()->drawToBitmap());
    SaveScreen(name + "-bob", *bob.Screen());
}

bool TurnUntilBobSays(ProgramWorld& ann, PlayerWindow& bob, const std::string& text) {
    for (int32_t turns = 0; turns < BOB_TURNS; turns += TURNS_BETWEEN_LOOKS) {
        if (bob.WaitForLine(text, 0)) {
            return true;
        }
        ann.Turns(TURNS_BETWEEN_LOOKS);
    }
    return false;
}

Ref<VoxelMeshObject> ItemOf(const std::string& catalogId) {
    const Ref<GameScene> scene = GameScene::current();
    if (!scene || !scene->pArena) {
        return nullptr;
    }
    for (const Ref<GameObject>& child : scene->pArena->gameObjects()) {
        const Ref<VoxelMeshObject> item = As<VoxelMeshObject>(child);
        if (item && item->baseCatalogItem() && item->baseCatalogItem()->Id == catalogId) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace tl::test
