#pragma once

#include "client/game/components/objects/Behavior.h"

namespace tl {

class Arena;
class CustomCamera3D;
class SoundPlayer;

/// Watches, after the camera has moved each frame, whether it is under the world's water: under it, the view takes
/// the water's colour, the sky dome goes, an underwater hum plays and positional sounds fall silent; coming up
/// undoes it all. It keeps working when every other camera behaviour is switched off.
class CameraWaterBehavior final : public Behavior {
public:
    /// Without an arena, the one of the current play scene is taken when attached.
    explicit CameraWaterBehavior(const Ref<Arena>& arena = nullptr);

    bool isUnderWater() const { return mUnderWater; }
    /// Never switched off, by reasons or by its object.
    void Activate(int32_t reason = NO_REASON) override {}
    void Deactivate(int32_t reason = NO_REASON) override {}
    /// Shows or hides the effect whatever the camera's place; sounds and the player camera are left alone.
    void ForceShowEffect(bool enabled);
    void StopTemporary();
    void Restore();

    /// Whether entering and leaving the water changes sounds.
    bool pAffectSound = true;

protected:
    void OnInitialize() override;
    void OnLateUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void Change(bool under);
    void ShowEffect();
    void HideEffect();
    /// The fog colour of the arena's sky dome, as its renderer shows it.
    uint32_t SkyFogColor() const;
    bool HasWater() const;

    Ref<CustomCamera3D> mCamera;
    Ref<Arena> mArena;
    Ref<SoundPlayer> mSoundPlayer;
    bool mUnderWater = false;
    bool mWasUnderWater = false;
    bool mFirstTime = false;
};

}  // namespace tl
