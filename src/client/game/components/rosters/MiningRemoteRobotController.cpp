/*
 * Keeps a mining bot for each player whose robot has game mode data, held both in a list that
 * drives the updates and in a map that answers lookups by actor id. A join runs the play scenes'
 * setup first, then adds the mine's robot behaviours, then makes the bot; a leave undoes this and
 * drops the bot from both containers. The chest handler hears the new bot count after each join
 * and after each bot that leaves. The scene is held weakly, so each method locks it and does
 * without it when it is gone.
 */
#include "client/game/components/rosters/MiningRemoteRobotController.h"

#include <algorithm>

#include "client/commonui/tooltips/MiningUserNameTagTooltip.h"
#include "client/config/OSConfig.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/mining/RobotAvatarMiningFogBehavior.h"
#include "client/game/components/avatar/behaviors/mining/RobotAvatarMiningLavaSoundBehavior.h"
#include "client/game/components/avatar/behaviors/mining/RobotAvatarMiningTeleportBehavior.h"
#include "client/game/components/avatar/behaviors/mining/RobotAvatarMiningTokenCounterBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotFollowRobotBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotLaserBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotPresentationBehaviors.h"
#include "client/game/components/mining_bot/behavior/MiningBotVoxelClickBehaviors.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/bot/MiningBot.h"
#include "client/game/scenes/mining/chests/MiningChestsHandler.h"
#include "client/game/scenes/mining/ui/MiningBitHelperView.h"
#include "client/game/scenes/mining/ui/MiningPlayersIndicatorDisplayer.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

MiningRemoteRobotController::MiningRemoteRobotController(const Ref<MiningScene>& scene)
    : GameRemoteRobotController(scene), mMiningScene(scene) {}

void MiningRemoteRobotController::Update(double time, double deltaTime) {
    GameRemoteRobotController::Update(time, deltaTime);
    // By index, so that a bot that leaves during the pass ends it early rather than invalidating it.
    for (size_t index = 0; index < pBots.size(); ++index) {
        // The copied reference keeps the bot alive through its own update, even if that update
        // makes the roster drop it.
        const Ref<MiningBot> bot = pBots[index];
        if (!bot->disposed()) {
            bot->Update(time, deltaTime);
        }
    }
}

Ref<UserNameTagTooltip> MiningRemoteRobotController::CreateUserNameTooltip(const Ref<Pivot3D>& pivot, bool showFlag) {
    return New<MiningUserNameTagTooltip>(pivot, showFlag);
}

void MiningRemoteRobotController::OnUserAdded(const Ref<RobotAvatar>& robot) {
    GameRemoteRobotController::OnUserAdded(robot);
    if (const Ref<MiningScene> scene = mMiningScene.lock(); scene && robot) {
        // The flag tells the behaviour whether it sits on the own robot. It is decided by
        // comparing with the scene's main robot at this moment, so that robot has to be set before
        // the own player is added here.
        robot->AddBehavior(New<RobotAvatarMiningTeleportBehavior>(robot == scene->pMainUserRobot));
        if (robot == scene->pMainUserRobot) {
            addOwnRobotBehaviors(*scene, robot);
        }
    }
    if (AutoCreateMiningBot()) {
        CreateMiningBot(robot);
    }
    // Comes after the bot is made, so that the newcomer is already counted: with two bots present,
    // a third player's join reports 3. Where bots are not made on joining, the count stays as it
    // was.
    tellPlayerCount();
}

void MiningRemoteRobotController::addOwnRobotBehaviors(const MiningScene& scene, const Ref<RobotAvatar>& robot) {
    // The chunk size comes from the arena's voxel config; without an arena or a chunk manager the
    // fog behaviour is still added, with a size of 0.
    const ChunkManager* mine = scene.pArena ? scene.pArena->pChunkManager.get() : nullptr;
    robot->AddBehavior(New<RobotAvatarMiningFogBehavior>(mine ? mine->pVoxelsConfig->pChunkSize : 0));
    robot->AddBehavior(New<RobotAvatarMiningLavaSoundBehavior>());
    // The token counter serves only players who have yet to finish the upgrades step. The step is
    // read once, when the robot is added.
    if (!TutorialManager::GetInstance()->IsStepCompleted(MiningBitHelperView::STEP_UPGRADES)) {
        robot->AddBehavior(New<RobotAvatarMiningTokenCounterBehavior>());
    }
}

