/*
 * Loads the tutorial steps, groups them by scene and picks those that can start or be completed
 * now. Loading and reloading both rebuild the scene lists and end in LinkAndSort, which derives
 * the backward links and the order. The queries check the player's completed steps on each call,
 * so progress needs no rebuild.
 */
#include "client/online/catalogs/liveops/TutorialCatalogItemCollection.h"

#include <algorithm>

#include "base/Value.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/progress/TutorialModel.h"
#include "client/utils/actions/GameAction.h"

namespace tl {

namespace {

bool IsCompleted(const TutorialCatalogItemValueObject& step) {
    const Ref<UserModel>& user = GameModels::pUser;
    // Without a user, no step counts as completed.
    return user && user->Tutorial->HasTutorialStep(step.UniqueId);
}

}  // namespace

void TutorialCatalogItemCollection::OnLoadFromObject(const Value& object) {
    mStepsByScene.clear();
    catalog::ForEachEntry(object, [this](const std::string& key, const Value& stepObject) {
        // The edition is checked on the raw entry, so a step for another edition is never created
        // and cannot be found by id or linked.
        if (!TutorialCatalogItemValueObject::IsForThisEdition(
                catalog::ReadText(stepObject, TutorialCatalogItemValueObject::PLATFORM))) {
            return;
        }
        Ref<TutorialCatalogItemValueObject> step = New<TutorialCatalogItemValueObject>();
        step->LoadFromObject(stepObject);
        mValueObjects[key] = step;
        // A step with several scenes is shared by all their lists.
        for (int32_t scene : step->Scenes) {
            mStepsByScene[scene].push_back(step);
        }
    });
    LinkAndSort();
}

void TutorialCatalogItemCollection::ReloadFromObject(const Value& object, std::optional<std::string> timeString) {
    // The base reload runs first, because the lists below are built from the values it leaves in
    // the steps.
    BaseLoadeableCatalogItemCollection::ReloadFromObject(object, std::move(timeString));
    // A step may have changed its scenes or its next step: the lists are made again from the steps held.
    mStepsByScene.clear();
    for (const auto& [key, item] : mValueObjects) {
        if (const Ref<TutorialCatalogItemValueObject> step = As<TutorialCatalogItemValueObject>(item)) {
            for (int32_t scene : step->Scenes) {
                mStepsByScene[scene].push_back(step);
            }
        }
    }
    LinkAndSort();
}

void TutorialCatalogItemCollection::LinkAndSort() {
    for (const auto& [key, item] : mValueObjects) {
        const Ref<TutorialCatalogItemValueObject> step = As<TutorialCatalogItemValueObject>(item);
        if (!step || !step->Next) {
            continue;
        }
        // A next step that is not held is skipped. If several steps name the same next one, the
        // last visited sets its Prev.
        if (const Ref<TutorialCatalogItemValueObject> next = GetValueObject(*step->Next)) {
            next->Prev = step->Id;
        }
    }
    for (auto& [scene, steps] : mStepsByScene) {
        // Steps with equal wait times keep the order in which they were added.
        std::stable_sort(steps.begin(), steps.end(),
                         [](const auto& a, const auto& b) { return a->WaitTime < b->WaitTime; });
    }
}

void TutorialCatalogItemCollection::GetStepsFor(int32_t sceneId, StepList& out) const {
    out.clear();
    const auto found = mStepsByScene.find(sceneId);
    if (found == mStepsByScene.end()) {
        return;
    }
    for (const Ref<TutorialCatalogItemValueObject>& step : found->second) {
        // A step with a Prev is left out because it continues a chain rather than starting one.
        // The scene is checked against the step itself as well as the list it was found in.
        if (!step->Manual && !step->Prev && step->Active &&
            std::find(step->Scenes.begin(), step->Scenes.end(), sceneId) != step->Scenes.end() && !IsCompleted(*step)) {
            out.push_back(step);
        }
    }
}

void TutorialCatalogItemCollection::GetStepsByCompletionAction(const Ref<GameAction>& action, StepList& out) const {
    out.clear();
    for (const auto& [key, item] : mValueObjects) {
        const Ref<TutorialCatalogItemValueObject> step = As<TutorialCatalogItemValueObject>(item);
        // Actions match by value, not by object, and a null action leaves `out` empty. Manual,
        // inactive and chained steps are included here, unlike in GetStepsFor.
        if (step && action && step->CompletionActionId == action->Value && !IsCompleted(*step)) {
            out.push_back(step);
        }
    }
}

}  // namespace tl
