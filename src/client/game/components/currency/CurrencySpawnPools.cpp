/*
 * Initialising makes no pool itself; it only calls NotBuiltYet with the pick-ups' label.
 */
#include "client/game/components/currency/CurrencySpawnPools.h"

#include "base/NotBuiltYet.h"

namespace tl {

void CurrencySpawnPools::Init() {
    NotBuiltYet("currency pick-ups");
}

}  // namespace tl