void MiningRemoteRobotController::tellPlayerCount() const {
    if (const Ref<MiningScene> scene = mMiningScene.lock(); scene && scene->pChestHandler) {
        scene->pChestHandler->SetPlayerCount(static_cast<int32_t>(pBots.size()));
    }
}

Ref<MiningBot> MiningRemoteRobotController::CreateMiningBot(const Ref<RobotAvatar>& robot) {
    const Ref<MiningScene> scene = mMiningScene.lock();
    if (!scene || !robot || !robot->pGameModeData) {
        return nullptr;
    }
    const int32_t actorId = robot->pGameModeData->ActorId;
    // One bot per actor id: a repeated call hands back the existing bot and adds no second view,
    // behaviour or list entry, so callers may ask again freely.
    if (const Ref<MiningBot> present = BotOf(actorId)) {
        return present;
    }
    const Ref<MiningBot> bot = New<MiningBot>(robot);
    // Without a view to hang it on, the bot is still made, given its behaviours and registered; it
    // merely has no parent.
    if (scene->pKorvaneView) {
        scene->pKorvaneView->addChild(bot);
    }
    const bool own = robot == scene->pMainUserRobot;
    // Only the own bot takes voxel clicks and reports full loot, with first-person clicking on
    // mobile and third-person elsewhere. Other players go to the HUD's player display instead,
    // which is why the own player is not added there.
    if (own) {
        if (OSConfig::IsMobile()) {
            bot->AddBehavior(New<MiningBotVoxelClickFirstPersonBehavior>());
        } else {
            bot->AddBehavior(New<MiningBotVoxelClickThirdPersonBehavior>());
        }
        bot->AddBehavior(New<MiningBotLootFullBehavior>());
    } else if (scene->pHud && scene->pHud->pPlayersDisplayer) {
        scene->pHud->pPlayersDisplayer->OnUserAdded(robot);
    }
    bot->AddBehavior(New<MiningBotLaserBehavior>());
    bot->AddBehavior(New<MiningBotFollowRobotBehavior>(robot));
    bot->AddBehavior(New<MiningBotColorBehavior>());
    bot->AddBehavior(New<MiningBotCanisterBehavior>());
    bot->AddBehavior(New<MiningBotAnimationBehavior>());
    bot->AddBehavior(New<MiningBotTalkBehavior>());
    // List and map have to change together: updates, the player count and disposal go by the list,
    // lookups by the map.
    pBots.push_back(bot);
    pBotByUserId[actorId] = bot;
    return bot;
}

Ref<MiningBot> MiningRemoteRobotController::BotOf(int32_t actorId) const {
    const auto found = pBotByUserId.find(actorId);
    return found == pBotByUserId.end() ? nullptr : found->second;
}

void MiningRemoteRobotController::OnUserRemoved(const Ref<RobotAvatar>& robot) {
    GameRemoteRobotController::OnUserRemoved(robot);
    if (!robot || !robot->pGameModeData) {
        return;
    }
    const Ref<MiningScene> scene = mMiningScene.lock();
    // Mirrors the bot's creation, where only other players were put on the display. It comes
    // before the bot lookup, so it also happens for a player who has no bot.
    if (scene && robot != scene->pMainUserRobot && robot->pRobotVO && scene->pHud && scene->pHud->pPlayersDisplayer) {
        scene->pHud->pPlayersDisplayer->OnUserRemoved(robot);
    }
    const auto found = pBotByUserId.find(robot->pGameModeData->ActorId);
    if (found == pBotByUserId.end()) {
        return;
    }
    // This copy has to be taken before the erase, which invalidates the iterator and drops the
    // map's reference; the bot is still needed for the list search and its disposal.
    const Ref<MiningBot> bot = found->second;
    pBotByUserId.erase(found);
    pBots.erase(std::remove(pBots.begin(), pBots.end(), bot), pBots.end());
    bot->removeFromParent();
    bot->Dispose();
    tellPlayerCount();
}

// Takes every bot out of the view and disposes it, then empties both containers. A second run
// finds nothing to do, so Clean followed by Dispose does not dispose a bot twice.
void MiningRemoteRobotController::disposeBots() {
    for (const Ref<MiningBot>& bot : pBots) {
        bot->removeFromParent();
        bot->Dispose();
    }
    pBots.clear();
    pBotByUserId.clear();
}

void MiningRemoteRobotController::Clean() {
    GameRemoteRobotController::Clean();
    disposeBots();
}

void MiningRemoteRobotController::Dispose() {
    GameRemoteRobotController::Dispose();
    disposeBots();
}

}  // namespace tl
