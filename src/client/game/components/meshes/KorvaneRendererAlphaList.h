#pragma once

#include <cstdint>
#include <vector>

#include "base/Ref.h"
#include "base/math/Vec3.h"

namespace tl {

class Camera3D;
class IAlphaRenderObject;
class Pivot3D;

/// The single pass of objects that the scene's normal pass must not draw (transparent chunks, trails, effects,
/// selectors, batches): they stay hidden, and once a frame are drawn after it, farthest first as seen from the
/// main camera.
class KorvaneRendererAlphaList final : public virtual Object {
public:
    /// Sort radius of robot avatars.
    static constexpr double ROBOT_SORT_RADIUS = 20;
    /// Sort radius of batch collections.
    static constexpr double COLLECTION_SORT_RADIUS = 10;
    /// Entries without bounds are tested in view with this radius.
    static constexpr double UNBOUNDED_VIEW_RADIUS = 10;
    /// Meshes are tested in view with this multiple of their bounds radius.
    static constexpr double VIEW_RADIUS_FACTOR = 8;

    static const Ref<KorvaneRendererAlphaList>& GetInstance();

    /// A scene node, or an `IAlphaRenderObject`; appended once, and hidden either way.
    void Add(const Ref<Object>& entry);
    /// Takes the entry out, keeping the others' order; it stays hidden.
    void Remove(const Ref<Object>& entry);
    /// Sorts far to near and draws every entry that is in view.
    void Render();
    /// Empties the pass; the entries keep their visibility.
    void Clean();

    int32_t count() const { return static_cast<int32_t>(mEntries.size()); }
    const Ref<Object>& entryAt(int32_t index) const { return mEntries[static_cast<size_t>(index)].object; }
    /// The sort key last written for an entry; 0 before its first sort.
    int32_t priorityOf(const Ref<Object>& entry) const;

private:
    struct Entry {
        Ref<Object> object;
        Pivot3D* node = nullptr;
        IAlphaRenderObject* other = nullptr;
        int32_t priority = 0;
    };

    bool skipped(const Entry& entry) const;
    void sortFarToNear(const Camera3D& camera);
    void drawEntry(Entry& entry, Camera3D& camera);
    void radiiOf(const Entry& entry, double& sortRadius, double& viewRadius) const;
    void positionOf(const Entry& entry, Vec3& out) const;
    int32_t indexOf(const Object* entry) const;

    std::vector<Entry> mEntries;
    Vec3 mCameraPosition;
    Vec3 mCameraDirection;
    Vec3 mEntryPosition;
};

}  // namespace tl
