/*
 * Queues file requests and runs them in batches. Write and Erase first remove whatever they
 * supersede for the path, then add to a pending list and schedule Start. Start moves both pending
 * lists into the in-progress list and executes each action, which reports back to
 * OnActionFinished; the report that empties that list dispatches pDone. A path has at most one
 * pending action, an erase or a write, and the lookups by path rely on that.
 */
#include "client/utils/storage/StorageActionHandler.h"

#include <algorithm>

#include "client/app/NextFrame.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/config/OSConfig.h"

namespace tl {
namespace {

template <class Action>
Ref<Action> TakeByPath(std::vector<Ref<Action>>& actions, const std::string& path) {
    auto found = std::find_if(actions.begin(), actions.end(), [&](const Ref<Action>& a) { return a->pPath == path; });
    if (found == actions.end()) {
        return nullptr;
    }
    // The copied reference keeps the action alive once its slot is erased.
    Ref<Action> action = *found;
    actions.erase(found);
    return action;
}

}  // namespace

CustomSignal<>& StorageActionHandler::pDone() {
    static const Ref<CustomSignal<>> signal = New<CustomSignal<>>();
    return *signal;
}

bool StorageActionHandler::MayUseFiles() {
    return !OSConfig::IsWeb() && ApplicationStateHandler::StoragePermissionGranted();
}

Ref<StorageAction> StorageActionHandler::TakeInProgress(const std::string& path) {
    return TakeByPath(sInProgress, path);
}

void StorageActionHandler::Erase(const std::string& path) {
    if (!MayUseFiles()) {
        return;
    }
    if (Ref<StorageActionWrite> write = TakeByPath(sPendingWrites, path)) {
        // Must come before Stop, which clears the callbacks uncalled.
        write->ReleaseWaiting();
        write->Stop();
    }
    // Execute finishes before it returns, so a match here is an action of the current batch that
    // has not begun. If the callback of write "b" erases "c" while write "c" still waits its turn,
    // "c" is stopped here and Start skips it.
    if (Ref<StorageAction> running = TakeInProgress(path)) {
        running->Stop();
    }
    bool pending = std::any_of(sPendingErases.begin(), sPendingErases.end(),
                               [&](const Ref<StorageActionErase>& erase) { return erase->pPath == path; });
    if (!pending) {
        Ref<StorageActionErase> erase = StorageActionErase::POOL().instantiate();
        erase->Initialize(path, &StorageActionHandler::OnActionFinished);
        sPendingErases.push_back(erase);
    }
    ScheduleStart();
}

void StorageActionHandler::Write(const std::string& path, Bytes content,
                                 const StorageActionWrite::WrittenCallback& callback) {
    // The callback of a dropped write is not called.
    if (!MayUseFiles()) {
        return;
    }
    if (Ref<StorageActionErase> erase = TakeByPath(sPendingErases, path)) {
        erase->Stop();
    }
    if (Ref<StorageAction> running = TakeInProgress(path)) {
        running->Stop();
    }
    auto pending = std::find_if(sPendingWrites.begin(), sPendingWrites.end(),
                                [&](const Ref<StorageActionWrite>& write) { return write->pPath == path; });
    if (pending != sPendingWrites.end()) {
        // The newest bytes win, and every requester hears of the one write that lands.
        (*pending)->Replace(std::move(content), callback);
    } else {
        Ref<StorageActionWrite> write = StorageActionWrite::POOL().instantiate();
        write->Initialize(path, std::move(content), callback, &StorageActionHandler::OnActionFinished);
        sPendingWrites.push_back(write);
    }
    ScheduleStart();
}

void StorageActionHandler::ScheduleStart() {
    // Should Start run again for further requests of the frame, it finds the pending lists empty
    // and executes nothing.
    NextFrame::Execute(&StorageActionHandler::Start);
}

void StorageActionHandler::Start() {
    // The loop walks its own copy because callbacks may change sInProgress meanwhile. Requests
    // they make land in the emptied pending lists and wait for another Start.
    std::vector<Ref<StorageAction>> batch;
    batch.reserve(sPendingErases.size() + sPendingWrites.size());
    batch.insert(batch.end(), sPendingErases.begin(), sPendingErases.end());
    batch.insert(batch.end(), sPendingWrites.begin(), sPendingWrites.end());
    sPendingErases.clear();
    sPendingWrites.clear();
    sInProgress.insert(sInProgress.end(), batch.begin(), batch.end());
    for (const Ref<StorageAction>& action : batch) {
        // An action of the batch that a callback of an earlier one stopped is no longer in progress.
        if (std::find(sInProgress.begin(), sInProgress.end(), action) != sInProgress.end()) {
            action->Execute();
        }
    }
}

void StorageActionHandler::OnActionFinished(const Ref<StorageAction>& action) {
    auto found = std::find(sInProgress.begin(), sInProgress.end(), action);
    if (found == sInProgress.end()) {
        return;
    }
    sInProgress.erase(found);
    // Pending requests do not count: if a callback queued one during the batch, IsBusy is still
    // true when pDone is dispatched.
    if (sInProgress.empty() && !pDone().isEmpty()) {
        pDone().dispatch();
    }
}

bool StorageActionHandler::IsBusy() {
    return !sPendingErases.empty() || !sPendingWrites.empty() || !sInProgress.empty();
}

void StorageActionHandler::Clean() {
    // Comes first so that no scheduled Start follows the clean-up. The write requesters are not
    // called.
    NextFrame::Unregister(&StorageActionHandler::Start);
    for (const Ref<StorageActionErase>& erase : std::exchange(sPendingErases, {})) {
        erase->Stop();
    }
    for (const Ref<StorageActionWrite>& write : std::exchange(sPendingWrites, {})) {
        write->Stop();
    }
    for (const Ref<StorageAction>& action : std::exchange(sInProgress, {})) {
        action->Stop();
    }
}

}  // namespace tl
