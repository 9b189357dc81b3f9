/*
 * Runs the quest banner as a chain of tween timelines driven by two QuestManager signals. A
 * completion enters a queue and loads the layout on first need; ShowNext then takes one quest,
 * slides the banner in, reveals its text and offers the claim. After a claim, the change signal
 * decides whether the path's next quest replaces the view behind a covering quad or the banner
 * slides out. Timelines that play to their end lead on to Finish, which clears the state and turns
 * to the queue. mCurrentQuest and mNextQuest tell which half is running.
 */
#include "client/commonui/hud/QuestStatusDisplayer.h"

#include "base/Text.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/hud/CornerNotices.h"
#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/DisplayObjectEffects.h"
#include "client/commonui/ui/quests/QuestsPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/particles/Particle2DManager.h"
#include "client/managers/quest/QuestManager.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/easing/Easing.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenSteps.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/valueobjects/catalog/liveops/QuestsCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

namespace {

using Quest = QuestsCatalogItemValueObject;

/// The head of the guide of each group of paths, in the order of the layout's heads; any other path shows Vuz.
struct GuideHead {
    const char* component;
    // Compared by address in ShowHeadOf; null marks the default head, which no list can match.
    const Quest::PathList* paths;
};
const GuideHead GUIDE_HEADS[] = {
    {"background_avatar_head_vuz", nullptr},
    {"background_avatar_head_zuded", &Quest::PATHS_ZUDED},
    {"background_avatar_head_vuve", &Quest::PATHS_VUVE},
    {"background_avatar_head_hv", &Quest::PATHS_HARVALD},
};

Ref<ITweenable> Wait(double ms) {
    return TweenDelay::Create()->Wait(ms);
}

// Drops the value that the tween hands over, so that methods without parameters can be timeline
// steps. The callback is copied into the lambda because the step may run long after this call
// returns.
Ref<ITweenable> Call(const Callback<void()>& call) {
    return TweenCallback::Create()->Call([call](const Value&) { call(); });
}

// Takes the start value as well as the end, so a step late in a timeline does not depend on where
// its target stood when the timeline was built.
template <class TweenKind>
Ref<ITweenable> Move(const Ref<DisplayObject>& target, double from, double to, double ms, EasingCurve ease,
                     double delay = 0) {
    return TweenKind::Create()->Tween(Ref<Object>(target), from, to, ms, ease, delay);
}

// Accepts null, so a component that the layout lacks is skipped. Without an alpha the present one
// stays: Show(mNewQuestView, true) changes visibility alone.
void Show(const Ref<DisplayObject>& target, bool visible, std::optional<double> alpha = std::nullopt) {
    if (!target) {
        return;
    }
    // A picture that is still loading shows itself when it arrives unless it is told otherwise.
    if (const Ref<DynamicImage> picture = As<DynamicImage>(target)) {
        picture->set_inner_visibility(visible);
    }
    target->setVisible(visible);
    if (alpha) {
        target->setAlpha(*alpha);
    }
}

}  // namespace

// Listens before a layout exists: autoInit is off, and the first completion is what starts the
// load.
void QuestStatusDisplayer::OnConstructed() {
    DynamicSprite::OnConstructed();
    const Ref<QuestManager>& quests = QuestManager::GetInstance();
    quests->pQuestCompleted->add(Bind(this, &QuestStatusDisplayer::OnQuestCompleted));
    quests->pQuestChangedSignal->add(Bind(this, &QuestStatusDisplayer::OnQuestChanged));
    setVisible(false);
}

