/*
 * Keeps a list of hidden objects and, on each Render, sorts it by distance from the main camera
 * and draws it entry by entry, showing an object just for its own draw. Add finds out whether an
 * object is a scene node or an IAlphaRenderObject, and the other methods branch on which pointer
 * is set. The sort and the in-view test of nodes both take their radii from radiiOf. The order
 * left by one frame is where the next frame's sort starts, and mEntryPosition is scratch space
 * shared by sorting and drawing.
 */
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"

#include <cmath>

#include "base/Numbers.h"
#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/EntityMeshBatch3D.h"
#include "client/game/components/meshes/IAlphaRenderObject.h"
#include "client/game/components/objects/IAlignedPlane.h"
#include "client/game/components/objects/IBoundsObject.h"
#include "client/game/components/objects/IHideable.h"
#include "client/game/components/projectiles/Trails3D.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Scene3D.h"

namespace tl {

namespace {

/// The bounds radius of a mesh, 0 for one without surfaces.
double MeshRadius(Mesh3D& mesh) {
    const Bounds3D& bounds = mesh.bounds();
    return bounds.radius;
}

}  // namespace

const Ref<KorvaneRendererAlphaList>& KorvaneRendererAlphaList::GetInstance() {
    // The Ref is allocated on the heap and never deleted, so the list is not torn down with the
    // other statics at exit.
    static auto* instance = new Ref<KorvaneRendererAlphaList>(New<KorvaneRendererAlphaList>());
    return *instance;
}

int32_t KorvaneRendererAlphaList::indexOf(const Object* entry) const {
    for (size_t index = 0; index < mEntries.size(); ++index) {
        if (mEntries[index].object.get() == entry) {
            return static_cast<int32_t>(index);
        }
    }
    return -1;
}

void KorvaneRendererAlphaList::Add(const Ref<Object>& entry) {
    if (!entry) {
        return;
    }
    int32_t index = indexOf(entry.get());
    if (index < 0) {
        Entry added;
        added.object = entry;
        added.node = dynamic_cast<Pivot3D*>(entry.get());
        added.other = dynamic_cast<IAlphaRenderObject*>(entry.get());
        // An object of neither kind is ignored, so a stored entry has at least one of the two
        // pointers set. The other methods dereference them on that basis.
        if (!added.node && !added.other) {
            return;
        }
        mEntries.push_back(std::move(added));
        index = static_cast<int32_t>(mEntries.size()) - 1;
    }
    // Looked up after the push_back, which may reallocate the vector. An object already in the
    // list is not appended again, but it is still hidden.
    Entry& held = mEntries[static_cast<size_t>(index)];
    if (held.node) {
        held.node->hide();
    } else {
        held.other->hide();
    }
}

void KorvaneRendererAlphaList::Remove(const Ref<Object>& entry) {
    const int32_t index = entry ? indexOf(entry.get()) : -1;
    if (index >= 0) {
        mEntries.erase(mEntries.begin() + index);
    }
}

void KorvaneRendererAlphaList::Clean() {
    mEntries.clear();
}

int32_t KorvaneRendererAlphaList::priorityOf(const Ref<Object>& entry) const {
    const int32_t index = entry ? indexOf(entry.get()) : -1;
    return index < 0 ? 0 : mEntries[static_cast<size_t>(index)].priority;
}

bool KorvaneRendererAlphaList::skipped(const Entry& entry) const {
    return entry.node ? entry.node->avoidRendering() : entry.other->avoidAlphaRendering();
}

void KorvaneRendererAlphaList::positionOf(const Entry& entry, Vec3& out) const {
    if (entry.node) {
        entry.node->getPosition(out, false);
    } else {
        entry.other->getPosition(out);
    }
}

// The first matching case decides, in this order: IAlphaRenderObject, robot, mesh, bounds object,
// custom bounds, first child. An entry that matches none, or whose mesh has radius 0, keeps a sort
// radius of 0 and a view radius of 10. An ordinary mesh of radius 3 gets a sort radius of 3 and a
// view radius of 3 * 8 = 24.
void KorvaneRendererAlphaList::radiiOf(const Entry& entry, double& sortRadius, double& viewRadius) const {
    sortRadius = 0;
    viewRadius = UNBOUNDED_VIEW_RADIUS;
    if (entry.other) {
        sortRadius = entry.other->alphaSortRadius();
        viewRadius = entry.other->alphaViewRadius();
        return;
    }
    // Robots are hideable and always drawn: only their sort reaches past their feet.
    if (dynamic_cast<RobotAvatar*>(entry.node)) {
        sortRadius = ROBOT_SORT_RADIUS;
        return;
    }
    if (auto* mesh = dynamic_cast<Mesh3D*>(entry.node)) {
        // Tested before the bounds are read, since a batch is a Mesh3D too. The view radius does
        // not matter here, because drawEntry draws batches without a view test.
        if (dynamic_cast<EntityMeshBatch3D*>(mesh)) {
            sortRadius = COLLECTION_SORT_RADIUS;
            return;
        }
        const double radius = MeshRadius(*mesh);
        if (radius > 0) {
            sortRadius = radius;
            viewRadius = VIEW_RADIUS_FACTOR * radius;
        }
        return;
    }
    // A model node measures by the mesh it names, its model's first.
    if (auto* bounded = dynamic_cast<IBoundsObject*>(entry.node)) {
        // A bounds object that names no mesh keeps the defaults and does not go on to the custom
        // bounds or children.
        if (Ref<Mesh3D> bounds = bounded->getBoundsObject()) {
            const double radius = MeshRadius(*bounds);
            if (radius > 0) {
                sortRadius = radius;
                viewRadius = VIEW_RADIUS_FACTOR * radius;
            }
        }
        return;
    }
    if (auto* custom = dynamic_cast<CustomPivot3D*>(entry.node);
        custom && custom->customBounds != CustomPivot3D::NO_CUSTOM_BOUNDS) {
        // Custom bounds serve as both radii unscaled, unlike mesh bounds, whose view radius is
        // multiplied.
        sortRadius = custom->customBounds;
        viewRadius = custom->customBounds;
        return;
    }
    const std::vector<Ref<Pivot3D>>& children = entry.node->children();
    if (!children.empty()) {
        if (auto* first = dynamic_cast<Mesh3D*>(children.front().get())) {
            const double radius = MeshRadius(*first);
            if (radius > 0) {
                sortRadius = radius;
                viewRadius = VIEW_RADIUS_FACTOR * radius;
            }
        }
    }
}

// Writes each entry's squared distance from the camera as its priority, then orders the list by
// falling priority. Skipped entries keep the priority of an earlier frame and still take part in
// the sort.
void KorvaneRendererAlphaList::sortFarToNear(const Camera3D& camera) {
    camera.getPosition(mCameraPosition, false);
    camera.getDir(mCameraDirection, false);
    for (Entry& entry : mEntries) {
        if (skipped(entry)) {
            continue;
        }
        double sortRadius = 0;
        double viewRadius = 0;
        radiiOf(entry, sortRadius, viewRadius);
        positionOf(entry, mEntryPosition);
        double key = -1;
        // For an entry without a node the cast of a null pointer gives null, so it goes on to the
        // point distance below.
        if (auto* plane = dynamic_cast<IAlignedPlane*>(entry.node)) {
            key = plane->getDistance(mCameraPosition, mCameraDirection);
        }
        // A key of -1 means no plane distance was given, either because the entry is no aligned
        // plane or because the plane itself returned -1.
        if (key == -1) {
            // Pushing the point away along the view makes large objects sort as farther and draw
            // earlier. With the camera at the origin looking along (0, 0, 1), an entry at z = 10
            // with sort radius 4 gets a reach of 2 and a key of 12 * 12 = 144 instead of 100.
            const double reach = sortRadius * 0.5;
            const double dx = mEntryPosition.x + mCameraDirection.x * reach - mCameraPosition.x;
            const double dy = mEntryPosition.y + mCameraDirection.y * reach - mCameraPosition.y;
            const double dz = mEntryPosition.z + mCameraDirection.z * reach - mCameraPosition.z;
            key = dx * dx + dy * dy + dz * dz;
        }
        entry.priority = ToInt32(key + 0.5);
    }
    // A bubble sort: the list is short and nearly sorted already, as each frame starts from the last one's order.
    const size_t count = mEntries.size();
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = count - 1; j > i; --j) {
            // The strict comparison leaves equal priorities in their present order, so tied
            // entries do not swap from frame to frame. Priorities 4, 9, 9 become 9, 9, 4 with the
            // two nines in the order they had.
            if (mEntries[j - 1].priority < mEntries[j].priority) {
                std::swap(mEntries[j - 1], mEntries[j]);
            }
        }
    }
}

