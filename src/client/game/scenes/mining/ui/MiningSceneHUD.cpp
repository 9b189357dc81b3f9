/*
 * Keeps the mine's on-screen read-outs in step with the player's mining model, the roster and the
 * round's clock. `OnComponentsCreated` looks up the layout's parts, builds the helper displayers
 * and records the rest positions from which the gauge later moves its parts. The counters and the
 * gauge are redrawn through the refresh methods, while `OnUpdate` polls what changes by itself:
 * the own robot's row, the number of players, the surge's pulse and the time left. Flags and
 * last-shown values let a reaction follow a change instead of repeating on each call, and
 * `OnGameEnd` rewinds those of the gauge and the time warnings.
 */
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"

#include <algorithm>

#include <cmath>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/app/DeltaTime.h"
#include "client/commonui/ui/DisplayObjectEffects.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/mining/MiningExtractorBehavior.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/popups/MiningRankingPopup.h"
#include "client/game/scenes/mining/ui/MiniMapDisplayer.h"
#include "client/game/scenes/mining/ui/MiningBitHelperView.h"
#include "client/game/scenes/mining/ui/MiningChestDisplayer.h"
#include "client/game/scenes/mining/ui/MiningPlayersIndicatorDisplayer.h"
#include "client/game/scenes/mining/ui/MiningProgressDisplayer.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/string/StringFormatter.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

// Borrowed from the current scene's chunk manager, so callers look it up again each time instead
// of keeping it. Null as soon as one link of the chain is missing, which is how the HUD copes with
// having no mine.
const VoxelConfig* MineConfig() {
    const Ref<MiningScene> scene = MiningScene::current();
    return scene && scene->pArena && scene->pArena->pChunkManager ? scene->pArena->pChunkManager->pVoxelsConfig.get()
                                                                  : nullptr;
}

// Points at the user's own reference, not at a copy, and is null without a user or without mining
// data. Callers use it at once and don't store it.
const Ref<MiningUserModel>* MiningModel() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->MiningData ? &user->MiningData : nullptr;
}

}  // namespace

void MiningSceneHUD::OnConstructed() {
    GameSceneHUD::OnConstructed();
    if (const Ref<GameScene> owner = scene(); owner && owner->pRemoteRobotController) {
        // Held weakly, so the HUD doesn't keep the scene's controller alive. It is kept even
        // without an update signal, since `OnUpdate` also compares the player count.
        mRoster = owner->pRemoteRobotController;
        if (owner->pRemoteRobotController->pUpdated) {
            owner->pRemoteRobotController->pUpdated->add(Bind(this, &MiningSceneHUD::onRosterChanged));
        }
    }
}

