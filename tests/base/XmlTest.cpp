/*
 * Checks that XML text becomes a tree of elements whose attributes can be read as text, numbers or
 * bools, and that bad input comes back as an error result instead of a tree. The result has to be
 * tested with ok() before its value is used.
 */
#include <gtest/gtest.h>

#include "base/Xml.h"

namespace tl {
namespace {

// The raw text begins right after the parenthesis because an XML declaration must stand at the
// very start of the document.
constexpr std::string_view FONT_XML = R"(<?xml version="1.0"?>
<!-- a bitmap font -->
<font>
  <info face="Round &amp; Bold" size="32" bold="1"/>
  <common lineHeight="38.5" base="0x1A" scaleW="256"/>
  <chars count="2">
    <char id="65" x="1" width="20"/>
    <char id="66" x="22" width="19"/>
  </chars>
  <kernings/>
  <note>Hello <![CDATA[<world>]]> &lt;3</note>
</font>)";

TEST(Xml, ReadsTheTreeAttributesAndText) {
    Result<XmlElement> parsed = ParseXml(FONT_XML);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    const XmlElement& font = parsed.value();
    EXPECT_EQ(font.name(), "font");
    // The five are info, common, chars, kernings and note; the comment and the line breaks between
    // them do not count.
    ASSERT_EQ(font.children().size(), 5u);

    const XmlElement* info = font.child("info");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->attribute("face"), "Round & Bold");
    EXPECT_EQ(info->attributeInt("size"), 32);
    EXPECT_TRUE(info->attributeBool("bold"));
    EXPECT_EQ(info->attribute("missing", "none"), "none");
    // The attribute exists but is not a number, so the fallback is returned, as for a missing one.
    EXPECT_EQ(info->attributeNumber("face", -1), -1);

    const XmlElement* common = font.child("common");
    EXPECT_EQ(common->attributeNumber("lineHeight"), 38.5);
    // Hex is understood: 0x1A is 26.
    EXPECT_EQ(common->attributeInt("base"), 26);
    EXPECT_EQ(common->attributes().front().first, "lineHeight");

    const std::vector<const XmlElement*> chars = font.child("chars")->childrenNamed("char");
    ASSERT_EQ(chars.size(), 2u);
    EXPECT_EQ(chars[1]->attributeInt("id"), 66);
    EXPECT_EQ(font.child("missing"), nullptr);
    // Plain text, CDATA and entities are joined into one text, and the markup inside CDATA stays
    // text.
    EXPECT_EQ(font.child("note")->text(), "Hello <world> <3");
    EXPECT_TRUE(font.child("kernings")->children().empty());
}

TEST(Xml, MalformedOrTooDeepTextFails) {
    const char* bad[] = {"", "<a>", "<a></b>", "<a x=1/>", "text only"};
    for (const char* text : bad) {
        Result<XmlElement> parsed = ParseXml(text);
        ASSERT_FALSE(parsed.ok()) << text;
        // Searching backward from place 0 can match at the start alone, so this tests for the
        // prefix.
        EXPECT_EQ(parsed.error().rfind("XML: ", 0), 0u);
    }
    std::string deep;
    for (int i = 0; i < 5000; ++i) {
        deep += "<n>";
    }
    // The tags are closed properly, so the depth is the one reason left to fail.
    for (int i = 0; i < 5000; ++i) {
        deep += "</n>";
    }
    Result<XmlElement> tooDeep = ParseXml(deep);
    ASSERT_FALSE(tooDeep.ok());
    EXPECT_NE(tooDeep.error().find("nested deeper"), std::string::npos);
}

}  // namespace
}  // namespace tl
