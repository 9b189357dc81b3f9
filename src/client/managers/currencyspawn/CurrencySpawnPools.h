#pragma once

#include <memory>

#include "base/GenericPool.h"

namespace tl {

class CurrencySpawnGroup;
class CurrencySpawnRenderer;

/// The pools of the reward fly-up's stacks and rows. They live from one scene change to the next.
class CurrencySpawnPools final {
public:
    /// Disposes the existing pools, if any, and makes new ones.
    static void Init();

    static GenericPool<CurrencySpawnGroup>& GroupPool();
    static GenericPool<CurrencySpawnRenderer>& RendererPool();

private:
    static void MakePools();

    static inline std::unique_ptr<GenericPool<CurrencySpawnGroup>> pCurrencyGroupPool;
    static inline std::unique_ptr<GenericPool<CurrencySpawnRenderer>> pCurrencyRendererPool;
};

}  // namespace tl
