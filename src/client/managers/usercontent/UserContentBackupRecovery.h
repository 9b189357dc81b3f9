#pragma once

#include <string>

namespace tl {

/// The editors' autosave record of the signed-in player: one a player and country, a file on installed editions
/// and a value of the local store elsewhere. The lobby asks whether one is left over and, with the player's answer,
/// recovers or forgets it.
class UserContentBackupRecovery final {
public:
    static constexpr const char* RECORD_NAME = "content_backup_recovery";
    static constexpr const char* RECORD_FOLDER = "assets/recovery/";
    static constexpr const char* RECORD_EXTENSION = ".bin";

    /// Where the player's record lives: the file's path on installed editions, the store's key elsewhere.
    static std::string GetKeyFor();
    /// Whether the player has a record.
    static bool HasAnyUserContentBackup();
    /// Opens the record's creation in its editor, which takes the record over.
    static void ProcessBackup();
    /// Forgets the record.
    static void Clean();
    static void DeleteRecoveryFile();
};

}  // namespace tl
