/*
 * Runs the tag floating over a lobby character, driven by quest state on one side and the player's
 * distance on the other. setUpName reads the character's name and code, asks QuestManager what is
 * running, and creates or drops the halo and the tapping hand; it runs once the layout's parts
 * exist and again after a quest completes. OnTriggered and OnUntriggered handle the player coming
 * near and leaving, through one timeline that sizes the badge and, when near, waits before showing
 * the hand. The character is held weakly, so code using mBehavior must cope with null.
 */
#include "client/commonui/tooltips/UserNameNPCTagTooltip.h"

#include <utility>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicScale9Image.h"
#include "client/commonui/ui/NotificationIcon.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/CollectibleHalo.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/ui/tutorial/TutorialPointerTap.h"
#include "client/game/components/worlditems/npcs/LobbyNpcRobotBehaviors.h"
#include "client/game/components/worlditems/npcs/LobbyRobotBaseNPCBehavior.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/quest/QuestManager.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenSteps.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

// Both are multiplied by the screen scale. Starting 45 further left and being 55 wider, the pill
// gains 10 past the name's right end, before LayoutBackground adds its margins.
constexpr double NAME_SHIFT = 45;
constexpr double NAME_ROOM = 55;

struct IconOfCode {
    int32_t code;
    const char* icon;
};
// Several codes share a picture, such as 3 and 14. Codes 1, 2 and 10 have no entry, so setUpName
// loads nothing for them.
constexpr IconOfCode ICONS[] = {
    {0, "tooltip_icon_play"},  {3, "tooltip_icon_build"}, {14, "tooltip_icon_build"}, {4, "tooltip_icon_globe"},
    {5, "tooltip_icon_shop"},  {6, "tooltip_icon_vip"},   {7, "tooltip_icon_vip"},    {12, "tooltip_icon_vip"},
    {8, "tooltip_icon_craft"}, {9, "tooltip_icon_craft"}, {11, "tooltip_icon_craft"}, {13, "tooltip_icon_report"},
};

}  // namespace

// Whether the name may be hidden is asked once, here; without a behavior it may.
UserNameNPCTagTooltip::UserNameNPCTagTooltip(const Ref<Pivot3D>& anchor, const Ref<LobbyRobotBaseNPCBehavior>& behavior)
    : BaseUserNameTagTooltip(anchor), mBehavior(behavior), mCanHideName(!behavior || behavior->CanHideNpcName()) {
    pMinVisibilityDistance = NPC_MIN_VISIBILITY_DISTANCE;
}

std::string UserNameNPCTagTooltip::HiddenName(const std::string& name) {
    std::string hidden = name;
    for (char& c : hidden) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            c = '?';
        }
    }
    return hidden;
}

std::string UserNameNPCTagTooltip::IconOf(int32_t code) {
    for (const IconOfCode& entry : ICONS) {
        if (entry.code == code) {
            return entry.icon;
        }
    }
    return {};
}

std::string UserNameNPCTagTooltip::shownName() const {
    return mInfoText ? mInfoText->text() : std::string();
}

void UserNameNPCTagTooltip::OnComponentsCreated() {
    BaseUserNameTagTooltip::OnComponentsCreated();
    mIcon = GetComponentByName<DynamicImage>("icon");
    mBadge = GetComponentByName<NotificationIcon>("notification_icon");
    setUpName();
}

// Can run repeatedly: the old listener goes first, so one tag is never subscribed twice, and an
// existing halo or hand is reused.
void UserNameNPCTagTooltip::setUpName() {
    stopListening();
    const Ref<LobbyRobotBaseNPCBehavior> behavior = mBehavior.lock();
    const Ref<WorldItemCatalogItemValueObject> item = behavior ? behavior->catalogItem() : nullptr;
    const std::string name = item ? localize(item->Name) : std::string();
    if (mBadge) {
        // setNotification changes only the visibility, so a badge switched on now still has no
        // size until OnTriggered grows it.
        mBadge->setVisible(false);
        mBadge->setScale(0);
    }
    // A character that is gone counts as code 0, which gives the play icon and the wider margin in
    // LayoutBackground.
    mCode = behavior ? behavior->npcCode() : 0;
    if (mIcon) {
        if (const std::string icon = IconOf(mCode); !icon.empty()) {
            mIcon->Load(icon);
        }
    }
    const Ref<QuestManager>& quests = QuestManager::GetInstance();
    const bool ownQuest = quests->HasNPCQuestInProgress(mCode);
    const bool seasonQuest = static_cast<bool>(quests->GetSeasonNPCQuestInProgress(mCode));
    std::string shown = name;
    // With just a season quest running, the tag listens and gets a hand, but the name stays
    // readable and no halo is added.
    if (ownQuest || seasonQuest) {
        mOnQuestCompleted = Bind(this, &UserNameNPCTagTooltip::onQuestCompleted);
        quests->pQuestCompleted->add(mOnQuestCompleted);
        if (mCanHideName && ownQuest) {
            shown = HiddenName(name);
            if (!mHalo && behavior) {
                addHalo(*behavior);
            }
        }
        // Made now, shown only once the player has stood near for a while.
        if (!mPointer) {
            mPointer = New<TutorialPointerTap>();
        }
    } else {
        removeHalo();
        removePointer();
    }
    // Both fields get the same string, or the near text would give away a name hidden in the far
    // one.
    for (const Ref<TextField>& field : {mInfoText, mNearText}) {
        if (field) {
            field->setText(shown);
        }
    }
    // Comes last because it depends on the new text, on mCode and on a hand that may just have
    // been created.
    LayoutBackground();
}

