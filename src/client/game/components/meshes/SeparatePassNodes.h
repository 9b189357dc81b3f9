#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "engine3d/Camera3D.h"
#include "engine3d/Pivot3D.h"

namespace tl {

/// Scene nodes that the scene's normal pass must not draw, drawn instead in a pass of their own, each through the
/// camera it was given (the caller's when none). They stay hidden between their draws.
class SeparatePassNodes final {
public:
    /// Appends a node once, hidden; adding it again only changes its camera.
    void Add(const Ref<Pivot3D>& node, const Ref<Camera3D>& camera);
    /// Takes the node out, keeping the others' order; it stays hidden.
    void Remove(const Ref<Pivot3D>& node);
    /// Draws every entry that does not avoid rendering; with `clearDepth` each entry first clears the depth inside
    /// its camera's viewport, so that it shows over what was drawn there.
    void Draw(const Ref<Camera3D>& fallbackCamera, bool clearDepth);
    /// Empties the list; the nodes keep their visibility.
    void Clean() { mEntries.clear(); }

    int32_t count() const { return static_cast<int32_t>(mEntries.size()); }

private:
    struct Entry {
        Ref<Pivot3D> node;
        Ref<Camera3D> camera;
    };

    int32_t indexOf(const Pivot3D* node) const;
    static void ClearDepthIn(const Camera3D& camera);

    std::vector<Entry> mEntries;
};

}  // namespace tl
