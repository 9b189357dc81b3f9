/*
 * Has one method, which uses neither argument and only calls NotBuiltYet.
 */
#include "client/commonui/loading/LoadingBarDisplayer.h"

#include "base/NotBuiltYet.h"

namespace tl {

void LoadingBarDisplayer::UpdateLoadingBarProgress(double progress, const std::string& messageId) {
    NotBuiltYet("loading screens");
}

}  // namespace tl
