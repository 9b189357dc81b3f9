#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "client/app/GlobalData.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayBasePopup.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayConfiguration.h"
#include "client/commonui/choiceoverlay/ChoiceOverlayItemRenderer.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/mining_bot/behavior/MiningBotFollowRobotBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotLaserBehavior.h"
#include "client/game/components/mining_bot/behavior/MiningBotPresentationBehaviors.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/rosters/MiningRemoteRobotController.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/bot/MiningBot.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/scene/SceneStateManager.h"
#include "engine3d/Scene3D.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioSteps.h"

namespace tl {
namespace {

constexpr const char* MINE_BENCH_PLAYER = "Digby";
constexpr const char* MINE_BENCH_PASSWORD = "ten-bits-dig-7";
constexpr int32_t MINE_BENCH_OPEN_TURNS = 1800;
constexpr int32_t MINE_BENCH_ROUND_TURNS = 3000;
constexpr int32_t MINE_BENCH_SETTLE_TURNS = 120;
constexpr int32_t MINE_BENCH_BOTS = 10;
constexpr int32_t MINE_BENCH_DRAWN_TURNS = 120;
constexpr const char* MINE_BENCH_MODES = "choice_game_modes";
constexpr const char* MINE_BENCH_MINING_TILE = "8";
constexpr const char* MINE_BENCH_MINING_MENU = "choice_play_mining";
constexpr const char* MINE_BENCH_QUICK_PLAY = "choice_overlay_play_quick";
/// A cell of the surface pit's floor, where the robot stands; the lasers work the cells of the floor around it.
constexpr int32_t MINE_BENCH_PIT[] = {32, 28};

/// The process's processor time so far, in milliseconds.
double ProcessorMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

Ref<ChoiceOverlayBasePopup> IdleOverlay() {
    const auto overlay = As<ChoiceOverlayBasePopup>(PopupManager::GetInstance()->GetCurrent());
    return overlay && overlay->pIsLoaded && overlay->pTransition && overlay->pTransition->pIdle ? overlay : nullptr;
}

bool OverlayOf(const std::string& owner) {
    const Ref<ChoiceOverlayBasePopup> overlay = IdleOverlay();
    return overlay && overlay->configuration() && overlay->configuration()->categoryOwnerId().value_or("") == owner;
}

bool TapOption(test::ProgramWorld& world, const char* option) {
    const Ref<ChoiceOverlayBasePopup> overlay = IdleOverlay();
    const Ref<ChoiceOverlayItemRenderer> tile = overlay ? overlay->GetItemRendererOption(option) : nullptr;
    if (tile) {
        world.TapOn(tile);
    }
    return static_cast<bool>(tile);
}

/// Play, the mine, no thanks to the training, quick play: into a round of the mine, as a new player goes.
Ref<MiningScene> EnterTheRound(test::ProgramWorld& world) {
    if (!world.TurnUntil([&] { return static_cast<bool>(world.FindShown("play_button")); }, MINE_BENCH_OPEN_TURNS)) {
        return nullptr;
    }
    world.Turns(MINE_BENCH_SETTLE_TURNS);
    world.TapOn("play_button");
    if (!world.TurnUntil([] { return OverlayOf(MINE_BENCH_MODES); }, MINE_BENCH_OPEN_TURNS) ||
        !TapOption(world, MINE_BENCH_MINING_TILE)) {
        return nullptr;
    }
    world.TurnUntil([&] { return world.FindShown("cancel_button") || OverlayOf(MINE_BENCH_MINING_MENU); },
                    MINE_BENCH_OPEN_TURNS);
    if (!OverlayOf(MINE_BENCH_MINING_MENU)) {
        world.Turns(MINE_BENCH_SETTLE_TURNS);
        world.TapOn("cancel_button");
    }
    if (!world.TurnUntil([] { return OverlayOf(MINE_BENCH_MINING_MENU); }, MINE_BENCH_OPEN_TURNS)) {
        return nullptr;
    }
    world.Turns(MINE_BENCH_SETTLE_TURNS);
    if (!TapOption(world, MINE_BENCH_QUICK_PLAY)) {
        return nullptr;
    }
    const auto inRound = [] {
        const Ref<MiningScene> scene = MiningScene::current();
        return scene && scene->IsReady() && scene->pStateManager &&
               scene->pStateManager->pCurrentStateId == MiningScene::STATE_IN_ROUND && scene->minesRebuilt() > 0;
    };
    return world.TurnUntil(inRound, MINE_BENCH_ROUND_TURNS) ? MiningScene::current() : nullptr;
}

/// Nine more bots beside the own robot's, as nine more players' would be, each with the behaviours that every bot
/// of the mine has.
void AddBots(MiningScene& scene, std::vector<Ref<MiningBot>>& added) {
    const Ref<MiningRemoteRobotController> roster = scene.miningRoster();
    for (int32_t index = 1; index < MINE_BENCH_BOTS; ++index) {
        const auto bot = New<MiningBot>(scene.pMainUserRobot);
        scene.pKorvaneView->addChild(bot);
        bot->AddBehavior(New<MiningBotLaserBehavior>());
        bot->AddBehavior(New<MiningBotFollowRobotBehavior>(scene.pMainUserRobot));
        bot->AddBehavior(New<MiningBotColorBehavior>());
        bot->AddBehavior(New<MiningBotCanisterBehavior>());
        bot->AddBehavior(New<MiningBotAnimationBehavior>());
        bot->AddBehavior(New<MiningBotTalkBehavior>());
        roster->pBots.push_back(bot);
        added.push_back(bot);
    }
}

/// Every bot's laser on its own cell of the pit's floor, as ten miners side by side dig.
int32_t AimEveryLaser(const MiningScene& scene, int32_t floorRow) {
    int32_t aimed = 0;
    for (size_t index = 0; index < scene.miningRoster()->pBots.size(); ++index) {
        const Ref<MiningBot>& bot = scene.miningRoster()->pBots[index];
        const auto laser = As<MiningBotLaserBehavior>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_LASER));
        if (laser && bot->pIsReady) {
            const int32_t offset = static_cast<int32_t>(index) - MINE_BENCH_BOTS / 2;
            laser->ForceTo(MINE_BENCH_PIT[0] + offset, floorRow - 1, MINE_BENCH_PIT[1] + 2, 2);
            ++aimed;
        }
    }
    return aimed;
}