void KorvaneRendererAlphaList::drawEntry(Entry& entry, Camera3D& camera) {
    if (entry.other) {
        // Hidden first, so that the early returns below leave the object hidden.
        entry.other->hide();
        if (entry.other->avoidAlphaRendering()) {
            return;
        }
        const double viewRadius = entry.other->alphaViewRadius();
        if (viewRadius >= 0) {
            entry.other->getPosition(mEntryPosition);
            if (!camera.isSphereInView(mEntryPosition, viewRadius)) {
                return;
            }
        }
        entry.other->show();
        entry.other->drawInAlphaPass();
        entry.other->hide();
        return;
    }
    Pivot3D& node = *entry.node;
    node.hide();
    if (node.avoidRendering()) {
        return;
    }
    const Ref<Scene3D>& scene = GlobalData::GetInstance()->scene3D();
    if (!scene) {
        return;
    }
    Ref<Pivot3D> held(&node);
    if (dynamic_cast<EntityMeshBatch3D*>(&node)) {
        node.show();
        scene->drawNode(held);
        node.hide();
        return;
    }
    // Trails are not in the scene: the pass gives them their update, which samples the pose they follow.
    if (node.inUpdateList() || dynamic_cast<Trails3D*>(&node)) {
        node.update(DeltaTime::pLastTime, DeltaTime::pLastDeltaTime);
    }
    // Hideable nodes, robots among them, skip this view test. For the others the position is read
    // after the update, so a move made there counts.
    if (!dynamic_cast<IHideable*>(&node)) {
        double sortRadius = 0;
        double viewRadius = 0;
        radiiOf(entry, sortRadius, viewRadius);
        node.getPosition(mEntryPosition, false);
        if (!camera.isSphereInView(mEntryPosition, viewRadius)) {
            return;
        }
    }
    node.show();
    scene->drawNode(held);
    node.hide();
}

void KorvaneRendererAlphaList::Render() {
    const Ref<CustomCamera3D>& camera = GlobalData::GetInstance()->camera();
    if (!camera || mEntries.empty()) {
        return;
    }
    Ref<KorvaneRendererAlphaList> self(this);
    // A single entry needs no ordering, so its priority keeps whatever value it had.
    if (mEntries.size() >= 2) {
        sortFarToNear(*camera);
    }
    for (size_t index = 0; index < mEntries.size(); ++index) {
        // Held for the draw: an entry's drawing may take it out of the list.
        Ref<Object> held = mEntries[index].object;
        // Copied, because a reference into the vector could dangle if the drawing added or removed
        // entries.
        Entry entry = mEntries[index];
        drawEntry(entry, *camera);
    }
}

}  // namespace tl