// The order matters: the parts are looked up first, then the displayers that measure them are
// built, then the rest positions are read, and the first refresh comes last because it moves the
// parts and may already show the full canister's help.
void MiningSceneHUD::OnComponentsCreated() {
    GameSceneHUD::OnComponentsCreated();
    mTimerText = GetComponentByName<TextField>("remain_time_text");
    ConnectButton("lobby_button", Bind(this, &MiningSceneHUD::OnLobbyButton));
    ConnectButton("invite_friends_button", [](const Ref<BaseButton>&) { InviteFriends(); });
    ConnectButton("ranking_button", Bind(this, &MiningSceneHUD::onRankingButton));
    mLootAmount = GetComponentByName<TextField>("loot_amount");
    mTokenAmount = GetComponentByName<TextField>("token_amount");
    mScoreAmount = GetComponentByName<TextField>("score_amount");
    mDepthLayers = GetComponentByName<DisplayObject>("depth_layers");
    mFog = GetComponentByName<DisplayObject>("fog_of_war_indicator");
    mDepthText = GetComponentByName<TextField>("depth_indicator_text");
    mPlayerMarker = GetComponentByName<DisplayObject>("player_depth_indicator_container");
    mPlayerDepthText = GetComponentByName<TextField>("player_depth_indicator_text");
    mSurge = GetComponentByName<DisplayObject>("surge_container");
    mLootContainer = GetComponentByName<DisplayObject>("loot_container");
    if (mLootContainer) {
        mLootEffect = New<DisplayObjectEffects>(mLootContainer);
    }
    pMiningProgressDisplayer = New<MiningProgressDisplayer>(Ref<DynamicSprite>(this));
    pBitHelperDisplayer = New<MiningBitHelperView>(Ref<DynamicSprite>(this));
    GameAction::BUY_TEMPORARY_ITEM->Register(Bind(this, &MiningSceneHUD::onTemporaryItemBought));
    if (const VoxelConfig* config = MineConfig()) {
        // The gauge's displayers need the mine's dimensions, so without a config they stay null
        // and their users check for that.
        pChestDisplayer = New<MiningChestDisplayer>(Ref<DynamicSprite>(this), config->pVoxelsPerHeight,
                                                    config->pChunkSize, mDepthLayers ? mDepthLayers->height() : 0);
        // The records may have arrived through `InitializeChestDisplay` before there was a gauge
        // to mark them on.
        if (mChestRecords) {
            pChestDisplayer->InitializeChests(mChestRecords);
        }
        pPlayersDisplayer = New<MiningPlayersIndicatorDisplayer>(
            Ref<DynamicSprite>(this), config->pOffsetTileYInUnits, config->pGridSize, config->pVoxelsPerHeight,
            config->pChunkSize, mDepthLayers ? mDepthLayers->height() : 0);
        markPlayersPresent();
    }
    // Must be read before `RefreshUI` moves the fog; otherwise the offset for the dug depth would
    // be counted twice.
    mFogY = mFog ? mFog->y() : 0;
    // The mine must be higher than one chunk, or the division below would be by zero or give a
    // negative scale.
    if (const VoxelConfig* config = MineConfig(); config && config->pVoxelsPerHeight > config->pChunkSize) {
        // Gauge units per row below the fog's rest position. With a gauge 300 high, the fog at 60,
        // 96 voxels of height and chunks of 16, this is (300 - 60) / (96 - 16) = 3.
        const double deepScale =
            ((mDepthLayers ? mDepthLayers->height() : 0) - mFogY) / (config->pVoxelsPerHeight - config->pChunkSize);
        pMiniMapDisplayer = New<MiniMapDisplayer>(Ref<DynamicSprite>(this), *config, mFogY, deepScale);
    }
    // Rest positions as well: the refresh and `playerScale` below build on them, so they are taken
    // before the first `RefreshUI`.
    mDepthTextY = mDepthText ? mDepthText->y() : 0;
    mMarkerY = mPlayerMarker ? mPlayerMarker->y() : 0;
    RefreshUI();
    onRosterChanged(nullptr);
}

void MiningSceneHUD::markPlayersPresent() {
    // The scene's roster, not the one the HUD follows for the rank: the layout may be built before that is known.
    const Ref<GameScene> owner = scene();
    if (!owner || !owner->pRemoteRobotController) {
        return;
    }
    // Players whose robots came before the HUD; the roster tells of those who come later.
    for (const Ref<RobotAvatar>& robot : owner->pRemoteRobotController->pAvatarList) {
        // The own robot is left out because it has a marker of its own, which `followOwnDepth`
        // moves.
        if (robot && robot != owner->pMainUserRobot) {
            pPlayersDisplayer->OnUserAdded(robot);
        }
    }
}

void MiningSceneHUD::onRankingButton() {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<MiningRankingPopup>(),
                                              ClassOf<BasePopupTransition>::Of<NonePopupTransition>(), Value(),
                                              PopupManager::TOP_LAYER);
}

// The read-outs.

void MiningSceneHUD::RefreshUI(bool pickup) {
    RefreshTokenCounter();
    RefreshDepthGauge();
    // `pickup` matters to the loot read-out alone: it makes it pulse.
    RefreshLootCounter(pickup);
}

