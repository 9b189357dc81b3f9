#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Result.h"

namespace tl {

/// One element of a read-only XML tree: the atlas, bitmap-font and particle files. Attributes keep their
/// order; `text` is the element's own character data (text and CDATA directly inside it, joined).
class XmlElement final {
public:
    using Attribute = std::pair<std::string, std::string>;

    const std::string& name() const noexcept { return mName; }
    const std::vector<Attribute>& attributes() const noexcept { return mAttributes; }
    const std::string& text() const noexcept { return mText; }
    const std::vector<XmlElement>& children() const noexcept { return mChildren; }

    /// The attribute's text, or null when the element has none of that name.
    const std::string* findAttribute(std::string_view name) const noexcept;
    std::string attribute(std::string_view name, std::string_view otherwise = "") const;
    /// The attribute read as a number (locale-free, see `TextToNumber`); `otherwise` when absent or no number.
    double attributeNumber(std::string_view name, double otherwise = 0) const noexcept;
    /// `attributeNumber` through `ToInt32`.
    int32_t attributeInt(std::string_view name, int32_t otherwise = 0) const noexcept;
    /// "true" and "1" are true, "false" and "0" false; anything else gives `otherwise`.
    bool attributeBool(std::string_view name, bool otherwise = false) const noexcept;

    /// The first child element of that name, or null.
    const XmlElement* child(std::string_view name) const noexcept;
    /// Every child element of that name, in order.
    std::vector<const XmlElement*> childrenNamed(std::string_view name) const;

private:
    friend class XmlTreeBuilder;

    std::string mName;
    std::vector<Attribute> mAttributes;
    std::string mText;
    std::vector<XmlElement> mChildren;
};

/// Limits that keep a hostile XML text from exhausting the stack.
struct XmlLimits {
    size_t maxDepth = 64;
};

/// Parses an XML document and gives its root element. Entities are decoded; comments, processing instructions
/// and the document type are skipped (no external entity is ever fetched). Malformed text fails with the byte
/// position and the reason.
Result<XmlElement> ParseXml(std::string_view text, XmlLimits limits = {});

}  // namespace tl
