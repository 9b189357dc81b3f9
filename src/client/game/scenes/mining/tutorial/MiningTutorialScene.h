#pragma once

#include <cstdint>
#include <string>

#include "client/game/scenes/tutorial/ITutorialScene.h"
#include "client/managers/scene/BaseScene.h"

namespace tl {

/// The scene of the mining training, which settles its purchases, crafting and social items itself.
class MiningTutorialScene final : public BaseScene, public ITutorialScene {
public:
    explicit MiningTutorialScene(Value params);

    /// The running scene as this class, or null.
    static Ref<MiningTutorialScene> current();

    std::string sceneName() const override { return "MiningTutorialScene"; }
    int32_t gameMode() const override { return 8; }

    void PurchaseItem(const Ref<BaseCatalogItemValueObject>& item, const Callback<void(int32_t)>& callback) override;
    void CraftItem(const Ref<CraftingRecipeCatalogItemValueObject>& recipe, const Callback<void()>& callback,
                   const Callback<void(const Ref<ServerError>&)>& fail) override;
    void PlaceZozozaVadm(const Ref<ZozozaVadmCatalogItemValueObject>& item,
                         const Ref<BaseVoxelMeshValueObject>& mesh) override;

protected:
    void OnPreInitialization() override;
};

}  // namespace tl
