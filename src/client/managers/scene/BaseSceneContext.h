#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

class BaseCatalogItemValueObject;
class BrowserConfiguration;
class GameInstanceAggregate;
class GameJoinerFlow;
class ProcessZozozaVadmUsage;
class ServerError;
class UserContentValueObject;
class UserPetValueObject;
class ZozozaVadmCatalogItemValueObject;

/// The running scene's policy object: shared screens ask the scene what it allows and how it wants a shared action
/// done through it, instead of testing which scene runs. The base gives the defaults and the shared flows; scenes
/// with needs of their own override what they need.
class BaseSceneContext : public virtual Object {
public:
    static constexpr int32_t SOCIAL_ITEM_RESULT_OK = 0;
    static constexpr int32_t SOCIAL_ITEM_RESULT_ROOM_LIMIT = 1;
    static constexpr int32_t SOCIAL_ITEM_RESULT_USER_LIMIT = 2;
    /// The social actions offered, as bits.
    static constexpr int32_t SOCIAL_ACTION_PETS = 2;
    static constexpr int32_t SOCIAL_ACTION_SOCIAL_ITEMS = 4;
    static constexpr int32_t SOCIAL_ACTION_CAMERA_MODE = 8;
    static constexpr int32_t SOCIAL_ACTION_MINING_TOOLS = 16;
    static constexpr int32_t VISIBLE_BY_POPUP = 4;
    static constexpr int32_t PLAYER_STATE_DEFAULT = 6;
    static constexpr int32_t PLAYER_STATE_ADVANCED_EDITOR = 5;

    // Content.
    /// Uses an owned item, otherwise leads to buying it.
    void UseOrBuyGameContent(const Ref<BaseCatalogItemValueObject>& catalogItem);
    virtual void UseCustomRemoveItem(const Ref<BaseCatalogItemValueObject>& /*catalogItem*/) {}
    /// Uses an owned item; the base uses social items only.
    virtual void UseGameContent(const Ref<BaseCatalogItemValueObject>& catalogItem);
    virtual void OpenUserContent(const Ref<UserContentValueObject>& content,
                                 const Ref<BrowserConfiguration>& browser = nullptr);
    /// After a successful buy: the bundle popup, or the offer to use the item now.
    virtual void ContentBought(const Ref<BaseCatalogItemValueObject>& catalogItem);
    virtual void SelectLayout(const Ref<Object>& /*layout*/, const Value& /*themeBytes*/ = Value(),
                              const Ref<Object>& /*theme*/ = nullptr) {}

    // Colours and editor settings: the editors' pickers tell the scene.
    virtual void ChassisColorChanged(const std::vector<uint32_t>& /*newColors*/) {}
    virtual void WeaponColorChanged(const std::vector<uint32_t>& /*newColors*/) {}
    virtual void PetAccessoryColorChanged(const Ref<Object>& /*accessory*/, const std::vector<uint32_t>& /*colors*/) {}
    virtual void SkydomeColorChanged(const std::vector<uint32_t>& /*newColors*/) {}
    virtual void WaterLevelChanged(int32_t /*level*/, uint32_t /*color*/) {}
    virtual void FloorColorChanged(const std::vector<uint32_t>& /*newColors*/) {}
    virtual void EditorBackgroundColorChanged(const std::vector<uint32_t>& /*newColors*/) {}
    virtual void FogIntensityChanged(int32_t /*direction*/) {}
    virtual void PassiveSkillsChanged() {}
    /// The content being edited, or null.
    virtual Ref<UserContentValueObject> GetCurrentValueObject() const { return nullptr; }

    // Policies.
    virtual bool confirmWhenJoiningFriend() const { return false; }
    virtual bool hasAnyContentPendingToSave() const { return false; }
    virtual std::string ContextTypeKey() const { return {}; }
    virtual bool UseActivityBar() const { return false; }
    /// Whether quests count the player's actions in the running scene: the lobbies, home, chat, the game modes and
    /// their trainings, and the world, prefab and robot editors.
    virtual bool IsQuestRelated() const;
    virtual bool showGrid() const { return false; }
    /// Fog on or off, by the game parameter of the fog feature.
    virtual bool showFog() const;
    virtual bool ShouldCheckLineOfSightForThisUserName(const Value& /*data*/) const { return true; }
    virtual bool logUserActivity() const { return false; }
    virtual int32_t availableSocialActions() const {
        return SOCIAL_ACTION_PETS | SOCIAL_ACTION_SOCIAL_ITEMS | SOCIAL_ACTION_CAMERA_MODE;
    }
    virtual bool changeRobotAvailable() const { return true; }
    virtual bool showPhotoPreview() const { return true; }
    virtual Ref<Object> hud() const { return nullptr; }
    virtual int32_t GetMinimumHeightVoxel() const { return -1; }
    virtual Ref<Object> GetMeshRemoveAction(int32_t /*x*/, int32_t /*y*/, int32_t /*z*/, const Ref<Object>& /*mesh*/,
                                            const Ref<Object>& /*config*/ = nullptr) {
        return nullptr;
    }
    virtual Ref<Object> GetMeshAtGrid(int32_t /*x*/, int32_t /*y*/, int32_t /*z*/) { return nullptr; }

