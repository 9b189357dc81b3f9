/*
 * Holds the horde's enemy and wave tables and walks through them as waves are completed.
 * HordeWaveCatalog makes one object per enemy kind at construction and each wave on first request;
 * waves refer to the shared kind objects and do not copy them. HordeModeWaveHandler moves to the
 * next wave when HORDE_WAVE_COMPLETED fires, and after the last one starts over with a higher
 * torment level. A wave must be given its torment level before its enemies' values are used, which
 * the handler does each time it selects one.
 */
#include "client/game/scenes/horde/HordeWaves.h"

#include <cmath>
#include <utility>

#include "base/Numbers.h"
#include "base/Random.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/seasons/SeasonManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"

namespace tl {
namespace {

/// The damage grows with the logarithm of the torment level by this factor.
constexpr double DAMAGE_LOG_FACTOR = 0.66720174;
constexpr int32_t WAVE_SECONDS = 120;
constexpr int32_t LAST_WAVE_SECONDS = 180;
constexpr int32_t WAVE_MS_PER_SECOND = 1000;
constexpr const char* WAVE_TITLE_PREFIX = "KT_HORDE_WAVE_TITLE_";
// A text key, unlike the other names in the table; the catalogue constructor translates it through
// the season's texts.
constexpr const char* BRAIN_KING_NAME = "KT_HORDE_BOSS_NAME_4";
/// The characters that the horde's enemies dress as on the first of April, by NPC type.
constexpr int32_t APRIL_CHARACTERS[] = {0, 3, 4, 5, 6, 7, 8};

// The table below fills these fields by position, so their order must match the columns.
struct KindRow {
    int32_t id;
    int32_t view;
    int32_t skin;
    double damage;
    int32_t accuracy;
    bool weaponShown;
    int32_t health;
    double reload;
    double walk;
    const char* name;
};

// Ids have to run from 1 without gaps in row order, because Kind finds an entry at position id -
// 1. A null name means the kind has none.
constexpr KindRow KIND_ROWS[] = {
    {1, 101, 704, 0.2, 0, true, 500, 1, 0.4, nullptr},
    {2, 102, 1702, 0.1, 32, false, 500, 5, 0.4, nullptr},
    {3, 103, 2100, 0.1, 16, false, 5000, 1, 0.6, "Duckie"},
    {4, 104, 400, 0.3, 0, true, 1200, 1, 0.6, nullptr},
    {5, 105, 106, 0.05, 0, true, 500, 1, 0.8, nullptr},
    {6, 106, 106, 0.6, 0, false, 6000, 1, 1, nullptr},
    {7, 107, 105, 0.2, 0, true, 2000, 1, 0.7, nullptr},
    {8, 108, 302, 0.1, 32, true, 1000, 1, 0.6, nullptr},
    {9, 109, 706, 0.3, 0, true, 9000, 1, 0.7, "Baron"},
    {10, 110, 101, 0.5, 0, true, 2000, 1, 0.5, nullptr},
    {11, 111, 900, 0.3, 32, true, 1000, 1, 0.2, nullptr},
    {12, 112, 2402, 0.4, 16, true, 10000, 1, 0.7, "Kaiser"},
    {13, 113, 2500, 0.3, 32, true, 2500, 1, 0.3, nullptr},
    {14, 114, 1003, 0.4, 0, true, 1000, 1, 1, nullptr},
    {15, 115, 1003, 1, 0, true, 10000, 1, 1.5, BRAIN_KING_NAME},
};

struct WaveRow {
    std::vector<std::pair<int32_t, int32_t>> groups;  // (count, kind) in spawn order
    std::vector<int32_t> delays;
};

// Built once, on the first call. There must be a row for each of the pNumWaves waves, since
// GetWave checks its index against that number and not against the table. The delays hold either a
// single value or one for each enemy: wave 6 has four enemies and four delays, wave 1 has five
// enemies and one.
const std::vector<WaveRow>& WaveRows() {
    static const std::vector<WaveRow> rows = {
        {{{5, 1}}, {500}},
        {{{5, 2}}, {500}},
        {{{3, 1}, {3, 2}}, {500, 0, 500, 0, 500, 0}},
        {{{1, 3}}, {500}},
        {{{4, 4}}, {500}},
        {{{4, 5}}, {500, 0, 5000, 0}},
        {{{3, 4}, {3, 5}}, {500, 0, 0, 4000, 0, 0}},
        {{{1, 6}}, {500}},
        {{{5, 7}}, {1000}},
        {{{5, 8}}, {500}},
        {{{3, 7}, {3, 8}}, {1000, 1000, 1000, 2000, 0, 0}},
        {{{2, 7}, {1, 9}}, {500}},
        {{{4, 10}}, {500}},
        {{{5, 11}}, {500}},
        {{{4, 10}, {2, 11}}, {500}},
        {{{1, 12}}, {500}},
        {{{2, 13}}, {500}},
        {{{8, 14}}, {500, 250, 250, 250, 6000, 250, 250, 250}},
        {{{2, 13}, {5, 14}}, {500, 0, 2500, 250, 250, 250, 250}},
        {{{1, 15}}, {500}},
    };
    return rows;
}

std::string WaveSeasonText(const std::string& key) {
    return localize(SeasonManager::GetInstance()->GetSeasonText(key));
}

}  // namespace

// Kinds.

HordeWaveEnemy::HordeWaveEnemy(int32_t waveId, int32_t robotView, int32_t weaponSkinId, double damageMultiplier,
                               int32_t accuracyRange, bool weaponVisible, int32_t health, double reloadMultiplier,
                               double walkSpeedMultiplier, std::optional<std::string> name)
    : pWaveId(waveId), pRobotView(robotView), pWeaponVisible(weaponVisible), pName(std::move(name)),
      pReloadMultiplier(std::nan("")), pWalkSpeedMultiplier(std::nan("")), pDamageMultiplier(std::nan("")),
      mBaseHealth(health), mBaseReload(reloadMultiplier), mBaseWalk(walkSpeedMultiplier), mBaseDamage(damageMultiplier),
      mBaseAccuracy(accuracyRange) {
    if (CatalogsModel::pWeaponSkinsCatalog) {
        pRobotWeapon =
            As<WeaponSkinCatalogItemValueObject>(CatalogsModel::pWeaponSkinsCatalog->GetByUniqueId(weaponSkinId));
    }
}

void HordeWaveEnemy::SetTorment(int32_t level) {
    pTormentLevel = level;
    const double t = level;
    pHealth = ToInt32(mBaseHealth * (0.5 * t + 0.5));
    pWalkSpeedMultiplier = mBaseWalk * (0.1 * t + 0.9);
    pReloadMultiplier = mBaseReload * (1.1 - 0.1 * t);
    pDamageMultiplier = mBaseDamage * (DAMAGE_LOG_FACTOR * std::log(t) + 1);
    pAccuracyRange = ToInt32(mBaseAccuracy * (1.1 - 0.1 * t));
}

// Waves.

HordeWaveData::HordeWaveData(int32_t waveNumber, int32_t timeLimitSeconds, std::vector<Ref<HordeWaveEnemy>> enemies,
                             std::vector<int32_t> spawnDelay, std::string subtitle)
    : pWaveNumber(waveNumber), pTimeLimit(timeLimitSeconds * WAVE_MS_PER_SECOND), pEnemies(std::move(enemies)),
      pSpawnDelay(std::move(spawnDelay)), pWaveSubtitle(std::move(subtitle)) {}

void HordeWaveData::SetTorment(int32_t level) {
    pTormentLevel = level;
    // A kind that occurs several times is the same object each time, so it is scaled more than
    // once with the same result.
    for (const Ref<HordeWaveEnemy>& enemy : pEnemies) {
        enemy->SetTorment(level);
    }
}

// The catalogue.

HordeWaveCatalog::HordeWaveCatalog(bool aprilFirst) : mWaves(pNumWaves) {
    const std::string brainKing = WaveSeasonText(BRAIN_KING_NAME);
    for (const KindRow& row : KIND_ROWS) {
        std::optional<std::string> name;
        if (row.name) {
            // Only the last boss takes the translated season name; the other names are shown as
            // the table has them.
            name = row.id == BRAIN_BOSS ? brainKing : std::string(row.name);
        }
        int32_t view = row.view;
        if (aprilFirst) {
            // Drawn separately for each kind, so two kinds may get the same character. The draw
            // lasts as long as the catalogue, and resetting the handler does not repeat it.
            view = APRIL_CHARACTERS[RandomCustom::Integer(static_cast<int32_t>(std::size(APRIL_CHARACTERS)))];
        }
        mKinds.push_back(New<HordeWaveEnemy>(row.id, view, row.skin, row.damage, row.accuracy, row.weaponShown,
                                             row.health, row.reload, row.walk, name));
    }
}

Ref<HordeWaveEnemy> HordeWaveCatalog::Kind(int32_t id) const {
    return id >= 1 && id <= static_cast<int32_t>(mKinds.size()) ? mKinds[static_cast<size_t>(id - 1)] : nullptr;
}

Ref<HordeWaveData> HordeWaveCatalog::GetWave(int32_t index) {
    if (index < 0 || index >= pNumWaves) {
        return nullptr;
    }
    // A reference to the slot, so the assignment at the end stores the wave for later requests.
    Ref<HordeWaveData>& cached = mWaves[static_cast<size_t>(index)];
    if (cached) {
        return cached;
    }
    const WaveRow& row = WaveRows()[static_cast<size_t>(index)];
    std::vector<Ref<HordeWaveEnemy>> enemies;
    for (const auto& [count, kind] : row.groups) {
        for (int32_t copy = 0; copy < count; ++copy) {
            // Adds the same shared object count times, which makes the length of pEnemies the
            // number of robots in the wave.
            enemies.push_back(Kind(kind));
        }
    }
    const int32_t number = index + 1;
    // The last wave gets 180 seconds and the others 120, which HordeWaveData turns into 180000 and
    // 120000 milliseconds.
    const int32_t seconds = number == pNumWaves ? LAST_WAVE_SECONDS : WAVE_SECONDS;
    cached = New<HordeWaveData>(number, seconds, std::move(enemies), row.delays,
                                WaveSeasonText(WAVE_TITLE_PREFIX + std::to_string(number)));
    return cached;
}

// The walk.

HordeModeWaveHandler::HordeModeWaveHandler(bool aprilFirst) : mCatalog(New<HordeWaveCatalog>(aprilFirst)) {}

void HordeModeWaveHandler::OnConstructed() {
    Reset();
    GameAction::HORDE_WAVE_COMPLETED->Register(Bind(this, &HordeModeWaveHandler::onWaveCompleted));
    mListening = true;
}

void HordeModeWaveHandler::Reset() {
    mWaveIndex = 0;
    mTormentLevel = 1;
    pNumWaves = HordeWaveCatalog::pNumWaves;
    pCurrentWave = mCatalog->GetWave(0);
    // The first wave comes from the cache and may still carry the level of an earlier round, so it
    // is set back to 1 here.
    pCurrentWave->SetTorment(mTormentLevel);
}

void HordeModeWaveHandler::onWaveCompleted(const Ref<GameAction>& /*action*/, const Value& /*params*/) {
    ++mWaveIndex;
    // Completing wave 20 raises the index from 19 to 20, which wraps to 0 and lifts the torment
    // level by one.
    if (mWaveIndex >= pNumWaves) {
        mWaveIndex = 0;
        ++mTormentLevel;
    }
    pCurrentWave = mCatalog->GetWave(mWaveIndex);
    pCurrentWave->SetTorment(mTormentLevel);
}

int32_t HordeModeWaveHandler::OverallWaveNumber() const {
    // Wave 3 at torment level 2 gives 3 + 20 * 1 = 23. Without a current wave the number is 0.
    return pCurrentWave ? pCurrentWave->pWaveNumber + pNumWaves * (pCurrentWave->pTormentLevel - 1) : 0;
}

void HordeModeWaveHandler::Dispose() {
    // The action is shared and can outlive this handler, so the binding must be taken off; the
    // flag makes a second call harmless.
    if (mListening) {
        GameAction::HORDE_WAVE_COMPLETED->Unregister(Bind(this, &HordeModeWaveHandler::onWaveCompleted));
        mListening = false;
    }
}

}  // namespace tl
