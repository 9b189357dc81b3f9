#pragma once

#include <cstdint>
#include <string_view>

#include "base/Bytes.h"
#include "base/Result.h"
#include "base/Value.h"

namespace tl {

/// Turns the bytes of a file into what a loader of a kind hands over: text or bytes, a decoded bitmap, a decoded
/// sound. The loaders that fetch by address and those that read local files share it, and a finished download
/// goes through it directly, without reading its fresh local copy back.
class LoaderContentDecoder final {
public:
    /// The content of the kind's form, or why the file cannot be used. Model and sound-pack files fail with a
    /// reason that names what is missing; nothing in a downloaded file is ever run.
    /// `address` names the file (its path or address), for the kinds whose content is keyed by it.
    static Result<Value> Decode(int32_t kind, Bytes bytes, bool binary, std::string_view address = {});
    /// Whether files of the kind are read at all: the engine's own model files and sound packs never are, so that
    /// their failure says nothing about the file.
    static bool ReadsKind(int32_t kind);
};

}  // namespace tl