void MiningSceneHUD::RefreshTokenCounter() {
    const Ref<UserModel>& user = GameModels::pUser;
    if (mTokenAmount) {
        mTokenAmount->setText(std::to_string(user && user->Inventory ? user->Inventory->GetAmount(TOKEN_ID) : 0));
    }
}

void MiningSceneHUD::RefreshLootCounter(bool tween) {
    const Ref<MiningUserModel>* model = MiningModel();
    SetLootCounter(model ? (*model)->pCurrentBotStorage : 0, tween);
}

// Compares shares, not amounts. With a storage of 50, 39 gives 0.78 and the plain colour, 40 gives
// exactly 0.8 and the almost full one, and 50 or more the full one. Nothing carried in a storage
// of nothing counts as empty.
uint32_t MiningSceneHUD::LootColorFor(int32_t current, int32_t storage) {
    // A storage of nothing is full as soon as it holds anything.
    const double fill = storage > 0 ? static_cast<double>(current) / storage : (current > 0 ? 1 : 0);
    if (fill >= 1) {
        return LOOT_FULL_COLOR;
    }
    return fill >= LOOT_ALMOST_FULL ? LOOT_ALMOST_FULL_COLOR : LOOT_COLOR;
}

void MiningSceneHUD::SetLootCounter(int32_t value, bool tween) {
    const Ref<MiningUserModel>* model = MiningModel();
    const int32_t storage = model ? (*model)->pStorageAmount : 0;
    if (tween) {
        // Comes before the check for the text, since the pulse moves the container and works
        // without the number.
        pulseLoot();
    }
    if (!mLootAmount) {
        return;
    }
    mLootAmount->setText(std::to_string(value) + " / " + std::to_string(storage));
    const uint32_t color = LootColorFor(value, storage);
    // The full reaction comes once each time the canister fills up.
    if (color == LOOT_FULL_COLOR && !mLootFullShown) {
        // Set before the reaction runs, so that a refresh raised from within it would not start it
        // again.
        mLootFullShown = true;
        ShowLootFull();
    } else if (color != LOOT_FULL_COLOR) {
        // Falling below full arms the reaction again, whether the load shrank or the storage grew:
        // 50 / 50 is full, but after an upgrade 50 / 80 is not, and reaching 80 / 80 reacts anew.
        mLootFullShown = false;
    }
    mLootAmount->setColor(color);
}

// Gauge units per row, measured from the own marker's rest position to the gauge's full height.
// `RefreshDepthGauge` uses it for the fog and its number too. Without a gauge or diggable rows it
// is 0, which leaves the parts at their rest positions.
double MiningSceneHUD::playerScale() const {
    const VoxelConfig* config = MineConfig();
    const int32_t rows = config ? config->pVoxelsPerHeight - config->pChunkSize : 0;
    if (!mDepthLayers || rows <= 0) {
        return 0;
    }
    return (mDepthLayers->height() - mMarkerY) / rows;
}

// The gauge only ever moves deeper within a round. As `mDeepestShown` starts at -1, a depth of 0
// still gets its first drawing, and later calls with the same or a smaller depth end early.
void MiningSceneHUD::RefreshDepthGauge() {
    const Ref<MiningUserModel>* model = MiningModel();
    const VoxelConfig* config = MineConfig();
    if (!model || !config) {
        return;
    }
    const int32_t depth = (*model)->GetDeepestMined();
    if (depth <= mDeepestShown) {
        return;
    }
    // Stored after the check for model and config, so a call that came too early doesn't use up
    // the depth.
    mDeepestShown = depth;
    const double scale = playerScale();
    if (mFog) {
        mFog->setY(mFogY + depth * scale);
        if (mDepthLayers) {
            // The fog loses at the top what it has moved down, so its lower edge stays put. With
            // the layers at y 20 and 300 high, a fog moved to 110 gets 300 - 90 = 210. The clamp
            // keeps the height from turning negative.
            mFog->setHeight(std::max(0.0, mDepthLayers->height() - std::abs(mDepthLayers->y() - mFog->y())));
        }
        // With 96 voxels of height and chunks of 16, the fog is gone once row 80 is reached, as
        // nothing is left to uncover.
        mFog->setVisible(depth < config->pVoxelsPerHeight - config->pChunkSize);
    }
    if (mDepthText) {
        mDepthText->setY(mDepthTextY + depth * scale);
        mDepthText->setText(std::to_string(depth));
        // Until a first row is dug the fog's edge is the surface, where the own marker already says 0.
        mDepthText->setVisible(depth > 0);
    }
    if (pChestDisplayer) {
        pChestDisplayer->UpdateChestByDepth(depth, true);
    }
}

