/*
 * Remembers on the device what the player has reported, as a map of time-stamped marks stored
 * under a key of the player's actor id. Both the check and the marking go through `ReadMarks`,
 * which filters out marks that are too old and writes the shortened map back. A check can
 * therefore change the store, although it is a const method.
 */
#include "client/online/models/player/ReportModel.h"

#include <string_view>

#include "base/Value.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/storage/SmartSharedObject.h"

namespace tl {

namespace {

constexpr std::string_view STORAGE_SUFFIX = "_reports_data";
constexpr std::string_view REPORT_INFIX = "_reported_";
constexpr std::string_view KEY_TIMESTAMP = "timestamp";
constexpr std::string_view KEY_PRIMARY = "primary";
constexpr std::string_view KEY_SECONDARY = "secondary";

// Without a user the prefix falls back to `NO_ACTOR`, so marks made then are kept apart from those
// of a real player.
std::string ActorPrefix() {
    return std::to_string(GameModels::pUser ? GameModels::pUser->ActorId : UserModel::NO_ACTOR);
}

}  // namespace

std::string ReportModel::StorageKey() {
    return ActorPrefix() + std::string(STORAGE_SUFFIX);
}

// For actor 12, primary "a" and secondary "b" the key is "12_reported_a_b", inside the object
// stored as "12_reports_data".
std::string ReportModel::ReportKey(const std::string& primary, const std::string& secondary) {
    return ActorPrefix() + std::string(REPORT_INFIX) + primary + "_" + secondary;
}

Value ReportModel::ReadMarks(double now) {
    const Value stored = SmartSharedObject::GetObject(StorageKey());
    // Starting from an empty map gives callers something they can add to even when nothing has
    // been stored yet.
    Value marks = Value::MakeMap();
    bool expired = false;
    if (stored.isMap()) {
        for (const auto& [key, mark] : stored.asMap()) {
            // A mark ends exactly at the limit: one stamped 1000 still counts at 86400999 and is
            // dropped at 86401000.
            if (now - mark.get(KEY_TIMESTAMP).asNumber() >= EXPIRATION) {
                expired = true;
            } else {
                marks.set(key, mark);
            }
        }
    }
    // The store is written only if something expired, so an ordinary check costs just a read.
    if (expired) {
        SmartSharedObject::SetObject(StorageKey(), marks);
    }
    return marks;
}

bool ReportModel::HasReportedEntity(const std::string& primary, const std::string& secondary) const {
    return ReadMarks(SFSConnection::GetLocalUtcTime()).has(ReportKey(primary, secondary));
}

void ReportModel::MarkReportedEntity(const std::string& primary, const std::string& secondary) {
    const double now = SFSConnection::GetLocalUtcTime();
    // The whole map is written back below, so it must begin with the marks still in force or they
    // would be lost. Reporting the same pair again replaces its mark and restarts its time.
    Value marks = ReadMarks(now);
    marks.set(ReportKey(primary, secondary), Value::MakeMap({
                                                 {std::string(KEY_TIMESTAMP), Value(now)},
                                                 {std::string(KEY_PRIMARY), Value(primary)},
                                                 {std::string(KEY_SECONDARY), Value(secondary)},
                                             }));
    SmartSharedObject::SetObject(StorageKey(), marks);
}

}  // namespace tl
