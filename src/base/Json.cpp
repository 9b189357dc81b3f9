/*
 * Converts between JSON text and `Value`. Reading lets the nlohmann parser send events to a
 * builder that keeps the containers still open on its own stack; a container joins its parent only
 * once it closes, and the outermost finished value becomes the result. An event handler that
 * returns false stops the parse, and the reason it left behind is what `ParseJson` reports.
 * Writing recurses through the value, appending to one string, and throws once the nesting passes
 * a fixed depth.
 */
#include "base/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <vector>

#include "base/Base64.h"
#include "base/Errors.h"
#include "base/IExternalizable.h"
#include "base/Numbers.h"

namespace tl {
namespace {

// Deeper than this, a value being written is a programming fault: our own parsers never build one.
constexpr size_t JSON_WRITE_MAX_DEPTH = 512;
constexpr std::string_view UTF8_REPLACEMENT = "\xEF\xBF\xBD";

/// Builds a `Value` from the parser's events with an explicit stack, so that nesting costs no native stack.
class JsonValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit JsonValueBuilder(size_t maxDepth) : mMaxDepth(maxDepth) {}

    bool null() override { return add(Value()); }
    bool boolean(bool flag) override { return add(Value(flag)); }
    bool number_integer(number_integer_t number) override { return add(Value(static_cast<double>(number))); }
    bool number_unsigned(number_unsigned_t number) override { return add(Value(static_cast<double>(number))); }
    bool number_float(number_float_t number, const string_t&) override { return add(Value(number)); }
    // The parser passes its own string by mutable reference, so the storage can be moved out
    // instead of copied.
    bool string(string_t& text) override { return add(Value(std::move(text))); }
    // JSON text has no binary values; the override exists because the library's interface declares
    // it pure virtual.
    bool binary(binary_t& bytes) override { return add(Value(Bytes(bytes.begin(), bytes.end()))); }

    bool start_object(std::size_t) override { return open(Value(Value::Map())); }
    // The key waits beside its open map until the value is complete. Each level holds its own, so
    // in {"a":{"b":1}} the "a" survives while "b" is being filled in.
    bool key(string_t& key) override {
        mOpen.back().key = std::move(key);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value(Value::List())); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        std::string_view what = error.what();
        // The library's message opens with its own bracketed id, which means nothing to our reader.
        if (const size_t bracket = what.find("] "); bracket != std::string_view::npos) {
            what.remove_prefix(bracket + 2);
        }
        mError = "JSON: " + std::string(what) + " (byte " + std::to_string(position) + ")";
        return false;
    }

    const std::string& error() const { return mError; }
    // Moves the result out, so it is to be called once, after a parse that succeeded.
    Value takeResult() { return std::move(mResult); }

private:
    struct OpenContainer {
        Value value;
        std::string key;
    };

    // Puts a finished value where it belongs: the result when nothing is open, the next element of
    // an open list, or the entry under the last key of an open map.
    bool add(Value value) {
        if (mOpen.empty()) {
            mResult = std::move(value);
            return true;
        }
        OpenContainer& top = mOpen.back();
        if (top.value.isList()) {
            top.value.mutableList().push_back(std::move(value));
        } else {
            top.value.mutableMap().set(std::move(top.key), std::move(value));
        }
        return true;
    }

    // The depth is checked before pushing: with a limit of 128 the 129th nested container is
    // refused, and with a limit of 0 even "[]" is. Returning false ends the parse without a
    // `parse_error` event, so the reason has to be stored here.
    bool open(Value container) {
        if (mOpen.size() >= mMaxDepth) {
            mError = "JSON: nested deeper than " + std::to_string(mMaxDepth) + " levels";
            return false;
        }
        mOpen.push_back({std::move(container), {}});
        return true;
    }

    // The container must leave the stack before it is added, because `add` writes into whatever is
    // on top. For [[1]] the inner list is popped first and then appended to the outer one.
    bool close() {
        Value finished = std::move(mOpen.back().value);
        mOpen.pop_back();
        return add(std::move(finished));
    }

    size_t mMaxDepth;
    std::vector<OpenContainer> mOpen;
    Value mResult;
    std::string mError;
};

/// The length of the valid UTF-8 sequence at `text[i]`, or 0 when it is malformed.
size_t JsonUtf8SequenceLength(std::string_view text, size_t i) {
    // Bytes are read as unsigned, since a plain char may be negative and would then fail the
    // comparisons with 0x80 and above.
    const auto byte = [&](size_t at) {
        return static_cast<uint8_t>(text[at]);
    };
    const uint8_t lead = byte(i);
    size_t length = 0;
    uint32_t codePoint = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed; checking here also keeps the loop
    // below within bounds.
    if (i + length > text.size()) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        codePoint = codePoint << 6 | (byte(i + k) & 0x3F);
    }
    // Indexed by sequence length, the least code point that needs that many bytes. Anything
    // smaller is an overlong form: C0 80 decodes to 0, which is below 0x80, and is rejected.
    static constexpr uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest[length] || codePoint > 0x10FFFF || surrogate) {
        return 0;
    }
    return length;
}

