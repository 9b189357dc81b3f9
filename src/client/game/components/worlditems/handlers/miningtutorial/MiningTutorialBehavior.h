#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/math/Vec3.h"
#include "client/game/components/worlditems/handlers/base/BaseTutorialArenaBehavior.h"

namespace tl {

class DynamicMesh;
class MiningTutorialScene;
class TutorialDisplayer;
class WorldItemBehavior;

/// The walkthrough of the mining training, a behaviour of its arena: the guide Vidor greets the player and hands out
/// the bot; the player mines a first block and crystals, extracts them, buys an upgrade with the guide's tokens, digs
/// down a staircase, flees a lava surge, blasts the obsidian with dynamite, explores a cave and opens and loots a
/// treasure chest with the guide's help; a selfie with the guide ends it in the lobby. An arrow marks where to go.
class MiningTutorialBehavior final : public BaseTutorialArenaBehavior {
public:
    static constexpr const char* TRAINING_STEP = "tutorial_mining_training";
    static constexpr const char* SIGN_MODEL = "mesh.mining.tutorial_arrow";
    static constexpr const char* SIGN_NAME = "mining_sign";
    static constexpr int32_t SIGN_LAYER = 12;
    static constexpr double SIGN_SPEED = 3;
    // The training mine's placed items by their catalogue unique ids.
    static constexpr int32_t WORLD_ITEM_MINING_AREA_ID = 87;
    static constexpr int32_t WORLD_ITEM_MINING_EXTRACTOR_ID = 88;
    static constexpr int32_t WORLD_ITEM_MINING_CHEST_ID = 89;
    static constexpr int32_t WORLD_ITEM_MINING_UPGRADER_ID = 97;
    static constexpr int32_t WORLD_ITEM_VIDOR_AREA_ID = 186;
    static constexpr int32_t WORLD_ITEM_VIDOR_EXTRACTOR_ID = 187;
    static constexpr int32_t WORLD_ITEM_VIDOR_OBSIDIAN_ID = 188;
    static constexpr int32_t WORLD_ITEM_VIDOR_CHEST_ID = 189;
    static constexpr int32_t WORLD_ITEM_OBSIDIAN_ARROW_ID = 190;
    static constexpr int32_t WORLD_ITEM_STAIRCASE_ID = 191;
    static constexpr int32_t WORLD_ITEM_VIDOR_STAIRCASE_ID = 192;
    static constexpr int32_t BLOCK_TILE_ID_OBSIDIAN = 139;

    explicit MiningTutorialBehavior(const Ref<MiningTutorialScene>& scene);

    /// The resources that the script shows: the arrow.
    static std::vector<std::string> RESOURCE_DEPENDENCIES();
    /// Records the training as done for the player.
    static void CompleteTutorial();
    void HideUpgrader();
    void ShowUpgrader();
    const Ref<DynamicMesh>& sign() const { return mSign; }

protected:
    void OnInitialize() override;
    void OnDispose() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnAddProcessEvents() override;
    void ToggleCinema(bool enabled) override;

private:
    /// A point that lives as long as the script.
    const Vec3& point(const Vec3& at);
    /// A camera pose's point, given from the mine's corner, in the world.
    Vec3 pose(const Vec3& fromCorner) const;
    Ref<WorldItemBehavior> item(int32_t uniqueId) const;
    Vec3 centreOf(int32_t uniqueId) const;
    void say(const char* key, double delay = 0, bool withUserName = false);
    void wait(double milliseconds);
    void atOnce(Callback<void()> step);
    void guideFacesPlayer(double milliseconds);
    void guideTeleportsTo(int32_t uniqueId);
    void signAt(const Vec3& at, bool turnToPlayer = true);
    void signAway();
    void objective(const char* key);
    void closeUpOnGuide(double milliseconds, double height, double distance);
    void showHudPart(const char* name);
    void showPlayer(bool shown);
    void setItemActive(int32_t uniqueId, bool active);

    void addArrival();
    void addBit();
    void addFirstBlock();
    void addCrystals();
    void addExtraction();
    void addUpgrade();
    void addDiggingDown();
    void addLavaSurge();
    void addObsidian();
    void addChest();
    void addFarewell();

    Weak<MiningTutorialScene> mScene;
    Ref<RobotAvatar> mGuide;
    Ref<Pivot3D> mSignNode;
    Ref<DynamicMesh> mSign;
    Ref<TutorialDisplayer> mHints;
    /// Where the mine's corner cell stands in the world.
    Vec3 mOrigin;
    double mSignOffset = 0;
    double mSignSpeed = SIGN_SPEED;
    std::deque<Vec3> mPoints;
};

}  // namespace tl