void QuestStatusDisplayer::OnComponentsCreated() {
    mLoading = false;
    mBackground = GetComponentByName<DisplayObject>("background");
    mExclamation = GetComponentByName<DisplayObject>("quest_exclamation");
    mCompleteView = GetComponentByName<DisplayObject>("quest_complete_view");
    mCompleteDescriptionView = GetComponentByName<DisplayObject>("quest_complete_description_view");
    mCompletedTitle = GetComponentByName<DynamicTextfield>("quest_completed_description_title");
    mCompletedMessage = GetComponentByName<DynamicTextfield>("quest_completed_description_message");
    mNewQuestView = GetComponentByName<DisplayObject>("new_quest_available_view");
    mQuestName = GetComponentByName<DynamicTextfield>("quest_name");
    mQuestDescription = GetComponentByName<DynamicTextfield>("quest_description");
    mClaimButton = GetComponentByName<BaseButton>("claim_button");
    mViewButton = GetComponentByName<BaseButton>("view_button");
    mBlockingQuad = GetComponentByName<DisplayObject>("blocking_quad");
    // Missing heads are stored as null rather than left out, so that an index here matches the
    // same index in GUIDE_HEADS, as ShowHeadOf needs.
    mHeads.clear();
    for (const GuideHead& head : GUIDE_HEADS) {
        mHeads.push_back(GetComponentByName<DisplayObject>(head.component));
    }
    for (const Ref<DynamicTextfield>& field : {mCompletedTitle, mCompletedMessage, mQuestName, mQuestDescription}) {
        if (field) {
            field->pUseTypeWriterSound = false;
            field->setTypeWriter(true);
        }
    }
    if (mClaimButton) {
        mClaimButton->triggeredSignal()->add(Bind(this, &QuestStatusDisplayer::OnClaimButton));
        mClaimShine = New<DisplayObjectEffects>(Ref<DisplayObject>(mClaimButton));
    }
    if (mViewButton) {
        mViewButton->triggeredSignal()->add(Bind(this, &QuestStatusDisplayer::OnViewButton));
    }
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    // Aligns the banner with the right edge: a stage 960 wide and a banner 300 wide give x 660.
    setX((screen ? screen->stageWidth : 0) - width());
    setY(0);
    // A completion that came while the layout loaded waits in the queue; its sequence begins with a wait.
    const bool pending = !mQueue.empty() && !mCurrentQuest && !mNextQuest;
    // Hide empties the queue, so a copy is taken first and put back afterwards. The pending flag
    // is also worked out before Hide, as it reads the same state.
    std::vector<Ref<QuestsCatalogItemValueObject>> queued = mQueue;
    Hide(true);
    if (pending) {
        mQueue = std::move(queued);
        ShowNext();
    }
}

// Queues the catalog item unless it is already waiting, then starts the load, leaves the item to a
// load under way, or shows it. Completions that arrive during the load need nothing more, as
// OnComponentsCreated starts on the queue.
void QuestStatusDisplayer::OnQuestCompleted(const Ref<UserQuestValueObject>& quest) {
    const Ref<QuestsCatalogItemValueObject>& item = quest->catalogItem();
    if (!item) {
        return;
    }
    if (std::find(mQueue.begin(), mQueue.end(), item) == mQueue.end()) {
        mQueue.push_back(item);
    }
    if (!mLayoutResource && !mLoading) {
        mLoading = true;
        InitManually();
        return;
    }
    // mNextQuest is checked too, because OnQuestChanged clears mCurrentQuest while the new-quest
    // half still plays, and a start here would cut into it.
    if (!mCurrentQuest && !mNextQuest && !mLoading) {
        ShowNext();
    }
}

// Without a ready scene the queue is left untouched and OnSceneEntered calls back here. Otherwise
// the front quest leaves the queue and becomes the current one.
void QuestStatusDisplayer::ShowNext() {
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    if (!scenes->IsSceneReady()) {
        // The flag keeps a further completion from adding the handler again during the same wait.
        if (!mWaitingForScene) {
            mWaitingForScene = true;
            scenes->pEnterSceneSignal->add(Bind(this, &QuestStatusDisplayer::OnSceneEntered));
        }
        return;
    }
    if (mQueue.empty()) {
        return;
    }
    mCurrentQuest = mQueue.front();
    mQueue.erase(mQueue.begin());
    // A queued quest may no longer be found by its id when its turn comes. Finish drops it and
    // calls ShowNext again, so two such entries in a row are both passed over before the banner
    // hides.
    if (!ActiveQuestOf(mCurrentQuest)) {
        Finish();
        return;
    }
    setVisible(false);
    StartCompletedSequence();
}

