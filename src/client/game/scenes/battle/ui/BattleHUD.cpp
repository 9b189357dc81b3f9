/*
 * Binds the layout's parts when they are created, then keeps them current from two directions: the
 * roster's signal rebuilds the two place rows, while each frame drives the reticule, the clock and
 * the damage circle. The roster is held weakly, so it is locked before each use. Passive skills
 * may be set before their list exists; they are remembered and filled in at creation. Disposal
 * leaves the signal first, then drops the parts, and runs the base's disposal last.
 */
#include "client/game/scenes/battle/ui/BattleHUD.h"

#include <utility>

#include "client/commonui/itemlist/ItemList.h"
#include "client/game/components/rosters/BaseRemoteRobotController.h"
#include "client/game/scenes/battle/BattleScene.h"
#include "client/game/scenes/battle/popups/BattleRankingPopup.h"
#include "client/game/scenes/battle/ui/BattleDamageCircleDisplayer.h"
#include "client/game/scenes/battle/ui/BattleHUDPassiveSkillItemRenderer.h"
#include "client/game/scenes/battle/ui/BattleReticule.h"
#include "client/game/scenes/battle/ui/BattleTimerDisplayer.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/room/GameModeUserData.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

std::string RowText(int32_t place, const GameModeUserData& user) {
    return std::to_string(place) + ". " + user.Name().value_or("");
}

}  // namespace

BattleHUD::BattleHUD(const Ref<BattleScene>& scene) : BattleHUDBase(scene) {
    // A null scene, or one without a roster, leaves the roster reference and the reticule unset
    // here, so later code checks both before use.
    if (scene && scene->pRemoteRobotController) {
        pRobots = scene->pRemoteRobotController;
        pReticule = New<BattleReticule>(scene->pRemoteRobotController);
    }
}

void BattleHUD::OnConstructed() {
    BattleHUDBase::OnConstructed();
    RegisterAliasClass(PASSIVE_SKILL_ROW_CLASS, ClassOf<Object>::Of<BattleHUDPassiveSkillItemRenderer>());
    if (const Ref<BaseRemoteRobotController> roster = pRobots.lock(); roster && roster->pUpdated) {
        // The signal is kept by itself so that disposal can unsubscribe even after the weakly held
        // roster has gone.
        mRosterSignal = roster->pUpdated;
        mRosterSignal->add(Bind(this, &BattleHUD::OnBattleModelsChanged));
    }
}

void BattleHUD::OnComponentsCreated() {
    BattleHUDBase::OnComponentsCreated();
    pTopLeftContent = GetComponentByName<DisplayObject>("left_top_content");
    pTopCenterContent = GetComponentByName<DisplayObject>("center_top_content");
    pTopRightContent = GetComponentByName<DisplayObject>("right_top_corner_container");
    // A clock left from an earlier creation is taken out of the field and disposed before its
    // replacement is built on the new text field.
    if (Ref<BattleTimerDisplayer> previous = std::exchange(pTimerDisplayer, nullptr)) {
        previous->Dispose();
    }
    pTimerDisplayer = New<BattleTimerDisplayer>(GetComponentByName<TextField>("remain_time_text"));
    mFirstPlaceContainer = GetComponentByName<DisplayObject>("first_place_container");
    mFirstPlaceName = GetComponentByName<TextField>("first_place_text");
    mFirstPlaceScore = GetComponentByName<TextField>("first_place_score_text");
    mSecondPlaceContainer = GetComponentByName<DisplayObject>("your_place_container");
    mSecondPlaceName = GetComponentByName<TextField>("your_place_text");
    mSecondPlaceScore = GetComponentByName<TextField>("your_place_score_text");
    pPassiveSkillsList = GetComponentByName<ItemList>("passive_skills_list");
    ConnectButton("ranking_button", Bind(this, &BattleHUD::OnRankingButton));
    pInviteFriends = ConnectButton("battle_invite_friends_button", Bind(this, &BattleHUD::OnInviteFriendsButton));
    // Skills given and roster changes made before the parts existed had nowhere to show, so both
    // are applied now; the handler ignores its null argument.
    SetPassiveSkills(mPassiveSkills);
    OnBattleModelsChanged(nullptr);
}

// The ranking must be sorted best first and start with a non-null entry, since a place is index +
// 1. For A, B, C with own C, the rows read 1. A and 3. C, the second highlighted; with own A they
// read 1. A, highlighted, and 2. B, plain. An empty ranking leaves both rows hidden, and a ranking
// of one leaves the second hidden.
BattleHUD::PlaceRows BattleHUD::PlaceRowsFor(const std::vector<Ref<GameModeUserData>>& ranking,
                                             const Ref<GameModeUserData>& own) {
    PlaceRows rows;
    if (ranking.empty()) {
        return rows;
    }
    const Ref<GameModeUserData>& leader = ranking.front();
    const Ref<GameModeUserData> runnerUp = ranking.size() > 1 ? ranking[1] : nullptr;
    rows.first = {true, RowText(1, *leader), leader->Score, false};
    int32_t ownPlace = 0;
    for (size_t index = 0; own && index < ranking.size(); ++index) {
        // Compares the references, not the actor ids, so own must be the very record the ranking
        // holds; a copy with equal contents would count as unranked.
        if (ranking[index] == own) {
            ownPlace = static_cast<int32_t>(index) + 1;
        }
    }
    if (ownPlace == 1) {
        rows.first.highlighted = true;
    }
    if (ownPlace > 1) {
        rows.second = {true, RowText(ownPlace, *own), own->Score, true};
    } else if (runnerUp) {
        // The own player leads, or (before the own record is in the room) is not ranked yet: the runner-up follows.
        rows.second = {true, RowText(2, *runnerUp), runnerUp->Score, false};
    }
    return rows;
}

