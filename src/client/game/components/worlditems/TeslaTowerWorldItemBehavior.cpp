#include "client/game/components/worlditems/TeslaTowerWorldItemBehavior.h"

#include "base/NotBuiltYet.h"

namespace tl {

void TeslaTowerWorldItemBehavior::DisposePool() {
    NotBuiltYet("tesla towers");
}

}  // namespace tl
