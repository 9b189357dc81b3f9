#pragma once

#include <cstdint>
#include <string>

#include "client/managers/scene/BaseScene.h"

namespace tl {

class Arena;
class UserPetValueObject;

/// The base of every 3D play scene: the own robot, the arena, the camera and the rosters.
class GameScene : public BaseScene {
public:
    explicit GameScene(Value params);
    /// The running scene as a play scene, or null.
    static Ref<GameScene> current();
    Ref<Arena> pArena;
    /// Hides the on-screen controls for a reason.
    void HideInputSchemeView(int32_t reason);
    void ShowInputSchemeView(int32_t reason);
    /// Whether the own robot is in the photo camera mode.
    bool HasCameraModeBehavior() const;
    void SetCameraModeActive(bool active);
    /// Gives the own robot the photo camera mode.
    void StartCameraModeBehavior();
    void StopCameraModeBehavior();
    /// Whether a remote robot of the roster belongs to that profile.
    bool HasProfileInRoster(const std::string& profileId) const;
    /// The pet roster: whether a pet shows, its removal (disposing it) and a new pet with the player's effects on it.
    bool HasPetInRoster(int32_t contentId) const;
    void RemovePetFromRoster(int32_t contentId);
    void AddPetToRoster(const Ref<UserPetValueObject>& pet);
    /// Slides the social-items HUD closed and resets it after the slide, when the scene has one.
    void CloseSocialItemsHud();
};

}  // namespace tl
