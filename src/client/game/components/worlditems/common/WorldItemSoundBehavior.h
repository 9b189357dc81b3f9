#pragma once

#include <cstdint>

#include "client/game/components/worlditems/WorldItemTriggeredBehavior.h"

namespace tl {

class SoundConfig;

/// A scenic sound: it plays when the own robot comes near, at most once per cooldown, and only while its quest
/// runs when it names one. Its model shows only while an editor edits the world.
class WorldItemSoundBehavior final : public WorldItemTriggeredBehavior {
public:
    static constexpr const char* SOUND_PREFIX = "sound.scenic.";
    static constexpr int32_t SOUND_PRIORITY = 10;
    static constexpr double SOUND_RADIUS = 400;

    WorldItemSoundBehavior();

    void setEditMode(bool value) override;
    /// Whether the item's model is shown: only in an editor, while it edits.
    bool ShouldShowMesh() const;
    int32_t timeSinceTrigger() const { return mTimeSinceTrigger; }

protected:
    void OnInitialize() override;
    void OnReady(const Ref<GameObject>& gameObject) override;
    void OnTrigger() override;
    void OnLateUpdate(double time, double deltaTime) override;

private:
    void UpdateHidden();

    int32_t mCooldown = 0;
    int32_t mTimeSinceTrigger = 0;
    Ref<SoundConfig> mConfig;
    int32_t mQuestId = 0;
    bool mInEditMode = true;
};

}  // namespace tl
