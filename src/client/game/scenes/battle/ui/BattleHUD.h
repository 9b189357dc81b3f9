#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/game/scenes/game/ui/BattleHUDBase.h"

namespace tl {

class BaseButton;
class BaseRemoteRobotController;
class BattleScene;
class BattleTimerDisplayer;
class GameModeUserData;
class ItemList;
class TextField;

/// The HUD of the online battle: the round's clock, the leader's row and the own place's row, the passive skills,
/// the scoreboard and invitation buttons and the aim ring. Stepping aside (for the kill cam, the round's end)
/// also hides the crosshair and the three groups along the top of the screen.
class BattleHUD final : public BattleHUDBase {
public:
    static constexpr const char* LAYOUT = "battle_hud_json_sprite";
    static constexpr uint32_t PLACE_HIGHLIGHT_COLOR = 0xFEDF33;
    static constexpr uint32_t PLACE_COLOR = 0xFFFFFF;
    static constexpr const char* PASSIVE_SKILL_ROW_CLASS = "BattleHUDPassiveSkillItemRenderer";
    static constexpr int32_t GAME_MODE = 0;

    explicit BattleHUD(const Ref<BattleScene>& scene);
    void OnConstructed() override;
    std::optional<std::string> resourceId() const override { return std::string(LAYOUT); }

    void Hide() override;
    void Show(double duration = 250) override;

    /// Opens the scoreboard over the battle, closed by a tap beside it.
    void OnRankingButton(const Ref<BaseButton>& button);
    void OnInviteFriendsButton(const Ref<BaseButton>& button);
    /// Shows the own robot's passive skills, by unique id.
    void SetPassiveSkills(const std::vector<int32_t>& skills);

    /// What the two place rows show for a ranking: each row's text, score and whether it is the own.
    struct PlaceRow {
        bool visible = false;
        std::string text;
        int32_t score = 0;
        bool highlighted = false;
    };
    struct PlaceRows {
        PlaceRow first;
        PlaceRow second;
    };
    static PlaceRows PlaceRowsFor(const std::vector<Ref<GameModeUserData>>& ranking, const Ref<GameModeUserData>& own);

    Ref<DisplayObject> pTopLeftContent;
    Ref<DisplayObject> pTopCenterContent;
    Ref<DisplayObject> pTopRightContent;
    Ref<BattleTimerDisplayer> pTimerDisplayer;
    Ref<ItemList> pPassiveSkillsList;
    Ref<BaseButton> pInviteFriends;
    /// The roster, whose robots by server user id the reticule shares.
    Weak<BaseRemoteRobotController> pRobots;

protected:
    void OnComponentsCreated() override;
    void OnUpdate(double time, double deltaTime) override;
    void OnDispose() override;

private:
    void setPlayControlsVisible(bool visible);
    void OnBattleModelsChanged(const Ref<GameModeUserData>& changed);
    void showRow(const PlaceRow& row, const Ref<DisplayObject>& container, const Ref<TextField>& name,
                 const Ref<TextField>& score);

    Ref<DisplayObject> mFirstPlaceContainer;
    Ref<TextField> mFirstPlaceName;
    Ref<TextField> mFirstPlaceScore;
    Ref<DisplayObject> mSecondPlaceContainer;
    Ref<TextField> mSecondPlaceName;
    Ref<TextField> mSecondPlaceScore;
    Ref<CustomSignal<Ref<GameModeUserData>>> mRosterSignal;
    std::vector<int32_t> mPassiveSkills;
};

}  // namespace tl
