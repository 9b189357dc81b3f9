/*
 * Turns XML text into a self-contained tree of XmlElement values and answers lookups on it.
 * ParseXml lets pugixml parse the whole text first; XmlTreeBuilder then walks the parser's tree
 * recursively and copies names, attributes and text out of it. Syntax errors, a missing root and
 * excess depth come back as a failed Result. The lookups scan linearly, and those for a single
 * item take the first match.
 */
#include "base/Xml.h"

#include <pugixml.hpp>

#include "base/DecodeError.h"
#include "base/Numbers.h"

namespace tl {

/// Copies the parser's tree into ours, so that no parser type leaves this file.
class XmlTreeBuilder final {
public:
    explicit XmlTreeBuilder(size_t maxDepth) : mMaxDepth(maxDepth) {}

    // Recurses once per element level, so the depth check comes before any child is visited and
    // bounds the stack. The root is depth 1: with a maxDepth of 64 a 64th level is copied and a
    // 65th throws, which abandons the whole tree.
    XmlElement build(const pugi::xml_node& node, size_t depth) {
        if (depth > mMaxDepth) {
            throw DecodeError("XML: nested deeper than " + std::to_string(mMaxDepth) + " levels");
        }
        XmlElement element;
        element.mName = node.name();
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            element.mAttributes.emplace_back(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.mChildren.push_back(build(child, depth + 1));
            } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                // Text on both sides of a child element is joined with nothing between: "x", a
                // child, then "y" gives "xy".
                element.mText += child.value();
            }
        }
        return element;
    }

private:
    size_t mMaxDepth;
};

const std::string* XmlElement::findAttribute(std::string_view name) const noexcept {
    for (const Attribute& attribute : mAttributes) {
        if (attribute.first == name) {
            return &attribute.second;
        }
    }
    return nullptr;
}

std::string XmlElement::attribute(std::string_view name, std::string_view otherwise) const {
    const std::string* found = findAttribute(name);
    // An attribute that is present but empty gives the empty text, not `otherwise`.
    return found ? *found : std::string(otherwise);
}

double XmlElement::attributeNumber(std::string_view name, double otherwise) const noexcept {
    const std::string* found = findAttribute(name);
    if (!found) {
        return otherwise;
    }
    return TextToNumber(*found).value_or(otherwise);
}

int32_t XmlElement::attributeInt(std::string_view name, int32_t otherwise) const noexcept {
    const std::string* found = findAttribute(name);
    if (!found) {
        return otherwise;
    }
    const std::optional<double> number = TextToNumber(*found);
    return number ? ToInt32(*number) : otherwise;
}

bool XmlElement::attributeBool(std::string_view name, bool otherwise) const noexcept {
    const std::string* found = findAttribute(name);
    if (!found) {
        return otherwise;
    }
    // The match is exact: "True" or " 1" falls through to `otherwise`.
    if (*found == "true" || *found == "1") {
        return true;
    }
    if (*found == "false" || *found == "0") {
        return false;
    }
    return otherwise;
}

const XmlElement* XmlElement::child(std::string_view name) const noexcept {
    for (const XmlElement& element : mChildren) {
        if (element.mName == name) {
            return &element;
        }
    }
    return nullptr;
}

std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view name) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& element : mChildren) {
        if (element.mName == name) {
            // The pointers lead into mChildren, so they are valid only while this element lives
            // and its children stay unchanged.
            found.push_back(&element);
        }
    }
    return found;
}

Result<XmlElement> ParseXml(std::string_view text, XmlLimits limits) {
    // Owns the parser's nodes and strings, which die on return; hence the builder's copies.
    pugi::xml_document document;
    // The default keeps text and CDATA, decodes entities and drops whitespace-only text between elements.
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        return Result<XmlElement>::Fail("XML: " + std::string(parsed.description()) + " (byte " +
                                        std::to_string(parsed.offset) + ")");
    }
    const pugi::xml_node root = document.document_element();
    if (!root) {
        return Result<XmlElement>::Fail("XML: no root element");
    }
    try {
        // The exception only unwinds the recursion; here it becomes a failed Result.
        return XmlTreeBuilder(limits.maxDepth).build(root, 1);
    } catch (const DecodeError& error) {
        return Result<XmlElement>::Fail(error.what());
    }
}

}  // namespace tl
