#pragma once

#include <vector>

#include "base/Ref.h"

namespace tl {

class GameObject;
class ISound3DOwner;
class Pivot3D;
class Sound3D;
class SoundConfig;

/// The positional sounds heard from the main camera: makes them, updates them each frame and forgets them all at
/// a scene change.
class Sound3DHandler final : public virtual Object {
public:
    static constexpr double DEFAULT_OBJECT_RADIUS = 160;
    static constexpr double DEFAULT_POINT_RADIUS = 400;

    static const Ref<Sound3DHandler>& GetInstance();

    const Ref<Pivot3D>& listener() const { return mListener; }
    /// Every live positional sound follows the new listener at once.
    void setListener(const Ref<Pivot3D>& listener);
    /// A positional sound at the game object's current position; its owner moves it if it must follow.
    Ref<Sound3D> PlayOn(const Ref<SoundConfig>& config, bool loop, const Ref<GameObject>& gameObject,
                        double radius = DEFAULT_OBJECT_RADIUS);
    Ref<Sound3D> Play(const Ref<SoundConfig>& config, bool loop, double x, double y, double z,
                      double radius = DEFAULT_POINT_RADIUS);
    /// The live sound that plays this very config, or a new one; the owner is registered with it either way.
    Ref<Sound3D> GetOrPlay(const Ref<ISound3DOwner>& owner, const Ref<SoundConfig>& config, bool loop, double x,
                           double y, double z, double radius = DEFAULT_POINT_RADIUS);
    bool mute() const { return mMute; }
    void setMute(bool value) { mMute = value; }
    void Update(double time, double deltaTime);
    void Remove(const Ref<Sound3D>& sound);
    /// Disposes every positional sound and clears the mute state.
    void Clean();
    const std::vector<Ref<Sound3D>>& sounds() const { return mSounds; }

private:
    std::vector<Ref<Sound3D>> mSounds;
    // The sounds of the frame being updated: a sound's update may end others or start new ones meanwhile.
    std::vector<Ref<Sound3D>> mUpdating;
    Ref<Pivot3D> mListener;
    bool mMute = false;
};

}  // namespace tl
