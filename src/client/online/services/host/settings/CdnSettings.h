#pragma once

#include <string>

#include "base/Ref.h"

namespace tl {

class Value;

/// The content delivery addresses of the application settings: the start of snapshot and blob addresses and the
/// content server that publishes the versioning data.
class CdnSettings final : public virtual Object {
public:
    std::string pUrl;         // "cdn_url"
    std::string pGame;        // "cdn_game", joined to pUrl with nothing between them
    std::string pContentCdn;  // "content_server_host"

    static Ref<CdnSettings> fromObject(const Value& configs);
};

}  // namespace tl
