#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

class GameAction;
class TutorialCatalogItemValueObject;
class TutorialDisplayer;

/// Runs the guided tutorial: in every named scene it chooses the first of the scene's steps whose conditions hold,
/// waits until the player has spent the step's wait time in the scene plus a pause, shows it through the overlay,
/// and completes it on its completion action or when its display time runs out; a to-next action hands over to a
/// chained step. Completed steps go into the player model at once and to the server in batches ("ts"); the
/// player's time per scene, against which the wait times count, goes to the server as the scene is left ("sst").
class TutorialManager final : public virtual Object {
public:
    /// Between the first unsent completion and the batch that sends it.
    static constexpr double UPDATE_STEPS_DELAY = 20000;
    /// A hint whose conditions hold shows this many frames later.
    static constexpr int32_t DISPLAY_FRAMES = 5;
    static constexpr int32_t IDLE = -1;

    using StepList = std::vector<Ref<TutorialCatalogItemValueObject>>;

    /// The manager, made on first use; it hears the scene manager's enter and exit signals from then on.
    static const Ref<TutorialManager>& GetInstance();

    TutorialManager();

    /// A scene has entered: its steps are listed and the first that holds is chosen.
    void ChangeScene(int32_t scene);
    /// A scene is being left: its time is stored (and sent), its hint hidden, the pending completions sent.
    void LeavingScene(int32_t scene);
    void Update(double time, double deltaTime);
    /// While a cut-scene has taken the player's controls, or photo mode has the screen, the tutorial is held: no
    /// step is shown and neither the scene time nor a shown hint's idle time runs, so that a hint does not come, or
    /// run out, while the player cannot answer it. A hint on screen leaves it meanwhile and comes back after.
    void SetHeld(bool held);
    bool held() const { return mHeld; }

    /// Records the step stored under the id as completed, and takes it out of the scene's steps: a hint of it that
    /// is shown or asked for ends, and another step is chosen in its place. Nothing for an id without step.
    void CompleteStepById(const std::string& id);
    /// Whether the player has completed the step stored under the id; true when no step is stored under it.
    bool IsStepCompleted(const std::string& stepId) const;
    /// Records as completed every step of any scene that the action completes.
    void AutoCompleteTutorialByActions(const Ref<GameAction>& action);
    void MarkCurrentTutorialAsCompleted();
    /// Shows the step stored under the id now, when no hint is current and the step may show.
    void TryToTriggerTutorial(const std::string& id);
    /// The pictures that the pointers of the scene's listed steps need, for its preloads; valid until the next
    /// call.
    const std::vector<std::string>& GetResourcesForScene(int32_t sceneId);

    const Ref<TutorialCatalogItemValueObject>& currentStep() const { return mActiveHint; }
    const Ref<TutorialCatalogItemValueObject>& nextStep() const { return mNextActiveStep; }
    bool currentShown() const { return mActiveHintShown; }
    bool active() const { return mActive; }
    /// Seconds spent in the current scene, this visit and before.
    double sceneSessionTime() const { return mSceneSessionTime; }
    const Ref<TutorialDisplayer>& displayer() const { return mDisplayer; }
    /// Completed steps that the next batch sends.
    const StepList& stepsPendingToUpdate() const { return mStepsPendingToUpdate; }

private:
    void CheckNextStep();
    void TryToShowHint(const Ref<TutorialCatalogItemValueObject>& hint);
    void requestDisplay();
    void dropDisplayRequest();
    void onDisplayFrame();
    void onConditionReport();
    void OnGameAction(const Ref<GameAction>& action, const Value& params);
    void MarkPendingActions(const std::string& actionId);
    void HideCurrentHint();
    void RegisterCompletedStep(const Ref<TutorialCatalogItemValueObject>& step);
    void UpdateCompletedTutorialSteps();

    void hearAction(const std::optional<std::string>& name);
    void stopHearingAction(const std::optional<std::string>& name);
    void hearStep(const Ref<TutorialCatalogItemValueObject>& step);
    void stopHearingStep(const Ref<TutorialCatalogItemValueObject>& step);
    /// Stops hearing those of the step's actions that no step still heard takes: the listed steps, the hint and the
    /// chosen step.
    void stopHearingStepAlone(const Ref<TutorialCatalogItemValueObject>& step);
    /// Whether a listed step, the hint or the chosen step completes or moves on by the action `name`.
    bool stillHeard(const std::optional<std::string>& name) const;
    void hearAllActions(bool hear);
    /// Stops hearing everything: all actions and the actions of the listed steps, the hint and the chosen step.
    void stopHearingEverything();

    bool mActive = false;
    bool mHeld = false;
    double mSceneSessionTime = 0;
    StepList mActiveSteps;
    bool mHasTutorialsForScene = false;
    Ref<TutorialCatalogItemValueObject> mNextActiveStep;
    int32_t mTimeToShowNextHint = IDLE;
    Ref<TutorialCatalogItemValueObject> mActiveHint;
    bool mActiveHintShown = false;
    double mActiveHintIdleTime = 0;
    int32_t mFramecount = 0;
    bool mDisplayRequested = false;
    StepList mStepsPendingToUpdate;
    double mNextStepsUpdateDelay = IDLE;
    Ref<TutorialDisplayer> mDisplayer;
    StepList mCompletedScratch;
    std::vector<std::string> mResourceIds;
    bool mHearingAll = false;
};

}  // namespace tl
