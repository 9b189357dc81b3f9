#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

class Value;

/// Which creations and profiles the player reported in the last 24 hours, on the device and per player, so that
/// the interface refuses a second report of the same thing meanwhile.
class ReportModel final : public virtual Object {
public:
    /// The life of a mark.
    static constexpr double EXPIRATION = 86400000;

    bool HasReportedEntity(const std::string& primary, const std::string& secondary) const;
    void MarkReportedEntity(const std::string& primary, const std::string& secondary);

private:
    /// The player's marks without the expired ones, which are dropped from the store too.
    static Value ReadMarks(double now);
    static std::string StorageKey();
    static std::string ReportKey(const std::string& primary, const std::string& secondary);
};

}  // namespace tl
