#include "client/game/scenes/mining/MiningTutorialScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

MiningTutorialScene::MiningTutorialScene(Value params) : BaseScene(std::move(params)) {}

Ref<MiningTutorialScene> MiningTutorialScene::current() {
    return As<MiningTutorialScene>(BaseScene::current());
}

void MiningTutorialScene::OnPreInitialization() {
    NotBuiltYet("the mining training");
}

void MiningTutorialScene::PurchaseItem(const Ref<BaseCatalogItemValueObject>& /*item*/,
                                       const Callback<void(int32_t)>& /*callback*/) {
    NotBuiltYet("the mining training's own purchases");
}

void MiningTutorialScene::CraftItem(const Ref<CraftingRecipeCatalogItemValueObject>& /*recipe*/,
                                    const Callback<void()>& /*callback*/,
                                    const Callback<void(const Ref<ServerError>&)>& /*fail*/) {
    NotBuiltYet("the mining training's own purchases");
}

void MiningTutorialScene::PlaceZozozaVadm(const Ref<ZozozaVadmCatalogItemValueObject>& /*item*/,
                                          const Ref<BaseVoxelMeshValueObject>& /*mesh*/) {
    NotBuiltYet("the mining training's own purchases");
}

}  // namespace tl