    // Interface.
    /// A popup opened: the notifications and the scene's interface step aside (or the camera mode pauses).
    void HideUI();
    void ShowUI();
    virtual void ShowChangeRobotUI() {}
    virtual void HideChangeRobotUI() {}
    virtual void ShowEditRobotUI() {}
    virtual void HideEditRobotUI() {}
    virtual void ShowSocialClearUI() {}
    virtual void HideSocialClearUI() {}
    virtual void ToggleChangeRobotUI() {}
    virtual void ToggleEditRobotUI() {}
    virtual void ToggleSocialClearUI() {}
    /// Saves the pending content; the base saves nothing and calls neither callback.
    virtual void SaveContentExternal(const Callback<void()>& /*callback*/,
                                     const Callback<void(const Ref<ServerError>&)>& /*error*/) {}
    virtual void OnSeasonChanged() {}

    // Social items.
    /// Uses a social item; one that is no typed social item counts as having no limits.
    void UseZozozaVadm(const Ref<BaseCatalogItemValueObject>& catalogItem);
    void HandleZozozaVadmError(int32_t result, const std::string& category, const std::string& name);
    void StopZozozaVadm();

    // Invites and the room.
    void InviteToSceneSingle(const std::string& profileId);
    void InviteToScene(const std::vector<std::string>& profileIds);
    bool IsProfileIdInScene(const std::string& profileId) const;
    void CreateOrConnectToRoom(const Callback<void()>& success = nullptr, const Callback<void()>& fail = nullptr);

    // Pets.
    /// The selected pet goes (and "dip" tells the room); any other pet becomes the selected one and joins.
    void AddOrRemovePet(const Ref<UserPetValueObject>& data);
    /// Brings a pet into the current play scene, owned by the own robot.
    void AddPet(const Ref<UserPetValueObject>& vo);

    // Camera mode.
    void StartCameraMode();
    void StopCameraMode();

    /// Ends a running social-item use and a room join under way; the scene's disposal calls it.
    virtual void Dispose();

    const std::vector<std::string>& inviteQueue() const { return mInviteQueue; }
    bool isJoining() const { return static_cast<bool>(mJoinFlow); }
    /// The player's state in the scene (`PLAYER_STATE_DEFAULT`, or the advanced editor's).
    virtual int32_t GetPlayerState() const { return PLAYER_STATE_DEFAULT; }

protected:
    /// Items with skins, bundles and pet accessories still go to the buy confirmation when owned.
    virtual bool ShouldOpenBuyConfirmationPopup(const Ref<BaseCatalogItemValueObject>& catalogItem) const;
    virtual void OnHideUI() {}
    virtual void OnShowUI() {}
    virtual void SendInviteTo(const std::vector<std::string>& profileIds);
    virtual void SendSingleInviteTo(const std::string& profileId);
    virtual bool ShouldFetchLevel() const { return false; }
    virtual void OnJoinSuccess();
    virtual void OnEnterSuccess();
    virtual void OnJoinFailed(const Ref<ServerError>& error);

private:
    int32_t CountSocialItemUse(const Ref<ZozozaVadmCatalogItemValueObject>& catalogItem) const;
    void OpenCameraMode();
    void onUseNowAnswer(int32_t answer);
    void queueInvite(const std::string& profileId);
    static bool RoomExists();

    Ref<GameInstanceAggregate> mAggregate;
    Callback<void()> mJoinSuccess;
    Callback<void()> mJoinFail;
    Ref<GameJoinerFlow> mJoinFlow;
    Ref<ProcessZozozaVadmUsage> mSocialItemUse;
    Ref<BaseCatalogItemValueObject> mBoughtItem;
    std::vector<std::string> mInviteQueue;
};

}  // namespace tl
