/*
 * Carries the optional filters of a browser tab in one shared object, where a null reference, -1
 * or an empty optional marks a filter that was not given.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class BaseCatalogItemCollection;
class ContentGroup;

/// The extra query parameters that a browser tab hands with every page it asks for.
class BrowserDataProviderParameters final : public virtual Object {
public:
    // The sentinel is -1, so an id of 0 counts as given.
    static constexpr int32_t NO_ACTOR = -1;
    static constexpr int32_t NO_GAME_MODE = -1;

    // Arguments are positional: to give only a tag, a caller must also pass the four defaults
    // before it.
    explicit BrowserDataProviderParameters(Ref<ContentGroup> contentGroup = nullptr, int32_t actorId = NO_ACTOR,
                                           Ref<BaseCatalogItemCollection> catalog = nullptr,
                                           int32_t gameMode = NO_GAME_MODE, std::optional<std::string> tag = {})
        : pContentGroup(std::move(contentGroup)), pActorId(actorId), pCatalog(std::move(catalog)), pGameMode(gameMode),
          pTag(std::move(tag)) {}

    Ref<ContentGroup> pContentGroup;
    int32_t pActorId = NO_ACTOR;
    Ref<BaseCatalogItemCollection> pCatalog;
    int32_t pGameMode = NO_GAME_MODE;
    // An absent tag is distinct from an empty one.
    std::optional<std::string> pTag;
};

}  // namespace tl
