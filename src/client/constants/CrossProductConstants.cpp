#include "client/constants/CrossProductConstants.h"

#include "base/NotBuiltYet.h"

namespace tl {

void CrossProductConstants::Init() {
    NotBuiltYet("links to other apps");
}

}  // namespace tl
