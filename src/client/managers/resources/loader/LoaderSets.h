#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/managers/resources/loader/ILoader.h"
#include "client/managers/resources/loader/LoaderTypeEntry.h"

namespace tl {

/// A loader class as a value: its name and how to make one with (file name, path, completion, error, bytes).
struct LoaderClass {
    using Factory = Ref<ILoader> (*)(const std::string&, const std::string&, const ILoader::LoadedCallback&,
                                     const ILoader::ErrorCallback&, bool);
    std::string_view name;
    Factory create = nullptr;

    explicit operator bool() const { return create != nullptr; }
};

/// Maps a loader kind to the loader class that serves it.
class ILoaderSet : public virtual Object {
public:
    /// The class of the kind; an empty one for a kind the set lacks.
    virtual LoaderClass GetLoader(int32_t kind) const = 0;
};

/// The loaders that fetch by address: the browser edition, and installed editions that keep no files.
class LoaderSetPlexo final : public ILoaderSet {
public:
    LoaderClass GetLoader(int32_t kind) const override;
};

/// The loaders that read local files: installed editions with the storage permission.
class LoaderSetAMB final : public ILoaderSet {
public:
    LoaderClass GetLoader(int32_t kind) const override;
};

}  // namespace tl