// The place is read once, from the robot if there is one, otherwise from the behavior's world
// coordinates. The renderer's list gets the halo too, so removeHalo has to take it out again.
void UserNameNPCTagTooltip::addHalo(const LobbyRobotBaseNPCBehavior& behavior) {
    mHalo = New<CollectibleHalo>(HALO_COLOR);
    if (const Ref<RobotAvatar>& robot = behavior.robot()) {
        const Vec3 at = robot->position();
        mHalo->setPosition(at.x, at.y, at.z);
    } else {
        mHalo->setPosition(behavior.pWorldX, behavior.pWorldY, behavior.pWorldZ);
    }
    KorvaneRendererAlphaList::GetInstance()->Add(mHalo);
}

void UserNameNPCTagTooltip::removeHalo() {
    // Emptying the field first makes a second call do nothing; the halo leaves the renderer's list
    // before it is disposed.
    if (Ref<CollectibleHalo> halo = std::exchange(mHalo, nullptr)) {
        KorvaneRendererAlphaList::GetInstance()->Remove(halo);
        halo->Dispose();
    }
}

void UserNameNPCTagTooltip::removePointer() {
    if (Ref<TutorialPointerTap> pointer = std::exchange(mPointer, nullptr)) {
        pointer->Dispose();
    }
}

// Looked up afresh on each call, as the character or its robot may be gone by then; null if any
// link is missing.
Ref<LobbyAnchorCharacterExclamationMarkBehavior> UserNameNPCTagTooltip::exclamationMark() const {
    const Ref<LobbyRobotBaseNPCBehavior> behavior = mBehavior.lock();
    const Ref<RobotAvatar> robot = behavior ? behavior->robot() : nullptr;
    return robot ? As<LobbyAnchorCharacterExclamationMarkBehavior>(
                       robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ANCHOR_CHARACTER_EXCLAMATION_MARK))
                 : nullptr;
}

// Whichever quest finished, the whole state is worked out again from QuestManager.
void UserNameNPCTagTooltip::onQuestCompleted(const Ref<UserQuestValueObject>&) {
    setUpName();
}

void UserNameNPCTagTooltip::stopListening() {
    // The stored callback is the one that was added, which is what remove needs; null means not
    // subscribed.
    if (mOnQuestCompleted) {
        QuestManager::GetInstance()->pQuestCompleted->remove(mOnQuestCompleted);
        mOnQuestCompleted = nullptr;
    }
}

void UserNameNPCTagTooltip::setNotification(bool value) {
    if (mBadge) {
        mBadge->setVisible(value);
    }
}

// Replaces the running timeline with a new one and leaves starting it to the caller, so that
// OnTriggered can append its wait first. The timeline is made even without a badge, because both
// callers use it. A positive delay also selects the bounce; shrinking passes 0 and gets no easing
// function.
void UserNameNPCTagTooltip::animateBadge(double scale, double delay) {
    if (Ref<TweenTimeline> running = std::exchange(mBadgeAnimation, nullptr)) {
        running->Dispose();
    }
    mBadgeAnimation = TweenTimeline::Create()->SetPrepare(false);
    if (mBadge) {
        const EasingCurve ease = delay > 0 ? EasingFunctionBounce::Out : nullptr;
        mBadgeAnimation->Append(Ref<ITweenable>(
            TweenScaleX::Create()->Tween(Ref<Object>(mBadge), mBadge->scaleX(), scale, BADGE_MS, ease, delay)));
        mBadgeAnimation->Append(Ref<ITweenable>(
            TweenScaleY::Create()->Tween(Ref<Object>(mBadge), mBadge->scaleY(), scale, BADGE_MS, ease, delay)));
    }
}

