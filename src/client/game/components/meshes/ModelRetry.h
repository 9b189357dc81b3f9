#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Ref.h"
#include "platform/DelayedCalls.h"

namespace tl {

class IProcess;
class ProcessResourceLoading;

/// Asks again, after growing pauses, for a model that did not load, so that what was drawn while the content server
/// was away (a robot's chassis or weapon, a world's items) comes to show its own model once the server answers
/// again. It shows nothing itself: it tells its owner once the model is in memory, and the owner puts it on.
class ModelRetry final : public virtual Object {
public:
    static constexpr double FIRST_PAUSE_MS = 2000;
    static constexpr double LONGEST_PAUSE_MS = 60000;
    /// Enough to outlast a restart of the servers; a model that still fails is left to the next stay.
    static constexpr int32_t MAX_ATTEMPTS = 8;

    explicit ModelRetry(Callback<void()> onModelLoaded);

    /// Starts asking for the model anew, after the first pause; an earlier model is given up. Answers whether it will
    /// ask: a model that the content pack does not list, or whose file the server's list of files leaves out, can
    /// never come, and one that is loaded already failed for another reason than the server's absence; none of them
    /// is asked for.
    bool Start(const std::string& modelId, bool prioritized);
    /// Gives up the model: no attempt is made and nothing is told any more.
    void Stop();
    /// `Stop`, and forgets whom to tell.
    void Dispose();

    /// Whether an attempt is due or running.
    bool isActive() const { return !mModelId.empty(); }
    int32_t attempts() const { return mAttempts; }

private:
    void scheduleAttempt();
    void attempt();
    void onAttemptDone(Ref<IProcess> process, bool success);
    void disposeJob();

    Callback<void()> mOnModelLoaded;
    std::string mModelId;  // empty while nothing is asked for
    bool mPrioritized = false;
    int32_t mAttempts = 0;
    double mPauseMs = FIRST_PAUSE_MS;
    DelayedCalls::Handle mPendingAttempt = DelayedCalls::NO_HANDLE;
    Ref<ProcessResourceLoading> mJob;
};

}  // namespace tl
