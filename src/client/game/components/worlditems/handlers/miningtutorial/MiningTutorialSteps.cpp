/*
 * Carries out the single steps of the mining training's script. A step starts in onExecute, may
 * work on in Update and ends by calling Finish; steps that act at once call it even when the
 * scene, HUD or bot they need is absent, so the script goes on. Waits either poll the game's state
 * in Update or listen to game actions through a common base class, and test mDone and mDisposed
 * before they act. The scene is looked up again at each use and not kept. Steps that leave
 * something behind, such as a listener, a hint or a crystal, take it away again in dispose.
 */
#include "client/game/components/worlditems/handlers/miningtutorial/MiningTutorialSteps.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/notifications/GameNotificationPickups.h"
#include "client/commonui/ui/quests/CharacterCinematicIntroPopup.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/drops/DropManager.h"
#include "client/game/components/drops/GameDrop.h"
#include "client/game/components/mining_bot/behavior/MiningBotFollowRobotBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotVoxelClickBehaviors.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/MiningTutorialRemoteRobotController.h"
#include "client/game/components/ui/tutorial/TutorialDisplayer.h"
#include "client/game/components/ui/tutorial/TutorialPointerPlacement.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/mining/bot/MiningBot.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialCommandHandler.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialLifecycles.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialScene.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialSceneHUD.h"
#include "client/game/scenes/mining/ui/MiningBitHelperView.h"
#include "client/managers/particles/ParticleManager.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CraftingMaterialsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/voxel/CompositionDataEntry.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/TutorialCatalogItemValueObject.h"
#include "plovettecustom/display/DisplayObject.h"

namespace tl {
namespace {

// Serves as the item's id in the inventory and in the crafting materials catalogue alike.
constexpr const char* TOKEN = "material_token";
constexpr const char* PREVIEW_CRYSTAL = "collectible_100";
/// The bot's card in the guide's colours: its main colour, its light and its shade.
constexpr uint32_t CARD_COLOURS[] = {0x7FCDE6, 0xC3F1FF, 0x61A6BB};

// Finds the bot by the user's actor id in the training's roster; null when there is no roster or
// no user.
Ref<MiningBot> OwnBot(const MiningTutorialScene& scene) {
    const Ref<MiningTutorialRemoteRobotController> roster = scene.tutorialRoster();
    return roster && GameModels::pUser ? roster->BotOf(GameModels::pUser->ActorId) : nullptr;
}

// Gives 0 for a missing robot or one without game mode data, and the mining steps pass that 0 on
// as the id.
int32_t ActorOf(const Ref<RobotAvatar>& robot) {
    return robot && robot->pGameModeData ? robot->pGameModeData->ActorId : 0;
}

}  // namespace

// At once.

MiningTutorialProcessSetObjective::MiningTutorialProcessSetObjective(std::string text) : mText(std::move(text)) {}

void MiningTutorialProcessSetObjective::onExecute() {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    if (const Ref<MiningTutorialSceneHUD> hud = scene ? scene->tutorialHud() : nullptr) {
        hud->SetObjectiveText(mText);
    }
    // Stands outside the test, so a missing HUD costs the text but does not hold up the script.
    Finish();
}

MiningTutorialProcessShowUi::MiningTutorialProcessShowUi(std::string name, bool visible)
    : mName(std::move(name)), mVisible(visible) {}

void MiningTutorialProcessShowUi::onExecute() {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    if (const Ref<MiningTutorialSceneHUD> hud = scene ? scene->tutorialHud() : nullptr) {
        hud->SetVisibleByName(mName, mVisible, mVisible);
    }
    Finish();
}

MiningTutorialProcessToggleMiningEnabled::MiningTutorialProcessToggleMiningEnabled(bool enabled) : mEnabled(enabled) {}

void MiningTutorialProcessToggleMiningEnabled::onExecute() {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    const Ref<MiningBot> bot = scene ? OwnBot(*scene) : nullptr;
    // Both calls pass the same reason, so that enabling lifts the hold an earlier disabling step
    // put on, whichever instance of this class did it.
    if (const Ref<Behavior> click = bot ? bot->GetBehaviorByType(BehaviorType::MINING_BOT_VOXEL_CLICK) : nullptr) {
        if (mEnabled) {
            click->Activate(REASON);
        } else {
            click->Deactivate(REASON);
        }
    }
    Finish();
}

MiningTutorialProcessGiveBot::MiningTutorialProcessGiveBot(const Ref<RobotAvatar>& robot) : mRobot(robot) {}

void MiningTutorialProcessGiveBot::onExecute() {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    if (const Ref<MiningTutorialRemoteRobotController> roster = scene ? scene->tutorialRoster() : nullptr) {
        roster->SpawnTutorialBotOnRobot(mRobot);
    }
    Finish();
}

MiningTutorialProcessGiveZoins::MiningTutorialProcessGiveZoins(int32_t amount) : mAmount(amount) {}

// The gift has three independent parts: inventory, notification and counter. Each is left out on
// its own when what it needs is missing, and the step finishes all the same.
void MiningTutorialProcessGiveZoins::onExecute() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && user->Inventory) {
        // The inventory is credited before the HUD's counter is refreshed below, so the refresh
        // comes when the new amount is already held.
        user->Inventory->AddItem(TOKEN, mAmount, InventoryModel::TYPE_SESSION);
    }
    const auto& materials = CatalogsModel::pCraftingMaterialsCatalog;
    const auto token =
        materials ? As<CraftingMaterialCatalogItemValueObject>(materials->GetBaseValueObject(TOKEN)) : nullptr;
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    // The notification needs the token's catalogue entry as a crafting material; an entry of
    // another type leaves the cast null, and the tokens are then given without a message.
    if (token && root) {
        root->EnqueueBottomGameNotification(GameNotificationMaterialPickup::CreateMessage(token, mAmount));
    }
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    if (scene && scene->pHud) {
        scene->pHud->RefreshTokenCounter();
    }
    Finish();
}