// Runs every frame, but goes past the cell comparison only when the robot has changed rows, so the
// texts, the log line and the model are not written each time.
void MiningSceneHUD::followOwnDepth() {
    const Ref<GameScene> owner = scene();
    const VoxelConfig* config = MineConfig();
    if (!owner || !owner->pMainUserRobot || !config || config->pGridSize <= 0) {
        return;
    }
    const int32_t cell = ToInt32((owner->pMainUserRobot->y() - config->pOffsetTileYInUnits) / config->pGridSize);
    if (cell == mLastCellHeight) {
        return;
    }
    mLastCellHeight = cell;
    LogInfo("mining: the own robot stands in row {}", cell);
    // Rows count upwards, so the depth grows as the cell falls. With 96 voxels, a grid size of 1
    // and cell 90, the depth is 5 and the number shown is 4. A depth of 1 already counts as
    // underground, though it shows as 0.
    const int32_t depth = config->pVoxelsPerHeight - cell - ToInt32(config->pGridSize);
    if (mPlayerMarker) {
        // Above the surface the depth is negative; the maximum then holds the marker at its rest
        // position.
        mPlayerMarker->setY(std::max(mMarkerY, mMarkerY + depth * playerScale()));
    }
    const bool underground = depth > 0;
    // Dispatched on the step from above to below ground, so moving between rows underground
    // doesn't repeat it. Coming up and going down again does.
    if (underground && !mUnderground) {
        GameAction::MINING_FOUND_AREA->Dispatch();
    }
    mUnderground = underground;
    const int32_t shown = std::max(0, depth - 1);
    if (mPlayerDepthText) {
        mPlayerDepthText->setText(std::to_string(shown));
    }
    // Writes back to the shared model, so its current depth is what the HUD last showed, never
    // below 0.
    if (const Ref<MiningUserModel>* model = MiningModel()) {
        (*model)->pCurrentPlayerDepth = shown;
    }
}

// The changed entry is not looked at: the rank depends on everyone's order, so the whole ranking
// is read again. That is why other callers can pass null.
void MiningSceneHUD::onRosterChanged(const Ref<GameModeUserData>& /*changed*/) {
    const Ref<BaseRemoteRobotController> roster = mRoster.lock();
    const Ref<UserModel>& user = GameModels::pUser;
    if (!roster || !user || !mScoreAmount) {
        return;
    }
    const std::vector<Ref<GameModeUserData>> ranking = roster->GetGameUsersSortByGameMode(MiningScene::GAME_MODE);
    for (size_t index = 0; index < ranking.size(); ++index) {
        if (ranking[index]->ActorId == user->ActorId) {
            mScoreAmount->setText(std::to_string(index + 1) + " / " + std::to_string(ranking.size()));
            // Takes the same count that `OnUpdate` compares with, not the ranking's size; if the
            // two differed, the rank would be worked out again every frame.
            mRankedPlayers = roster->GetAmountOfUsers();
            return;
        }
    }
    // The own robot is not on the roster yet: the next frame looks again.
    mRankedPlayers = -1;
}

// The lava.

void MiningSceneHUD::StartLavaSurge() {
    mSurgeOn = true;
    if (pMiniMapDisplayer) {
        pMiniMapDisplayer->StartLava();
    }
    if (mSurge) {
        mSurge->setVisible(true);
    }
}

