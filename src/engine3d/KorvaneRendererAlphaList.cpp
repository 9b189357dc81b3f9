/*
 * Hands out one shared instance, made on the first call and held for the rest of the process.
 */
#include "engine3d/KorvaneRendererAlphaList.h"

#include "base/NotBuiltYet.h"

namespace tl {

const Ref<KorvaneRendererAlphaList>& KorvaneRendererAlphaList::GetInstance() {
    static auto* instance = new Ref<KorvaneRendererAlphaList>(New<KorvaneRendererAlphaList>());
    return *instance;
}

void KorvaneRendererAlphaList::Clean() {
    NotBuiltYet("far-to-near transparent pass");
}

}  // namespace tl
