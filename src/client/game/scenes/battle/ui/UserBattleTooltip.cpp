/*
 * Fills a name tag from a robot's game record and keeps it current by two routes. Level and
 * nemesis mark follow the record's updated signal, while health is compared every frame in
 * OnInnerUpdate. The name appears at once, and the VIP tier is added when the social service
 * answers. The tag listens on the record from OnComponentsCreated until OnDispose.
 */
#include "client/game/scenes/battle/ui/UserBattleTooltip.h"

#include <string>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/UserNameLabelDisplayer.h"
#include "client/commonui/ui/progressbar/BaseProgressBar.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/Friend.h"
#include "client/social/IFriend.h"
#include "client/social/MingleronHandler.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

// A null robot is accepted: pivot and record are then null too, and the tag stays as its layout
// made it.
UserBattleTooltip::UserBattleTooltip(const Ref<RobotAvatar>& robot)
    : BaseTooltip(robot ? robot->pToolTipPivot : nullptr), mRobot(robot),
      mRecord(robot ? robot->pGameModeData : nullptr) {}

// 30 health out of 120 gives 0.25. The result is not clamped, so health above the maximum gives
// more than 1.
double UserBattleTooltip::HealthRatio(double health, double maxHealth) {
    // A robot without a maximum (a record not yet told its robot's stats) shows an empty bar, not a broken one.
    if (!(maxHealth > 0)) {
        return 0;
    }
    return health / maxHealth;
}

void UserBattleTooltip::OnComponentsCreated() {
    BaseTooltip::OnComponentsCreated();
    mHealthBar = GetComponentByName<BaseProgressBar>("health_bar");
    mLevelText = GetComponentByName<TextField>("user_level_text");
    mActorFlagImage = GetComponentByName<DynamicImage>("actor_flag_image");
    // The components can be created more than once, so the label of an earlier pass is disposed
    // before its successor is made. The record's callback is replaced in the same way below.
    if (Ref<UserNameLabelDisplayer> previous = std::exchange(mNameLabel, nullptr)) {
        previous->Dispose();
    }
    mNameLabel = New<UserNameLabelDisplayer>(GetComponentByName<DynamicImage>("user_vip_icon"),
                                             GetComponentByName<TextField>("name_text"));
    // The pivot at the middle of the bottom edge makes the tag stand above its anchor point.
    setPivotX(forceWidth() / 2);
    setPivotY(forceHeight());
    if (!mRecord) {
        return;
    }
    mHealthShown = mRecord->Health;
    mMaxHealth = mRecord->MaxHealth;
    showHealth(mHealthShown);
    // The name goes in without a tier first, so the tag is readable while the VIP request is under
    // way or if no answer comes.
    mNameLabel->SetInfo(mRecord->Name().value_or(""), std::nullopt);
    showNamePill();
    const Ref<IFriend> profile = mRecord->profile();
    const Ref<SocialService>& social = ServiceManager::pSocialService;
    if (profile && social && social->handler()) {
        // The request holds the tag weakly: an answer that comes after the tag is gone finds
        // nothing to lock and is dropped.
        Weak<UserBattleTooltip> weak(Ref<UserBattleTooltip>(this));
        social->handler()->LoadVipForUser(profile,
                                          Callback<void(const Ref<IFriend>&)>([weak](const Ref<IFriend>& loaded) {
                                              if (Ref<UserBattleTooltip> tag = weak.lock()) {
                                                  tag->OnVipDataLoaded(loaded);
                                              }
                                          }));
    }
    if (mRecordCallback) {
        mRecord->updated()->remove(mRecordCallback);
    }
    mRecordCallback = Bind(this, &UserBattleTooltip::OnBattleModelUpdated);
    mRecord->updated()->add(mRecordCallback);
    // Called once by hand, because the signal reports only later changes and the level and mark
    // need their first values.
    OnBattleModelUpdated();
}

void UserBattleTooltip::OnVipDataLoaded(const Ref<IFriend>& profile) {
    if (hasBeenDisposed || !mRecord || !profile || !mNameLabel) {
        return;
    }
    const Ref<IFriend> own = mRecord->profile();
    // The answer counts only if it is for the profile the record has now; another player's tier
    // must not land on this name.
    if (!own || own->profileId() != profile->profileId()) {
        return;
    }
    mNameLabel->SetInfo(mRecord->Name().value_or(""), profile->membership().tier());
}

void UserBattleTooltip::OnBattleModelUpdated() {
    if (!mRecord) {
        return;
    }
    if (mLevelText) {
        mLevelText->setText(std::to_string(mRecord->Level));
    }
    if (!mActorFlagImage) {
        return;
    }
    if (mRecord->HasActorFlag(GameModeUserData::ACTOR_FLAG_NEMESIS)) {
        mActorFlagImage->Load(NEMESIS_ICON);
        mActorFlagImage->setVisible(true);
    } else {
        mActorFlagImage->Clean();
        mActorFlagImage->setVisible(false);
    }
}

void UserBattleTooltip::showNamePill() {
    // Most of the horde's robots have no name: their tag is the level and the health bar, without an empty pill.
    if (const Ref<DisplayObject> pill = GetComponentByName<DisplayObject>(NAME_PILL)) {
        pill->setVisible(mRecord && !mRecord->Name().value_or("").empty());
    }
}

void UserBattleTooltip::OnInnerUpdate(double /*time*/, double /*deltaTime*/) {
    // The maximum is not read again here, so the ratio stays relative to the one taken when the
    // components were created.
    if (mRecord && mRecord->Health != mHealthShown) {
        mHealthShown = mRecord->Health;
        showHealth(mHealthShown);
    }
}

void UserBattleTooltip::showHealth(double health) {
    if (mHealthBar) {
        mHealthBar->setRatio(HealthRatio(health, mMaxHealth));
    }
}

void UserBattleTooltip::OnDispose() {
    // The callback has to come off while mRecord is still held; once the reference is cleared
    // there is no way back to the signal.
    if (mRecord && mRecordCallback && mRecord->hasUpdatedSignal()) {
        mRecord->updated()->remove(mRecordCallback);
    }
    mRecordCallback = nullptr;
    mRobot = nullptr;
    mRecord = nullptr;
    if (Ref<UserNameLabelDisplayer> label = std::move(mNameLabel)) {
        label->Dispose();
    }
    mHealthBar = nullptr;
    mLevelText = nullptr;
    mActorFlagImage = nullptr;
    BaseTooltip::OnDispose();
}

}  // namespace tl
