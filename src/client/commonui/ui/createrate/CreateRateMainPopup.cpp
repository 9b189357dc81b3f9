/*
 * Builds the create-and-rate home from the state of CreateRateModel, once, when the layout's
 * components exist. That pass decides whether the timer shows, wires the voting button, and turns
 * each row of SUBMISSION_KINDS into a Submission kept in mSubmissions. A later tap is matched
 * against that list to find the shortcut to run, while a tap on the voting button queues the
 * voting popup and closes this one. After that only the countdown changes: each update recomputes
 * it from mResetTime and the lobby's clock.
 */
#include "client/commonui/ui/createrate/CreateRateMainPopup.h"

#include <algorithm>

#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/ui/createrate/CreateRateVotingPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/PopupQueueHandler.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/CreateRateModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/ItemTransactionData.h"
#include "client/utils/shortcuts/GameShortcut.h"
#include "client/utils/string/StringFormatter.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

constexpr const char* VOTE_LABEL = "CREATE_RATE_HOMEPAGE_BUTTON_VIEW_COMP";
constexpr const char* COME_TOMORROW = "KT_CREATE_AND_RATE_COME_TOMORROW";
constexpr const char* DEFAULT_MESSAGE = "KT_CREATE_AND_RATE_DEFAULT_MESSAGE";
constexpr const char* NO_MORE_VOTES = "CREATE_AND_RATE_NO_MORE_VOTES_TODAY";
constexpr const char* GO_CREATE = "KT_CREATE_AND_RATE_GO_CREATE_MESSAGE";

// Null while there is no user, so a caller has to check the result before using it.
Ref<CreateRateModel> Model() {
    const Ref<UserModel>& user = GameModels::pUser;
    return user ? user->CreateRate : nullptr;
}

/// Whether the player's level lets them build a new creation of the group; the photo has none and is never locked.
bool MayCreate(const Ref<ContentGroup>& group) {
    // A kind without a content group has no lock to look up, so it counts as creatable.
    if (!group) {
        return true;
    }
    // Only a lock whose subtype is the player's level blocks creation. A missing verdict, or a
    // lock for another reason, still returns true, so the padlock is not shown for it.
    const Ref<ItemTransactionData> verdict = group->GetTransactionData();
    return !verdict || verdict->pType != ItemTransactionData::TYPE_LOCKED ||
           verdict->pSubType != ItemTransactionData::SUB_TYPE_LOCKED_BY_LEVEL;
}

// Accepts null so that a layout without the optional part, such as the snapshot's lock, needs no
// check at the call.
void SetShown(const Ref<DisplayObject>& object, bool shown) {
    if (object) {
        object->setVisible(shown);
    }
}

}  // namespace

// The four kinds to share: the button, its submitted mark and lock, whether the model lets it be submitted today,
// the content group whose build menu tile may lock it by level (none for the photo), and the link it follows.
const CreateRateMainPopup::SubmissionKind CreateRateMainPopup::SUBMISSION_KINDS[] = {
    {"kestrimo_button", "kestrimo_submitted_icon", "kestrimo_locked_container", &CreateRateModel::CanSubmitKestrimo,
     &ContentGroup::CONTENT_GROUP_VEHICLE, "quick_build_robot"},
    {"prefab_button", "prefab_submitted_icon", "prefab_locked_container", &CreateRateModel::CanSubmitPrefab,
     &ContentGroup::CONTENT_GROUP_LEVEL_PREFAB, "quick_build_prefab"},
    {"kestrimo_part_button", "kestrimo_part_submitted_icon", "kestrimo_part_locked_container",
     &CreateRateModel::CanSubmitKestrimoPart, &ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB, "quick_build_robot_part"},
    {"snapshot_button", "snapshot_submitted_icon", nullptr, &CreateRateModel::CanSubmitSnapshot, nullptr,
     "quick_build_snapshot"},
};

// Does nothing when there is no queue.
void CreateRateMainPopup::AddToPopupQueue(const Ref<PopupQueueHandler>& queue) {
    if (queue) {
        queue->AddPopup(ClassOf<BasePopup>::Of<CreateRateMainPopup>(), ClassOf<BasePopupTransition>(), Value(),
                        PopupManager::BOTTOM_LAYER);
    }
}

void CreateRateMainPopup::Open() {
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<CreateRateMainPopup>(),
                                              ClassOf<BasePopupTransition>(), Value(), PopupManager::BOTTOM_LAYER);
}

void CreateRateMainPopup::OnComponentsCreated() {
    const Ref<CreateRateModel> model = Model();
    // Without a model nothing is wired and the timer text stays untouched. setUpVoting uses the
    // model without a check of its own, so this return must stay ahead of it.
    if (!model) {
        return;
    }
    mTimer = GetComponentByName<DisplayObject>("timer_top_container");
    mTimeText = GetComponentByName<TextField>("timer_time_text");
    // The timer shows when no set is left, or when one is left and no further set can be gained.
    // So 1 left with a set still to gain hides it, and 2 left hides it in either case.
    SetShown(mTimer, model->GetSetLeft() == 0 || (model->GetSetLeft() == 1 && !model->CanGainSet()));
    setUpVoting();
    for (const SubmissionKind& kind : SUBMISSION_KINDS) {
        // Calls the model's method through the member pointer in the table, so a new kind needs a
        // new row and no new branch here.
        setUpSubmission(kind, ((*model).*kind.maySubmit)());
    }
    // The reset is a moment of the server's day, so the countdown runs on the server's clock.
    if (const Ref<SFSLobbyConnection> lobby = persistentConnection()) {
        // Without a lobby mResetTime stays 0, which TimeLeftUntil turns into a remaining time of 0
        // and never a negative one.
        mResetTime = lobby->GetServerLocalNextMidnightTime();
    }
    // Fills in the text at once rather than leaving the layout's own text until the first update.
    // It must follow both the timer's visibility and mResetTime, since it reads them.
    showTimeLeft();
}

