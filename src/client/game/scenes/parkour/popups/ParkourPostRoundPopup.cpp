/*
 * Shows the result of a parkour run next to the course's best times and celebrates a new record.
 * On Enter the times are filled in, any earlier celebration is stopped, and the player's record
 * state selects a look from a table, or none. A look starts a chain: a timeline reveals the badge,
 * title and lights, and its completion starts a shine across the badge that cleans up after
 * itself. The timeline, the shine tween and the filter belong to the popup, and stopBadge ends
 * whichever of them is still there, both on entering and on disposal.
 */
#include "client/game/scenes/parkour/popups/ParkourPostRoundPopup.h"

#include <utility>

#include "base/Log.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/parkour/ParkourScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/string/StringFormatter.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenSteps.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/filters/ShineFilter.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* POST_ROUND_NO_TIME = "--:--:--";

// One row for each kind of record: the state it answers to, the badge picture, the title key, the
// colour shared by title and time, and whether the broken-record sound plays. Only the all-time
// best has that sound.
const ParkourPostRoundPopup::RecordLook RECORD_LOOKS[] = {
    {GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_PERSONAL_BEST, ParkourPostRoundPopup::BADGE_PERSONAL,
     "KT_POSTGAME_NEW_PERSONAL_BEST", ParkourPostRoundPopup::PERSONAL_COLOR, false},
    {GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_DAILY_BEST, ParkourPostRoundPopup::BADGE_DAILY,
     "KT_POSTGAME_NEW_DAILY_BEST", ParkourPostRoundPopup::DAILY_COLOR, false},
    {GameModeUserData::ACTOR_FLAG_PARKOUR_NEW_ALL_TIME_BEST, ParkourPostRoundPopup::BADGE_ALL_TIME,
     "KT_POSTGAME_NEW_ALL-TIME_BEST", ParkourPostRoundPopup::ALL_TIME_COLOR, true},
};

// A negative time stands for no time and gives dashes instead of digits.
std::string PostRoundTimeText(double ms) {
    return ms < 0 ? std::string(POST_ROUND_NO_TIME) : StringFormatter::FormatMillisecondsInMSM(ms);
}

void ShowPostRoundTime(const Ref<TextField>& field, double ms) {
    if (field) {
        field->setText(PostRoundTimeText(ms));
    }
}

// Reads from the level selected in the session, so the times belong to whichever course is set
// there when the popup asks. Without a level the answer is the record data's own mark for no
// value.
double WorldTime(std::string_view kind) {
    const Ref<UserArenaValueObject>& world = UserSessionHelper::pGame->pLevel->pSelectedLevel;
    return world ? world->GetTimeRecord(std::string(kind)) : GameUserRecordData::NO_RAW_VALUE;
}

// Null when no parkour scene is running or its robot is missing; callers then show no time and no
// badge.
Ref<GameModeUserData> PostRoundOwnRecord() {
    const Ref<ParkourScene> scene = ParkourScene::current();
    return scene && scene->pMainUserRobot ? scene->pMainUserRobot->pGameModeData : nullptr;
}

