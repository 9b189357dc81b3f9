#pragma once

#include <string>

#include "client/managers/scene/BaseSceneContext.h"

namespace tl {

class BaseCatalogItemValueObject;
class BodySkinCatalogItemValueObject;
class LobbyHUD;
class LobbyScene;
class PetAccessoriesCatalogItemValueObject;
class PetAvatar;
class RobotAvatar;
class WeaponSkinCatalogItemValueObject;

/// How shared screens act on the lobby: a weapon or chassis that the player uses goes onto the robot at once and
/// is saved, a pet accessory onto the pet, a social item is used in place, a parkour life crystal leads to the
/// parkour mode and a building material asks where to use it. Its activity bar and quests are on, and its HUD is
/// where the play scene finds its chat log and panels.
class LobbySceneContext final : public BaseSceneContext {
public:
    static constexpr const char* SAVING_TEXT = "KT_SAVING";
    static constexpr const char* SAVED_PARTICLE = "spawn_effect_01";
    static constexpr int32_t PARKOUR_GAME_MODE = 4;
    static constexpr int32_t OVERLAY_LAYER = 0;

    explicit LobbySceneContext(const Ref<LobbyScene>& scene);

    bool UseActivityBar() const override { return true; }
    bool IsQuestRelated() const override { return true; }
    Ref<Object> hud() const override;

    void UseGameContent(const Ref<BaseCatalogItemValueObject>& catalogItem) override;
    void UseCustomRemoveItem(const Ref<BaseCatalogItemValueObject>& catalogItem) override;
    /// The new season's news; its close loads the lobby again in the season's look.
    void OnSeasonChanged() override;

    /// The use-where overlay's choice for an item: its kind of building material, or empty.
    static std::string UseContentChoiceOf(const Ref<BaseCatalogItemValueObject>& item);

    void ShowChangeRobotUI() override;
    void HideChangeRobotUI() override;
    void ToggleChangeRobotUI() override;
    void ShowEditRobotUI() override;
    void HideEditRobotUI() override;
    void ToggleEditRobotUI() override;
    void ShowSocialClearUI() override;
    void HideSocialClearUI() override;
    void ToggleSocialClearUI() override;

    /// Forgets the pet being saved.
    void Dispose() override;

protected:
    /// Popups open over the lobby: its main buttons step aside, and come back once the last one has closed.
    void OnHideUI() override;
    void OnShowUI() override;

private:
    Ref<LobbyHUD> lobbyHud() const;
    Ref<RobotAvatar> ownRobot() const;
    static void MarkUsedNow(const BaseCatalogItemValueObject& item);

    void changeWeapon(const Ref<WeaponSkinCatalogItemValueObject>& skin);
    void changeChassis(const Ref<BodySkinCatalogItemValueObject>& skin);
    void changePetAccessory(const Ref<PetAccessoriesCatalogItemValueObject>& accessory);
    void openGameModeSelection();
    void openUseWhere(const Ref<BaseCatalogItemValueObject>& item);

    // Saving the robot: the record, then its pictures and the room's news of the change.
    void saveRobot();
    void sendRobot();
    void onRobotSaved();
    void onRobotPicturesTaken(bool success);
    // Saving the pet: the record, the room's news, then its picture.
    void onPetSaved();
    void onPetPictureTaken(bool success);
    static void OnSaveFailed(const Ref<ServerError>& error);

    Weak<LobbyScene> mScene;
    Ref<PetAvatar> mPetBeingSaved;
};

}  // namespace tl
