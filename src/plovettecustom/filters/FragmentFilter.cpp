#include "plovettecustom/filters/FragmentFilter.h"

#include "base/NotBuiltYet.h"

namespace tl {

void FragmentFilter::render(const Ref<DisplayObject>&, RenderSupport&, double) {
    NotBuiltYet("fragment filters");
}

Ref<QuadBatch> FragmentFilter::compile(const Ref<DisplayObject>&) {
    NotBuiltYet("fragment filters");
    return nullptr;
}

void FragmentFilter::dispose() {}

}  // namespace tl