void CreateRateMainPopup::setUpVoting() {
    const Ref<CreateRateModel> model = Model();
    const Ref<ComposedButton> button = GetComponentByName<ComposedButton>("ok_button");
    const Ref<TextField> label = GetComponentByName<TextField>("ok_button_text");
    const Ref<TextField> bubble = GetComponentByName<TextField>("speech_bubble_text");
    // Captures the bubble by reference, which is fine because the lambda is not kept beyond this
    // method.
    const auto say = [&bubble](const char* key) {
        if (bubble) {
            bubble->setText(localize(key));
        }
    };
    // Without the voting button the guide's line is left as the layout has it, too.
    if (!button) {
        return;
    }
    if (model->CanOpenCreateRate()) {
        button->SetColors(ComposedButton::GREEN);
        button->triggeredSignal()->add(Bind(this, &CreateRateMainPopup::onVote));
        if (label) {
            label->setText(localize(VOTE_LABEL));
        }
        say(DEFAULT_MESSAGE);
        return;
    }
    // Voting is closed here for one of two reasons. If no set can be gained any more, the button
    // and the guide both point to tomorrow; otherwise the guide sends the player to create
    // something, and the button keeps its label.
    if (!model->CanGainSet()) {
        if (label) {
            label->setText(localize(COME_TOMORROW));
        }
        say(NO_MORE_VOTES);
    } else {
        say(GO_CREATE);
    }
    // No listener was added on this path, and the gray button is made untouchable as well.
    button->SetColors(ComposedButton::GRAY2);
    button->touchable = false;
}

void CreateRateMainPopup::setUpSubmission(const SubmissionKind& kind, bool maySubmit) {
    Submission submission{GetComponentByName<ComposedButton>(kind.button),
                          GetComponentByName<DisplayObject>(kind.submitted),
                          kind.locked ? GetComponentByName<DisplayObject>(kind.locked) : nullptr, kind.action};
    // A layout without this button drops the whole kind: its mark and lock keep their layout state
    // and no entry is stored.
    if (!submission.button) {
        return;
    }
    // The table holds the address of the group's reference, so the group is read here and not when
    // the table is initialised.
    const bool mayCreate = MayCreate(kind.group ? *kind.group : nullptr);
    SetShown(submission.locked, !mayCreate);
    // The submitted mark is simply the reverse of maySubmit. It can show together with the lock,
    // as the two are decided independently.
    SetShown(submission.submitted, !maySubmit);
    // Blue needs both conditions. A level-locked kind is therefore gray yet touchable, while a
    // kind already used up today is gray and untouchable.
    if (maySubmit && mayCreate) {
        submission.button->SetColors(ComposedButton::BTN_BLUE);
    } else {
        submission.button->SetColors(ComposedButton::GRAY);
    }
    // A level-locked kind stays touchable: its link shows why it is locked.
    submission.button->touchable = mayCreate ? maySubmit : true;
    // All kinds share one handler, which tells them apart by the button that fired.
    submission.button->triggeredSignal()->add(Bind(this, &CreateRateMainPopup::onSubmission));
    mSubmissions.push_back(submission);
}

void CreateRateMainPopup::onSubmission(const Ref<BaseButton>& button) {
    for (const Submission& submission : mSubmissions) {
        // Matches by identity, converting to the base type that the signal passes. A button that
        // is not in the list runs nothing.
        if (Ref<BaseButton>(submission.button) == button) {
            GameShortcut::ExecuteShortcutAction(submission.action);
            return;
        }
    }
}

void CreateRateMainPopup::onVote(const Ref<BaseButton>& /*button*/) {
    // The voting popup is queued before this one closes, so it is already waiting when this one
    // goes.
    CreateRateVotingPopup::Open();
    CloseMe();
}

// False as well before the components exist or when the layout has no timer.
bool CreateRateMainPopup::timerShown() const {
    return mTimer && mTimer->visible();
}

double CreateRateMainPopup::TimeLeftUntil(double resetTime) {
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    if (!lobby) {
        return 0;
    }
    // With a reset at 5000 and a server clock of 3000 this gives 2000; once the clock reads 6000
    // it gives 0 rather than -1000.
    return std::max(0.0, resetTime - lobby->GetServerUtcTime());
}

void CreateRateMainPopup::showTimeLeft() {
    // Skips the formatting on each update while the timer is hidden.
    if (timerShown() && mTimeText) {
        mTimeText->setText(StringFormatter::FormatMillisecondsInHMS(remainingMs()));
    }
}

void CreateRateMainPopup::OnUpdate(double time, double deltaTime) {
    BasePopup::OnUpdate(time, deltaTime);
    showTimeLeft();
}

}  // namespace tl
