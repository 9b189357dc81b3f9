#pragma once

#include <cstdint>
#include <string>

#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/tutorial/ITutorialScene.h"

namespace tl {

class BaseInteractionTooltip;
class MiningTutorialBehavior;
class MiningTutorialCommandHandler;
class MiningTutorialLavaLifecycle;
class MiningTutorialRemoteRobotController;
class MiningTutorialRobotLifecycle;
class MiningTutorialSceneHUD;

/// The mining training: the mine of three fixed layers played wholly on the client, with a simulated room in place
/// of the game room, the guide Vidor standing in the mine and a scripted walkthrough from the first block to a
/// treasure chest. Purchases, crafting and social items are settled here instead of in a room.
class MiningTutorialScene final : public MiningScene, public ITutorialScene {
public:
    static constexpr const char* TUTORIAL_SCENE_NAME = "MiningTutorialScene";
    static constexpr const char* TUTORIAL_LAYOUT = "mining_tutorial_hud_json_sprite";
    static constexpr int32_t BOT_STORAGE = 5;
    static constexpr int32_t PLAYER_HEALTH = 2000;
    static constexpr int32_t INITIAL_DYNAMITE = 2;
    static constexpr int32_t GUIDE_TYPE = 8;
    static constexpr double GUIDE_CHAT_RANGE = 500;
    static constexpr int32_t GUIDE_SERVER_ID = 100;
    static constexpr const char* GUIDE_NAME = "Vidor Quarnbel";
    static constexpr int32_t GUIDE_LEVEL = 120;
    /// The behaviour of the placed item where the guide stands at the start.
    static constexpr int32_t GUIDE_SPOT_BEHAVIOR = 804;
    static constexpr const char* CRAFT_SOUND = "sound.collectibles.craft_claimed";

    explicit MiningTutorialScene(Value params);
    void OnConstructed() override;

    /// The running scene as this class, or null.
    static Ref<MiningTutorialScene> current();

    std::string sceneName() const override { return TUTORIAL_SCENE_NAME; }

    void PurchaseItem(const Ref<BaseCatalogItemValueObject>& item, const Callback<void(int32_t)>& callback) override;
    void CraftItem(const Ref<CraftingRecipeCatalogItemValueObject>& recipe, const Callback<void()>& callback,
                   const Callback<void(const Ref<ServerError>&)>& fail) override;
    void PlaceZozozaVadm(const Ref<ZozozaVadmCatalogItemValueObject>& item,
                         const Ref<BaseVoxelMeshValueObject>& mesh) override;
    /// The claim button of the training's chest, once it has one.
    Ref<BaseInteractionTooltip> GetChestTooltip() const;

    void AddInitialItems() override;
    /// The training's panel shows only once its guide has unlocked it.
    void ShowSocialItemsHud() override;
    /// Nothing depends on a room: a lost connection is over at once.
    void Reconnect(const Callback<void()>& start, const Callback<void()>& success,
                   const Callback<void()>& fail) override;
    bool ManuallyCheckCrystalPlacements() const { return true; }
    Ref<MiningTutorialSceneHUD> tutorialHud() const;
    Ref<MiningTutorialRemoteRobotController> tutorialRoster() const;

    Ref<MiningTutorialCommandHandler> pTutorialCommandHandler;
    Ref<MiningTutorialRobotLifecycle> pRobotLifeCycle;
    Ref<MiningTutorialLavaLifecycle> pLavaLifeCycle;
    Ref<RobotAvatar> pAnchorCharacter;
    int32_t pCrystalMinedCount = 0;
    bool pLootedTheChest = false;

protected:
    void CreateSceneElements() override;
    void InitCommandHandlers() override;
    void OnPreInitialization() override;
    void AddGetMiningDataProcess() override;
    void AddEnterBattleProcess() override {}
    void AddGetLavaStateProcess() override;
    void OnSpawnMiningPet() override {}
    void CreateWorld() override;
    void CreateUserRobot() override;
    Ref<MiningSceneHUD> CreateHud() override;
    void OnInitialized() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDisposeUI() override;
    bool CanReconnect() const override { return true; }

private:
    void createGuide();
    /// No crystal hides where a chest stands.
    void clearCrystalsUnderChests();

    Ref<MiningTutorialBehavior> mWalkthrough;
};

}  // namespace tl
