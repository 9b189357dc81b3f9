#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "client/game/components/meshes/SeparatePassNodes.h"

namespace tl {

/// Objects of the world drawn last, over the 2D interface: each frame after the 2D layer, through the main camera
/// against the scene's depth. They stay hidden from the scene's normal pass.
class KorvaneRendererPostRenderList final : public virtual Object {
public:
    static const Ref<KorvaneRendererPostRenderList>& GetInstance();

    /// Appends a node once, hidden.
    void Add(const Ref<Pivot3D>& node) { mNodes.Add(node, nullptr); }
    void Remove(const Ref<Pivot3D>& node) { mNodes.Remove(node); }
    /// Draws the list through the main camera; each draw sets up the 3D frame and the camera's constants itself,
    /// so this works after the 2D layer and when the scene was not drawn this frame.
    void Render();
    /// Empties the list at a scene change; the nodes stay hidden.
    void Clean() { mNodes.Clean(); }
    int32_t count() const { return mNodes.count(); }

private:
    SeparatePassNodes mNodes;
};

}  // namespace tl
