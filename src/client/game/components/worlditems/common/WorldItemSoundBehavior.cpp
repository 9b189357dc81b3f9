/*
 * Plays a sound in the world when the robot's approach triggers the item, provided the cooldown
 * has run out and the named quest, if there is one, is in progress. Initialization reads these
 * conditions from the catalogue item, the late update counts the time, and the trigger weighs
 * both. Apart from that, the edit mode decides whether the placed model is visible.
 */
#include "client/game/components/worlditems/common/WorldItemSoundBehavior.h"

#include "base/Numbers.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/managers/quest/QuestManager.h"
#include "client/managers/sound/Sound3DHandler.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr int32_t SCENIC_SOUND_INSTANCES = 1;

}  // namespace

WorldItemSoundBehavior::WorldItemSoundBehavior()
    : WorldItemTriggeredBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_SCENIC_SOUND) {}

void WorldItemSoundBehavior::OnInitialize() {
    mInEditMode = true;
    WorldItemTriggeredBehavior::OnInitialize();
    if (!mCatalogItem) {
        return;
    }
    mCooldown = mCatalogItem->GetPropertyAsInt("cooldown");
    mQuestId = mCatalogItem->GetPropertyAsInt("related_quest");
    const std::string sound = mCatalogItem->GetPropertyAsString("sound_id").value_or("");
    mConfig =
        SoundConfig::GetFrom(SOUND_PREFIX + sound, SOUND_PRIORITY, SCENIC_SOUND_INSTANCES, SoundConfig::GROUP_SOUND);
}

void WorldItemSoundBehavior::OnReady(const Ref<GameObject>&) {
    UpdateHidden();
}

void WorldItemSoundBehavior::OnTrigger() {
    // A trigger within the cooldown is dropped, not postponed: with a cooldown of 5000 and 3000
    // counted, the robot has to leave and come back later to hear the sound.
    if (mTimeSinceTrigger < mCooldown) {
        return;
    }
    // The cooldown starts again also when the quest keeps the sound quiet.
    mTimeSinceTrigger = 0;
    // A quest id of 0 or less ties the sound to no quest.
    if (mQuestId > 0 && !QuestManager::GetInstance()->HasQuestInProgress(mQuestId)) {
        return;
    }
    if (mConfig) {
        Sound3DHandler::GetInstance()->Play(mConfig, false, pWorldX, pWorldY, pWorldZ, SOUND_RADIUS);
    }
}

void WorldItemSoundBehavior::OnLateUpdate(double time, double deltaTime) {
    WorldItemTriggeredBehavior::OnLateUpdate(time, deltaTime);
    mTimeSinceTrigger += ToInt32(deltaTime);
}

void WorldItemSoundBehavior::setEditMode(bool value) {
    WorldItemTriggeredBehavior::setEditMode(value);
    mInEditMode = value;
    UpdateHidden();
}

bool WorldItemSoundBehavior::ShouldShowMesh() const {
    return InEditorScene() && mInEditMode;
}

void WorldItemSoundBehavior::UpdateHidden() {
    const Ref<VoxelMeshObject> placed = mesh();
    const Ref<Pivot3D> model = placed ? placed->GetDynamicMesh() : nullptr;
    // When the edit mode is set before the model exists, nothing is shown or hidden here; OnReady
    // applies the mode later.
    if (!model) {
        return;
    }
    if (ShouldShowMesh()) {
        model->show();
    } else {
        model->hide(true);
    }
}

}  // namespace tl
