#pragma once

#include <cstdint>
#include <string>

#include "base/Bytes.h"
#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class EditorScene;
class UserContentValueObject;

/// The editors' autosave record of the signed-in player: one a player and country, a file on installed editions
/// and a value of the local store elsewhere. While the player edits own content, a record is written whenever the
/// undo list changed and then stayed as it is for the autosave interval. It stays until the content is saved, the
/// player answers no to the lobby's question, or leaves the editor without saving; the lobby offers to reopen it.
class UserContentBackupRecovery final {
public:
    static constexpr const char* RECORD_NAME = "content_backup_recovery";
    static constexpr const char* RECORD_FOLDER = "assets/recovery/";
    static constexpr const char* RECORD_EXTENSION = ".bin";
    static constexpr int32_t CURRENT_BACKUP_VERSION = 1;
    static constexpr int32_t STATE_NONE = -1;
    static constexpr int32_t STATE_VALIDATING = 0;
    static constexpr int32_t STATE_SAVING = 1;
    /// How long the autosave indicator shows after a record was written.
    static constexpr double SAVING_INDICATOR_MS = 2000;

    /// Where the player's record lives: the file's path on installed editions, the store's key elsewhere.
    static std::string GetKeyFor();
    /// Whether the player has a record.
    static bool HasAnyUserContentBackup();
    /// Starts watching an editor scene: own content only.
    static void StartWith(const Ref<EditorScene>& scene);
    /// Stops watching; the record stays.
    static void Stop();
    /// Reads the player's record: exactly one of the two is called, once.
    static void LoadBackupData(const Callback<void()>& callback, const Callback<void()>& errorCallback);
    /// Opens the loaded content in its editor; the record stays until a save or a leave without saving.
    static void ProcessBackup();
    /// Forgets the loaded record, stops watching and erases the record.
    static void Clean();
    static void DeleteRecoveryFile();

    /// The record's bytes for a content and its editor's payload, compressed.
    static Bytes WriteRecord(const UserContentValueObject& content, int32_t ownerId, const Bytes& payload);
    /// The content record rebuilt from a record's bytes, with its payload; null when the bytes are no record.
    static Ref<UserContentValueObject> ReadRecord(const Bytes& compressed, Bytes& payload);

    /// The last content rebuilt by `LoadBackupData`.
    static inline Ref<UserContentValueObject> pContentVO;
    static int32_t state();

private:
    static void onFrame(double elapsed);
    static void onQueueChanged();
    static void writeNow();
    static void hideIndicator();
};

}  // namespace tl
