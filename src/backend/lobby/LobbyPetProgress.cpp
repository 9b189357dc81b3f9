#include <algorithm>
#include <limits>

#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/CatalogPrices.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace tl::backend {
namespace {

// The content group of pets, as the content handlers store them.
constexpr int32_t PET_PROGRESS_GROUP = 6;
constexpr const char* PET_LEVELS_CATALOGUE = "petLevels";
constexpr const char* PET_LEVEL_FIELD = "l";
constexpr const char* PET_XP_FIELD = "xp";
constexpr int32_t PET_FIRST_LEVEL = 1;
// The game reads a pet's experience as a 32-bit whole number, so a total beyond it would read as a negative one and
// the pet as a beginner: the total stops there. At the last level experience keeps adding up to it, as before.
constexpr int64_t PET_XP_LIMIT = std::numeric_limits<int32_t>::max();
// A player's petting of one pet earns it experience once a day: more often, two players in a room could raise each
// other's pets to the last level in minutes. The counter is kept per petter, named after the pet.
constexpr const char* PETTING_COUNTER_PREFIX = "petting:";
constexpr int64_t PETTING_INTERVAL_MS = 24LL * 60 * 60 * 1000;

bool IsLivePet(const std::optional<CreationRow>& pet) {
    return pet && !pet->deleted && pet->group == PET_PROGRESS_GROUP;
}

/// The level that a pet's experience reaches by the "Xp" thresholds of the pet levels.
int32_t PetLevelForXp(const CatalogPrices& prices, int64_t xp, int32_t current) {
    int32_t level = current;
    for (const auto& [id, row] : prices.Catalogue(PET_LEVELS_CATALOGUE)) {
        const auto threshold = row.numbers.find("Xp");
        const std::optional<double> number = TextToNumber(id);
        if (threshold != row.numbers.end() && number && xp >= threshold->second) {
            level = std::max(level, ToInt32(*number));
        }
    }
    return level;
}

/// The stored experience with the gained amount added, held within what the game can read.
int64_t PetXpAfter(int64_t stored, int64_t gained) {
    const int64_t from = std::clamp<int64_t>(stored, 0, PET_XP_LIMIT);
    return from + std::clamp<int64_t>(gained, 0, PET_XP_LIMIT - from);
}

}  // namespace

int32_t LobbyPetLevel(const CreationRow& pet) {
    return pet.fields.containsKey(PET_LEVEL_FIELD) ? pet.fields.getInt(PET_LEVEL_FIELD) : PET_FIRST_LEVEL;
}

int64_t LobbyPetXp(const CreationRow& pet) {
    return pet.fields.getLong(PET_XP_FIELD);
}

std::optional<WireObject> LobbyService::OwnPet(const AccessClaims& claims, int32_t petId) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        std::optional<CreationRow> pet = mStore.FindCreation(petId);
        if (!IsLivePet(pet) || pet->owner != claims.actorId) {
            return std::nullopt;
        }
        const WireObject& fields = pet->fields;
        WireObject described;
        described.putInt("id", pet->id);
        described.putText("n", pet->name);
        described.putInt("i", fields.getInt("i"));
        if (fields.containsKey("c")) {
            described.putBytes("c", fields.getBytes("c"));
        }
        described.putBool("ha", !fields.getArray("a").empty());
        described.putByte("m", static_cast<int8_t>(fields.getInt("m")));
        described.putInt("l", LobbyPetLevel(*pet));
        described.putLong("xp", LobbyPetXp(*pet));
        described.putLong("mo", pet->modifiedOn);
        described.putInt("hr", mPrices.RegionNumber(pet->region));
        return described;
    } catch (const SqliteError& fault) {
        LogError("lobby: pet {} cannot be read: {}", petId, fault.what());
        return std::nullopt;
    }
}

std::optional<PetProgress> LobbyService::GrantPetXp(int32_t petId, int64_t xp) {
    return GrantPetXpIf(petId, xp, [] { return true; });
}

std::optional<PetProgress> LobbyService::GrantPettingXp(int32_t petterId, int32_t petId, int64_t xp) {
    const std::string counter = PETTING_COUNTER_PREFIX + std::to_string(petId);
    return GrantPetXpIf(petId, xp, [&] {
        const CounterRow lastPetting = mStore.Counter(petterId, counter);
        const int64_t now = mClock();
        if (lastPetting.count > 0 && now - lastPetting.period < PETTING_INTERVAL_MS) {
            return false;
        }
        mStore.PutCounter(petterId, counter, {now, 1});
        return true;
    });
}

std::optional<PetProgress> LobbyService::GrantPetXpIf(int32_t petId, int64_t xp, const std::function<bool()>& allowed) {
    std::unique_lock<std::mutex> lock = mStore.lock();
    try {
        SqliteTransaction transaction(mStore.database());
        std::optional<CreationRow> pet = mStore.FindCreation(petId);
        if (!IsLivePet(pet) || !allowed()) {
            return std::nullopt;
        }
        const PetProgress progress = AddPetXp(*pet, xp);
        transaction.Commit();
        return progress;
    } catch (const SqliteError& fault) {
        LogError("lobby: pet {} cannot gain experience: {}", petId, fault.what());
        return std::nullopt;
    }
}

PetProgress LobbyService::AddPetXp(CreationRow& pet, int64_t xp) {
    PetProgress progress;
    const int32_t before = LobbyPetLevel(pet);
    progress.xp = PetXpAfter(LobbyPetXp(pet), xp);
    progress.level = PetLevelForXp(mPrices, progress.xp, before);
    progress.levelledUp = progress.level > before;
    pet.fields.putInt(PET_LEVEL_FIELD, progress.level);
    pet.fields.putLong(PET_XP_FIELD, progress.xp);
    // Experience is no save of the pet: its version and save time stay.
    mStore.UpdateCreation(pet);
    return progress;
}

}  // namespace tl::backend