// Serves one scene entry: the handler removes itself, and ShowNext adds it again if the scene is
// still not ready.
void QuestStatusDisplayer::OnSceneEntered(int32_t /*sceneId*/) {
    mWaitingForScene = false;
    SceneManager::GetInstance()->pEnterSceneSignal->remove(Bind(this, &QuestStatusDisplayer::OnSceneEntered));
    if (!mQueue.empty()) {
        ShowNext();
    }
}

// Builds the whole completed half in advance. The waits and moves before the reveal add up to 1500
// + 250 + 250 + 2000 = 4000 ms. The height is read once, so the slide out ends where the slide in
// began, at y -120 for a banner 120 high.
void QuestStatusDisplayer::StartCompletedSequence() {
    const double bannerHeight = height();
    const Ref<DisplayObject> self(this);
    Ref<TweenTimeline> reveal = TweenTimeline::Create()->SetPrepare(false)->AppendThree(
        Call(Bind(this, &QuestStatusDisplayer::RevealCompletedDescription)),
        Move<TweenAlpha>(mCompleteDescriptionView, 0, 1, FADE_IN_MS, EasingFunctionBack::Out),
        Move<TweenAlpha>(mCompleteView, 1, 0, FADE_OUT_MS, EasingFunctionQuintic::Out));
    Ref<TweenTimeline> offerClaim = TweenTimeline::Create()->SetPrepare(false)->AppendTwo(
        Move<TweenScale>(mClaimButton, 0, 1, POP_MS, EasingFunctionBack::Out),
        Move<TweenAlpha>(mCompleteDescriptionView, 1, 0, FADE_OUT_MS, EasingFunctionQuintic::Out));
    Ref<TweenTimeline> sequence = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    sequence->Append(std::vector<Ref<ITweenable>>{
        Wait(FIRST_WAIT_MS),
        Call(Bind(this, &QuestStatusDisplayer::ResetForCompleted)),
        Move<TweenY>(self, -bannerHeight, CornerNoticeRestY(), SLIDE_IN_MS, EasingFunctionLinear::Lerp),
        Call([this] { Show(mExclamation, true); }),
        Move<TweenScale>(mExclamation, 0, 1, POP_MS, EasingFunctionBack::In),
        Wait(READ_WAIT_MS),
        reveal,
        Wait(READ_WAIT_MS),
        offerClaim,
        Call([this] {
            if (mClaimShine) {
                mClaimShine->Shine();
            }
        }),
        Wait(CLAIM_WAIT_MS),
        Move<TweenY>(self, CornerNoticeRestY(), -bannerHeight, SLIDE_OUT_MS, EasingFunctionLinear::Lerp),
    });
    // The handler holds a reference to the banner, so Finish has a live object to run on when the
    // timeline ends.
    sequence->OnComplete([self = Ref<QuestStatusDisplayer>(this)](const Value&) { self->Finish(); });
    mShowSequence = sequence;
    sequence->Start();
}

// Runs after the first wait, so the banner stays hidden until just before it slides in. It has to
// undo what an earlier announcement left behind: the new-quest view, its colour, disabled buttons
// and the quad.
void QuestStatusDisplayer::ResetForCompleted() {
    setVisible(true);
    Show(mExclamation, false);
    if (mExclamation) {
        mExclamation->setScale(0);
    }
    Show(mCompleteView, true, 1);
    Show(mCompleteDescriptionView, false, 0);
    Show(mNewQuestView, false);
    // Both buttons start enabled at scale 0. The claim button is visible but has no size until its
    // pop tween grows it, while the view button stays hidden until the new-quest texts are done.
    for (const Ref<BaseButton>& button : {mClaimButton, mViewButton}) {
        if (button) {
            button->setVisible(button == mClaimButton);
            button->setEnabled(true);
            button->setScale(0);
        }
    }
    Show(mBlockingQuad, false, 0);
    if (mBackground) {
        mBackground->setColor(COMPLETED_COLOR);
    }
    ShowHeadOf(mCurrentQuest);
}