void MiningSceneHUD::EndLavaSurge() {
    mSurgeOn = false;
    if (pMiniMapDisplayer) {
        pMiniMapDisplayer->StopLava();
    }
    if (mSurge) {
        mSurge->setVisible(false);
        // `OnUpdate` may have left the alpha anywhere in its pulse, so the next surge starts from
        // a full one.
        mSurge->setAlpha(1);
    }
}

// The round.

void MiningSceneHUD::Reset() {
    if (pMiningProgressDisplayer) {
        pMiningProgressDisplayer->HideProgress();
    }
    if (pChestDisplayer) {
        pChestDisplayer->Reset();
    }
    EndLavaSurge();
}

void MiningSceneHUD::OnGameEnd() {
    Reset();
    // Has to come before `RefreshDepthGauge`, which would otherwise ignore the smaller depth of a
    // new round.
    mDeepestShown = -1;
    if (mFog) {
        // The refresh may return early and leave the visibility alone, so a fog hidden by a fully
        // dug mine is brought back here.
        mFog->setVisible(true);
    }
    RefreshDepthGauge();
    RefreshTokenCounter();
    mTwoMinutesShown = false;
    mOneMinuteShown = false;
}

void MiningSceneHUD::OnLobbyButton() {
    AskToLeaveForLobby();
}

void MiningSceneHUD::StartTimer(double timeLeftMs) {
    LogInfo("mining: the round's clock runs from {} s", ToInt32(timeLeftMs / 1000));
    // A warning whose time has already passed is marked as shown. Starting with 90000 ms skips the
    // two-minute one and leaves the one-minute one to come; starting with exactly 120000 ms still
    // shows both.
    mTwoMinutesShown = timeLeftMs < TIME_TWO_MIN_REMAINING;
    mOneMinuteShown = timeLeftMs < TIME_ONE_MIN_REMAINING;
    mTimeLeftAtStart = timeLeftMs;
    // The same clock that `OnUpdate` subtracts from; the start and the time left have to be set
    // together.
    mTimerStart = DeltaTime::pLastTime;
    mTimerRunning = true;
}

void MiningSceneHUD::pulseLoot() {
    // Crystals may come in faster than a pulse ends, and two timelines would fight over the same
    // scale.
    stopLootPulse();
    if (!mLootContainer) {
        return;
    }
    const Ref<Object> target(mLootContainer);
    mLootPulse = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    // The first tween starts from a fixed 1, not from the present scale, so a pulse cut short
    // can't make the read-out grow with each pickup. Up and back take 250 ms each, half a second
    // in all.
    mLootPulse->AppendTwo(
        TweenScale::Create()->Tween(target, 1, LOOT_PULSE_SCALE, LOOT_PULSE_HALF_MS, EasingFunctionQuintic::Out),
        TweenScale::Create()->Tween(target, LOOT_PULSE_SCALE, 1, LOOT_PULSE_HALF_MS, EasingFunctionQuintic::Out));
    mLootPulse->Start();
}

void MiningSceneHUD::stopLootPulse() {
    if (Ref<TweenTimeline> pulse = std::move(mLootPulse)) {
        pulse->Dispose();
    }
}

void MiningSceneHUD::onTemporaryItemBought(const Ref<GameAction>& /*action*/, const Value& /*params*/) {
    RefreshTokenCounter();
    // Nothing was gathered, so there is no pulse, but the storage may differ and with it the
    // colour and the full state.
    RefreshLootCounter(false);
}

// Uses both displayers without checking them, so it must not be called before the components
// exist; `ShowLootFull` checks for it.
void MiningSceneHUD::ShowHelperAsFull() {
    if (!TutorialManager::GetInstance()->IsStepCompleted(MiningBitHelperView::STEP_FULL)) {
        pBitHelperDisplayer->ShowAsFull();
        return;
    }
    pMiningProgressDisplayer->ShowInfo(INFO_FULL_IMAGE, localize(INFO_FULL_TEXT), INFO_FULL_COLOR);
    pMiningProgressDisplayer->StartProgressOverrideTime(INFO_MS, 0, true);
}

