#pragma once

#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

class Bitmap;

/// A store of snapshot pictures keyed by their address; this base keeps nothing, so every answer is "not cached".
class LocalCache : public virtual Object {
public:
    virtual void Init() {}
    virtual bool IsCached(const std::string&) { return false; }
    virtual std::optional<std::string> GetPath(const std::string&) { return std::nullopt; }
    virtual void UpdateCache(const std::string&, const Ref<Bitmap>&) {}
    virtual void RemoveFromCache(const std::string&) {}
    virtual void Clean() {}
};

}  // namespace tl
