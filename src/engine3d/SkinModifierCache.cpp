#include "engine3d/SkinModifierCache.h"

#include "base/NotBuiltYet.h"

namespace tl {

void SkinModifierCache::CleanAll() {
    NotBuiltYet("skin modifier cache");
}

}  // namespace tl
