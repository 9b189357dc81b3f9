#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tl {

/// The runtime's offer to the player to keep some bytes as a file under a suggested name.
///
/// The desktop runtime asks nothing: it keeps the file in the user's pictures folder under the suggested name, or
/// under the name with a number before its extension when that name is taken, so that an earlier file is never
/// overwritten.
class SaveFileDialog final {
public:
    /// A taken name is tried again with "-2", "-3" ... up to this number before the offer gives up.
    static constexpr int32_t MAX_NUMBERED_NAMES = 9999;

    /// Where the bytes were kept; nothing when the suggested name is no plain file name, when every numbered name
    /// is taken or when the folder would not take the file.
    static std::optional<std::filesystem::path> Offer(std::span<const uint8_t> bytes, std::string_view suggestedName);

    /// The suggested name itself for `number` 1, else the name with "-number" before its extension.
    static std::string NumberedName(std::string_view suggestedName, int32_t number);
};

}  // namespace tl
