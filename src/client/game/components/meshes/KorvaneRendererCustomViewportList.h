#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "client/game/components/meshes/SeparatePassNodes.h"

namespace tl {

/// Objects shown in a viewport of their own (a model standing in a panel of the interface): each is drawn through
/// its own camera, whose viewport rectangle places it on the screen, over whatever the scene drew there. They are
/// drawn once a frame after the transparent pass, whatever the 3D rendering switch, and stay hidden from the
/// scene's normal pass.
class KorvaneRendererCustomViewportList final : public virtual Object {
public:
    static const Ref<KorvaneRendererCustomViewportList>& GetInstance();

    /// Appends a node once, drawn through `camera`; adding it again only changes its camera.
    void Add(const Ref<Pivot3D>& node, const Ref<Camera3D>& camera) { mNodes.Add(node, camera); }
    void Remove(const Ref<Pivot3D>& node) { mNodes.Remove(node); }
    void Render() { mNodes.Draw(nullptr, true); }
    /// Empties the list at a scene change; the nodes stay hidden.
    void Clean() { mNodes.Clean(); }
    int32_t count() const { return mNodes.count(); }

private:
    SeparatePassNodes mNodes;
};

}  // namespace tl