MiningTutorialProcessLavaSurgeState::MiningTutorialProcessLavaSurgeState(int32_t type, int32_t duration)
    : mType(type), mDuration(duration) {}

// Only sets the lava going: the step finishes in the same call, without waiting for the duration
// to pass, so a script that needs the surge to be over has to wait by other steps. A type other
// than the three changes nothing.
void MiningTutorialProcessLavaSurgeState::onExecute() {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    if (const Ref<MiningTutorialLavaLifecycle> lava = scene ? scene->pLavaLifeCycle : nullptr) {
        if (mType == TYPE_WARNING) {
            // The warning takes no duration; the value given to the constructor counts for the
            // rise and the recession alone.
            lava->ShowSurgeWarning();
        } else if (mType == TYPE_RISE) {
            lava->RiseSurge(mDuration);
        } else if (mType == TYPE_RECEDE) {
            lava->RecedeSurge(mDuration);
        }
    }
    Finish();
}

MiningTutorialProcessCreateStaircaseAt::MiningTutorialProcessCreateStaircaseAt(int32_t x, int32_t y, int32_t z)
    : mX(x), mY(y), mZ(z) {}

// From the cell (10, 20, 30) the first slab clears x 10 to 13 and z 30 to 31 in row 19, and the
// fifth clears x 14 to 17 in row 15. The cell at x 10 in row 18 stays, since the second slab
// starts at x 11, and so forms the first tread. Row 20 itself is not touched.
void MiningTutorialProcessCreateStaircaseAt::onExecute() {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    if (scene && scene->pArena && scene->pArena->pChunkManager) {
        ChunkManager& chunks = *scene->pArena->pChunkManager;
        for (int32_t step = 0; step < HEIGHT; ++step) {
            for (int32_t w = 0; w < WIDTH; ++w) {
                for (int32_t d = 0; d < DEPTH; ++d) {
                    const int32_t x = mX + w + step;
                    const int32_t y = mY - 1 - step;
                    const int32_t z = mZ + d;
                    // Tested cell by cell, so a staircase that runs over the grid's edge is cut
                    // off there while the rest is still carved.
                    if (!chunks.IsInsideGrid(x, y, z)) {
                        continue;
                    }
                    CompositionDataEntry empty(x, y, z, 0);
                    chunks.SetVoxelData(x, y, z, empty, true, false, false, false);
                }
            }
        }
    }
    Finish();
}

