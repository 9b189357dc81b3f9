/*
 * Starts the nested layout on request, not on construction.
 */
#include "client/commonui/jsonsprite/plovette/DynamicView.h"

namespace tl {

void DynamicView::Create() {
    OnInit();
}

}  // namespace tl
