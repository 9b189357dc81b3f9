/*
 * Creates the one shared list on the first call and never frees it, so references stay valid.
 */
#include "client/game/components/meshes/KorvaneRendererCustomViewportList.h"

namespace tl {

const Ref<KorvaneRendererCustomViewportList>& KorvaneRendererCustomViewportList::GetInstance() {
    static auto* instance = new Ref<KorvaneRendererCustomViewportList>(New<KorvaneRendererCustomViewportList>());
    return *instance;
}

}  // namespace tl
