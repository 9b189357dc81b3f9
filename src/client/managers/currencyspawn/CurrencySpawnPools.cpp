/*
 * Holds the two pools in statics, made on first use and replaced together by `Init`, which ends
 * the life of references fetched earlier.
 */
#include "client/managers/currencyspawn/CurrencySpawnPools.h"

#include "client/managers/currencyspawn/CurrencySpawnGroup.h"
#include "client/managers/currencyspawn/CurrencySpawnRenderer.h"

namespace tl {

void CurrencySpawnPools::Init() {
    if (pCurrencyGroupPool) {
        pCurrencyGroupPool->dispose();
    }
    if (pCurrencyRendererPool) {
        pCurrencyRendererPool->dispose();
    }
    MakePools();
}

void CurrencySpawnPools::MakePools() {
    pCurrencyGroupPool = std::make_unique<GenericPool<CurrencySpawnGroup>>();
    pCurrencyRendererPool = std::make_unique<GenericPool<CurrencySpawnRenderer>>();
}

GenericPool<CurrencySpawnGroup>& CurrencySpawnPools::GroupPool() {
    // `MakePools` alone sets the pointers, and it sets both, so they are null or filled together
    // and making both here replaces no pool in use.
    if (!pCurrencyGroupPool) {
        MakePools();
    }
    return *pCurrencyGroupPool;
}

GenericPool<CurrencySpawnRenderer>& CurrencySpawnPools::RendererPool() {
    if (!pCurrencyRendererPool) {
        MakePools();
    }
    return *pCurrencyRendererPool;
}

}  // namespace tl
