/*
 * Records which items each account was granted and whether they have been claimed. SeedFrom copies
 * grants from a JSON file into the table, Unclaimed lists what is still open, and Claim closes one
 * grant. The claimed flag lives only in the database, so seeding again from the same file doesn't
 * reopen a grant.
 */
#include "backend/store/VipGrants.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace tl::backend {
namespace {

constexpr const char* VIP_GRANTS_SCHEMA = R"(
CREATE TABLE IF NOT EXISTS vip_grants (
    account_name TEXT NOT NULL,
    space TEXT NOT NULL,
    item_id TEXT NOT NULL,
    claimed INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (account_name, item_id)
);
)";

/// A grants file of more than this is refused rather than read.
constexpr std::uintmax_t MAX_GRANTS_FILE_BYTES = 1 << 20;

}  // namespace

VipGrantsTable::VipGrantsTable(SqliteDatabase& database) : mDatabase(database) {
    mDatabase.ExecuteScript(VIP_GRANTS_SCHEMA);
}

bool VipGrantsTable::SeedFrom(const std::filesystem::path& dataDir, std::string& error) {
    const std::filesystem::path file = dataDir / GRANTS_FILE;
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        return true;
    }
    if (std::filesystem::file_size(file, missing) > MAX_GRANTS_FILE_BYTES) {
        error = std::string(GRANTS_FILE) + " is too large";
        return false;
    }
    std::ifstream input(file);
    // With exceptions turned off, malformed JSON yields a discarded value, which is not an object
    // and so ends in the error below.
    const nlohmann::json grants = nlohmann::json::parse(input, nullptr, false);
    if (!grants.is_object()) {
        error = std::string(GRANTS_FILE) + " is not an object of account names";
        return false;
    }
    for (const auto& [name, list] : grants.items()) {
        if (!list.is_array()) {
            continue;
        }
        for (const nlohmann::json& grant : list) {
            // A missing key falls back to a null value, which is not a string, so an incomplete
            // grant is skipped without failing the whole file.
            if (!grant.is_object() || !grant.value("ci", nlohmann::json()).is_string() ||
                !grant.value("ct", nlohmann::json()).is_string()) {
                continue;
            }
            // The key is account and item, without the space. A repeated pair is ignored, which
            // keeps its claimed flag and its first space.
            SqliteStatement insert =
                mDatabase.Prepare("INSERT OR IGNORE INTO vip_grants (account_name, space, item_id) VALUES (?, ?, ?)");
            insert.bind(1, name).bind(2, grant["ct"].get<std::string>()).bind(3, grant["ci"].get<std::string>());
            insert.run();
        }
    }
    return true;
}

std::vector<VipGrant> VipGrantsTable::Unclaimed(const std::string& accountName) {
    SqliteStatement query = mDatabase.Prepare(
        "SELECT space, item_id FROM vip_grants WHERE account_name = ? AND claimed = 0 ORDER BY rowid");
    query.bind(1, accountName);
    std::vector<VipGrant> grants;
    while (query.step()) {
        grants.push_back({query.columnText(0), query.columnText(1)});
    }
    return grants;
}

bool VipGrantsTable::Claim(const std::string& accountName, const std::string& itemId) {
    SqliteStatement update =
        mDatabase.Prepare("UPDATE vip_grants SET claimed = 1 WHERE account_name = ? AND item_id = ? AND claimed = 0");
    update.bind(1, accountName).bind(2, itemId);
    update.run();
    // The condition on claimed lets just the first claim change a row; a repeat or an unknown item
    // changes none and gives false.
    return mDatabase.changes() == 1;
}

}  // namespace tl::backend
