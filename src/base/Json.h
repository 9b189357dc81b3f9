#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "base/Value.h"

namespace tl {

/// Limits that keep a hostile JSON text from exhausting the stack or memory.
struct JsonLimits {
    /// Nesting of arrays and objects.
    size_t maxDepth = 128;
};

/// Parses one JSON text (RFC 8259; a leading byte-order mark is skipped) into a `Value`: objects become maps with
/// their keys in document order (a repeated key keeps its first place and its last value), arrays lists, and
/// every number a double, so integers beyond 2^53 lose their last digits. Invalid UTF-8, trailing text and
/// nesting beyond the limit fail with the position and the reason.
Result<Value> ParseJson(std::string_view text, JsonLimits limits = {});

/// Writes a value as JSON: maps in their key order; numbers in their shortest form (NaN and the infinities as
/// null, as script runtimes do); bytes as Base64 text; an object as its plain value when it has one, else null.
/// Texts are escaped as needed, and malformed UTF-8 in them becomes U+FFFD. `indent` < 0 writes one line;
/// otherwise entries go one a line, indented by that many spaces a level.
std::string StringifyJson(const Value& value, int indent = -1);

}  // namespace tl
