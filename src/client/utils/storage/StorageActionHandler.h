#pragma once

#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/CustomSignal.h"
#include "client/utils/storage/StorageAction.h"

namespace tl {

/// The one queue through which installed editions write and erase their private files. Requests of a frame start
/// together on the next frame, erases before writes, and the newest request for a path wins: an erase cancels a
/// write of that path and the other way round; a second write replaces the bytes of a pending one.
///
/// Paths are relative to the application's private folder. The browser edition, and an edition without the
/// storage permission, keeps no files: requests are dropped.
class StorageActionHandler final {
public:
    /// `callback` is told whether the bytes landed; one that takes no argument is called all the same.
    static void Write(const std::string& path, Bytes content,
                      const StorageActionWrite::WrittenCallback& callback = nullptr);
    static void Erase(const std::string& path);
    static bool IsBusy();
    /// Dispatched when the last action in progress finishes.
    static CustomSignal<>& pDone();
    /// Drops everything, at exit.
    static void Clean();

private:
    static bool MayUseFiles();
    static void ScheduleStart();
    static void Start();
    static void OnActionFinished(const Ref<StorageAction>& action);
    static Ref<StorageAction> TakeInProgress(const std::string& path);

    static inline std::vector<Ref<StorageActionErase>> sPendingErases;
    static inline std::vector<Ref<StorageActionWrite>> sPendingWrites;
    static inline std::vector<Ref<StorageAction>> sInProgress;
};

}  // namespace tl
