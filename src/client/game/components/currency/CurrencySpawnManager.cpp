/*
 * Cleaning touches no pick-up itself; it only calls NotBuiltYet with their label.
 */
#include "client/game/components/currency/CurrencySpawnManager.h"

#include "base/NotBuiltYet.h"

namespace tl {

void CurrencySpawnManager::Clean() {
    NotBuiltYet("currency pick-ups");
}

}  // namespace tl
