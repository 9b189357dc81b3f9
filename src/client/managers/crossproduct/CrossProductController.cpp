#include "client/managers/crossproduct/CrossProductController.h"

#include <charconv>

#include "base/Log.h"

namespace tl {
namespace {

constexpr int32_t CROSS_PRODUCT_HEX_BASE = 16;

// Percent-decoding of one query part; '+' is a space. A broken escape is kept as written.
std::string CrossProductDecodeQueryPart(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            decoded.push_back(' ');
            continue;
        }
        if (c == '%' && i + 2 < text.size()) {
            int value = 0;
            const char* begin = text.data() + i + 1;
            const auto [end, error] = std::from_chars(begin, begin + 2, value, CROSS_PRODUCT_HEX_BASE);
            if (error == std::errc() && end == begin + 2) {
                decoded.push_back(static_cast<char>(value));
                i += 2;
                continue;
            }
        }
        decoded.push_back(c);
    }
    return decoded;
}

}  // namespace

std::map<std::string, std::string, std::less<>>& CrossProductController::Parameters() {
    static std::map<std::string, std::string, std::less<>> parameters;
    return parameters;
}

void CrossProductController::Init() {
    Parameters().clear();
}

void CrossProductController::ParseQuery(std::string_view query, std::map<std::string, std::string, std::less<>>& into) {
    size_t start = 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string_view::npos) {
            end = query.size();
        }
        const std::string_view pair = query.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (equals != std::string_view::npos && equals > 0) {
            into[CrossProductDecodeQueryPart(pair.substr(0, equals))] =
                CrossProductDecodeQueryPart(pair.substr(equals + 1));
        }
        start = end + 1;
    }
}

void CrossProductController::ParseURLParams(std::string_view address) {
    std::map<std::string, std::string, std::less<>> parameters;
    const size_t question = address.find('?');
    if (question != std::string_view::npos) {
        std::string_view query = address.substr(question + 1);
        query = query.substr(0, query.find('#'));
        ParseQuery(query, parameters);
    }
    Parameters() = std::move(parameters);
}

void CrossProductController::ParseURLParamsFromArguments(const std::vector<std::string>& arguments) {
    std::map<std::string, std::string, std::less<>> parameters;
    for (const std::string& argument : arguments) {
        const size_t question = argument.find('?');
        ParseQuery(question == std::string::npos ? std::string_view(argument)
                                                 : std::string_view(argument).substr(question + 1),
                   parameters);
    }
    Parameters() = std::move(parameters);
    LogInfo("launch parameters: {}", Parameters().size());
}

bool CrossProductController::ContainsContentViewParameters() {
    for (std::string_view key : {CONTENT_ID, CONTENT_VERSION, CONTENT_TYPE, CONTENT_COUNTRY}) {
        if (Parameters().find(key) == Parameters().end()) {
            return false;
        }
    }
    return true;
}

std::optional<std::string> CrossProductController::GetParameter(std::string_view key) {
    const auto found = Parameters().find(key);
    if (found == Parameters().end()) {
        return std::nullopt;
    }
    return found->second;
}

int32_t CrossProductController::ContentType() {
    const std::optional<std::string> text = GetParameter(CONTENT_TYPE);
    int32_t value = 0;
    if (!text) {
        return 0;
    }
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && end == text->data() + text->size() ? value : 0;
}

}  // namespace tl