// Fills the fields before their typewriters start. Nothing waits for these two to finish, unlike
// the new-quest texts; the timeline's READ_WAIT_MS alone sets the time before the claim is
// offered.
void QuestStatusDisplayer::RevealCompletedDescription() {
    FillTexts(mCurrentQuest, mCompletedTitle, mCompletedMessage);
    Show(mCompleteDescriptionView, true, 1);
    for (const Ref<DynamicTextfield>& field : {mCompletedTitle, mCompletedMessage}) {
        if (field) {
            field->StartTypeWriter();
        }
    }
}

// The show is stopped first because its remaining steps would slide the banner away while the
// claim is still unanswered. From then on OnQuestChanged decides how the banner goes on.
void QuestStatusDisplayer::OnClaimButton(const Ref<BaseButton>& /*button*/) {
    if (mShowSequence) {
        mShowSequence->Dispose();
        mShowSequence = nullptr;
    }
    if (mClaimButton) {
        mClaimButton->setEnabled(false);
    }
    const Ref<UserQuestValueObject> quest = ActiveQuestOf(mCurrentQuest);
    // With nothing to claim the banner leaves, and Finish moves on to the queue. No claim is sent
    // on this way.
    if (!quest || quest->pClaimed || !quest->IsComplete()) {
        SlideOut(CornerNoticeRestY(), SLIDE_OUT_MS);
        return;
    }
    Particle2DManager::GetInstance()->SpawnCurrency(mClaimButton, CLAIM_XP_TOKENS, CLAIM_SOFT_TOKENS, 0);
    Soma::GetInstance()->PlaySound(SoundConfig::QUEST_CLAIM());
    QuestManager::GetInstance()->ClaimQuest(quest);
    mClaimPending = true;
}

// The signal does not say which quest changed, so the method looks the announced one up: found by
// its id, its path has not moved on; not found, the path's present quest is taken as the next.
void QuestStatusDisplayer::OnQuestChanged() {
    if (!mCurrentQuest) {
        return;
    }
    if (const Ref<UserQuestValueObject> active = ActiveQuestOf(mCurrentQuest)) {
        // The claim was answered and the path did not move on (refused, failed, or the list came again after a lost
        // connection): the banner has nothing more to show.
        if (mClaimPending && !active->pBeingProcessed) {
            mClaimPending = false;
            SlideOut(y(), SLIDE_OUT_MS);
        }
        // Changes before a claim, or while the claim is still being processed, leave the banner as
        // it is.
        return;
    }
    mClaimPending = false;
    const Ref<UserQuestValueObject> onPath = QuestManager::GetInstance()->GetQuestByPath(mCurrentQuest->Path);
    mNextQuest = onPath ? onPath->catalogItem() : nullptr;
    // A negative id counts as no next quest: with -1 mNextQuest goes back to null, no change
    // sequence starts and the banner slides out below, while 0 is accepted.
    if (mNextQuest && mNextQuest->UniqueId >= 0) {
        StartChangeSequence();
    } else {
        mNextQuest = nullptr;
    }
    if (!mChangeSequence) {
        SlideOut(y(), SLIDE_OUT_MS);
    }
    // Cleared last, as its Path is needed above. Later change signals now return at the first
    // check, so the same claim does not start a second change sequence.
    mCurrentQuest = nullptr;
}

