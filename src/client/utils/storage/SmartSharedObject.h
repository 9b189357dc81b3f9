#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Value.h"

namespace tl {

/// The client's local key/value store: on Android, iOS and Chromebook the encrypted item store, elsewhere the
/// per-site object store "tessaloom". Writes can be batched; nothing is written while free space is short.
class SmartSharedObject final {
public:
    static constexpr const char* SHARED_OBJECT_NAME = "tessaloom";
    static constexpr double BATCH_DELAY_MS = 3000;

    /// The stored value, or null when the key is absent or the store cannot be read.
    static Value GetObject(std::string_view key, const std::optional<std::string>& storeName = std::nullopt);
    /// Writes at once; also supersedes a pending batched value of the key.
    static void SetObject(std::string_view key, const Value& value,
                          const std::optional<std::string>& storeName = std::nullopt);
    /// Records the value for the batch written 3000 ms of frame time after its first value.
    static void SetObjectDelayed(std::string_view key, const Value& value);
    static void CleanByKey(std::string_view key, const std::optional<std::string>& storeName = std::nullopt);
    static void Clean(const std::optional<std::string>& storeName = std::nullopt);

    /// Whether the application's storage has the room that reads and writes need; without it both do nothing.
    static bool HasRoomToWrite();

    /// Writes a pending batch now; the application's exit calls it, so that no batched value is lost.
    static void FlushPending();
    /// Whether a batch waits.
    static bool HasPending();
};

}  // namespace tl