MiningTutorialProcessForceRobotToMine::MiningTutorialProcessForceRobotToMine(const Ref<RobotAvatar>& robot, int32_t x,
                                                                             int32_t y, int32_t z)
    : mRobot(robot), mX(x), mY(y), mZ(z) {}

// Finishes as soon as the start is handed over, while the laser works on; a stop step given the
// same robot ends it, as both find the bot by that robot's actor id.
void MiningTutorialProcessForceRobotToMine::onExecute() {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    if (scene && scene->pTutorialCommandHandler) {
        scene->pTutorialCommandHandler->StartTutorialMiningById(ActorOf(mRobot), mX, mY, mZ, FACE_TOP);
    }
    Finish();
}

MiningTutorialProcessStopRobotMining::MiningTutorialProcessStopRobotMining(const Ref<RobotAvatar>& robot)
    : mRobot(robot) {}

void MiningTutorialProcessStopRobotMining::onExecute() {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    if (scene && scene->pTutorialCommandHandler) {
        scene->pTutorialCommandHandler->StopTutorialMiningById(ActorOf(mRobot));
    }
    Finish();
}

// The bot's introduction.

MiningTutorialProcessIntroduceBot::MiningTutorialProcessIntroduceBot(double x, double y, double z) : mPoint(x, y, z) {}

void MiningTutorialProcessIntroduceBot::onExecute() {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    const Ref<MiningTutorialRemoteRobotController> roster = scene ? scene->tutorialRoster() : nullptr;
    mBot = roster ? roster->SpawnTutorialBot() : nullptr;
    // Stays null when there is no scene, roster, bot or follow behaviour. The card and the timing
    // then run all the same, just without moving the bot.
    mFollow =
        mBot ? As<MiningBotFollowRobotBehavior>(mBot->GetBehaviorByType(BehaviorType::MINING_BOT_FOLLOW)) : nullptr;
    if (mFollow) {
        // Holds the bot at the point until onCardClosed clears the override.
        mFollow->SetOverridePosition(mPoint.x, mPoint.y, mPoint.z, true);
        // The scene needs no test here, because a follow behaviour can only have been found
        // through it. Without a player's robot the bot is told to look at its own point.
        const Vec3 player = scene->pMainUserRobot ? scene->pMainUserRobot->position() : mPoint;
        mFollow->LookAt(player.x, player.y, player.z);
    }
    // State and timer are set afresh at the start, so the card's delay counts from here and not
    // from construction.
    mState = STATE_WAITING;
    mTimer = 0;
}

// Drives three states: waiting until the card is due, showing while it is open, and ending.
// Nothing here leaves the showing state; only the card's callback does, so the step waits as long
// as the player keeps the card open.
void MiningTutorialProcessIntroduceBot::Update(double /*time*/, double deltaTime) {
    if (mDone || mDisposed) {
        return;
    }
    mTimer = ToInt32(mTimer + deltaTime);
    if (mState == STATE_WAITING && mTimer >= CARD_DELAY_MS) {
        // Set before the popup opens, so that the next frame does not open a second card, and so
        // that a close reported during the call would not have its ending state overwritten.
        mState = STATE_SHOWING;
        // The callback holds the step weakly: the popup then neither keeps the step alive nor
        // calls into one that has been destroyed.
        Weak<MiningTutorialProcessIntroduceBot> weak(Ref<MiningTutorialProcessIntroduceBot>(this));
        CharacterCinematicIntroPopup::OpenWith(
            mBot, nullptr, TITLE_IMAGE, DESCRIPTION, ICON, {CARD_COLOURS[0], CARD_COLOURS[1], CARD_COLOURS[2]}, false,
            Callback<void()>([weak] {
                if (const Ref<MiningTutorialProcessIntroduceBot> step = weak.lock()) {
                    step->onCardClosed();
                }
            }));
    } else if (mState == STATE_ENDING && mTimer >= END_DELAY_MS) {
        Finish();
    }
}

void MiningTutorialProcessIntroduceBot::onCardClosed() {
    mState = STATE_ENDING;
    // The timer went on counting while the card was open. Without this reset the ending delay
    // would already have passed after a card read for a second, and the step would end on the next
    // frame.
    mTimer = 0;
    if (mFollow) {
        mFollow->ClearLookAt();
        mFollow->ClearOverridePoint();
        // The tiny multiplier applies as the bot is released from its point, so that it sets off
        // slowly and does not dart to the player.
        mFollow->SetMovementMultiplier(START_FOLLOW_MULTIPLIER);
    }
}