// The banner stays in place while the quad covers it for 500 ms, the content is swapped, and the
// quad clears again for 250 ms, 750 ms of fading in all.
void QuestStatusDisplayer::StartChangeSequence() {
    Show(mBlockingQuad, true, 0);
    Ref<TweenTimeline> change = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    change->AppendThree(Move<TweenAlpha>(mBlockingQuad, 0, 1, COVER_IN_MS, EasingFunctionLinear::Lerp),
                        Call(Bind(this, &QuestStatusDisplayer::SwitchToNewQuestView)),
                        Move<TweenAlpha>(mBlockingQuad, 1, 0, COVER_OUT_MS, EasingFunctionLinear::Lerp));
    change->OnComplete([self = Ref<QuestStatusDisplayer>(this)](const Value&) { self->OnChangeSequenceDone(); });
    mChangeSequence = change;
    change->Start();
}

// Called between the quad's two fades, when it is fully opaque, so the swap itself is not seen.
// The new texts are filled in but left hidden, as RevealThen shows them one at a time.
void QuestStatusDisplayer::SwitchToNewQuestView() {
    // These two calls hand back the present visibility, so they reset just the alphas, to the 0
    // and 1 that ResetForCompleted also uses.
    Show(mCompleteDescriptionView, mCompleteDescriptionView && mCompleteDescriptionView->visible(), 0);
    Show(mCompleteView, mCompleteView && mCompleteView->visible(), 1);
    Show(mNewQuestView, false);
    if (mClaimButton) {
        mClaimButton->setEnabled(true);
        mClaimButton->setVisible(false);
    }
    if (mBackground) {
        mBackground->setColor(NEW_QUEST_COLOR);
    }
    if (!mNextQuest) {
        return;
    }
    Show(mCompleteDescriptionView, false);
    Show(mCompleteView, false);
    Show(mNewQuestView, true);
    FillTexts(mNextQuest, mQuestName, mQuestDescription);
    Show(mQuestName, false);
    Show(mQuestDescription, false);
}

// From here typed text sets the pace instead of a timeline: the title is revealed, then the
// description, and then the closing sequence is built.
void QuestStatusDisplayer::OnChangeSequenceDone() {
    mChangeSequence = nullptr;
    Show(mBlockingQuad, false, 0);
    RevealThen(mQuestName, Bind(this, &QuestStatusDisplayer::OnNewQuestTitleTyped));
}

void QuestStatusDisplayer::OnNewQuestTitleTyped() {
    RevealThen(mQuestDescription, Bind(this, &QuestStatusDisplayer::OnNewQuestDescriptionTyped));
}

void QuestStatusDisplayer::RevealThen(const Ref<DynamicTextfield>& field, const Callback<void()>& next) {
    // Drops an earlier wait before a new one is set, so there is one awaited field and one
    // follow-up at a time.
    StopWaitingForReveal();
    if (field) {
        Show(field, true, 1);
    }
    // A reveal says when it is done a frame later at the soonest, so the wait can begin after its start.
    if (!field || !field->StartTypeWriter()) {
        next();
        return;
    }
    mRevealing = field;
    mAfterReveal = next;
    field->typeWriterDone()->add(Bind(this, &QuestStatusDisplayer::OnRevealDone));
}

void QuestStatusDisplayer::OnRevealDone() {
    // Copied before the wait is cleared, because clearing empties mAfterReveal. Calling it last
    // lets it begin a new wait through RevealThen, which clearing afterwards would wipe out.
    const Callback<void()> next = mAfterReveal;
    StopWaitingForReveal();
    if (next) {
        next();
    }
}

// Also called from DisposeSequences, so that a show that was ended does not go on when a
// typewriter finishes later. With no field awaited it just empties the follow-up.
void QuestStatusDisplayer::StopWaitingForReveal() {
    if (const Ref<DynamicTextfield> field = std::exchange(mRevealing, nullptr)) {
        field->typeWriterDone()->remove(Bind(this, &QuestStatusDisplayer::OnRevealDone));
    }
    mAfterReveal = nullptr;
}

