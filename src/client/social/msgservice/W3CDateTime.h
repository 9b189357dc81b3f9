#pragma once

#include <cstdint>
#include <string_view>

#include "base/Result.h"

namespace tl {

/// Reads the date-time profile of ISO 8601 that the messaging service writes: date, "T", time with optional
/// seconds and fraction, then "Z" or a signed "hh:mm" offset.
class W3CDateTime final {
public:
    /// Milliseconds since 1970 (UTC), or why the text is no such date-time: "Unable to parse the string [text]
    /// into a date. The internal error was: ...". A time without a zone fails.
    static Result<int64_t> Parse(std::string_view text);
};

}  // namespace tl
