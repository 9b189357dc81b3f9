#include "client/social/MessageStyleUtility.h"

namespace tl {
namespace {

constexpr char STYLE_CODE_MARK = '\x1E';
constexpr std::string_view STYLE_CODE_START = "STYLE(fontcolor={";
constexpr std::string_view STYLE_CODE_END = "})";

}  // namespace

std::string MessageStyleUtility::removeFontCode(std::string_view text) {
    std::string opening(1, STYLE_CODE_MARK);
    opening.append(STYLE_CODE_START);
    const size_t begin = text.find(opening);
    if (begin == std::string_view::npos) {
        return std::string(text);
    }
    const size_t end = text.find(STYLE_CODE_END, begin + opening.size());
    if (end == std::string_view::npos || end + STYLE_CODE_END.size() >= text.size() ||
        text[end + STYLE_CODE_END.size()] != STYLE_CODE_MARK) {
        return std::string(text);
    }
    std::string result(text.substr(0, begin));
    result.append(text.substr(end + STYLE_CODE_END.size() + 1));
    return result;
}

}  // namespace tl