void ScaleBadgePart(const Ref<DisplayObject>& object, double scale) {
    if (object) {
        object->setScaleX(scale);
        object->setScaleY(scale);
    }
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& ParkourPostRoundPopup::RESOURCES_DEPENDENCIES() {
    static const std::vector<std::string> dependencies = {
        LAYOUT, "game_post_round_screen_json_sprite", "generic_user_content_comment_item_renderer_json_sprite",
        "browser_user_content_item_renderer_json_sprite", "big_asset.cup_icon_big"};
    return dependencies;
}

// Compares the whole state, not single bits, so a state matches one row or none. The pointer leads
// into the static table and stays valid; null means that the run set no record.
const ParkourPostRoundPopup::RecordLook* ParkourPostRoundPopup::LookOf(int32_t recordState) {
    for (const RecordLook& look : RECORD_LOOKS) {
        if (look.state == recordState) {
            return &look;
        }
    }
    return nullptr;
}

// Parts are fetched by their names in the layout and may be null, so the code below tests them
// before use. The parent goes first, as the lookup needs the components it handles.
void ParkourPostRoundPopup::OnComponentsCreated() {
    GamePostRoundPopup::OnComponentsCreated();
    mPlayAgain = GetComponentByName<BaseButton>("play_again_button");
    if (mPlayAgain) {
        mPlayAgain->triggeredSignal()->add(Bind(this, &ParkourPostRoundPopup::OnPlayAgain));
    }
    mRecordTitle = GetComponentByName<TextField>("last_round_record_title");
    mLastRound = GetComponentByName<TextField>("last_round_text");
    mAllTimeBest = GetComponentByName<TextField>("all_time_best_value_text");
    mDailyBest = GetComponentByName<TextField>("daily_best_value_text");
    mPersonalBest = GetComponentByName<TextField>("personal_best_value_text");
    mBadge = GetComponentByName<DisplayObject>("record_badge_container");
    mBadgeData = GetComponentByName<DisplayObject>("record_badge_data");
    mBadgeImage = GetComponentByName<DynamicImage>("record_badge_image");
    mBadgeLights = GetComponentByName<DisplayObject>("record_badge_lights");
}

void ParkourPostRoundPopup::Enter() {
    GamePostRoundPopup::Enter();
    showTimes();
    // Has to run before the badge is hidden and a new look starts: a timeline left from an earlier
    // showing would make the badge visible again, and startBadge would overwrite the only
    // reference to it.
    stopBadge();
    if (mBadge) {
        mBadge->setVisible(false);
    }
    if (mRecordTitle) {
        mRecordTitle->setVisible(false);
    }
    const Ref<GameModeUserData> own = PostRoundOwnRecord();
    const RecordLook* look = own ? LookOf(own->GetParkourRecordState()) : nullptr;
    LogInfo("parkour: the post-round screen shows a run of {} ms, record state {}",
            own ? own->Parkour->LastRoundTime : ParkourData::NO_TIME, look ? look->state : -1);
    // Without a look the badge and the title simply stay hidden.
    if (look) {
        startBadge(*look);
    }
    if (mLastRound) {
        // The plain colour is set too, since the field may still have a record's colour from an
        // earlier showing.
        mLastRound->setColor(look ? look->color : PLAIN_COLOR);
    }
    // Dispatched for every showing, with or without a record, and the user data in it may be null.
    GameAction::END_PARKOUR->DispatchWithParams(Value(own));
}

void ParkourPostRoundPopup::showTimes() {
    const Ref<GameModeUserData> own = PostRoundOwnRecord();
    ShowPostRoundTime(mLastRound, own ? own->Parkour->LastRoundTime : ParkourData::NO_TIME);
    ShowPostRoundTime(mDailyBest, WorldTime(GameUserRecordData::TYPE_PARKOUR_DAILY_TIME_BEST));
    ShowPostRoundTime(mAllTimeBest, WorldTime(GameUserRecordData::TYPE_PARKOUR_ALL_TIME_BEST));
    LogInfo("parkour: the course's best time ever shows {}",
            PostRoundTimeText(WorldTime(GameUserRecordData::TYPE_PARKOUR_ALL_TIME_BEST)));
    ShowPostRoundTime(mPersonalBest, WorldTime(GameUserRecordData::TYPE_PARKOUR_PERSONAL_TIME_BEST));
}

// Builds the celebration as a sequence in which each part starts after the one before: a wait, the
// badge appearing small, its sound, the badge growing, the title growing and the lights fading in.
// Parts missing from the layout are left out of the sequence. Expects stopBadge to have run.
void ParkourPostRoundPopup::startBadge(const RecordLook& look) {
    if (mRecordTitle) {
        mRecordTitle->setText(localize(look.title));
        mRecordTitle->setColor(look.color);
    }
    if (mBadgeImage) {
        mBadgeImage->Load(look.badge);
    }
    // The popup holds the timeline and the timeline holds these callbacks, so a strong reference
    // here would keep the popup alive through a cycle.
    Weak<ParkourPostRoundPopup> weak(Ref<ParkourPostRoundPopup>(this));
    // Wraps a change to the popup as a timeline step. It takes a plain function pointer, so the
    // lambdas passed in cannot capture anything and reach the parts through the popup they are
    // given.
    const auto step = [weak](void (*apply)(ParkourPostRoundPopup&)) {
        return Ref<ITweenable>(TweenCallback::Create()->Call(TweenCallback::Function([weak, apply](const Value&) {
            if (const Ref<ParkourPostRoundPopup> popup = weak.lock()) {
                apply(*popup);
            }
        })));
    };
    const Ref<SoundConfig> sound = look.broken ? SoundConfig::PARKOUR_BROKEN_RECORD() : SoundConfig::PARKOUR_BADGE();
    mBadgeAnimation = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    mBadgeAnimation->Append(Ref<ITweenable>(TweenTimeline::Create()->Wait(BADGE_WAIT_MS)));
    // These values are set when the wait is over, not while the timeline is built, so that the
    // badge first becomes visible small and with its lights still dark.
    mBadgeAnimation->Append(step([](ParkourPostRoundPopup& popup) {
        if (popup.mBadge) {
            popup.mBadge->setVisible(true);
        }
        ScaleBadgePart(popup.mBadgeData, BADGE_START_SCALE);
        if (popup.mBadgeLights) {
            popup.mBadgeLights->setAlpha(0);
        }
    }));
    mBadgeAnimation->Append(Ref<ITweenable>(TweenPlaySound::Create()->Play(sound)));
    if (mBadgeData) {
        mBadgeData->setScaleX(BADGE_START_SCALE);
        mBadgeAnimation->Append(Ref<ITweenable>(TweenScale::Create()->Tween(Ref<Object>(mBadgeData), BADGE_START_SCALE,
                                                                            1, BADGE_POP_MS, &EasingFunctionBack::In)));
    }
    if (mRecordTitle) {
        // The title is used without a check here: the step is added only if the title exists, and
        // OnInnerDispose stops the timeline before it clears the field.
        mBadgeAnimation->Append(step([](ParkourPostRoundPopup& popup) {
            popup.mRecordTitle->setVisible(true);
            ScaleBadgePart(popup.mRecordTitle, TITLE_START_SCALE);
        }));
        mBadgeAnimation->Append(Ref<ITweenable>(TweenScale::Create()->Tween(
            Ref<Object>(mRecordTitle), TITLE_START_SCALE, 1, BADGE_POP_MS, &EasingFunctionBack::In)));
    }
    if (mBadgeLights) {
        mBadgeAnimation->Append(Ref<ITweenable>(
            TweenAlpha::Create()->Tween(Ref<Object>(mBadgeLights), 0, 1, LIGHTS_FADE_MS, &EasingFunctionLinear::Lerp)));
    }
    // The shine follows from the completion and is not part of the sequence, because its filter is
    // created only at that moment.
    mBadgeAnimation->OnComplete(Callback<void(const Value&)>([weak](const Value&) {
        if (const Ref<ParkourPostRoundPopup> popup = weak.lock()) {
            popup->startShine();
        }
    }));
    mBadgeAnimation->Start();
}

// Runs as the timeline completes, so the reference is dropped first and stopBadge no longer finds
// a finished animation to dispose.
void ParkourPostRoundPopup::startShine() {
    mBadgeAnimation = nullptr;
    if (!mBadgeData) {
        return;
    }
    mShine = New<ShineFilter>();
    mShine->setIntensity(SHINE_INTENSITY);
    mShine->setColor(PLAIN_COLOR);
    mShine->setPosition(0);
    mBadgeData->setFilter(mShine);
    Weak<ParkourPostRoundPopup> weak(Ref<ParkourPostRoundPopup>(this));
    // Animates the filter's own position from 0 to SHINE_END, which moves the shine across the
    // badge; the badge itself does not move.
    mShineTween = TweenProperty::Create()->SetProperty("position")->Tween(Ref<Object>(mShine), 0, SHINE_END, SHINE_MS);
    // The filter comes off the badge before it is disposed, so that the badge does not hold a
    // disposed filter. The fields are emptied as well, which leaves nothing for a later stopBadge.
    mShineTween->OnComplete(ITweenable::CompleteCallback([weak](const Value&) {
        if (const Ref<ParkourPostRoundPopup> popup = weak.lock()) {
            popup->mShineTween = nullptr;
            if (popup->mBadgeData) {
                popup->mBadgeData->setFilter(nullptr);
            }
            if (Ref<ShineFilter> shine = std::move(popup->mShine)) {
                shine->dispose();
            }
        }
    }));
    mShineTween->Start();
}

// Can be called at any stage, also when no badge was ever started, as each part is tested first.
// The animations end before the filter goes, since the shine tween writes to it.
void ParkourPostRoundPopup::stopBadge() {
    if (Ref<TweenTimeline> animation = std::move(mBadgeAnimation)) {
        animation->Dispose();
    }
    if (Ref<TweenBase> tween = std::move(mShineTween)) {
        tween->Dispose();
    }
    if (mBadgeData) {
        mBadgeData->setFilter(nullptr);
    }
    if (Ref<ShineFilter> shine = std::move(mShine)) {
        shine->dispose();
    }
}

void ParkourPostRoundPopup::OnUpdate(double time, double deltaTime) {
    GamePostRoundPopup::OnUpdate(time, deltaTime);
    // The lights turn only while the badge is shown. The angle grows with the elapsed time, so the
    // speed does not depend on the frame rate.
    if (mBadge && mBadge->visible() && mBadgeLights) {
        mBadgeLights->setRotation(mBadgeLights->rotation() + deltaTime * LIGHTS_SPIN);
    }
}

// The flag and the disabled button make sure that a second click does not ask for another round
// while the first request is under way.
void ParkourPostRoundPopup::OnPlayAgain(const Ref<BaseButton>& /*button*/) {
    if (mExiting) {
        return;
    }
    mExiting = true;
    if (mPlayAgain) {
        mPlayAgain->setEnabled(false);
    }
    // The restart is announced and the robot put back at its spawn before the round is requested,
    // so the robot is already in place when the request goes out.
    ParkourScene::OnRunRestarting();
    if (const Ref<ParkourScene> scene = ParkourScene::current()) {
        scene->SpawnRobotByRelatedGameMode();
    }
    ParkourScene::SendStartRound(false);
}

void ParkourPostRoundPopup::OnInnerDispose() {
    // Comes first because it needs mBadgeData to take the filter off, and because the running
    // steps use parts that are cleared below.
    stopBadge();
    mPlayAgain = nullptr;
    mRecordTitle = nullptr;
    mLastRound = nullptr;
    mAllTimeBest = nullptr;
    mDailyBest = nullptr;
    mPersonalBest = nullptr;
    mBadge = nullptr;
    mBadgeData = nullptr;
    mBadgeImage = nullptr;
    mBadgeLights = nullptr;
    GamePostRoundPopup::OnInnerDispose();
}

}  // namespace tl