// Needs both displayers as well, so callers have to wait until the components are created.
void MiningSceneHUD::ShowHelperAsEmpty() {
    if (!TutorialManager::GetInstance()->IsStepCompleted(MiningBitHelperView::STEP_EMPTY)) {
        pBitHelperDisplayer->ShowAsEmpty();
        return;
    }
    pMiningProgressDisplayer->ShowInfo(INFO_EMPTY_IMAGE, localize(INFO_EMPTY_TEXT));
    pMiningProgressDisplayer->StartProgressOverrideTime(INFO_MS, 0, true);
}

void MiningSceneHUD::ShowHelperUpgrade() {
    if (!TutorialManager::GetInstance()->IsStepCompleted(MiningBitHelperView::STEP_UPGRADES)) {
        pBitHelperDisplayer->ShowAsUpgrades();
    }
}

void MiningSceneHUD::ShowLootFull() {
    if (mLootEffect) {
        mLootEffect->Shake();
    }
    // Checked here on behalf of the virtual helper, which may use either displayer.
    if (pBitHelperDisplayer && pMiningProgressDisplayer) {
        ShowHelperAsFull();
    }
    // The weak reference is empty when none was chosen yet or the chosen one is gone, so the
    // choice is made on demand.
    if (!mTopLayerExtractor.lock()) {
        chooseTopLayerExtractor();
    }
    if (const Ref<MiningExtractorBehavior> extractor = mTopLayerExtractor.lock()) {
        extractor->ActivateHalo();
    }
}

void MiningSceneHUD::InitializeChestDisplay(const std::shared_ptr<std::vector<Ref<MiningChestData>>>& chests) {
    // Kept even when the displayer exists; `OnComponentsCreated` reads it when the gauge is built
    // later.
    mChestRecords = chests;
    if (pChestDisplayer) {
        pChestDisplayer->InitializeChests(chests);
    }
}

void MiningSceneHUD::OnPlayerDeath() {
    if (const Ref<MiningExtractorBehavior> extractor = mTopLayerExtractor.lock()) {
        extractor->RemoveHalo();
    }
}

void MiningSceneHUD::OnWorldCreated() {
    // The old halo goes first: after the new choice the HUD has no reference left through which to
    // remove it.
    if (const Ref<MiningExtractorBehavior> extractor = mTopLayerExtractor.lock()) {
        extractor->RemoveHalo();
    }
    chooseTopLayerExtractor();
}

Ref<MiningExtractorBehavior> MiningSceneHUD::topLayerExtractor() const {
    return mTopLayerExtractor.lock();
}

void MiningSceneHUD::chooseTopLayerExtractor() {
    // Cleared before the early return, so without a mine there is no leftover choice.
    mTopLayerExtractor.reset();
    const Ref<MiningScene> mine = MiningScene::current();
    if (!mine || !mine->pArena) {
        return;
    }
    int32_t highest = 0;
    for (const Ref<Behavior>& behavior :
         mine->pArena->GetBehaviorListByUniqueId(BehaviorType::BEHAVIOR_WORLD_ITEM_MINING_EXTRACTOR, true)) {
        const auto extractor = As<MiningExtractorBehavior>(behavior);
        const Ref<VoxelMeshObject> placed = extractor ? extractor->mesh() : nullptr;
        // Without its mesh and that mesh's value object there is no height to compare.
        if (!placed || !placed->pVO) {
            continue;
        }
        // The first candidate is taken whatever its height, so one at 0 or below can win too. For
        // heights 0, 12 and 9 the choice goes to the first, then to the second, and stays there.
        if (!mTopLayerExtractor.lock() || placed->pVO->GridY > highest) {
            highest = placed->pVO->GridY;
            mTopLayerExtractor = extractor;
        }
    }
}