void MiningTutorialProcessIntroduceBot::dispose() {
    // With the follow behaviour gone, a card closed after this changes only the step's own state
    // and timer and no longer moves the bot.
    mBot = nullptr;
    mFollow = nullptr;
    BaseEnqueableProcess::dispose();
}

// Waits.

MiningTutorialProcessContinueOnMinedDepth::MiningTutorialProcessContinueOnMinedDepth(int32_t depth) : mDepth(depth) {}

void MiningTutorialProcessContinueOnMinedDepth::Update(double, double) {
    const Ref<UserModel>& user = GameModels::pUser;
    // At or beyond the depth counts, so a player who passes it between two frames, or was already
    // deeper before the step began, ends the wait too.
    if (!mDone && !mDisposed && user && user->MiningData && user->MiningData->GetDeepestMined() >= mDepth) {
        Finish();
    }
}

MiningTutorialProcessContinueOnFoundChest::MiningTutorialProcessContinueOnFoundChest(const Vec3& chest)
    : mChest(chest) {}

void MiningTutorialProcessContinueOnFoundChest::Update(double, double) {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    // The robot is fetched every frame, so the wait simply goes on while there is none.
    const Ref<RobotAvatar> robot = scene ? scene->pMainUserRobot : nullptr;
    if (mDone || mDisposed || !robot) {
        return;
    }
    const Vec3 at = robot->position();
    const double dx = at.x - mChest.x;
    const double dy = at.y - mChest.y;
    const double dz = at.z - mChest.z;
    // Compares squares, which spares the square root. The limit is 96 × 96 = 9216 and counts as
    // found: an offset of (64, 32, 64) gives 4096 + 1024 + 4096 = 9216 and ends the wait.
    if (dx * dx + dy * dy + dz * dz <= FOUND_DISTANCE * FOUND_DISTANCE) {
        LogInfo("mining training: the chest is found");
        Finish();
    }
}

MiningTutorialProcessCrystalsMinedBundle::MiningTutorialProcessCrystalsMinedBundle(const Ref<RobotAvatar>& guide)
    : mGuide(guide) {}

void MiningTutorialProcessCrystalsMinedBundle::Update(double, double) {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    const Ref<UserModel>& user = GameModels::pUser;
    if (mDone || mDisposed || !scene || !user || !user->MiningData) {
        return;
    }
    // Whichever comes first ends the wait: a bot that is full after three crystals ends it at
    // three, and one with room to spare at five. The room comes from the user's data, the count
    // from the scene.
    if (!user->MiningData->pCanCarryMoreCrystals || scene->pCrystalMinedCount >= CRYSTALS_ASKED) {
        Finish();
    }
}

void MiningTutorialProcessCrystalsMinedBundle::dispose() {
    mGuide = nullptr;
    BaseEnqueableProcess::dispose();
}

MiningTutorialProcessContinueOnAction::MiningTutorialProcessContinueOnAction(std::vector<Ref<GameAction>> actions)
    : mActions(std::move(actions)) {}

// Listens to all its actions at once. Derived steps that override this have to call it, or their
// wait hears nothing.
void MiningTutorialProcessContinueOnAction::onExecute() {
    // Set before the first registration, so that stopListening does its work from then on.
    mListening = true;
    for (const Ref<GameAction>& action : mActions) {
        action->Register(Bind(this, &MiningTutorialProcessContinueOnAction::onAction));
    }
}

void MiningTutorialProcessContinueOnAction::onAction(const Ref<GameAction>&, const Value& params) {
    // Ends comes last in the test because an override may keep state: it is not asked once the
    // step is done or disposed.
    if (!mDone && !mDisposed && Ends(params)) {
        // Listening stops before Finish, so a dispatch set off by the finishing itself does not
        // reach this step.
        stopListening();
        Finish();
    }
}

