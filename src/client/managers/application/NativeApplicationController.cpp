/*
 * Forwards static calls to two shared objects, a native application manager and an app-group
 * store, both held in one function-local state. Init fills the two and Reset empties them. The
 * forwarding calls test their reference first, so without Init a query gives false or nullopt and
 * a change is dropped. The store's concrete type depends on the edition, while callers see the
 * common base.
 */
#include "client/managers/application/NativeApplicationController.h"

#include "client/config/OSConfig.h"
#include "client/managers/application/NativeAppGroupsManager.h"
#include "client/managers/application/NativeApplicationManager.h"

namespace tl {
namespace {

struct NativeApplicationState {
    Ref<NativeApplicationManager> manager;
    Ref<NativeAppGroupsManager> appGroups;
};

// Created on first use and not deleted, so a call made late during program exit still finds it.
NativeApplicationState& NativeApplication() {
    static auto* state = new NativeApplicationState();
    return *state;
}

}  // namespace

void NativeApplicationController::Init() {
    NativeApplicationState& state = NativeApplication();
    // A repeated Init keeps the manager, and with it the schemes it has read and the ids it made
    // for this run.
    if (!state.manager) {
        state.manager = New<NativeApplicationManager>();
        state.manager->Init();
    }
    if (OSConfig::IsWeb()) {
        state.appGroups = New<NativeAppGroupsManagerWeb>();
    } else {
        state.appGroups = New<NativeAppGroupsManagerLocal>();
    }
}

bool NativeApplicationController::CheckUrlSchemeSupport(const std::string& scheme) {
    const Ref<NativeApplicationManager>& manager = NativeApplication().manager;
    return manager && manager->CheckUrlSchemeSupport(scheme);
}

std::optional<std::string> NativeApplicationController::GetDeviceUniqueId(const std::string& vendor, bool persistent) {
    const Ref<NativeApplicationManager>& manager = NativeApplication().manager;
    // An empty optional means that there is no manager; it does not stand for an empty id.
    return manager ? std::optional<std::string>(manager->GetDeviceUniqueId(vendor, persistent)) : std::nullopt;
}

std::optional<std::string> NativeApplicationController::GetFromAppGroup(const std::string& key) {
    const Ref<NativeAppGroupsManager>& store = NativeApplication().appGroups;
    return store ? store->GetValue(key) : std::nullopt;
}

std::optional<std::string> NativeApplicationController::GetBackupFromAppGroup(const std::string& key) {
    const Ref<NativeAppGroupsManager>& store = NativeApplication().appGroups;
    return store ? store->GetBackupValue(key) : std::nullopt;
}

void NativeApplicationController::SetToAppGroup(const std::string& key, const std::string& value) {
    if (const Ref<NativeAppGroupsManager>& store = NativeApplication().appGroups) {
        store->SetValue(key, value);
    }
}

void NativeApplicationController::RemoveFromAppGroup(const std::string& key) {
    if (const Ref<NativeAppGroupsManager>& store = NativeApplication().appGroups) {
        store->RemoveValue(key);
    }
}

void NativeApplicationController::ClearBackupFromAppGroup(const std::string& key) {
    if (const Ref<NativeAppGroupsManager>& store = NativeApplication().appGroups) {
        store->ClearBackup(key);
    }
}

// The reference is to the shared slot itself, so it reads null before Init and after Reset, and a
// held reference sees the change.
const Ref<NativeApplicationManager>& NativeApplicationController::nativeApplicationManager() {
    return NativeApplication().manager;
}

const Ref<NativeAppGroupsManager>& NativeApplicationController::appGroupsManager() {
    return NativeApplication().appGroups;
}

void NativeApplicationController::Reset() {
    NativeApplication().manager = nullptr;
    NativeApplication().appGroups = nullptr;
}

}  // namespace tl
