/*
 * Answers questions about display objects for gesture handling, where the only object served is
 * the stage and a hierarchy never holds more than the target itself.
 */
#include "fingrelcustom/native/NativeDisplayListAdapter.h"

#include "platform/stage/Stage.h"

namespace tl {

bool NativeDisplayListAdapter::contains(const Ref<Object>& object) const {
    // The null test keeps a null object from matching an empty target.
    return object && object.get() == mTarget.get();
}

std::vector<Ref<Object>>& NativeDisplayListAdapter::getHierarchy(const Ref<Object>& target,
                                                                 std::vector<Ref<Object>>& list) {
    // The caller's list is reused, so earlier entries must go first.
    list.clear();
    if (target) {
        list.push_back(target);
    }
    return list;
}

Ref<IDisplayListAdapter> NativeDisplayListAdapter::reflect(const Ref<Object>& target) const {
    return New<NativeDisplayListAdapter>(target);
}

bool NativeDisplayListAdapter::serves(const Object& object) const {
    return dynamic_cast<const Stage*>(&object) != nullptr;
}

bool NativeDisplayListAdapter::isStage(const Object& object) const {
    return dynamic_cast<const Stage*>(&object) != nullptr;
}

}  // namespace tl