// Runs both when the wait ends and again on dispose; the flag makes the second call do nothing.
void MiningTutorialProcessContinueOnAction::stopListening() {
    if (!mListening) {
        return;
    }
    mListening = false;
    for (const Ref<GameAction>& action : mActions) {
        // The callback is built anew, so removal relies on its matching the registered one by
        // object and method. Both have to stay the same as in onExecute.
        action->Unregister(Bind(this, &MiningTutorialProcessContinueOnAction::onAction));
    }
}

void MiningTutorialProcessContinueOnAction::dispose() {
    // A step disposed before its action came is still registered. The actions are shared and
    // outlive it, so they must not keep calling it.
    stopListening();
    BaseEnqueableProcess::dispose();
}

MiningTutorialProcessContinueOnFirstDig::MiningTutorialProcessContinueOnFirstDig()
    : MiningTutorialProcessContinueOnAction({GameAction::MINING_FOUND_AREA, GameAction::MINING_MINED_BLOCK}) {}

// Keeps the base class's test, so the purchase of any temporary item ends the hints, not just that
// of the laser they point at.
MiningTutorialProcessBuyUpgradeHints::MiningTutorialProcessBuyUpgradeHints()
    : MiningTutorialProcessContinueOnAction({GameAction::BUY_TEMPORARY_ITEM}) {}

namespace {

/// The purchase's steps, last first: the first whose target shows is the one to point at. Vidor's bubble stands
/// where it leaves the target free: the confirmation's price is at the bottom of its popup.
struct UpgradeHint {
    // TargetNow hands out this very pointer, and Update compares it by address.
    const char* target;
    const char* text;
    const char* placement;
};
constexpr const char* BELOW = TutorialCatalogItemValueObject::TEXT_PLACEMENT_BOTTOM.data();
constexpr const char* ABOVE = TutorialCatalogItemValueObject::TEXT_PLACEMENT_TOP.data();
// The order decides when several targets show at once: with the upgrader first, the hint would
// stay on it even while the price is on screen. A new step goes above those it follows in the
// purchase.
constexpr UpgradeHint UPGRADE_HINTS[] = {
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_PURCHASE, "KT_MINING_TRAINING_HINT_PURCHASE", ABOVE},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_LASER_ITEM, "KT_MINING_TRAINING_HINT_LASER", BELOW},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_UPGRADE_TAB, "KT_MINING_TRAINING_HINT_UPGRADE_TAB", BELOW},
    {TutorialDisplayer::TARGET_MINING_TUTORIAL_UPGRADER, "KT_MINING_TRAINING_HINT_UPGRADER", BELOW},
};

const UpgradeHint* HintFor(const char* target) {
    for (const UpgradeHint& hint : UPGRADE_HINTS) {
        // Compares the text and not the address, so an equal name from elsewhere is found too. The
        // null test comes first, because a string view must not be compared with a null pointer.
        if (target && std::string_view(hint.target) == target) {
            return &hint;
        }
    }
    return nullptr;
}

/// Whether the object and every parent of it are visible.
bool Shown(const Ref<DisplayObject>& object) {
    // A target the displayer does not have counts as not shown, so the search goes on to the next
    // row.
    if (!object) {
        return false;
    }
    for (const DisplayObject* node = object.get(); node; node = node->parent()) {
        if (!node->visible()) {
            return false;
        }
    }
    return true;
}

}  // namespace

// The result points into constant data, so a caller may keep it beyond the frame.
const char* MiningTutorialProcessBuyUpgradeHints::TargetNow() {
    const Ref<TutorialDisplayer>& hints = TutorialManager::GetInstance()->displayer();
    if (!hints) {
        return nullptr;
    }
    for (const UpgradeHint& hint : UPGRADE_HINTS) {
        if (Shown(hints->GetTarget(std::string(hint.target)))) {
            return hint.target;
        }
    }
    return nullptr;
}

const char* MiningTutorialProcessBuyUpgradeHints::TextFor(const char* target) {
    const UpgradeHint* hint = HintFor(target);
    return hint ? hint->text : nullptr;
}

const char* MiningTutorialProcessBuyUpgradeHints::PlacementFor(const char* target) {
    const UpgradeHint* hint = HintFor(target);
    // An unknown or null target falls back to the bubble below, whereas TextFor gives null for it.
    return hint ? hint->placement : BELOW;
}

