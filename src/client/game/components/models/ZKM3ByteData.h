#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "base/ByteArray.h"

namespace tl {

/// A packed model container split into its records: vertex data, opaque files, images, animation frames and the
/// main record, each a little-endian buffer of its own. A record cut short is an error (`DecodeError`).
class ZKM3ByteData final {
public:
    static constexpr int8_t PROPERTY_VERTEX = 0;
    static constexpr int8_t PROPERTY_BIN = 1;
    static constexpr int8_t PROPERTY_IMAGE_C = 2;
    static constexpr int8_t PROPERTY_ANIMATION = 3;
    static constexpr int8_t PROPERTY_JSON_C = 4;
    static constexpr int8_t PROPERTY_NULL = 5;
    /// The most bytes a container may inflate to.
    static constexpr size_t MAX_INFLATED_BYTES = 64 * 1024 * 1024;

    using Records = std::map<std::string, ByteArray, std::less<>>;

    /// Reads the whole container; the buffer is inflated in place, so it then holds the record stream.
    explicit ZKM3ByteData(ByteArray& bytes);

    std::optional<Records> vertex;
    std::optional<Records> bin;
    std::optional<Records> textures;
    std::optional<Records> animations;
    std::optional<ByteArray> main;

private:
    static void Store(std::optional<Records>& records, std::string name, ByteArray payload);
};

}  // namespace tl