void BattleHUD::OnBattleModelsChanged(const Ref<GameModeUserData>& /*changed*/) {
    const Ref<BaseRemoteRobotController> roster = pRobots.lock();
    // A change may arrive before the layout is ready or after the roster is disposed. An early one
    // is not lost, because creation runs this method again.
    if (!hasBeenCreated() || !roster || roster->disposed()) {
        return;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<GameModeUserData> own = user ? roster->GetGameUserByActorId(user->ActorId) : nullptr;
    const PlaceRows rows = PlaceRowsFor(roster->GetGameUsersSortByGameMode(GAME_MODE), own);
    showRow(rows.first, mFirstPlaceContainer, mFirstPlaceName, mFirstPlaceScore);
    showRow(rows.second, mSecondPlaceContainer, mSecondPlaceName, mSecondPlaceScore);
}

// Each part is optional. A hidden row has its texts emptied as well, so no old name or score stays
// on screen when the container is absent.
void BattleHUD::showRow(const PlaceRow& row, const Ref<DisplayObject>& container, const Ref<TextField>& name,
                        const Ref<TextField>& score) {
    if (container) {
        container->setVisible(row.visible);
    }
    const uint32_t colour = row.highlighted ? PLACE_HIGHLIGHT_COLOR : PLACE_COLOR;
    if (name) {
        name->setColor(colour);
        name->setText(row.visible ? row.text : std::string());
    }
    if (score) {
        score->setColor(colour);
        score->setText(row.visible ? std::to_string(row.score) : std::string());
    }
}

void BattleHUD::SetPassiveSkills(const std::vector<int32_t>& skills) {
    // Kept even without a list, for the fill at creation. That call passes this same vector in,
    // and assigning a vector to itself leaves it unchanged.
    mPassiveSkills = skills;
    if (!pPassiveSkillsList) {
        return;
    }
    Value rows = Value::MakeList();
    for (int32_t skill : skills) {
        rows.push(Value(skill));
    }
    pPassiveSkillsList->FillWithData(rows);
}

void BattleHUD::Hide() {
    BattleHUDBase::Hide();
    setPlayControlsVisible(false);
}

void BattleHUD::Show(double duration) {
    BattleHUDBase::Show(duration);
    setPlayControlsVisible(true);
}

void BattleHUD::setPlayControlsVisible(bool visible) {
    SetCrosshairVisible(visible);
    for (const Ref<DisplayObject>& group : {pTopLeftContent, pTopCenterContent, pTopRightContent}) {
        if (group) {
            group->setVisible(visible);
        }
    }
}

void BattleHUD::OnRankingButton(const Ref<BaseButton>& /*button*/) {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<BattleRankingPopup>(),
                                              ClassOf<BasePopupTransition>::Of<NonePopupTransition>(), Value(),
                                              PopupManager::TOP_LAYER);
}

void BattleHUD::OnInviteFriendsButton(const Ref<BaseButton>& /*button*/) {
    InviteFriends();
}

void BattleHUD::OnUpdate(double time, double deltaTime) {
    BattleHUDBase::OnUpdate(time, deltaTime);
    if (pReticule) {
        pReticule->Update(time, deltaTime);
    }
    if (pTimerDisplayer) {
        pTimerDisplayer->Update(time, deltaTime);
    }
    if (pDamageNotificationCircle) {
        pDamageNotificationCircle->Update(time, deltaTime);
    }
}

void BattleHUD::OnDispose() {
    if (Ref<CustomSignal<Ref<GameModeUserData>>> signal = std::move(mRosterSignal)) {
        // Names the same object and method as the add in OnConstructed, so that roster changes no
        // longer reach a HUD whose parts are being dropped.
        signal->remove(Bind(this, &BattleHUD::OnBattleModelsChanged));
    }
    if (Ref<BattleTimerDisplayer> timer = std::move(pTimerDisplayer)) {
        timer->Dispose();
    }
    pTopLeftContent = nullptr;
    pTopCenterContent = nullptr;
    pTopRightContent = nullptr;
    pPassiveSkillsList = nullptr;
    pInviteFriends = nullptr;
    mFirstPlaceContainer = nullptr;
    mFirstPlaceName = nullptr;
    mFirstPlaceScore = nullptr;
    mSecondPlaceContainer = nullptr;
    mSecondPlaceName = nullptr;
    mSecondPlaceScore = nullptr;
    BattleHUDBase::OnDispose();
}

}  // namespace tl