void MiningTutorialProcessBuyUpgradeHints::onExecute() {
    // Listening starts before the first hint is shown, so no purchase is missed from then on.
    MiningTutorialProcessContinueOnAction::onExecute();
    // The bot's help card gives way to Vidor's hint, which stands where its button is.
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    if (scene && scene->pHud && scene->pHud->pBitHelperDisplayer) {
        scene->pHud->pBitHelperDisplayer->Hide();
    }
    // Puts the first hint up in the starting call, without waiting for a frame; no time has
    // passed, hence the zeros.
    Update(0, 0);
}

void MiningTutorialProcessBuyUpgradeHints::Update(double time, double deltaTime) {
    if (mDone || mDisposed) {
        return;
    }
    const Ref<TutorialManager>& manager = TutorialManager::GetInstance();
    const Ref<TutorialDisplayer>& hints = manager->displayer();
    // Without a displayer no hint is shown, but the wait for the purchase goes on, as it does not
    // depend on this method.
    if (!hints) {
        return;
    }
    // The manager runs the displayer's frame only for its own guided steps: this hint's pointer follows its target
    // (a popup that slides in, a tooltip over the 3D view) by this step's frame.
    if (!manager->currentShown()) {
        hints->Update(time, deltaTime);
    }
    // Far from the upgrader its button is away: the hint then says where to go, without a pointer.
    const char* target = TargetNow();
    // With no target on screen, the upgrader's text and placement are used.
    const char* step = target ? target : TutorialDisplayer::TARGET_MINING_TUTORIAL_UPGRADER;
    // Shows a hint only when something changed, not on every frame. The second test is needed
    // because the upgrader stands for two cases: when the player walks up to it, the step stays
    // the same while the pointed flag goes from false to true, and the hint has to be shown again
    // with its pointer.
    if (step == mShownTarget && (target != nullptr) == mPointed) {
        return;
    }
    mShownTarget = step;
    mPointed = target != nullptr;
    if (target) {
        LogInfo("mining training: the hint points at {}", target);
        // The target's name is what gives the hint its pointer; the other call leaves it out.
        hints->ShowManually(TextFor(step), SENDER, PlacementFor(step), std::string(target),
                            std::string(TutorialPointerPlacement::FOLLOW_FRAME));
    } else {
        hints->ShowManually(TextFor(step), SENDER, PlacementFor(step));
    }
}

void MiningTutorialProcessBuyUpgradeHints::dispose() {
    // Only a step that has shown a hint hides one, so disposing a step that never started leaves
    // another step's hint alone. The mark is cleared first, so a second dispose does not hide
    // anything either.
    if (mShownTarget) {
        mShownTarget = nullptr;
        if (const Ref<TutorialDisplayer>& hints = TutorialManager::GetInstance()->displayer()) {
            hints->Hide();
        }
    }
    MiningTutorialProcessContinueOnAction::dispose();
}

MiningTutorialProcessObsidianBombedBundle::MiningTutorialProcessObsidianBombedBundle(int32_t tileId)
    : MiningTutorialProcessContinueOnAction({GameAction::MINING_TUTORIAL_BLOCK_BOMED}), mTileId(tileId) {}

// Remembers across dispatches whether the tile was hit. For tile 7 the dispatches 3, 7, 0 end the
// wait at the 0, while 3, 0 does not: that blast missed the tile, and the step waits for another.
bool MiningTutorialProcessObsidianBombedBundle::Ends(const Value& params) {
    // Each cleared tile, then 0 when the blast is over.
    const int32_t tile = params.asInt();
    if (tile == mTileId) {
        mBlasted = true;
    }
    return tile == 0 && mBlasted;
}

MiningTutorialProcessChestMinedBundle::MiningTutorialProcessChestMinedBundle()
    : MiningTutorialProcessContinueOnAction({GameAction::MINING_TUTORIAL_CHEST_OPENED}) {}

MiningTutorialProcessChestLootedBundle::MiningTutorialProcessChestLootedBundle()
    : MiningTutorialProcessContinueOnAction({GameAction::MINING_TUTORIAL_CHEST_LOOTED}) {}

// The camera and the selfie.