void MiningSceneHUD::OnUpdate(double time, double deltaTime) {
    GameSceneHUD::OnUpdate(time, deltaTime);
    if (pMiningProgressDisplayer) {
        pMiningProgressDisplayer->OnUpdate(time, deltaTime);
    }
    if (pPlayersDisplayer) {
        pPlayersDisplayer->OnUpdate();
    }
    if (pMiniMapDisplayer) {
        pMiniMapDisplayer->OnUpdate(time);
    }
    if (mLootEffect) {
        mLootEffect->Update(time, deltaTime);
    }
    followOwnDepth();
    // Players who come and go change the rank as a score does.
    if (const Ref<BaseRemoteRobotController> roster = mRoster.lock();
        roster && roster->GetAmountOfUsers() != mRankedPlayers) {
        onRosterChanged(nullptr);
    }
    if (mSurgeOn && mSurge) {
        // The sine plus 1 runs from 0 to 2, so the warning fades out fully once per cycle.
        mSurge->setAlpha(std::sin(time * SURGE_PULSE_RATE) + 1);
    }
    // Without a clock text in the layout the time left is not worked out, and neither warning
    // appears.
    if (!mTimerText || !mTimerRunning) {
        return;
    }
    // Computed from the start each frame instead of counted down, so no error adds up. Started
    // with 90000 ms at clock 5000, it gives 60000 at clock 35000, which is when the one-minute
    // warning is due. It stops at 0.
    mRemaining = std::max(0.0, mTimeLeftAtStart - (DeltaTime::pLastTime - mTimerStart));
    mTimerText->setText(StringFormatter::FormatMillisecondsInHMS(*mRemaining));
    // At most one warning a frame, so a late start shows them one after the other.
    if (!mTwoMinutesShown && *mRemaining <= TIME_TWO_MIN_REMAINING) {
        // The time left stays under the limit from now on, so without the flag the message would
        // be queued every frame.
        mTwoMinutesShown = true;
        EnqueueMessage(localize(WARNING_TWO_MINUTES), localize(WARNING_SUBTITLE), WARNING_HOLD_MS);
    } else if (!mOneMinuteShown && *mRemaining <= TIME_ONE_MIN_REMAINING) {
        mOneMinuteShown = true;
        EnqueueMessage(localize(WARNING_ONE_MINUTE), localize(WARNING_SUBTITLE), WARNING_HOLD_MS);
    }
}

void MiningSceneHUD::OnDispose() {
    // If the controller is already gone, there is nothing to unsubscribe from. Otherwise the same
    // method is removed that `OnConstructed` added, so the roster no longer calls this HUD.
    if (const Ref<BaseRemoteRobotController> roster = mRoster.lock(); roster && roster->pUpdated) {
        roster->pUpdated->remove(Bind(this, &MiningSceneHUD::onRosterChanged));
    }
    mTimerText = nullptr;
    mLootAmount = nullptr;
    mTokenAmount = nullptr;
    mScoreAmount = nullptr;
    mDepthLayers = nullptr;
    mFog = nullptr;
    mDepthText = nullptr;
    mPlayerMarker = nullptr;
    mPlayerDepthText = nullptr;
    mSurge = nullptr;
    // The action is shared and not owned by the HUD, so the registration made in
    // `OnComponentsCreated` has to be undone here.
    GameAction::BUY_TEMPORARY_ITEM->Unregister(Bind(this, &MiningSceneHUD::onTemporaryItemBought));
    // Stops the tween before the container it scales is let go.
    stopLootPulse();
    if (Ref<DisplayObjectEffects> effect = std::move(mLootEffect)) {
        effect->Dispose();
    }
    mLootContainer = nullptr;
    if (Ref<MiningBitHelperView> help = std::move(pBitHelperDisplayer)) {
        help->Dispose();
    }
    pMiningProgressDisplayer = nullptr;
    pChestDisplayer = nullptr;
    pPlayersDisplayer = nullptr;
    pMiniMapDisplayer = nullptr;
    GameSceneHUD::OnDispose();
}

}  // namespace tl
