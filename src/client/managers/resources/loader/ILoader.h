#pragma once

#include <cstdint>
#include <string>

#include "base/Callback.h"
#include "base/Value.h"

namespace tl {

/// The contract of every file loader: built with a label, an address or local path, a completion and an error
/// callback and a bytes flag; exactly one callback runs per load, and a stopped loader reports nothing.
///
/// Bytes handed to the completion callback are valid only during the call: receivers copy what they keep.
class ILoader : public virtual Object {
public:
    using LoadedCallback = Callback<void(const std::string&, const Value&)>;
    using ErrorCallback = Callback<void()>;

    /// The resource's reference path, its key in the versioning data; called before `Start`.
    virtual void SetContentPath(const std::string& referencePath) = 0;
    virtual void Start() = 0;
    /// Abandons the load; harmless at any time, also after completion.
    virtual void Stop() = 0;
    /// Releases what the loader still holds of the content, once the receiver has taken it.
    virtual void Unload() = 0;
    virtual int64_t loadedBytes() const = 0;
};

}  // namespace tl