// Leaves the texts up for 3500 ms, fades them out in favour of the view button, waits another 3500
// ms and slides out. The button is made visible and scaled to 0 within this one call, so it does
// not appear at full size before its pop.
void QuestStatusDisplayer::OnNewQuestDescriptionTyped() {
    if (mViewButton) {
        mViewButton->setVisible(true);
    }
    const Ref<DisplayObject> self(this);
    for (const Ref<DisplayObject>& text : {Ref<DisplayObject>(mQuestName), Ref<DisplayObject>(mQuestDescription)}) {
        Show(text, text && text->visible(), 1);
    }
    if (mViewButton) {
        mViewButton->setScale(0);
    }
    Ref<TweenTimeline> together = TweenTimeline::Create()->SetPrepare(false)->AppendThree(
        Move<TweenAlpha>(mQuestName, 1, 0, FADE_IN_MS, EasingFunctionQuintic::Out),
        Move<TweenAlpha>(mQuestDescription, 1, 0, FADE_IN_MS, EasingFunctionQuintic::Out),
        Move<TweenScale>(mViewButton, 0, 1, POP_MS, EasingFunctionQuintic::Out, VIEW_BUTTON_DELAY_MS));
    Ref<TweenTimeline> sequence = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    sequence->AppendFour(Wait(NEW_QUEST_WAIT_MS), together, Wait(NEW_QUEST_WAIT_MS),
                         Move<TweenY>(self, CornerNoticeRestY(), -height(), SLIDE_OUT_MS, EasingFunctionLinear::Lerp));
    sequence->OnComplete([self = Ref<QuestStatusDisplayer>(this)](const Value&) { self->Finish(); });
    mShowSequence = sequence;
    sequence->Start();
}

// The closing timeline keeps running, so the banner still slides out by itself after a press. The
// button stays disabled until ResetForCompleted enables it for the next announcement.
void QuestStatusDisplayer::OnViewButton(const Ref<BaseButton>& /*button*/) {
    if (mViewButton) {
        mViewButton->setEnabled(false);
    }
    if (!mNextQuest) {
        return;
    }
    const int32_t path = mNextQuest->Path;
    std::vector<std::string> messages;
    for (std::string_view key : Quest::GetMessagesByPath(path)) {
        messages.emplace_back(key);
    }
    QuestsPopup::OpenWith({path}, std::string(Quest::GetBottomImageByPath(path)),
                          std::string(Quest::GetTitleByPath(path)), messages, false);
}

// Takes the place of the show timeline, so that two slides do not both move y. Callers pass the
// resting position, or y() where the banner may be partway through a slide and would otherwise
// jump.
void QuestStatusDisplayer::SlideOut(double from, double duration) {
    if (mShowSequence) {
        mShowSequence->Dispose();
    }
    Ref<TweenTimeline> slide = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    slide->AppendOne(Move<TweenY>(Ref<DisplayObject>(this), from, -height(), duration, EasingFunctionLinear::Lerp));
    slide->OnComplete([self = Ref<QuestStatusDisplayer>(this)](const Value&) { self->Finish(); });
    mShowSequence = slide;
    slide->Start();
}

// The old timelines and quests are cleared before ShowNext, which may set a new current quest and
// start a new timeline; clearing afterwards would destroy them.
void QuestStatusDisplayer::Finish() {
    DisposeSequences();
    mClaimPending = false;
    mCurrentQuest = nullptr;
    mNextQuest = nullptr;
    if (!mQueue.empty()) {
        ShowNext();
    } else {
        setVisible(false);
    }
}

// The queue is emptied before the slide, so the Finish at its end hides the banner instead of
// announcing another quest. The scene wait is dropped as well, and its flag reset so that a later
// ShowNext can wait again.
void QuestStatusDisplayer::Hide(bool force) {
    mClaimPending = false;
    mCurrentQuest = nullptr;
    mNextQuest = nullptr;
    mQueue.clear();
    if (mWaitingForScene) {
        mWaitingForScene = false;
        SceneManager::GetInstance()->pEnterSceneSignal->remove(Bind(this, &QuestStatusDisplayer::OnSceneEntered));
    }
    if (mClaimButton) {
        mClaimButton->setEnabled(false);
    }
    DisposeSequences();
    if (force) {
        setY(-height());
        setVisible(false);
        return;
    }
    SlideOut(y(), HIDE_SLIDE_MS);
}

