#include "client/managers/video/VideoPlayerController.h"

#include "base/NotBuiltYet.h"

namespace tl {

void VideoPlayerController::Show(const std::string& /*address*/, bool /*closeAtEnd*/) {
    NotBuiltYet("the full-screen video player");
}

}  // namespace tl
