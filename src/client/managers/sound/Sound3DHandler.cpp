/*
 * Keeps one shared list of positional sounds and runs them together. PlayOn and GetOrPlay lead to
 * Play, which has the sound made with the current listener and puts it in the list; Update then
 * passes each listed sound the frame times and the common mute flag. A sound leaves the list
 * through Remove, or with all the others in Clean.
 */
#include "client/managers/sound/Sound3DHandler.h"

#include <algorithm>

#include "client/game/components/objects/GameObject.h"
#include "client/managers/sound/Sound3D.h"
#include "client/managers/sound/SoundConfig.h"
#include "engine3d/Pivot3D.h"

namespace tl {

const Ref<Sound3DHandler>& Sound3DHandler::GetInstance() {
    static auto* instance = new Ref<Sound3DHandler>(New<Sound3DHandler>());
    return *instance;
}

void Sound3DHandler::setListener(const Ref<Pivot3D>& listener) {
    mListener = listener;
    for (const auto& sound : mSounds) {
        sound->setListener(listener);
    }
}

Ref<Sound3D> Sound3DHandler::PlayOn(const Ref<SoundConfig>& config, bool loop, const Ref<GameObject>& gameObject,
                                    double radius) {
    if (!gameObject) {
        return nullptr;
    }
    const Vec3& at = gameObject->pPosition;
    return Play(config, loop, at.x, at.y, at.z, radius);
}

Ref<Sound3D> Sound3DHandler::Play(const Ref<SoundConfig>& config, bool loop, double x, double y, double z,
                                  double radius) {
    if (!config || config->pPath.empty()) {
        return nullptr;
    }
    Ref<Sound3D> sound = Sound3D::Create(config, loop, x, y, z, radius, mListener);
    // A sound that ended within its own start is disposed already and stays out of the list.
    if (sound && sound->soundConfig() && std::find(mSounds.begin(), mSounds.end(), sound) == mSounds.end()) {
        mSounds.push_back(sound);
    }
    return sound;
}

Ref<Sound3D> Sound3DHandler::GetOrPlay(const Ref<ISound3DOwner>& owner, const Ref<SoundConfig>& config, bool loop,
                                       double x, double y, double z, double radius) {
    if (!config || config->pPath.empty()) {
        return nullptr;
    }
    Ref<Sound3D> sound;
    for (const auto& each : mSounds) {
        // Compares config objects, not paths, so two configs with equal paths get separate sounds.
        // A sound found here keeps its own position, radius and loop setting; this call's values
        // are used only when a new one is made.
        if (each->soundConfig().get() == config.get()) {
            sound = each;
            break;
        }
    }
    if (!sound) {
        sound = Play(config, loop, x, y, z, radius);
    }
    if (sound) {
        sound->RegisterOwner(owner);
    }
    return sound;
}

void Sound3DHandler::Update(double time, double deltaTime) {
    Ref<Sound3DHandler> self(this);
    // The pass runs over a snapshot, newest first: a sound added meanwhile gets its first update
    // next frame, and one removed meanwhile stays alive through the snapshot's Ref.
    mUpdating.assign(mSounds.begin(), mSounds.end());
    for (auto it = mUpdating.rbegin(); it != mUpdating.rend(); ++it) {
        (*it)->Update(time, deltaTime, mMute);
    }
    mUpdating.clear();
}

void Sound3DHandler::Remove(const Ref<Sound3D>& sound) {
    auto found = std::find(mSounds.begin(), mSounds.end(), sound);
    if (found != mSounds.end()) {
        mSounds.erase(found);
    }
}

void Sound3DHandler::Clean() {
    // Disposing may change mSounds, so the loop walks a copy.
    std::vector<Ref<Sound3D>> sounds = mSounds;
    for (auto it = sounds.rbegin(); it != sounds.rend(); ++it) {
        (*it)->Dispose();
    }
    mSounds.clear();
    mMute = false;
}

}  // namespace tl