// The shine gets its time from here, unlike the timelines, which nothing in this class advances.
void QuestStatusDisplayer::OnUpdate(double time, double deltaTime) {
    if (mClaimShine) {
        mClaimShine->Update(time, deltaTime);
    }
}

// The timelines and the shine act on the banner and its components, so they are ended before the
// base class disposes of itself.
void QuestStatusDisplayer::OnDispose() {
    const Ref<QuestManager>& quests = QuestManager::GetInstance();
    quests->pQuestCompleted->remove(Bind(this, &QuestStatusDisplayer::OnQuestCompleted));
    quests->pQuestChangedSignal->remove(Bind(this, &QuestStatusDisplayer::OnQuestChanged));
    mQueue.clear();
    mCurrentQuest = nullptr;
    mNextQuest = nullptr;
    DisposeSequences();
    if (mClaimShine) {
        mClaimShine->Dispose();
        mClaimShine = nullptr;
    }
    DynamicSprite::OnDispose();
}

// Each member is emptied before its timeline is disposed of, so code reached from Dispose finds no
// sequence there. The local reference keeps the timeline alive meanwhile, which matters when
// Finish is called from that timeline's own completion.
void QuestStatusDisplayer::DisposeSequences() {
    StopWaitingForReveal();
    for (Ref<TweenTimeline>* sequence : {&mShowSequence, &mChangeSequence}) {
        if (*sequence) {
            Ref<TweenTimeline> running = std::move(*sequence);
            *sequence = nullptr;
            running->Dispose();
        }
    }
}

// Matches the quest's path list by address, not by content. The first entry has null paths and so
// never matches; it shows because the index starts at 0. A null quest is looked up as path 0.
void QuestStatusDisplayer::ShowHeadOf(const Ref<QuestsCatalogItemValueObject>& quest) {
    const Quest::PathList& group = Quest::GetPathsFrom(quest ? quest->Path : 0);
    size_t shown = 0;
    for (size_t index = 0; index < std::size(GUIDE_HEADS); ++index) {
        if (GUIDE_HEADS[index].paths == &group) {
            shown = index;
        }
    }
    for (size_t index = 0; index < mHeads.size(); ++index) {
        Show(mHeads[index], index == shown);
    }
}

// Looked up anew on each call instead of being kept, so the answer follows the manager's present
// list; null means the id is not found there.
Ref<UserQuestValueObject> QuestStatusDisplayer::ActiveQuestOf(const Ref<QuestsCatalogItemValueObject>& quest) const {
    return quest ? QuestManager::GetInstance()->GetQuestByUniqueId(quest->UniqueId) : nullptr;
}

void QuestStatusDisplayer::FillTexts(const Ref<QuestsCatalogItemValueObject>& quest, const Ref<DynamicTextfield>& title,
                                     const Ref<DynamicTextfield>& description) {
    if (!quest) {
        return;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    if (title) {
        title->setText(localizeWithUsername(quest->Name, user ? user->UserName : std::string()));
    }
    if (description) {
        const std::string text = localize(quest->Description);
        // Replaces the first {0} with the quest's target number. In "Win {0} races" with 5 it is
        // found at 4, and the rest is taken from 7, giving "Win 5 races". A placeholder at the
        // very end leaves an empty rest, which substr allows.
        const size_t placeholder = text.find("{0}");
        description->setText(placeholder == std::string::npos
                                 ? text
                                 : text.substr(0, placeholder) + std::to_string(quest->ConditionValue) +
                                       text.substr(placeholder + 3));
    }
}

}  // namespace tl
