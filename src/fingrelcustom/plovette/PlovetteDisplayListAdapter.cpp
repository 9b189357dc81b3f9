/*
 * Connects the gesture library to the tree of 2D nodes. Install registers an adapter without a
 * target, which serves as a pattern: reflect makes the adapter that is bound to a node, and
 * contains then asks about that node. The hit tester shares no state with the adapters and looks
 * up the current layer at each call.
 */
#include "fingrelcustom/plovette/PlovetteDisplayListAdapter.h"

#include "fingrelcustom/core/Fingrel.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/PlovetteStage.h"

namespace tl {

void PlovetteDisplayListAdapter::Install() {
    Fingrel::addDisplayListAdapter(New<PlovetteDisplayListAdapter>(nullptr));
    Fingrel::addTouchHitTester(New<PlovetteTouchHitTester>(), PlovetteTouchHitTester::PRIORITY);
}

// Climbs from the object towards the root until it meets the target, so a node contains itself. An
// expired target, or an object that is no 2D node, gives false.
bool PlovetteDisplayListAdapter::contains(const Ref<Object>& object) const {
    const Ref<Object> target = mTarget.lock();
    const auto* node = dynamic_cast<DisplayObject*>(object.get());
    for (; node && target; node = node->parent()) {
        if (node == dynamic_cast<DisplayObject*>(target.get())) {
            return true;
        }
    }
    return false;
}

std::vector<Ref<Object>>& PlovetteDisplayListAdapter::getHierarchy(const Ref<Object>& target,
                                                                   std::vector<Ref<Object>>& list) {
    // Appends the target first and its root last, without clearing what the list already holds.
    for (auto* node = dynamic_cast<DisplayObject*>(target.get()); node; node = node->parent()) {
        list.emplace_back(node);
    }
    return list;
}

Ref<IDisplayListAdapter> PlovetteDisplayListAdapter::reflect(const Ref<Object>& target) const {
    return New<PlovetteDisplayListAdapter>(target);
}

bool PlovetteDisplayListAdapter::serves(const Object& object) const {
    return dynamic_cast<const DisplayObject*>(&object) != nullptr;
}

bool PlovetteDisplayListAdapter::isStage(const Object& object) const {
    return dynamic_cast<const PlovetteStage*>(&object) != nullptr;
}

// The 2D stage covers the layer's viewport: runtime stage points are mapped into it.
Ref<Object> PlovetteTouchHitTester::hitTest(const Point& point, const Ref<Object>&) {
    const Ref<Plovette>& layer = Plovette::current();
    if (!layer || !layer->stage()) {
        return nullptr;
    }
    const Ref<PlovetteStage>& stage = layer->stage();
    const Rectangle& viewPort = layer->viewPort();
    tl::Point local{point.x, point.y};
    // With a viewport at x 100 and 800 wide and a stage 400 wide, x 500 becomes (500 - 100) * 400
    // / 800 = 200. An empty viewport would divide by zero, so the point then stays unmapped.
    if (viewPort.width > 0 && viewPort.height > 0) {
        local.x = (point.x - viewPort.x) * stage->stageWidth / viewPort.width;
        local.y = (point.y - viewPort.y) * stage->stageHeight / viewPort.height;
    }
    return stage->hitTest(local, true);
}

}  // namespace tl