void MiningTutorialProcessCameraReturn::AddCameraBehaviors() {
    // The base class sets up its camera behaviours first; the bot's click behaviour is
    // re-initialised after that, so that it takes up the new ones and not those of the old camera.
    BaseProcessCameraReturn::AddCameraBehaviors();
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    const Ref<MiningBot> bot = scene ? OwnBot(*scene) : nullptr;
    if (const auto click =
            bot ? As<MiningBotVoxelClickBehaviorBase>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_VOXEL_CLICK))
                : nullptr) {
        click->ReInitialize();
    }
}

void MiningTutorialProcessSelfie::OnPopupClosed() {
    const Ref<GameModeUserData> record = mPlayer ? mPlayer->pGameModeData : nullptr;
    // Dispatched before the base class's closing work, so listeners hear of the end while the
    // training is still there. Without a player or game mode data they get an empty value.
    GameAction::END_MINING->DispatchWithParams(record ? Value(record) : Value());
    BaseTutorialProcessSelfie::OnPopupClosed();
}

// The crystals around the guide.

MiningTutorialProcessSpawnCrystal::MiningTutorialProcessSpawnCrystal(double x, double y, double z, int32_t riseMs,
                                                                     int32_t lifeMs)
    : mPoint(x, y, z), mRiseMs(riseMs), mLifeMs(lifeMs) {}

void MiningTutorialProcessSpawnCrystal::onExecute() {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    const auto& collectibles = CatalogsModel::pCollectiblesCatalog;
    const Ref<BaseCatalogItemValueObject> crystal =
        collectibles ? collectibles->GetBaseValueObject(PREVIEW_CRYSTAL) : nullptr;
    mElapsed = 0;
    // Finishes at once when the crystal cannot be shown. The drop id is then still empty, so
    // dispose has nothing to remove.
    if (!scene || !scene->pDropManager || !crystal) {
        Finish();
        return;
    }
    // Shared by all steps of this class and never reset: several preview crystals are in the scene
    // together, and each needs an id of its own to be found and removed by.
    static int32_t sShown = 0;
    mDropId = "preview_crystal_" + std::to_string(sShown++);
    // The drop is added at whole coordinates; the next update moves it to the exact point.
    scene->pDropManager->AddDrop(crystal, mDropId, ToInt32(mPoint.x), ToInt32(mPoint.y), ToInt32(mPoint.z));
}

void MiningTutorialProcessSpawnCrystal::Update(double, double deltaTime) {
    if (mDone || mDisposed) {
        return;
    }
    mElapsed = ToInt32(mElapsed + deltaTime);
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    // Looked up by id every frame and not held, so a drop taken away by something else is just no
    // longer moved, while the step still runs to the end of its life time.
    const Ref<GameDrop> drop = scene && scene->pDropManager ? scene->pDropManager->Getdrop(mDropId) : nullptr;
    if (drop) {
        // The crystal floats up over its rise, and goes when its time is up.
        const double risen = RISE * std::min(1.0, static_cast<double>(mElapsed) / std::max(1, mRiseMs));
        drop->setPosition(mPoint.x, mPoint.y + risen, mPoint.z);
    }
    if (mElapsed < mLifeMs) {
        return;
    }
    // A drop can only have come from the scene's drop manager, so neither needs another test here.
    if (drop) {
        scene->pDropManager->RemoveDrop(drop);
    }
    Finish();
}

// Takes the crystal away when the step is cut short before its life time is up, as no later update
// would remove it.
void MiningTutorialProcessSpawnCrystal::dispose() {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    if (scene && scene->pDropManager && !mDropId.empty()) {
        if (const Ref<GameDrop> drop = scene->pDropManager->Getdrop(mDropId)) {
            scene->pDropManager->RemoveDrop(drop);
        }
    }
    // With the id cleared, a second dispose looks for nothing.
    mDropId.clear();
    BaseEnqueableProcess::dispose();
}

BaseProcessPlayParticleAt::BaseProcessPlayParticleAt(std::string effectId, double x, double y, double z)
    : mEffectId(std::move(effectId)), mPoint(x, y, z) {}

void BaseProcessPlayParticleAt::onExecute() {
    ParticleManager::GetInstance()->SpawnParticleAt(mPoint.x, mPoint.y, mPoint.z, mEffectId, true);
    // Does not wait for the effect to play out, so the next step of a sequence follows at once.
    Finish();
}

}  // namespace tl
