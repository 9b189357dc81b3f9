/*
 * Tries again to load a chassis model, with growing pauses, until it is loaded or the attempts run
 * out. Start schedules an attempt, attempt finds the model loaded or creates a loading job, and
 * onAttemptDone tells the owner or schedules the next one. A non-empty mModelId marks a retry
 * under way; clearing it makes late reports go unheeded.
 */
#include "client/game/components/avatar/chassis/ChassisModelRetry.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/process/ProcessResourceLoading.h"

namespace tl {

ChassisModelRetry::ChassisModelRetry(Callback<void()> onModelLoaded) : mOnModelLoaded(std::move(onModelLoaded)) {}

void ChassisModelRetry::Start(const std::string& modelId, bool prioritized) {
    // Ends an earlier retry first, so that no two timers or jobs run side by side.
    Stop();
    mModelId = modelId;
    mPrioritized = prioritized;
    mAttempts = 0;
    mPauseMs = FIRST_PAUSE_MS;
    scheduleAttempt();
}

void ChassisModelRetry::Stop() {
    DelayedCalls::Cancel(std::exchange(mPendingAttempt, DelayedCalls::NO_HANDLE));
    disposeJob();
    mModelId.clear();
}

void ChassisModelRetry::Dispose() {
    Stop();
    mOnModelLoaded = nullptr;
}

void ChassisModelRetry::scheduleAttempt() {
    mPendingAttempt = DelayedCalls::After(mPauseMs, Bind(this, &ChassisModelRetry::attempt));
    // Doubles the pause for the next attempt up to the limit: a first pause of 500 with a limit of
    // 3000 would give 500, 1000, 2000, 3000, 3000.
    mPauseMs = std::min(mPauseMs * 2, LONGEST_PAUSE_MS);
}

void ChassisModelRetry::attempt() {
    // Keeps this object alive to the end of the call, even if the owner drops it while being told
    // of the model.
    Ref<ChassisModelRetry> self(this);
    mPendingAttempt = DelayedCalls::NO_HANDLE;
    ++mAttempts;
    const Ref<Resource> resource =
        ResourceManager::GetInstance()->GetResource(mModelId, std::string(DynamicMesh::RESOURCE_TYPE));
    // With no resource to be had for the id, the retry ends here without telling the owner.
    if (!resource) {
        mModelId.clear();
        return;
    }
    if (resource->IsFullyLoaded()) {
        // The null process stands for "no job", which skips the comparison with mJob in
        // onAttemptDone.
        onAttemptDone(nullptr, true);
        return;
    }
    // A job, as the chassis's own load, so that the attempt waits its turn among the models on their way.
    mJob = New<ProcessResourceLoading>(mModelId, self, Bind(this, &ChassisModelRetry::onAttemptDone), true,
                                       std::string(DynamicMesh::RESOURCE_TYPE), true, mPrioritized);
}

void ChassisModelRetry::onAttemptDone(Ref<IProcess> process, bool success) {
    // Drops reports that come after Stop, and those of a job that is no longer the current one.
    if (mModelId.empty() || (process && process.get() != static_cast<IProcess*>(mJob.get()))) {
        return;
    }
    Ref<ChassisModelRetry> self(this);
    if (success) {
        // Emptied before the owner is told, so a Start made from the callback keeps its new id.
        const std::string loaded = std::exchange(mModelId, std::string());
        LogInfo("robot chassis model {} loaded on attempt {}", loaded, mAttempts);
        // Told before the job lets the model go, so that the chassis holds it first.
        if (Callback<void()> told = mOnModelLoaded) {
            told();
        }
        disposeJob();
        return;
    }
    disposeJob();
    if (mAttempts >= MAX_ATTEMPTS) {
        LogWarn("robot chassis model {} still cannot be loaded after {} attempts", mModelId, mAttempts);
        mModelId.clear();
        return;
    }
    scheduleAttempt();
}

void ChassisModelRetry::disposeJob() {
    // mJob is emptied before the disposal, so a report the job made while being disposed would no
    // longer match it.
    if (Ref<ProcessResourceLoading> job = std::exchange(mJob, nullptr)) {
        job->dispose();
    }
}

}  // namespace tl
