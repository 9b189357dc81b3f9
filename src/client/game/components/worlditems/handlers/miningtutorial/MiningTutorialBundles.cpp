/*
 * Builds the mining training's groups of steps at the moment each group starts, so that their
 * content fits the player's state then. Each onExecute reads that state (the user's mining data,
 * the scene's crystal count or the guide's position), registers the steps in playing order and
 * only then hands over to the base class's onExecute. Three groups are sequences; the crystal
 * preview is a plain group whose members are sequences of their own. The robots are held by
 * reference until dispose drops them.
 */
#include "client/game/components/worlditems/handlers/miningtutorial/MiningTutorialBundles.h"

#include <cmath>
#include <string>

#include "base/Random.h"
#include "base/Text.h"
#include "client/config/OSConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/worlditems/handlers/base/BaseProcessContinueOnGameAction.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialProcessEnableBehaviorOn.h"
#include "client/game/components/worlditems/handlers/battletutorial/BattleTutorialProcessEnableControls.h"
#include "client/game/components/worlditems/handlers/intro/IntroNodeProcesses.h"
#include "client/game/components/worlditems/handlers/intro/IntroProcessBlackBars.h"
#include "client/game/components/worlditems/handlers/intro/IntroRobotProcesses.h"
#include "client/game/components/worlditems/handlers/miningtutorial/MiningTutorialSteps.h"
#include "client/game/scenes/mining/tutorial/MiningTutorialScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/process/ProcessDelay.h"

