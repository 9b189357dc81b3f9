/*
 * Presents a mining bot's state through colours, clips, voice and refusals, as small behaviours
 * that each act on the bot they are attached to. The bot itself is mostly what they share: a
 * refusal only writes pStatus, and the animation picks the change up when it next updates.
 * Upgrades arrive through SetMiningUpgrade, with the catalogue's defaults applied at
 * initialisation. The colour and canister behaviours both write the bot's whole colour set, so
 * each has to hand on the parts that the other one owns.
 */
#include "client/game/components/mining_bot/behavior/MiningBotPresentationBehaviors.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Random.h"
#include "client/game/components/meshes/MeshAnimationController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/mining/MiningScene.h"
#include "client/game/scenes/mining/bot/MiningBot.h"
#include "client/game/scenes/mining/bot/MiningBotSounds.h"
#include "client/game/scenes/mining/ui/MiningSceneHUD.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/MiningUpgradesCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"

namespace tl {
namespace {

/// The bots' voices carry as far as any other object's sound.
constexpr double BOT_SOUND_RADIUS = 160;

Ref<MiningBot> BotOf(const Behavior& behavior) {
    return As<MiningBot>(behavior.gameObject());
}

// Places the sound where the bot stands at the moment of the call; without a bot nothing plays.
void PlayAtBot(const Ref<MiningBot>& bot, const Ref<SoundConfig>& sound) {
    if (!bot) {
        return;
    }
    Vec3 at;
    bot->getPosition(at, false);
    Sound3DHandler::GetInstance()->Play(sound, false, at.x, at.y, at.z, BOT_SOUND_RADIUS);
}

// Null while the catalogue is not there, in which case callers keep their start colours or a
// capacity of 0.
Ref<MiningUpgradesCatalogItemValueObject> DefaultUpgrade(std::string_view type) {
    const auto& catalog = CatalogsModel::pMiningUpgradesCatalog;
    return catalog ? catalog->GetDefaultByType(type) : nullptr;
}

// Mixes each 8-bit channel on its own, blue first, so that no channel carries into the next.
// Halfway from 0x000000 to 0x204060 gives 0x102030. The part must lie within 0 to 1, or a channel
// could leave its 8 bits.
uint32_t Blend(uint32_t from, uint32_t to, double part) {
    uint32_t blended = 0;
    for (int32_t shift = 0; shift <= 16; shift += 8) {
        const double a = (from >> shift) & 0xFF;
        const double b = (to >> shift) & 0xFF;
        blended |= static_cast<uint32_t>(ToInt32(a + (b - a) * part)) << shift;
    }
    return blended;
}

}  // namespace

// Colours.

MiningBotColorBehavior::MiningBotColorBehavior() : Behavior(BehaviorType::MINING_BOT_COLOR) {}

void MiningBotColorBehavior::OnInitialize() {
    if (const auto laser = DefaultUpgrade(MiningUpgradesCatalogItemValueObject::TYPE_LASER)) {
        mLaserColor = laser->Color;
    }
    if (const auto storage = DefaultUpgrade(MiningUpgradesCatalogItemValueObject::TYPE_STORAGE)) {
        mStorageColor = storage->Color;
    }
    apply();
}

void MiningBotColorBehavior::OnReady(const Ref<GameObject>& /*gameObject*/) {
    apply();
}

// A null upgrade or one of another type leaves both colours as they were, but the repaint and the
// sound still follow.
void MiningBotColorBehavior::SetMiningUpgrade(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade) {
    if (upgrade && upgrade->UpgradeType == MiningUpgradesCatalogItemValueObject::TYPE_LASER) {
        mLaserColor = upgrade->Color;
    } else if (upgrade && upgrade->UpgradeType == MiningUpgradesCatalogItemValueObject::TYPE_STORAGE) {
        mStorageColor = upgrade->Color;
    }
    apply();
    PlayAtBot(BotOf(*this), SoundConfig::MINING_BIT_HAPPY());
}

void MiningBotColorBehavior::apply() {
    const Ref<MiningBot> bot = BotOf(*this);
    if (!bot) {
        return;
    }
    // The canister's colour depends on its load, so it is asked for afresh; the fixed start colour
    // serves only a bot without that behaviour.
    const auto canister = As<MiningBotCanisterBehavior>(bot->GetBehaviorByType(BehaviorType::MINING_BOT_CANISTER));
    bot->SetColors(mLaserColor, mStorageColor, canister ? canister->fillColor() : mCanisterColor);
}

// The canister.

MiningBotCanisterBehavior::MiningBotCanisterBehavior() : Behavior(BehaviorType::MINING_BOT_CANISTER) {}

void MiningBotCanisterBehavior::OnInitialize() {
    SetMiningUpgrade(DefaultUpgrade(MiningUpgradesCatalogItemValueObject::TYPE_STORAGE));
}

void MiningBotCanisterBehavior::SetMiningUpgrade(const Ref<MiningUpgradesCatalogItemValueObject>& upgrade) {
    if (upgrade && upgrade->UpgradeType == MiningUpgradesCatalogItemValueObject::TYPE_STORAGE) {
        mCapacity = ToInt32(upgrade->GainedValue);
        // -1 is no real amount, so the next OnUpdate repaints even though the load itself has not
        // changed: 10 crystals look fuller in a canister for 20 than in one for 40.
        mShownAmount = -1;
    }
}

uint32_t MiningBotCanisterBehavior::fillColor() const {
    // The cast keeps the division from dropping its fraction: 10 of 40 gives 0.25. A load above
    // the capacity counts as full, and a capacity of 0 as empty, which also avoids dividing by
    // zero.
    const double part = mCapacity > 0 ? std::clamp(static_cast<double>(pCurrentAmount) / mCapacity, 0.0, 1.0) : 0.0;
    return Blend(EMPTY_COLOR, FULL_COLOR, part);
}

void MiningBotCanisterBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    if (pCurrentAmount == mShownAmount) {
        return;
    }
    const Ref<MiningBot> bot = BotOf(*this);
    if (!bot) {
        return;
    }
    mShownAmount = pCurrentAmount;
    // SetColors takes all three colours, so the laser's and the storage's are read back from the
    // bot and passed on unchanged.
    bot->SetColors(bot->color(MiningBot::LASER_COLOR_INDEX), bot->color(MiningBot::STORAGE_COLOR_INDEX), fillColor());
}

