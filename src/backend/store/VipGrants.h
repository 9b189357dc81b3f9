#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "backend/store/SqliteDatabase.h"

namespace tl::backend {

/// An item that a VIP package granted to an account: the name of its catalogue space, as the client names
/// spaces ("Body", "Skydome", ...), and its id.
struct VipGrant {
    std::string space;
    std::string itemId;
};

/// The items that VIP packages granted to each account, and whether each has been claimed. Nothing is sold for
/// real money here: the grants come from the file "vip_grants.json" of the data folder, read at start, which maps
/// an account name to its grants ([{"ct": space name, "ci": id}, ...]). A claim is kept across restarts.
class VipGrantsTable final {
public:
    static constexpr const char* GRANTS_FILE = "vip_grants.json";

    explicit VipGrantsTable(SqliteDatabase& database);

    /// Adds the grants of the data folder's file that are not listed yet; a missing file grants nothing. False
    /// with a reason when the file cannot be read.
    bool SeedFrom(const std::filesystem::path& dataDir, std::string& error);
    std::vector<VipGrant> Unclaimed(const std::string& accountName);
    /// Marks the grant of an item claimed; false when the account has no such grant or claimed it already.
    bool Claim(const std::string& accountName, const std::string& itemId);

private:
    SqliteDatabase& mDatabase;
};

}  // namespace tl::backend