void UserNameNPCTagTooltip::OnTriggered() {
    if (mNearContainer) {
        mNearContainer->touchable = true;
    }
    animateBadge(1, BADGE_DELAY_MS);
    // The hand comes when the player has stayed near for the whole wait; walking off disposes the timeline first.
    mBadgeAnimation->Append(Ref<ITweenable>(TweenDelay::Create()->Wait(POINTER_DELAY_MS)));
    mBadgeAnimation->OnComplete(ITweenable::CompleteCallback(Bind(this, &UserNameNPCTagTooltip::onNearLongEnough)));
    mBadgeAnimation->Start();
    if (const Ref<LobbyAnchorCharacterExclamationMarkBehavior> mark = exclamationMark()) {
        mark->setHidden(true);
    }
}

void UserNameNPCTagTooltip::onNearLongEnough() {
    // The timeline has completed, so it is dropped without Dispose. The hand may be gone already
    // if a quest finished during the wait.
    mBadgeAnimation = nullptr;
    if (!mPointer) {
        return;
    }
    mPointer->setVisible(true);
    mPointer->Show();
    addChild(mPointer);
}

void UserNameNPCTagTooltip::OnUntriggered() {
    if (mNearContainer) {
        mNearContainer->touchable = false;
    }
    animateBadge(0, 0);
    mBadgeAnimation->Start();
    if (const Ref<LobbyAnchorCharacterExclamationMarkBehavior> mark = exclamationMark()) {
        mark->setHidden(false);
    }
    if (mPointer) {
        // Hidden but kept in mPointer, so the next visit can show it again while a quest runs.
        mPointer->Hide();
    }
}

void UserNameNPCTagTooltip::OnInnerUpdate(double time, double delta) {
    BaseUserNameTagTooltip::OnInnerUpdate(time, delta);
    if (mPointer) {
        mPointer->Update(time, delta);
    }
    if (mHalo) {
        mHalo->Update(time, delta);
    }
}

void UserNameNPCTagTooltip::OnExecuteShortcut() {
    if (const Ref<LobbyRobotBaseNPCBehavior> behavior = mBehavior.lock()) {
        behavior->ExecuteShortcut();
    }
}

// Works on a copy of the name's bounds: the far hit area takes them unshifted, and the rest uses
// the widened pill.
void UserNameNPCTagTooltip::LayoutBackground() {
    const double s = screenScale();
    Rectangle bounds = NameBounds();
    if (mFarHit) {
        mFarHit->setX(bounds.x);
        mFarHit->setWidth(bounds.width);
    }
    bounds.x -= NAME_SHIFT * s;
    const double width = bounds.width + NAME_ROOM * s;
    // At scale 1, a name at x 0 and 100 wide gives a pill at -45, 155 wide. Code 0 then asks for a
    // background at -60, 182 wide; other codes for one at -48, 170 wide. Both end at 122, so only
    // the left margin differs. Change margin and extra together to keep that end in place.
    const bool wide = mCode == 0;
    const double margin = wide ? 15 : 3;
    const double extra = wide ? 27 : 15;
    SizeBackground(bounds.x - margin * s, width + extra * s);
    setPivotX(bounds.x + width / 2);
    ForceTagWidth(width + extra * s);
    if (mIcon && mFill) {
        mIcon->setX(bounds.x);
        mIcon->setY(mFill->height() / 2 - mIcon->height() / 2);
    }
    if (mBadge && mFill) {
        mBadge->setX(mFill->x() + mFill->width());
    }
    if (mPointer) {
        // The finger taps the pill's end, past the name, wherever the layout starts the name.
        mPointer->setX(bounds.x + width);
        mPointer->setY(forceHeight() / 2);
    }
}

// The listener and the timeline go first, so neither can call back into a tag whose halo and hand
// are already gone.
void UserNameNPCTagTooltip::OnDispose() {
    stopListening();
    if (Ref<TweenTimeline> running = std::exchange(mBadgeAnimation, nullptr)) {
        running->Dispose();
    }
    removeHalo();
    removePointer();
    mBehavior = nullptr;
    BaseUserNameTagTooltip::OnDispose();
}

}  // namespace tl
