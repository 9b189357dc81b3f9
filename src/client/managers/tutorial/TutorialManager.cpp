/*
 * Drives one tutorial hint at a time through three stages: a listed step, the chosen step in
 * mNextActiveStep and the current hint in mActiveHint. ChangeScene fills the list, CheckNextStep
 * chooses, Update counts down the waits and TryToShowHint arms the conditions, after which
 * onDisplayFrame puts the hint on screen a few frames later. Game actions come in through
 * OnGameAction, which completes steps and chooses anew; condition changes come in through
 * onConditionReport. Calls to conditions and displayer can come back into this object, so
 * TryToShowHint, onDisplayFrame and MarkPendingActions compare their hint with mActiveHint
 * afterwards.
 */
#include "client/managers/tutorial/TutorialManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/game/components/ui/tutorial/TutorialDisplayer.h"
#include "client/game/components/ui/tutorial/TutorialPointerBase.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/tutorial/TutorialConditions.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/liveops/TutorialCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/TutorialModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/valueobjects/catalog/liveops/TutorialCatalogItemValueObject.h"
#include "platform/frame/EnterFrameListenerHandler.h"
#include "platform/frame/StageController.h"

namespace tl {
namespace {

// Frame times come in milliseconds, while the scene time and the steps' WaitTime count in seconds.
constexpr double MS_PER_SECOND = 1000;

double BetweenStepTime() {
    return CatalogsModel::pGameParameters ? CatalogsModel::pGameParameters->pTutorialBetweenStepTime : NAN;
}

// NaN without game parameters: no comparison with NaN is true, so a hint shown then does not run
// out by time.
double StepIdleTime() {
    return CatalogsModel::pGameParameters ? CatalogsModel::pGameParameters->pTutorialStepIdleTime : NAN;
}

Ref<TutorialCatalogItemValueObject> StepOf(const std::string& id) {
    return CatalogsModel::pTutorialCatalog ? CatalogsModel::pTutorialCatalog->GetValueObject(id) : nullptr;
}

bool IsCompletedByPlayer(const TutorialCatalogItemValueObject& step) {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Tutorial && user->Tutorial->HasTutorialStep(step.UniqueId);
}

// Asks without arming the conditions, so that looking through the list leaves no reports behind;
// TryToShowHint arms those of the hint it makes current.
bool Holds(const Ref<TutorialCatalogItemValueObject>& step) {
    return step->Conditions()->Validate();
}

}  // namespace

// The reference is allocated and not freed, so no destructor runs at exit, when other statics may
// be gone already.
const Ref<TutorialManager>& TutorialManager::GetInstance() {
    static auto* instance = new Ref<TutorialManager>(New<TutorialManager>());
    return *instance;
}

TutorialManager::TutorialManager() : mDisplayer(New<TutorialDisplayer>()) {
    const Ref<SceneManager>& scenes = SceneManager::GetInstance();
    scenes->pEnterSceneSignal->add(Bind(this, &TutorialManager::ChangeScene));
    scenes->pExitSceneSignal->add(Bind(this, &TutorialManager::LeavingScene));
}

// ---- Hearing actions -------------------------------------------------------------------------------------------

void TutorialManager::hearAction(const std::optional<std::string>& name) {
    if (const Ref<GameAction> action = name ? GameAction::GetAction(*name) : nullptr) {
        action->Register(Bind(this, &TutorialManager::OnGameAction));
    }
}

// The removal makes a fresh binding, so it relies on two bindings of the same object and method
// counting as equal.
void TutorialManager::stopHearingAction(const std::optional<std::string>& name) {
    if (const Ref<GameAction> action = name ? GameAction::GetAction(*name) : nullptr) {
        action->Unregister(Bind(this, &TutorialManager::OnGameAction));
    }
}

void TutorialManager::hearStep(const Ref<TutorialCatalogItemValueObject>& step) {
    if (step) {
        hearAction(step->CompletionActionId);
        hearAction(step->ToNextActionId);
    }
}

void TutorialManager::stopHearingStep(const Ref<TutorialCatalogItemValueObject>& step) {
    if (step) {
        stopHearingAction(step->CompletionActionId);
        stopHearingAction(step->ToNextActionId);
    }
}

// Call it once the step has left mActiveSteps, mActiveHint and mNextActiveStep: stillHeard looks
// there, and a step still in one of them would keep its own actions heard. When two listed steps
// complete by the same action and one is done, the action stays registered for the other.
void TutorialManager::stopHearingStepAlone(const Ref<TutorialCatalogItemValueObject>& step) {
    if (!step) {
        return;
    }
    for (const std::optional<std::string>& name : {step->CompletionActionId, step->ToNextActionId}) {
        if (!stillHeard(name)) {
            stopHearingAction(name);
        }
    }
}

// An absent name equals another step's absent action and counts as heard, which changes nothing,
// since stopHearingAction ignores absent names.
bool TutorialManager::stillHeard(const std::optional<std::string>& name) const {
    const auto takes = [&name](const Ref<TutorialCatalogItemValueObject>& step) {
        return step && (step->CompletionActionId == name || step->ToNextActionId == name);
    };
    return std::any_of(mActiveSteps.begin(), mActiveSteps.end(), takes) || takes(mActiveHint) || takes(mNextActiveStep);
}

// The flag keeps the observer at one registration, however often CheckNextStep switches it.
void TutorialManager::hearAllActions(bool hear) {
    if (hear == mHearingAll) {
        return;
    }
    mHearingAll = hear;
    const GameAction::Observer observer = Bind(this, &TutorialManager::OnGameAction);
    if (hear) {
        GameAction::ANY_ACTION->add(observer);
    } else {
        GameAction::ANY_ACTION->remove(observer);
    }
}

// Takes the names to unregister from the list, the hint and the chosen step, so it has to run
// before those are cleared.
void TutorialManager::stopHearingEverything() {
    hearAllActions(false);
    for (const Ref<TutorialCatalogItemValueObject>& step : mActiveSteps) {
        stopHearingStep(step);
    }
    stopHearingStep(mActiveHint);
    stopHearingStep(mNextActiveStep);
}

// ---- Scenes ----------------------------------------------------------------------------------------------------

void TutorialManager::ChangeScene(int32_t scene) {
    Ref<TutorialManager> self(this);
    const std::string name = SceneManager::SceneNameOfId(scene);
    if (!name.empty()) {
        mActive = true;
        const Ref<UserModel>& user = GameModels::pUser;
        // The time goes on from what earlier visits stored: after a visit of 40 seconds, a step
        // with a WaitTime of 60 is due 20 counted seconds into the next one.
        mSceneSessionTime = user && user->SceneSessionTime ? user->SceneSessionTime->GetValue(name) : 0;
    }
    UpdateCompletedTutorialSteps();
    stopHearingEverything();
    mActiveSteps.clear();
    mNextActiveStep = nullptr;
    if (CatalogsModel::pTutorialCatalog) {
        CatalogsModel::pTutorialCatalog->GetStepsFor(scene, mActiveSteps);
    }
    // Kept apart from the list, because steps leave the list as they show or complete, while
    // LeavingScene still has to know whether the scene had some on entry.
    mHasTutorialsForScene = !mActiveSteps.empty();
    for (const Ref<TutorialCatalogItemValueObject>& step : mActiveSteps) {
        hearStep(step);
    }
    // A hint that is still current was silenced with the rest above; unless it is heard again, its
    // completion action would pass unnoticed.
    hearStep(mActiveHint);
    CheckNextStep();
}

void TutorialManager::LeavingScene(int32_t scene) {
    Ref<TutorialManager> self(this);
    const std::string name = SceneManager::SceneNameOfId(scene);
    if (!name.empty()) {
        const Ref<UserModel>& user = GameModels::pUser;
        if (user && user->SceneSessionTime) {
            user->SceneSessionTime->SetKeyValue(name, mSceneSessionTime);
        }
        const int32_t seconds = ToInt32(mSceneSessionTime);
        // Zero seconds are not sent, nor is the time of a scene that listed no steps on entry.
        if (seconds != 0 && mHasTutorialsForScene && ServiceManager::pUserService) {
            ServiceManager::pUserService->UpdateSceneTime(scene, seconds);
        }
    }
    stopHearingEverything();
    mActiveSteps.clear();
    HideCurrentHint();
    mSceneSessionTime = 0;
    mActive = false;
    mNextActiveStep = nullptr;
    mActiveHintShown = false;
    UpdateCompletedTutorialSteps();
    // HideCurrentHint leaves a display request standing, so its frame listener would otherwise
    // live on into the next scene.
    dropDisplayRequest();
}

// ---- Choosing and showing ---------------------------------------------------------------------------------------

void TutorialManager::CheckNextStep() {
    hearAllActions(false);
    // An earlier choice stands, even if its conditions have changed since: TryToShowHint tests
    // them again when the step's turn comes.
    if (mNextActiveStep) {
        return;
    }
    // A new choice begins its pause from the start. Among several steps that hold, the order of
    // the list decides.
    mTimeToShowNextHint = IDLE;
    for (const Ref<TutorialCatalogItemValueObject>& step : mActiveSteps) {
        if (Holds(step)) {
            mNextActiveStep = step;
            hearStep(step);
            return;
        }
    }
    // No listed step holds, so whatever the player does next may change the answer: with all
    // actions heard, OnGameAction comes back here after each. An empty list has nothing to wait
    // for.
    if (!mActiveSteps.empty()) {
        hearAllActions(true);
    }
}

void TutorialManager::SetHeld(bool held) {
    if (held == mHeld) {
        return;
    }
    mHeld = held;
    // mActiveHintShown stays true during the hold, which is what brings the hint back at its end.
    // A hint still waiting for its frames is left to onDisplayFrame.
    if (!mActiveHint || !mActiveHintShown) {
        return;
    }
    if (held) {
        mDisplayer->Hide();
    } else {
        mDisplayer->Show(mActiveHint);
    }
}

void TutorialManager::Update(double /*time*/, double deltaTime) {
    if (mActive && !mHeld) {
        // The scene time stands still while a hint is current, whether on screen or waiting for
        // its conditions.
        if (!mActiveHint) {
            mSceneSessionTime += deltaTime / MS_PER_SECOND;
            if (mNextActiveStep && mNextActiveStep->WaitTime <= mSceneSessionTime) {
                // IDLE means that the pause has not begun yet; it starts in the first frame in
                // which the wait time is reached.
                if (mTimeToShowNextHint == IDLE) {
                    mTimeToShowNextHint = ToInt32(BetweenStepTime());
                }
                mTimeToShowNextHint = ToInt32(mTimeToShowNextHint - deltaTime);
                // With 10 ms left and a frame of 16 the count falls to -6 and the step is tried in
                // this very frame. Going back to IDLE here keeps a count below zero from being
                // taken for it later.
                if (mTimeToShowNextHint <= 0) {
                    mTimeToShowNextHint = IDLE;
                    TryToShowHint(mNextActiveStep);
                }
            }
        } else if (mActiveHintShown) {
            mDisplayer->Update(0, deltaTime);
            mActiveHintIdleTime -= deltaTime;
            if (mActiveHintIdleTime <= 0) {
                MarkCurrentTutorialAsCompleted();
            }
        }
    }
    // Stands outside the checks for active and held, so that completions go out on time during a
    // hold as well.
    if (mNextStepsUpdateDelay != IDLE) {
        mNextStepsUpdateDelay -= deltaTime;
        if (!mStepsPendingToUpdate.empty() && mNextStepsUpdateDelay <= 0) {
            UpdateCompletedTutorialSteps();
        }
    }
}

// Makes the step current, then shows, keeps or hides it by its conditions. A step that fails stays
// current with its conditions armed up to the failing one, so that a later report can bring it on
// screen without another wait.
void TutorialManager::TryToShowHint(const Ref<TutorialCatalogItemValueObject>& hint) {
    if (!hint) {
        return;
    }
    mActiveHint = hint;
    const bool onScreen = mActiveHintShown;
    const bool holds = hint->Conditions()->ValidateAndReport(Bind(this, &TutorialManager::onConditionReport));
    if (mActiveHint != hint) {
        return;  // a report during the evaluation has dealt with the hint already
    }
    if (holds) {
        // A hint already on screen stays as it is, with no new display request and no fresh idle
        // time.
        if (!onScreen) {
            requestDisplay();
        }
        return;
    }
    dropDisplayRequest();
    mActiveHintShown = false;
    mDisplayer->Hide();
}

void TutorialManager::onConditionReport() {
    // The copy matters: TryToShowHint takes its argument by reference and compares it with
    // mActiveHint, and the member passed directly would be compared with itself.
    if (Ref<TutorialCatalogItemValueObject> hint = mActiveHint) {
        TryToShowHint(hint);
    }
}

void TutorialManager::requestDisplay() {
    // A request repeated before the frames have passed starts the count again, but adds no second
    // listener.
    mFramecount = 0;
    if (!mDisplayRequested) {
        mDisplayRequested = true;
        StageController::getInstance()->enterFrame()->add(Bind(this, &TutorialManager::onDisplayFrame));
    }
}

void TutorialManager::dropDisplayRequest() {
    if (!mDisplayRequested) {
        return;
    }
    mDisplayRequested = false;
    StageController::getInstance()->enterFrame()->remove(Bind(this, &TutorialManager::onDisplayFrame));
}

void TutorialManager::onDisplayFrame() {
    Ref<TutorialManager> self(this);
    // A hint asked for just before the hold waits for its end.
    if (mHeld || ++mFramecount < DISPLAY_FRAMES) {
        return;
    }
    dropDisplayRequest();
    const Ref<TutorialCatalogItemValueObject> hint = mActiveHint;
    // The hint may have ended since the request, as HideCurrentHint does not withdraw it.
    if (!hint) {
        return;
    }
    // The hint counts as shown before the overlay draws it: drawing a target can dispatch game actions (a browser
    // opening its first tab), which may complete or replace it.
    mActiveHintShown = true;
    mActiveHintIdleTime = StepIdleTime();
    // Once shown, the step leaves the list, so that CheckNextStep does not choose it again during
    // this visit; stillHeard still finds its actions through mActiveHint.
    const auto listed = std::find(mActiveSteps.begin(), mActiveSteps.end(), hint);
    if (listed != mActiveSteps.end()) {
        mActiveSteps.erase(listed);
    }
    mDisplayer->Show(hint);
    LogInfo("tutorial: the hint {} shows", hint->Id);
    // The hint ended or was replaced while it was drawn: its drawing comes down, and the one now
    // current is drawn if it counts as shown.
    if (mActiveHint != hint) {
        mDisplayer->Hide();
        if (mActiveHint && mActiveHintShown) {
            mDisplayer->Show(mActiveHint);
        }
    }
}

// ---- Completing ---------------------------------------------------------------------------------------------------

void TutorialManager::OnGameAction(const Ref<GameAction>& action, const Value& /*params*/) {
    Ref<TutorialManager> self(this);
    if (!action) {
        return;
    }
    // Completing comes first, so that the choice is made among the steps that are left.
    MarkPendingActions(action->Value);
    CheckNextStep();
}

void TutorialManager::MarkPendingActions(const std::string& actionId) {
    mCompletedScratch.clear();
    // Runs backwards, so that an erase moves just the steps already looked at. A listed step
    // completes here without having been shown.
    for (size_t index = mActiveSteps.size(); index-- > 0;) {
        if (mActiveSteps[index]->CompletionActionId == actionId) {
            mCompletedScratch.push_back(mActiveSteps[index]);
            mActiveSteps.erase(mActiveSteps.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    if (const Ref<TutorialCatalogItemValueObject> hint = mActiveHint) {
        const bool completes = hint->CompletionActionId == actionId;
        const bool toNext = hint->ToNextActionId == actionId;
        const bool holds = hint->Conditions()->ValidateAndReport(Bind(this, &TutorialManager::onConditionReport));
        // The completion action ends the hint even when its conditions fail, but the to-next
        // action counts just while they hold. The last test leaves out a hint that a report during
        // the evaluation has replaced.
        if ((holds || completes) && (completes || toNext) && mActiveHint == hint) {
            mCompletedScratch.push_back(hint);
            HideCurrentHint();
            // The chained step is tried at once, without its WaitTime, the pause or a look at
            // whether the player has completed it.
            const Ref<TutorialCatalogItemValueObject> next = hint->Next ? StepOf(*hint->Next) : nullptr;
            if (next && toNext) {
                stopHearingAction(hint->ToNextActionId);
                hearStep(next);
                TryToShowHint(next);
            } else {
                stopHearingAction(hint->CompletionActionId);
            }
        }
    }
    // With no hint current the earlier choice goes too, so that the CheckNextStep after this call
    // starts over with a full pause.
    if (!mActiveHint) {
        mNextActiveStep = nullptr;
    }
    // The steps done are not heard any more, once the chosen step has gone with the hint.
    for (const Ref<TutorialCatalogItemValueObject>& step : mCompletedScratch) {
        step->Conditions()->StopReport();
        RegisterCompletedStep(step);
        stopHearingStepAlone(step);
    }
    mCompletedScratch.clear();
}

void TutorialManager::MarkCurrentTutorialAsCompleted() {
    Ref<TutorialManager> self(this);
    // A hint whose time has run out is recorded just like one the player carried out. Without a
    // current hint nothing is recorded, but the choice is still made anew.
    const Ref<TutorialCatalogItemValueObject> hint = mActiveHint;
    RegisterCompletedStep(hint);
    HideCurrentHint();
    mNextActiveStep = nullptr;
    CheckNextStep();
}

void TutorialManager::HideCurrentHint() {
    mDisplayer->Hide();
    // mActiveHint is emptied before StopReport, so that whatever comes in meanwhile finds no hint.
    if (const Ref<TutorialCatalogItemValueObject> hint = std::exchange(mActiveHint, nullptr)) {
        hint->Conditions()->StopReport();
        if (mActiveHintShown) {
            LogInfo("tutorial: the hint {} ends", hint->Id);
        }
    }
    mActiveHintShown = false;
}

void TutorialManager::RegisterCompletedStep(const Ref<TutorialCatalogItemValueObject>& step) {
    const Ref<UserModel>& user = GameModels::pUser;
    // A step that AddTutorialStep turns down is not queued for the server.
    if (!step || !user || !user->Tutorial || !user->Tutorial->AddTutorialStep(step->UniqueId)) {
        return;
    }
    if (std::find(mStepsPendingToUpdate.begin(), mStepsPendingToUpdate.end(), step) == mStepsPendingToUpdate.end()) {
        mStepsPendingToUpdate.push_back(step);
    }
    // The first completion starts the delay and later ones do not extend it: completions at 0 and
    // 15 seconds go out together at 20.
    if (mNextStepsUpdateDelay == IDLE) {
        mNextStepsUpdateDelay = UPDATE_STEPS_DELAY;
    }
}

void TutorialManager::UpdateCompletedTutorialSteps() {
    mNextStepsUpdateDelay = IDLE;
    if (mStepsPendingToUpdate.empty()) {
        return;
    }
    if (ServiceManager::pUserService) {
        std::vector<Ref<BaseCatalogItemValueObject>> steps(mStepsPendingToUpdate.begin(), mStepsPendingToUpdate.end());
        ServiceManager::pUserService->UpdateTutorialSteps(steps);
    }
    mStepsPendingToUpdate.clear();
}

// ---- Asked by the game ------------------------------------------------------------------------------------------

void TutorialManager::CompleteStepById(const std::string& id) {
    Ref<TutorialManager> self(this);
    const Ref<TutorialCatalogItemValueObject> step = StepOf(id);
    if (!step) {
        return;
    }
    RegisterCompletedStep(step);
    // What the player has done is not hinted at any more in this scene: not later, not now.
    std::erase(mActiveSteps, step);
    // Read before HideCurrentHint, which empties mActiveHint and would make the comparison fail
    // for a shown step.
    const bool chosen = step == mActiveHint || step == mNextActiveStep;
    if (step == mActiveHint) {
        HideCurrentHint();
    }
    if (chosen) {
        mNextActiveStep = nullptr;
        CheckNextStep();
    }
    // Nor is it heard any more, once the scene's steps left stand: an action that another of them takes stays heard.
    stopHearingStepAlone(step);
}

bool TutorialManager::IsStepCompleted(const std::string& stepId) const {
    const Ref<TutorialCatalogItemValueObject> step = StepOf(stepId);
    return !step || IsCompletedByPlayer(*step);
}

void TutorialManager::AutoCompleteTutorialByActions(const Ref<GameAction>& action) {
    if (!CatalogsModel::pTutorialCatalog || !action) {
        return;
    }
    CatalogsModel::pTutorialCatalog->GetStepsByCompletionAction(action, mCompletedScratch);
    // Records alone: unlike CompleteStepById, it leaves the listed steps and the current hint as
    // they are.
    for (const Ref<TutorialCatalogItemValueObject>& step : mCompletedScratch) {
        RegisterCompletedStep(step);
    }
    mCompletedScratch.clear();
}

void TutorialManager::TryToTriggerTutorial(const std::string& id) {
    if (mActiveHint || mActiveHintShown) {
        return;
    }
    const Ref<TutorialCatalogItemValueObject> step = StepOf(id);
    if (!step || IsCompletedByPlayer(*step) || !Holds(step)) {
        return;
    }
    stopHearingStep(mNextActiveStep);
    mNextActiveStep = nullptr;
    // Goes straight to the display stage, past the wait time and the pause; the step need not be
    // in the scene's list.
    TryToShowHint(step);
    hearStep(step);
}

const std::vector<std::string>& TutorialManager::GetResourcesForScene(int32_t sceneId) {
    mResourceIds.clear();
    if (!CatalogsModel::pTutorialCatalog) {
        return mResourceIds;
    }
    // A list of its own leaves the running choice in mActiveSteps alone. A picture that two steps
    // need appears twice in the result.
    StepList steps;
    CatalogsModel::pTutorialCatalog->GetStepsFor(sceneId, steps);
    for (const Ref<TutorialCatalogItemValueObject>& step : steps) {
        if (step->PointerDisplayer) {
            const std::vector<std::string> ids = step->PointerDisplayer->GetResourceIds();
            mResourceIds.insert(mResourceIds.end(), ids.begin(), ids.end());
        }
    }
    return mResourceIds;
}

}  // namespace tl
