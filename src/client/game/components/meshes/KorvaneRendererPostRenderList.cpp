/*
 * Supplies the one shared list, made on first use and never freed, and draws its nodes through the
 * main camera, doing nothing without a camera or nodes.
 */
#include "client/game/components/meshes/KorvaneRendererPostRenderList.h"

#include "client/app/GlobalData.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

const Ref<KorvaneRendererPostRenderList>& KorvaneRendererPostRenderList::GetInstance() {
    static auto* instance = new Ref<KorvaneRendererPostRenderList>(New<KorvaneRendererPostRenderList>());
    return *instance;
}

void KorvaneRendererPostRenderList::Render() {
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    if (!camera || count() == 0) {
        return;
    }
    mNodes.Draw(camera, false);
}

}  // namespace tl
