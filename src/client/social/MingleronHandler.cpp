#include "client/social/MingleronHandler.h"

#include "base/NotBuiltYet.h"

namespace tl {

void MingleronHandler::InitializeHalvane(const std::string& appKey, const std::string& gameId) {
    NotBuiltYet("social platform client");
}

void MingleronHandler::Initialize(const Ref<Stage>& stage, const Ref<ModerationService>& moderation) {
    NotBuiltYet("social platform client");
}

}  // namespace tl
