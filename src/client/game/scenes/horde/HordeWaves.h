#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

class GameAction;
class WeaponSkinCatalogItemValueObject;

/// One enemy kind of the horde with its base values, and the values scaled to the torment level last given.
class HordeWaveEnemy final : public virtual Object {
public:
    HordeWaveEnemy(int32_t waveId, int32_t robotView, int32_t weaponSkinId, double damageMultiplier,
                   int32_t accuracyRange, bool weaponVisible, int32_t health, double reloadMultiplier,
                   double walkSpeedMultiplier, std::optional<std::string> name = std::nullopt);

    /// Scales health, speed, fire interval, damage and aim to the torment level (1 and up).
    void SetTorment(int32_t level);

    int32_t pWaveId;
    int32_t pRobotView;
    Ref<WeaponSkinCatalogItemValueObject> pRobotWeapon;
    bool pWeaponVisible;
    std::optional<std::string> pName;
    int32_t pTormentLevel = 1;
    int32_t pHealth = 0;
    double pReloadMultiplier;
    double pWalkSpeedMultiplier;
    double pDamageMultiplier;
    int32_t pAccuracyRange = 0;

private:
    int32_t mBaseHealth;
    double mBaseReload;
    double mBaseWalk;
    double mBaseDamage;
    int32_t mBaseAccuracy;
};

/// One of the twenty waves: its enemies in spawn order, the waits between spawns, its time limit and subtitle.
class HordeWaveData final : public virtual Object {
public:
    HordeWaveData(int32_t waveNumber, int32_t timeLimitSeconds, std::vector<Ref<HordeWaveEnemy>> enemies,
                  std::vector<int32_t> spawnDelay, std::string subtitle);

    void SetTorment(int32_t level);

    int32_t pWaveNumber;
    /// In milliseconds.
    int32_t pTimeLimit;
    std::vector<Ref<HordeWaveEnemy>> pEnemies;
    std::vector<int32_t> pSpawnDelay;
    std::string pWaveSubtitle;
    int32_t pTormentLevel = 1;
};

/// The horde's fixed content: fifteen enemy kinds in five families and the twenty waves built from them.
class HordeWaveCatalog final : public virtual Object {
public:
    static constexpr int32_t DUCK_01 = 1;
    static constexpr int32_t DUCK_02 = 2;
    static constexpr int32_t DUCK_BOSS = 3;
    static constexpr int32_t CROC_01 = 4;
    static constexpr int32_t CROC_02 = 5;
    static constexpr int32_t CROC_BOSS = 6;
    static constexpr int32_t SKELETON_01 = 7;
    static constexpr int32_t SKELETON_02 = 8;
    static constexpr int32_t SKELETON_BOSS = 9;
    static constexpr int32_t SNAIL_01 = 10;
    static constexpr int32_t SNAIL_02 = 11;
    static constexpr int32_t SNAIL_BOSS = 12;
    static constexpr int32_t BRAIN_01 = 13;
    static constexpr int32_t BRAIN_02 = 14;
    static constexpr int32_t BRAIN_BOSS = 15;
    static constexpr int32_t pNumWaves = 20;

    /// `aprilFirst` dresses every kind as one of the characters, drawn once a kind.
    explicit HordeWaveCatalog(bool aprilFirst = false);

    /// The wave record of index 0 to 19, made on first request.
    Ref<HordeWaveData> GetWave(int32_t index);
    /// The kind of an id, 1 to 15; null otherwise.
    Ref<HordeWaveEnemy> Kind(int32_t id) const;

private:
    std::vector<Ref<HordeWaveEnemy>> mKinds;
    std::vector<Ref<HordeWaveData>> mWaves;
};

/// The walk through the waves: the current wave and the torment level, which rises after every twentieth wave.
class HordeModeWaveHandler final : public virtual Object {
public:
    explicit HordeModeWaveHandler(bool aprilFirst = false);
    void OnConstructed() override;

    /// Back to wave 1 at torment level 1.
    void Reset();
    void Dispose();

    /// The wave's number as the player counts it: 20 more for every torment level past the first.
    int32_t OverallWaveNumber() const;
    int32_t tormentLevel() const { return mTormentLevel; }

    Ref<HordeWaveData> pCurrentWave;
    int32_t pNumWaves = HordeWaveCatalog::pNumWaves;

private:
    void onWaveCompleted(const Ref<GameAction>& action, const Value& params);

    Ref<HordeWaveCatalog> mCatalog;
    int32_t mWaveIndex = 0;
    int32_t mTormentLevel = 1;
    bool mListening = false;
};

}  // namespace tl
