#pragma once

#include <cstdint>
#include <vector>

namespace tl {

/// Raw bytes, owned: what a `ByteArray` holds and what a `Value` of kind bytes carries.
using Bytes = std::vector<std::uint8_t>;

}  // namespace tl