void AppendJsonText(std::string_view text, std::string& out) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto byte = static_cast<uint8_t>(c);
        if (byte >= 0x80) {
            const size_t length = JsonUtf8SequenceLength(text, i);
            if (length == 0) {
                // Only one byte is skipped, so reading resumes at the very next one: E2 followed
                // by "A" gives one replacement character and then the "A".
                out += UTF8_REPLACEMENT;
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += hex[byte >> 4];
                out += hex[byte & 0xF];
            } else {
                out += c;
            }
            break;
        }
        ++i;
    }
    out += '"';
}

// Appends to `out` as it walks a value. Nothing clears `out` between calls, so one writer serves
// one text.
class JsonWriter final {
public:
    explicit JsonWriter(int indent) : mIndent(indent) {}

    void write(const Value& value, size_t depth) {
        // The outermost value has depth 0, so a value at depth 512 is still written and one at 513
        // throws.
        if (depth > JSON_WRITE_MAX_DEPTH) {
            throw ProgramError("JSON: a value nested deeper than " + std::to_string(JSON_WRITE_MAX_DEPTH) + " levels");
        }
        switch (value.kind()) {
        case Value::Kind::Null:
            out += "null";
            return;
        case Value::Kind::Bool:
            out += value.asBool() ? "true" : "false";
            return;
        case Value::Kind::Number: {
            const double number = value.asNumber();
            // `NumberToText` spells NaN and the infinities as words, which are not JSON, so they
            // are caught before it.
            out += std::isfinite(number) ? NumberToText(number) : "null";
            return;
        }
        case Value::Kind::Text:
            AppendJsonText(value.asText(), out);
            return;
        case Value::Kind::Bytes:
            // Base64 needs no escaping, but this call also supplies the quotes.
            AppendJsonText(EncodeBase64(value.asBytes()), out);
            return;
        case Value::Kind::List:
            writeList(value.asList(), depth);
            return;
        case Value::Kind::Map:
            writeMap(value.asMap(), depth);
            return;
        case Value::Kind::Object:
            writeObject(value.asObject(), depth);
            return;
        }
    }

    std::string out;

private:
    // A negative indent adds nothing, while an indent of 0 still breaks the line, only without
    // spaces.
    void newLine(size_t depth) {
        if (mIndent >= 0) {
            out += '\n';
            out.append(depth * static_cast<size_t>(mIndent), ' ');
        }
    }

    void writeList(const Value::List& list, size_t depth) {
        out += '[';
        for (size_t i = 0; i < list.size(); ++i) {
            out += i == 0 ? "" : ",";
            newLine(depth + 1);
            write(list[i], depth + 1);
        }
        // An empty list stays "[]" even when indenting; otherwise the closing bracket goes back to
        // the level of the list itself.
        if (!list.empty()) {
            newLine(depth);
        }
        out += ']';
    }

    void writeMap(const Value::Map& map, size_t depth) {
        out += '{';
        bool first = true;
        for (const auto& [key, entry] : map) {
            out += first ? "" : ",";
            first = false;
            newLine(depth + 1);
            AppendJsonText(key, out);
            out += mIndent >= 0 ? ": " : ":";
            write(entry, depth + 1);
        }
        if (!map.empty()) {
            newLine(depth);
        }
        out += '}';
    }

    void writeObject(const Ref<Object>& object, size_t depth) {
        if (Ref<IExternalizable> external = As<IExternalizable>(object)) {
            // The plain value takes the object's place, so it is written at the same depth and
            // keeps the same indentation.
            if (std::optional<Value> plain = external->plainValue()) {
                write(*plain, depth);
                return;
            }
        }
        out += "null";
    }

    int mIndent;
};

}  // namespace

Result<Value> ParseJson(std::string_view text, JsonLimits limits) {
    JsonValueBuilder builder(limits.maxDepth);
    bool parsed = false;
    try {
        parsed = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception& error) {
        return Result<Value>::Fail(std::string("JSON: ") + error.what());
    }
    if (!parsed) {
        // The builder's own reason is preferred, whether it came from the depth limit or from
        // `parse_error`; the general text covers a failure that left none.
        return Result<Value>::Fail(builder.error().empty() ? "JSON: not a JSON text" : builder.error());
    }
    return builder.takeResult();
}

std::string StringifyJson(const Value& value, int indent) {
    JsonWriter writer(indent);
    writer.write(value, 0);
    // `out` is a member of a local, which a return statement would copy without the explicit move.
    return std::move(writer.out);
}

}  // namespace tl