// The CPU time of one frame of the mine with ten mining bots, every one with its laser on a block of the pit's
// floor beside the own robot, in the real game against the real backend. The timed frames are not drawn, leaving
// the game's own work without the scene's drawing and the GL driver; the counter "drawn_cpu_ms" is the processor
// time of a drawn frame, the software GL driver's threads included. Target: under 2 ms outside the GL driver.
void MiningFrameTenBots(benchmark::State& state) {
    std::filesystem::current_path(TL_SOURCE_DIR);
    test::ProgramWorld world;
    if (!world.opened()) {
        state.SkipWithError(world.openError().c_str());
        return;
    }
    world.backend().SignUp(MINE_BENCH_PLAYER, MINE_BENCH_PASSWORD);
    if (!test::ScenarioSteps::LogInToLobby(world, MINE_BENCH_PLAYER, MINE_BENCH_PASSWORD)) {
        state.SkipWithError("the player did not reach the lobby");
        return;
    }
    while (PopupManager::GetInstance()->GetCurrent() && (world.AnswerAlert() || world.TapOn("ok_button"))) {
        world.Turns(MINE_BENCH_SETTLE_TURNS);
    }
    const Ref<MiningScene> scene = EnterTheRound(world);
    if (!scene || !scene->pMainUserRobot || !scene->pArena || !scene->pArena->pChunkManager) {
        state.SkipWithError("the player did not reach a round of the mine");
        return;
    }
    const VoxelConfig& config = *scene->pArena->pChunkManager->pVoxelsConfig;
    const int32_t floorRow = config.pVoxelsPerHeight - config.pChunkSize;
    Vec3 floor;
    scene->pArena->pChunkManager->ToWorldPosition(MINE_BENCH_PIT[0], floorRow, MINE_BENCH_PIT[1], &floor);
    const double half = config.pGridSize / 2;
    scene->Spawn(scene->pMainUserRobot, floor.x + half, floor.y, floor.z + half, 0);
    std::vector<Ref<MiningBot>> added;
    AddBots(*scene, added);
    world.TurnUntil(
        [&] {
            for (const Ref<MiningBot>& bot : scene->miningRoster()->pBots) {
                if (!bot->pIsReady) {
                    return false;
                }
            }
            return true;
        },
        MINE_BENCH_OPEN_TURNS);
    const int32_t aimed = AimEveryLaser(*scene, floorRow);
    world.Turns(MINE_BENCH_SETTLE_TURNS);
    // A drawn frame, for comparison: the processor time of a run of them, the GL driver's included.
    const double drawnStart = ProcessorMs();
    world.Turns(MINE_BENCH_DRAWN_TURNS);
    const double drawnMs = (ProcessorMs() - drawnStart) / MINE_BENCH_DRAWN_TURNS;
    const Ref<Scene3D>& scene3D = GlobalData::GetInstance()->scene3D();
    if (scene3D) {
        scene3D->pRender = false;
    }
    for (auto _ : state) {
        world.Turn();
    }
    if (scene3D) {
        scene3D->pRender = true;
    }
    state.counters["drawn_cpu_ms"] = drawnMs;
    int32_t showing = 0;
    for (const Ref<MiningBot>& bot : scene->miningRoster()->pBots) {
        const auto laser = As<MiningBotLaserBehavior>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_LASER));
        showing += laser && laser->showing() ? 1 : 0;
    }
    state.counters["bots"] = static_cast<double>(scene->miningRoster()->pBots.size());
    state.counters["aimed"] = static_cast<double>(aimed);
    state.counters["lasers"] = static_cast<double>(showing);
}
// One run: the whole game can be started only once in a process.
BENCHMARK(MiningFrameTenBots)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
}  // namespace tl