// Animation.

MiningBotAnimationBehavior::MiningBotAnimationBehavior() : Behavior(BehaviorType::MINING_BOT_ANIMATION) {}

const char* MiningBotAnimationBehavior::ClipOf(int32_t status) {
    switch (status) {
    case MiningBot::STATUS_MINING:
        return "mining";
    case MiningBot::STATUS_EXTRACTING:
        return "extracting";
    case MiningBot::STATUS_CANNOT_MINE:
        return "sad";
    default:
        return MiningBot::IDLE_CLIP;
    }
}

void MiningBotAnimationBehavior::OnUpdate(double /*time*/, double /*deltaTime*/) {
    const Ref<MiningBot> bot = BotOf(*this);
    // The status is not recorded while the controller is missing, so its clip still plays once
    // there is one. Playing only on a change keeps a looping clip from being restarted each frame.
    if (!bot || !bot->pAnimationController || bot->pStatus == mShownStatus) {
        return;
    }
    mShownStatus = bot->pStatus;
    bot->pAnimationController->Play(ClipOf(mShownStatus), MeshAnimationController::MODE_LOOP);
}

// Chatter.

MiningBotTalkBehavior::MiningBotTalkBehavior() : Behavior(BehaviorType::MINING_BOT_TALK), mDelay(NextDelay()) {}

int32_t MiningBotTalkBehavior::NextDelay() {
    // A fraction of 0.5 gives 5000 + 15000 * 0.5 = 12500 ms.
    return ToInt32(SHORTEST_DELAY_MS + DELAY_SPREAD_MS * RandomCustom::Fraction());
}

void MiningBotTalkBehavior::OnUpdate(double /*time*/, double deltaTime) {
    mDelay = ToInt32(mDelay - deltaTime);
    if (mDelay > 0) {
        return;
    }
    PlayAtBot(BotOf(*this), MiningBotSounds::GetGenericSound());
    // The new wait is drawn even when there was no bot to speak, so the countdown goes on either
    // way.
    mDelay = NextDelay();
}

// Refusals.

MiningBotLootFullBehavior::MiningBotLootFullBehavior() : Behavior(BehaviorType::MINING_BOT_LOOT_FULL) {}

void MiningBotLootFullBehavior::OnAttemptToMineWhileFull() {
    Soma::GetInstance()->PlaySound(SoundConfig::MINING_BIT_FULL());
    refuse();
    if (const Ref<MiningScene> scene = MiningScene::current(); scene && scene->pHud) {
        scene->pHud->ShowLootFull();
    }
}

void MiningBotLootFullBehavior::OnAttemptToMineInvalidBlock() {
    Soma::GetInstance()->PlaySound(SoundConfig::MINING_BIT_INVALID());
    refuse();
}

void MiningBotLootFullBehavior::refuse() {
    // Only the status is set here; MiningBotAnimationBehavior turns it into the "sad" clip. A bot
    // that is not ready keeps its status, though the sound has already been played by then.
    if (const Ref<MiningBot> bot = BotOf(*this); bot && bot->pIsReady) {
        bot->pStatus = MiningBot::STATUS_CANNOT_MINE;
    }
}

}  // namespace tl
