#include "client/game/components/meshes/ModelRetry.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/process/ProcessResourceLoading.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/utils/storage/IContentStorage.h"

namespace tl {
namespace {

/// Whether the server's list of its files, once it has come, leaves the model's file out: every download of it
/// would be refused, whereas a listed file fails only while the server is away.
bool ServerListsNoSuchFile(const Resource& resource) {
    const Ref<IContentStorage>& storage = ContentStorage::storage();
    return storage && storage->contentData() && resource.pReferencePath &&
           !ContentStorage::HasETag(*resource.pReferencePath);
}

}  // namespace

ModelRetry::ModelRetry(Callback<void()> onModelLoaded) : mOnModelLoaded(std::move(onModelLoaded)) {}

bool ModelRetry::Start(const std::string& modelId, bool prioritized) {
    Stop();
    const Ref<Resource> resource =
        ResourceManager::GetInstance()->GetResource(modelId, std::string(DynamicMesh::RESOURCE_TYPE));
    if (!resource) {
        // The pack's manifest is the server's list of what it has: a model missing from it is not on its way.
        LogWarn("model {} is not in the content pack; it is not asked for again", modelId);
        return false;
    }
    if (resource->IsFullyLoaded()) {
        // The model is here and still could not be shown: its file is at fault, not the server, and each answer
        // would only bring the same failure round again.
        LogWarn("model {} is loaded and still cannot be shown; it is not asked for again", modelId);
        return false;
    }
    if (ServerListsNoSuchFile(*resource)) {
        LogWarn("model {}: the server lists no file {}; it is not asked for again", modelId, *resource->pReferencePath);
        return false;
    }
    mModelId = modelId;
    mPrioritized = prioritized;
    mAttempts = 0;
    mPauseMs = FIRST_PAUSE_MS;
    scheduleAttempt();
    return true;
}

void ModelRetry::Stop() {
    DelayedCalls::Cancel(std::exchange(mPendingAttempt, DelayedCalls::NO_HANDLE));
    disposeJob();
    mModelId.clear();
}

void ModelRetry::Dispose() {
    Stop();
    mOnModelLoaded = nullptr;
}

void ModelRetry::scheduleAttempt() {
    // Weak, so that a pending attempt does not keep alive a retry whose owner went without disposing it.
    const Weak<ModelRetry> weak{Ref<ModelRetry>(this)};
    const Callback<void()> due([weak] {
        if (const Ref<ModelRetry> retry = weak.lock()) {
            retry->attempt();
        }
    });
    mPendingAttempt = DelayedCalls::After(mPauseMs, due);
    mPauseMs = std::min(mPauseMs * 2, LONGEST_PAUSE_MS);
}

void ModelRetry::attempt() {
    Ref<ModelRetry> self(this);
    mPendingAttempt = DelayedCalls::NO_HANDLE;
    ++mAttempts;
    const Ref<Resource> resource =
        ResourceManager::GetInstance()->GetResource(mModelId, std::string(DynamicMesh::RESOURCE_TYPE));
    if (!resource) {
        mModelId.clear();
        return;
    }
    if (resource->IsFullyLoaded()) {
        onAttemptDone(nullptr, true);
        return;
    }
    // A job, as a model node's own load, so that the attempt waits its turn among the models on their way.
    mJob = New<ProcessResourceLoading>(mModelId, self, Bind(this, &ModelRetry::onAttemptDone), true,
                                       std::string(DynamicMesh::RESOURCE_TYPE), true, mPrioritized);
}

void ModelRetry::onAttemptDone(Ref<IProcess> process, bool success) {
    if (mModelId.empty() || (process && process.get() != static_cast<IProcess*>(mJob.get()))) {
        return;
    }
    Ref<ModelRetry> self(this);
    if (success) {
        const std::string loaded = std::exchange(mModelId, std::string());
        LogInfo("model {} loaded on attempt {}", loaded, mAttempts);
        // Told before the job lets the model go, so that the owner's model node holds it first.
        if (Callback<void()> told = mOnModelLoaded) {
            told();
        }
        disposeJob();
        return;
    }
    disposeJob();
    if (mAttempts >= MAX_ATTEMPTS) {
        LogWarn("model {} still cannot be loaded after {} attempts", mModelId, mAttempts);
        mModelId.clear();
        return;
    }
    scheduleAttempt();
}

void ModelRetry::disposeJob() {
    if (Ref<ProcessResourceLoading> job = std::exchange(mJob, nullptr)) {
        job->dispose();
    }
}

}  // namespace tl
