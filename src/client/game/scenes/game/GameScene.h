#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "client/managers/scene/BaseScene.h"

namespace tl {

class Arena;
class CameraController;
class GameCommandHandler;
class GameObject;
class InputScheme;
class MeshBatchesCollection;
class UserPetValueObject;

/// The base of every 3D play scene: the own robot, the arena, the camera and the rosters.
class GameScene : public BaseScene {
public:
    explicit GameScene(Value params);
    /// The running scene as a play scene, or null.
    static Ref<GameScene> current();
    Ref<Arena> pArena;
    /// The player's input of this frame, updated by the scene before its robots.
    Ref<InputScheme> pInputScheme;
    /// The game object of the scene's camera, whose behaviours move and colour the view.
    Ref<CameraController> pCameraController;
    /// The scene's transparent instanced batches (comic effects, ripples), drawn by the far-to-near pass.
    Ref<MeshBatchesCollection> meshAlphaRenderBatch;
    /// The binding of the room's commands to the scene; null in scenes without a room.
    Ref<GameCommandHandler> pCommandHandler;
    /// Where the scene's chat lines appear, for their moderation.
    virtual std::string moderationLocation() const { return "Unknown"; }
    /// The object that the player controls: the own robot unless the scene says otherwise.
    virtual Ref<GameObject> GetUserControlledGameObject();
    /// Re-keys the own robot under the server user id of a new room connection.
    void UpdateCredentials(int32_t ownId);
    /// Rejoins the scene's room after a lost connection: `start` when real work begins, then `success` or `fail`.
    virtual void Reconnect(const Callback<void()>& start, const Callback<void()>& success,
                           const Callback<void()>& fail);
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
    /// Whether the camera is under the world's water, as the camera's water behaviour sees it.
    bool IsCameraUnderWater() const;
    /// Slides the social-items HUD closed and resets it after the slide, when the scene has one.
    void CloseSocialItemsHud();
};

}  // namespace tl
