#pragma once

#include "base/Ref.h"
#include <string>

namespace tl {

class ModerationService;
class Stage;

/// The client of the service platform: sessions, profiles, friends, presence and messages.
class MingleronHandler final : public virtual Object {
public:
    /// The platform's application key and the game id.
    void InitializeHalvane(const std::string& appKey, const std::string& gameId);
    void Initialize(const Ref<Stage>& stage, const Ref<ModerationService>& moderation);
};

}  // namespace tl