namespace tl {
namespace {

constexpr double BARS_MS = 200;
constexpr double CAMERA_RETURN_MS = 750;
// The draw in the crystal preview takes its index modulo 4, so that number has to change along
// with this list.
constexpr const char* PICKUP_SOUNDS[] = {
    "sound.collectibles.collectible_pickup_01", "sound.collectibles.collectible_pickup_02",
    "sound.collectibles.collectible_pickup_03", "sound.collectibles.collectible_pickup_04"};

Ref<IntroProcessShowMessage> Speech(const Ref<RobotAvatar>& guide, const std::string& text) {
    return New<IntroProcessShowMessage>(guide, text, 0, IntroProcessShowMessage::EXPRESSION_CHAT);
}

// Null both without a user and for a user without mining data, so callers need a single test.
Ref<MiningUserModel> OwnMining() {
    return GameModels::pUser ? GameModels::pUser->MiningData : nullptr;
}

}  // namespace

MiningTutorialProcessBlockMinedBundle::MiningTutorialProcessBlockMinedBundle(const Ref<RobotAvatar>& player,
                                                                             const Ref<RobotAvatar>& guide)
    : mPlayer(player), mGuide(guide) {}

void MiningTutorialProcessBlockMinedBundle::onExecute() {
    const Ref<MiningUserModel> mining = OwnMining();
    // Missing mining data counts as an empty bit, so the player then gets the whole lesson and not
    // just the counter.
    const bool empty = !mining || mining->pCurrentBotStorage == 0;
    Register(New<MiningTutorialProcessShowUi>("loot_container", true));
    if (empty) {
        Register(New<ProcessDelay>(200));
        Register(Speech(mGuide, localize("KT_MINING_TRAINING_VIDOR_CRYSTAL")));
        Register(New<ProcessDelay>(2500));
        Register(New<MiningTutorialProcessSetObjective>(localize("KT_MINING_TRAINING_OBJ_3")));
        Register(New<BattleTutorialProcessEnableBehaviorOn>(mPlayer, BehaviorType::BEHAVIOR_SOUND_3D_LISTENER, true));
        Register(New<IntroProcessBlackBars>(false, BARS_MS));
        // This step also re-initialises the own bot's voxel click behaviour, so it stands before
        // the step that activates that behaviour.
        Register(New<MiningTutorialProcessCameraReturn>(CAMERA_RETURN_MS));
        // Controls and mining come back before the wait for the crystal, because the player needs
        // both to mine one.
        Register(New<BattleTutorialProcessEnableControls>(true));
        Register(New<MiningTutorialProcessToggleMiningEnabled>(true));
        if (OSConfig::IsMobile()) {
            Register(New<MiningTutorialProcessShowUi>("cross_hair", true));
        }
        Register(New<BaseProcessContinueOnGameAction>(GameAction::MINING_MINED_CRYSTAL));
        Register(New<ProcessDelay>(500));
    }
    // Comes last, once the sequence is complete; with crystals already in storage it holds just
    // the loot counter step.
    ProcessBundleSequential::onExecute();
}

void MiningTutorialProcessBlockMinedBundle::dispose() {
    mPlayer = nullptr;
    mGuide = nullptr;
    ProcessBundleSequential::dispose();
}

MiningTutorialProcessBitFullBundle::MiningTutorialProcessBitFullBundle(const Ref<RobotAvatar>& guide) : mGuide(guide) {}

void MiningTutorialProcessBitFullBundle::onExecute() {
    const Ref<MiningUserModel> mining = OwnMining();
    // Without mining data this is false, and the guide speaks the line for a full bit.
    const bool room = mining && mining->pCanCarryMoreCrystals;
    Register(
        Speech(mGuide, localize(room ? "KT_MINING_TRAINING_VIDOR_EXTRACT_02" : "KT_MINING_TRAINING_VIDOR_EXTRACT")));
    ProcessBundleSequential::onExecute();
}

void MiningTutorialProcessBitFullBundle::dispose() {
    mGuide = nullptr;
    ProcessBundleSequential::dispose();
}

MiningTutorialProcessMineMore::MiningTutorialProcessMineMore(const Ref<RobotAvatar>& guide) : mGuide(guide) {}

void MiningTutorialProcessMineMore::onExecute() {
    const Ref<MiningTutorialScene> scene = MiningTutorialScene::current();
    // Counted when the step starts: with 2 crystals mined the text says 3, and without a scene it
    // says 5.
    const int32_t left = CRYSTALS_ASKED - (scene ? scene->pCrystalMinedCount : 0);
    Register(Speech(
        mGuide, Text::ReplaceFirst(localize("KT_MINING_TRAINING_VIDOR_MORE_CRYSTALS"), "{0}", std::to_string(left))));
    ProcessBundleSequential::onExecute();
}

void MiningTutorialProcessMineMore::dispose() {
    mGuide = nullptr;
    ProcessBundleSequential::dispose();
}

MiningTutorialProcessCrystalPreview::MiningTutorialProcessCrystalPreview(const Ref<RobotAvatar>& target)
    : mTarget(target) {}

void MiningTutorialProcessCrystalPreview::onExecute() {
    // Without a target nothing is registered, but the base class still runs, with an empty group.
    if (mTarget) {
        Vec3 at;
        mTarget->getPosition(at, false);
        Vec3 forward;
        mTarget->getDir(forward, false);
        Vec3 right;
        // Up crossed with forward gives the sideways direction: a forward of (0, 0, 1) gives (1,
        // 0, 0).
        right.cross(Vec3(0, 1, 0), forward);
        // For a target at (0, 0, 0) facing (0, 0, 1) the centre is (0, 16, 8).
        const Vec3 centre(at.x + forward.x * FORWARD, at.y + forward.y * FORWARD + RISE, at.z + forward.z * FORWARD);
        for (int32_t index = 0; index < CRYSTALS; ++index) {
            // The crystals scatter round the centre; the angle goes in radians as it is.
            const double angle = ANGLE_STEP * index;
            // Index 0 has cosine 1 and sine 0, so it lies 16 further along z at the centre's
            // height. Index 1 takes 22.5 radians, with a sine near -0.49 and a cosine near -0.87,
            // which puts it about 7.8 lower and 14 back along z.
            const Vec3 spot(centre.x + SPREAD * std::cos(angle) * right.x + SPREAD * std::sin(angle) * forward.x,
                            centre.y + SPREAD * std::sin(angle), centre.z + SPREAD * std::cos(angle));
            const char* sound = PICKUP_SOUNDS[RandomCustom::Integer(4) % 4];
            Ref<ProcessBundleSequential> crystal = New<ProcessBundleSequential>();
            // The delay sits inside the crystal's own sequence, so the starts are staggered from 0
            // ms up to 1050 ms for index 7.
            crystal->Register(New<ProcessDelay>(DELAY_STEP_MS * index));
            // Later crystals rise more slowly and live shorter: index 0 rises for 1500 ms and
            // lives 3000, index 7 has 2200 and 900. From index 4 on the life is the shorter of the
            // two, so the crystal goes while still floating up.
            crystal->Register(
                New<MiningTutorialProcessSpawnCrystal>(spot.x, spot.y, spot.z, 1500 + 100 * index, 3000 - 300 * index));
            // The spawn step finishes only when its crystal has gone, so in this sequence the
            // sparkle and the chime mark its going, not its coming.
            crystal->Register(New<BaseProcessPlayParticleAt>(PICKUP_PARTICLE, spot.x, spot.y, spot.z));
            crystal->Register(New<IntroProcessPlaySound3D>(SoundConfig::GetFromId(sound), std::trunc(spot.x),
                                                           std::trunc(spot.y), std::trunc(spot.z), false));
            Register(crystal);
        }
    }
    ProcessBundle::onExecute();
}

void MiningTutorialProcessCrystalPreview::dispose() {
    mTarget = nullptr;
    ProcessBundle::dispose();
}

}  // namespace tl
