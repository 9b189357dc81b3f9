/*
 * Maps the keys of a layout node to typed setter calls on the component built from it. Each
 * supported class has a function holding one static table, and a table points to that of a base
 * class or to none. `ForComponent` finds the table by testing the component's class, most derived
 * first; `Find` then looks a key up in that table and on through its bases. The tables are built
 * on first use and not changed afterwards, so a found setter can be kept. Null from either step
 * means that the class or the key is not known here.
 */
#include "client/commonui/jsonsprite/plovette/LayoutPropertyTable.h"

#include <typeinfo>

#include "base/Value.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/commonui/jsonsprite/plovette/LayoutValues.h"
#include "client/commonui/jsonsprite/plovette/ResizableQuad.h"
#include "client/commonui/jsonsprite/plovette/buttons/ComposedButton.h"
#include "client/commonui/jsonsprite/plovette/buttons/DynamicButton.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicScale9Image.h"
#include "client/commonui/ui/BaseCheckBox.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/inputtext/NativeText.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/commonui/ui/progressbar/BaseProgressBar.h"
#include "client/commonui/ui/progressbar/RadialProgressBar.h"
#include "client/commonui/ui/scrollbar/ThumbTrack.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Image.h"
#include "plovettecustom/display/Quad.h"
#include "plovettecustom/display/Scale9Image.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

using layout::Color;
using layout::Flag;
using layout::Number;
using layout::RectangleOf;

// ---- The tables, one a class, each naming the table of its base ----------------------------------------------

const LayoutPropertyTable& DisplayObjectProperties() {
    // This table ends the chain of the display classes, so its keys work for a component of any
    // class whose chain leads here, and a key such as "x" need not be listed again. The inner
    // braces hold a key and a function without captures; `Of` ties them to the class. A key has to
    // match letter for letter: "scalex" finds nothing.
    static const LayoutPropertyTable table = LayoutPropertyTable::Of<DisplayObject>(
        nullptr, {
                     {"name", [](DisplayObject& o, const Value& v) { o.name = v.asText(); }},
                     {"x", [](DisplayObject& o, const Value& v) { o.setX(Number(v)); }},
                     {"y", [](DisplayObject& o, const Value& v) { o.setY(Number(v)); }},
                     {"width", [](DisplayObject& o, const Value& v) { o.setWidth(Number(v)); }},
                     {"height", [](DisplayObject& o, const Value& v) { o.setHeight(Number(v)); }},
                     {"forceWidth", [](DisplayObject& o, const Value& v) { o.setForceWidth(Number(v)); }},
                     {"forceHeight", [](DisplayObject& o, const Value& v) { o.setForceHeight(Number(v)); }},
                     {"customSize", [](DisplayObject& o, const Value& v) { o.setCustomSize(Flag(v)); }},
                     {"pivotX", [](DisplayObject& o, const Value& v) { o.setPivotX(Number(v)); }},
                     {"pivotY", [](DisplayObject& o, const Value& v) { o.setPivotY(Number(v)); }},
                     {"scaleX", [](DisplayObject& o, const Value& v) { o.setScaleX(Number(v)); }},
                     {"scaleY", [](DisplayObject& o, const Value& v) { o.setScaleY(Number(v)); }},
                     {"scale", [](DisplayObject& o, const Value& v) { o.setScale(Number(v)); }},
                     {"skewX", [](DisplayObject& o, const Value& v) { o.setSkewX(Number(v)); }},
                     {"skewY", [](DisplayObject& o, const Value& v) { o.setSkewY(Number(v)); }},
                     {"rotation", [](DisplayObject& o, const Value& v) { o.setRotation(Number(v)); }},
                     {"alpha", [](DisplayObject& o, const Value& v) { o.setAlpha(Number(v)); }},
                     {"visible", [](DisplayObject& o, const Value& v) { o.setVisible(Flag(v)); }},
                     {"touchable", [](DisplayObject& o, const Value& v) { o.touchable = Flag(v); }},
                     {"blendMode", [](DisplayObject& o, const Value& v) { o.setBlendMode(v.asText()); }},
                     {"offsetX", [](DisplayObject& o, const Value& v) { o.offsetX = Number(v); }},
                     {"offsetY", [](DisplayObject& o, const Value& v) { o.offsetY = Number(v); }},
                 });
    // The reference stays valid for the rest of the program: a static local is built by the first
    // call alone, even when two threads make it at once, and returned unchanged by later ones.
    return table;
}

const LayoutPropertyTable& SpriteProperties() {
    // `&DisplayObjectProperties()` builds the base table, if need be, before this one, so a chain
    // is complete as soon as its first table exists. This holds for the other tables with a base
    // as well.
    static const LayoutPropertyTable table = LayoutPropertyTable::Of<Sprite>(
        &DisplayObjectProperties(),
        {
            {"clipRect",
             [](Sprite& o, const Value& v) {
                 // Null takes the clipping away, and a rectangle sets it. The optional is written
                 // out so that both branches of the choice have a common type. The other rectangle
                 // keys of these tables make no such distinction and hand their value to
                 // `RectangleOf` as it is.
                 o.setClipRect(v.isNull() ? std::nullopt : std::optional<Rectangle>(RectangleOf(v)));
             }},
        });
    return table;
}

const LayoutPropertyTable& QuadProperties() {
    // A quad takes no "clipRect": its chain goes straight to the display object, past the sprite.
    static const LayoutPropertyTable table =
        LayoutPropertyTable::Of<Quad>(&DisplayObjectProperties(), {
                                                                      {"color",
                                                                       [](Quad& o, const Value& v) {
                                                                           // The key is repeated in the tables of classes whose
                                                                           // chains do not lead here, such as the button's and
                                                                           // the progress bar's, since each has a setter of its
                                                                           // own. A class without it in its chain, such as a
                                                                           // text field, does not know "color".
                                                                           o.setColor(Color(v));
                                                                       }},
                                                                      {"tinted",
                                                                       [](Quad& o, const Value& v) {
                                                                           o.tinted = Flag(v);
                                                                       }},
                                                                  });
    return table;
}

const LayoutPropertyTable& ImageProperties() {
    // Three tables serve an image: its own, the quad's and the display object's, searched in that
    // order.
    static const LayoutPropertyTable table =
        LayoutPropertyTable::Of<Image>(&QuadProperties(), {
                                                              {"smoothing",
                                                               [](Image& o, const Value& v) {
                                                                   // The text goes on as it is; no check is made here
                                                                   // that it names a known smoothing. The same goes for
                                                                   // the other keys given as text, such as "blendMode"
                                                                   // or "hAlign".
                                                                   o.setSmoothing(v.asText());
                                                               }},
                                                          });
    return table;
}

const LayoutPropertyTable& DynamicImageProperties() {
    // The longest chain here: DynamicImage, Image, Quad, DisplayObject. Looking up "x" compares 11
    // keys in this table, one in the image's, two in the quad's and two in the last, 16 in all.
    static const LayoutPropertyTable table =
        LayoutPropertyTable::Of<DynamicImage>(&ImageProperties(), {
                                                                      {"fitOn",
                                                                       [](DynamicImage& o, const Value& v) {
                                                                           o.setFitOn(RectangleOf(v));
                                                                       }},
                                                                      {"scaleOnFit",
                                                                       [](DynamicImage& o, const Value& v) {
                                                                           o.setScaleOnFit(Flag(v));
                                                                       }},
                                                                      {"scaleAfterTexture",
                                                                       [](DynamicImage& o, const Value& v) {
                                                                           o.setScaleAfterTexture(Flag(v));
                                                                       }},
                                                                      {"scale_x",
                                                                       [](DynamicImage& o, const Value& v) {
                                                                           // Not a second spelling of "scaleX": that key comes
                                                                           // from the root table and calls `setScaleX`, this
                                                                           // one calls `set_scale_x`. Both are found for a
                                                                           // dynamic image, so a slip of the underscore changes
                                                                           // the effect without any notice.
                                                                           o.set_scale_x(Number(v));
                                                                       }},
                                                                      {"scale_y",
                                                                       [](DynamicImage& o, const Value& v) {
                                                                           o.set_scale_y(Number(v));
                                                                       }},
                                                                      {"inner_visibility",
                                                                       [](DynamicImage& o, const Value& v) {
                                                                           // Also separate from "visible", which stays with the
                                                                           // display object; a layout can give the two
                                                                           // different values.
                                                                           o.set_inner_visibility(Flag(v));
                                                                       }},
                                                                      {"grid",
                                                                       [](DynamicImage& o, const Value& v) {
                                                                           o.setGrid(RectangleOf(v));
                                                                       }},
                                                                      {"vertex_0_alpha",
                                                                       [](DynamicImage& o, const Value& v) {
                                                                           // Entries hold plain function pointers, so the
                                                                           // lambdas cannot capture a corner number from a
                                                                           // loop; the index is written out for each of the
                                                                           // four keys. Key and index have to agree:
                                                                           // "vertex_0_alpha" sets corner 0, "vertex_3_alpha"
                                                                           // corner 3.
                                                                           o.setCornerAlpha(0, Number(v));
                                                                       }},
                                                                      {"vertex_1_alpha",
                                                                       [](DynamicImage& o, const Value& v) {
                                                                           o.setCornerAlpha(1, Number(v));
                                                                       }},
                                                                      {"vertex_2_alpha",
                                                                       [](DynamicImage& o, const Value& v) {
                                                                           o.setCornerAlpha(2, Number(v));
                                                                       }},
                                                                      {"vertex_3_alpha",
                                                                       [](DynamicImage& o, const Value& v) {
                                                                           o.setCornerAlpha(3, Number(v));
                                                                       }},
                                                                  });
    return table;
}

const LayoutPropertyTable& Scale9ImageProperties() {
    // Despite the name of the class, this table does not build on the image's: the base is the
    // display object, so "smoothing" and "tinted" are unknown to a scale-nine image, and "color"
    // has to be listed here.
    static const LayoutPropertyTable table =
        LayoutPropertyTable::Of<Scale9Image>(&DisplayObjectProperties(), {
                                                                             {"color",
                                                                              [](Scale9Image& o, const Value& v) {
                                                                                  o.setColor(Color(v));
                                                                              }},
                                                                             {"alpha",
                                                                              [](Scale9Image& o, const Value& v) {
                                                                                  // "alpha" is in the base table too. `Find` reaches
                                                                                  // this entry first, and the call goes through
                                                                                  // `Scale9Image`, so a `setAlpha` declared there is
                                                                                  // used even where it merely hides the inherited one.
                                                                                  // Dropping the entry as a duplicate could therefore
                                                                                  // change which method runs.
                                                                                  o.setAlpha(Number(v));
                                                                              }},
                                                                             {"scaleIfSmaller",
                                                                              [](Scale9Image& o, const Value& v) {
                                                                                  o.setScaleIfSmaller(Flag(v));
                                                                              }},
                                                                         });
    return table;
}

const LayoutPropertyTable& TextFieldProperties() {
    // These keys serve the base class and, through the chain, the layout text field. Where a
    // setter is virtual, as `setText` and `setHtmlText` are, the call lands in the subclass, so
    // `DynamicTextfield` needs no entries of its own for them.
    static const LayoutPropertyTable table = LayoutPropertyTable::Of<TextField>(&DisplayObjectProperties(),
                                                                                {
                                                                                    {"text",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         // For a `DynamicTextfield` this runs its whole
                                                                                         // option chain, with the options as they stand at
                                                                                         // that moment. The table gives no order; the
                                                                                         // reader's order of calls decides it.
                                                                                         o.setText(v.asText());
                                                                                     }},
                                                                                    {"htmlText",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         // On a `DynamicTextfield` this way skips the number,
                                                                                         // mask and prefix options. In a node with both
                                                                                         // "text" and "htmlText", the later call decides how
                                                                                         // the field is treated when the locale changes.
                                                                                         o.setHtmlText(v.asText());
                                                                                     }},
                                                                                    {"fontName",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         o.setFontName(v.asText());
                                                                                     }},
                                                                                    {"fontSize",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         o.setFontSize(Number(v));
                                                                                     }},
                                                                                    {"fontColor",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         // The key says "fontColor" while the method is
                                                                                         // `setColor`. "color" is not a key of text fields,
                                                                                         // as neither this table nor the display object's
                                                                                         // lists it; for buttons the two keys are different
                                                                                         // settings.
                                                                                         o.setColor(Color(v));
                                                                                     }},
                                                                                    {"bold",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         o.setBold(Flag(v));
                                                                                     }},
                                                                                    {"italic",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         o.setItalic(Flag(v));
                                                                                     }},
                                                                                    {"underline",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         o.setUnderline(Flag(v));
                                                                                     }},
                                                                                    {"kerning",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         o.setKerning(Flag(v));
                                                                                     }},
                                                                                    {"autoScale",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         // "autoScale" is a flag, "autoSize" below a text.
                                                                                         // The two are easily mixed up, and the table does
                                                                                         // not object, since an entry converts whatever value
                                                                                         // arrives.
                                                                                         o.setAutoScale(Flag(v));
                                                                                     }},
                                                                                    {"autoSize",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         o.setAutoSize(v.asText());
                                                                                     }},
                                                                                    {"hAlign",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         o.setHAlign(v.asText());
                                                                                     }},
                                                                                    {"vAlign",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         o.setVAlign(v.asText());
                                                                                     }},
                                                                                    {"truncate",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         o.setTruncate(Flag(v));
                                                                                     }},
                                                                                    {"multiline",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         o.setMultiline(Flag(v));
                                                                                     }},
                                                                                    {"wordWrap",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         o.setWordWrap(Flag(v));
                                                                                     }},
                                                                                    {"maxWidth",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         // Goes through `Integer`, while "width" goes through
                                                                                         // `Number`: a limit is a whole number here, a size
                                                                                         // need not be.
                                                                                         o.setMaxWidth(
                                                                                             layout::Integer(v));
                                                                                     }},
                                                                                    {"maxHeight",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         o.setMaxHeight(
                                                                                             layout::Integer(v));
                                                                                     }},
                                                                                    {"batchable",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         o.setBatchable(Flag(v));
                                                                                     }},
                                                                                    {"border",
                                                                                     [](TextField& o, const Value& v) {
                                                                                         // "border" is a flag for text fields and input texts
                                                                                         // alike, in two unrelated tables; the colour and
                                                                                         // thickness of a border are keys of the native text
                                                                                         // alone.
                                                                                         o.setBorder(Flag(v));
                                                                                     }},
                                                                                });
    return table;
}

// A layout text field's options act on the texts set after them; the reader sets "text" before these keys.
const LayoutPropertyTable& DynamicTextfieldProperties() {
    using Entry = std::pair<std::string_view, void (*)(DynamicTextfield&, const Value&)>;
    // The keys added here change how a text is shown, not the text itself. A key unknown to the
    // whole chain costs 7 comparisons here, 20 in the text field's table and 22 in the display
    // object's, 49 in all, before null comes back.
    static const LayoutPropertyTable
        table = LayoutPropertyTable::Of<DynamicTextfield>(&TextFieldProperties(),
                                                          {
                                                              Entry{"typeWriter",
                                                                    [](DynamicTextfield& o, const Value& v) {
                                                                        // True forces a redraw, and the rebuilt glyphs start
                                                                        // the reveal, so a text set earlier from the same
                                                                        // node is still typed out. False affects later
                                                                        // rebuilds and leaves a running reveal alone.
                                                                        o.setTypeWriter(Flag(v));
                                                                    }},
                                                              Entry{"pUseTypeWriterSound",
                                                                    [](DynamicTextfield& o, const Value& v) {
                                                                        // Written to the field directly. It is read for each
                                                                        // glyph when a reveal is put together, so a later
                                                                        // change is heard from the next reveal on.
                                                                        o.pUseTypeWriterSound = Flag(v);
                                                                    }},
                                                              Entry{"formatNumbers",
                                                                    [](DynamicTextfield& o, const Value& v) {
                                                                        // Fit for fields that hold numbers: once set, a
                                                                        // later text that is no number, such as "Ready",
                                                                        // comes out as 0. The node's own "text", set
                                                                        // earlier, stays as written until then.
                                                                        o.setFormatNumbers(Flag(v));
                                                                    }},
                                                              Entry{"transformNumbers",
                                                                    [](DynamicTextfield& o, const Value& v) {
                                                                        // Works before "formatNumbers" in `setText`: with
                                                                        // both set, the grouping parses the abbreviated text
                                                                        // and not the number that was passed in.
                                                                        o.setTransformNumbers(Flag(v));
                                                                    }},
                                                              Entry{"displayAsPassword",
                                                                    [](DynamicTextfield& o, const Value& v) {
                                                                        // Masks texts set later and the translation shown
                                                                        // after a change of locale; this call does not pass
                                                                        // the node's own "text" through the mask.
                                                                        o.setDisplayAsPassword(Flag(v));
                                                                    }},
                                                              Entry{"reachValue",
                                                                    [](DynamicTextfield& o, const Value& v) {
                                                                        // Resets the count to 0 without touching what is
                                                                        // shown. The number to count to comes from the next
                                                                        // `setText`, not from the "text" of the node, which
                                                                        // was set earlier.
                                                                        o.setReachValue(Flag(v));
                                                                    }},
                                                              Entry{"appender",
                                                                    [](DynamicTextfield& o, const Value& v) {
                                                                        // In spite of the key's name the value goes in front
                                                                        // of the text. With "+" a later "25" shows as "+25";
                                                                        // an empty value removes the prefix, and a counting
                                                                        // field repeats it at each step.
                                                                        o.setAppender(v.asText());
                                                                    }},
                                                          });
    return table;
}

const LayoutPropertyTable& BaseButtonProperties() {
    // The base is the display object, so a button takes no "clipRect" from a layout. The keys fall
    // into groups: the label, the colours, the icon, the selection and the look when pressed or
    // disabled. With 25 entries this is the longest table, and an inherited key is compared with
    // all of them first.
    static const LayoutPropertyTable table =
        LayoutPropertyTable::Of<BaseButton>(&DisplayObjectProperties(), {
                                                                            {"text",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 // The same key as for a text field, but a different
                                                                                 // method: the button's chain does not pass through
                                                                                 // the text field's table, so the text settings are
                                                                                 // listed again and go to the button itself.
                                                                                 o.setText(v.asText());
                                                                             }},
                                                                            {"htmlText",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setHtmlText(v.asText());
                                                                             }},
                                                                            {"fontName",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setFontName(v.asText());
                                                                             }},
                                                                            {"fontSize",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setFontSize(Number(v));
                                                                             }},
                                                                            {"fontColor",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 // "fontColor" goes to `setFontColor` and "color"
                                                                                 // further down to `setColor`, so both can be given
                                                                                 // in one node. On a text field the first of these
                                                                                 // keys already ends in `setColor`.
                                                                                 o.setFontColor(Color(v));
                                                                             }},
                                                                            {"fontBold",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 // Several label keys differ from the text field's:
                                                                                 // "fontBold" for "bold", "textHAlign" for "hAlign",
                                                                                 // "textAutoScale" for "autoScale", "textBorder" for
                                                                                 // "border". A node turned from a text field into a
                                                                                 // button has to change them, as `Find` gives null
                                                                                 // for the old ones.
                                                                                 o.setFontBold(Flag(v));
                                                                             }},
                                                                            {"textBounds",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 // Stands apart from "width" and "height", which stay
                                                                                 // with the display object and go through other
                                                                                 // setters.
                                                                                 o.setTextBounds(RectangleOf(v));
                                                                             }},
                                                                            {"textHAlign",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setTextHAlign(v.asText());
                                                                             }},
                                                                            {"textVAlign",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setTextVAlign(v.asText());
                                                                             }},
                                                                            {"textAutoScale",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setTextAutoScale(Flag(v));
                                                                             }},
                                                                            {"textBorder",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setTextBorder(Flag(v));
                                                                             }},
                                                                            {"color",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setColor(Color(v));
                                                                             }},
                                                                            {"downColor",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setDownColor(Color(v));
                                                                             }},
                                                                            {"iconVisible",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 // The icon keys show, shift and scale an icon; none
                                                                                 // of the keys in this table says which picture it
                                                                                 // is.
                                                                                 o.setIconVisible(Flag(v));
                                                                             }},
                                                                            {"iconOffsetX",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setIconOffsetX(Number(v));
                                                                             }},
                                                                            {"iconOffsetY",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setIconOffsetY(Number(v));
                                                                             }},
                                                                            {"iconScaleX",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setIconScaleX(Number(v));
                                                                             }},
                                                                            {"iconScaleY",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setIconScaleY(Number(v));
                                                                             }},
                                                                            {"selectable",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setSelectable(Flag(v));
                                                                             }},
                                                                            {"selected",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 // "selectable", "selected" and "lockAtSelected" are
                                                                                 // three separate calls. If their order matters to
                                                                                 // the button, it has to be kept by whoever walks the
                                                                                 // node, because the table has no say in it.
                                                                                 o.setSelected(Flag(v));
                                                                             }},
                                                                            {"lockAtSelected",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setLockAtSelected(Flag(v));
                                                                             }},
                                                                            {"enabled",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 // This flag and the two keys for the disabled look
                                                                                 // are passed on separately, so a layout can prepare
                                                                                 // the look of a button that is disabled later from
                                                                                 // code.
                                                                                 o.setEnabled(Flag(v));
                                                                             }},
                                                                            {"scaleWhenDown",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 // A number, not a flag, in contrast to
                                                                                 // "grayScaleAtDisabled"; the conversion is picked by
                                                                                 // the entry and not by the kind of value in the
                                                                                 // layout.
                                                                                 o.setScaleWhenDown(Number(v));
                                                                             }},
                                                                            {"alphaWhenDisabled",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setAlphaWhenDisabled(Number(v));
                                                                             }},
                                                                            {"grayScaleAtDisabled",
                                                                             [](BaseButton& o, const Value& v) {
                                                                                 o.setGrayScaleAtDisabled(Flag(v));
                                                                             }},
                                                                        });
    return table;
}

const LayoutPropertyTable& DynamicButtonProperties() {
    // One key more than the button. The chain is DynamicButton, BaseButton, DisplayObject, so "x"
    // is found after 1 + 25 + 2 = 28 comparisons.
    static const LayoutPropertyTable table =
        LayoutPropertyTable::Of<DynamicButton>(&BaseButtonProperties(), {
                                                                            {"clickSoundId",
                                                                             [](DynamicButton& o, const Value& v) {
                                                                                 // The key is kept out of the button's table, whose
                                                                                 // setters see no more than a `BaseButton`; a
                                                                                 // component that is a plain button therefore gives
                                                                                 // null for "clickSoundId".
                                                                                 o.setClickSoundId(v.asText());
                                                                             }},
                                                                        });
    return table;
}

const LayoutPropertyTable& DynamicScale9ButtonProperties() {
    // The entry repeats the one above for another class. A setter is written for one class and
    // takes a reference to it, so the two cannot share an entry, though they share the base table.
    static const LayoutPropertyTable table = LayoutPropertyTable::Of<DynamicScale9Button>(
        &BaseButtonProperties(), {
                                     {"clickSoundId",
                                      [](DynamicScale9Button& o, const Value& v) {
                                          o.setClickSoundId(v.asText());
                                      }},
                                 });
    return table;
}

const LayoutPropertyTable& DisplayObjectListProperties() {
    // The list builds on the sprite and so takes "clipRect" as well. Its direction, circle, offset
    // and order have setters but no key in this chain; `Find` gives null for "horizontal" or
    // "circular".
    static const LayoutPropertyTable table =
        LayoutPropertyTable::Of<DisplayObjectList>(&SpriteProperties(), {
                                                                            {"padding",
                                                                             [](DisplayObjectList& o, const Value& v) {
                                                                                 // Stores the number and moves nothing: the children
                                                                                 // are arranged by `PlaceItems`, which has to run
                                                                                 // after this key to take it into account. 10 means
                                                                                 // ten pixels in a line and ten degrees on a circle.
                                                                                 o.setPadding(Number(v));
                                                                             }},
                                                                            {"radius",
                                                                             [](DisplayObjectList& o, const Value& v) {
                                                                                 // Stored in the same way; it can come before or
                                                                                 // after "padding", as neither setter reads the
                                                                                 // other's value.
                                                                                 o.setRadius(Number(v));
                                                                             }},
                                                                        });
    return table;
}

const LayoutPropertyTable& ItemListProperties() {
    // No base: an item list gets one key and nothing of the display object's. "x" or "visible"
    // gives null on it, so a caller has to be ready for a table that knows hardly any of a node's
    // keys.
    static const LayoutPropertyTable table =
        LayoutPropertyTable::Of<ItemList>(nullptr, {
                                                       {"allowOverFlow",
                                                        [](ItemList& o, const Value& v) {
                                                            // The capital F is part of the key; "allowOverflow"
                                                            // is not found.
                                                            o.setAllowOverFlow(Flag(v));
                                                        }},
                                                   });
    return table;
}

// The platform entry of a text input takes its keys from the node's "inputText" object.
const LayoutPropertyTable& InputTextProperties() {
    using Entry = std::pair<std::string_view, void (*)(IInputText&, const Value&)>;
    // Also without a base: position, size and "alpha" are listed here because no display object
    // table follows. "visible", "name" and "rotation" are therefore not known to this chain.
    static const LayoutPropertyTable table = LayoutPropertyTable::Of<IInputText>(nullptr, {
                                                                                              Entry{"x",
                                                                                                    [](IInputText& o,
                                                                                                       const Value& v) {
                                                                                                        // Calls the `setX` of the input, not that of a
                                                                                                        // component around it. As the keys come from the
                                                                                                        // nested object, the node's own "x" and this one are
                                                                                                        // two values.
                                                                                                        o.setX(
                                                                                                            Number(v));
                                                                                                    }},
                                                                                              Entry{"y",
                                                                                                    [](IInputText& o,
                                                                                                       const Value& v) {
                                                                                                        o.setY(
                                                                                                            Number(v));
                                                                                                    }},
                                                                                              Entry{"width",
                                                                                                    [](IInputText& o,
                                                                                                       const Value& v) {
                                                                                                        o.setWidth(
                                                                                                            Number(v));
                                                                                                    }},
                                                                                              Entry{"height",
                                                                                                    [](IInputText& o,
                                                                                                       const Value& v) {
                                                                                                        o.setHeight(
                                                                                                            Number(v));
                                                                                                    }},
                                                                                              Entry{"fontSize",
                                                                                                    [](IInputText& o,
                                                                                                       const Value& v) {
                                                                                                        o.setFontSize(
                                                                                                            Number(v));
                                                                                                    }},
                                                                                              Entry{"fontWeight",
                                                                                                    [](IInputText& o,
                                                                                                       const Value& v) {
                                                                                                        // "fontWeight" is a text and "bold" a flag, each
                                                                                                        // with a setter of its own. The table does not
                                                                                                        // settle which of them prevails when an object has
                                                                                                        // both.
                                                                                                        o.setFontWeight(
                                                                                                            v.asText());
                                                                                                    }},
                                                                                              Entry{"bold",
                                                                                                    [](
                                                                                                        IInputText& o,
                                                                                                        const Value& v) {
                                                                                                        o.setBold(
                                                                                                            Flag(v));
                                                                                                    }},
                                                                                              Entry{
                                                                                                  "fontPosture",
                                                                                                  [](IInputText& o,
                                                                                                     const Value& v) {
                                                                                                      // A text as well; text fields have the flag "italic"
                                                                                                      // in its place, which is not a key here.
                                                                                                      o.setFontPosture(
                                                                                                          v.asText());
                                                                                                  }},
                                                                                              Entry{"textAlign",
                                                                                                    [](IInputText& o,
                                                                                                       const Value& v) {
                                                                                                        // "textAlign", not "hAlign" as in a text field or
                                                                                                        // "textHAlign" as in a button.
                                                                                                        o.setTextAlign(
                                                                                                            v.asText());
                                                                                                    }},
                                                                                              Entry{"maxChars",
                                                                                                    [](IInputText& o,
                                                                                                       const Value& v) {
                                                                                                        // A whole number, as a count of characters has no
                                                                                                        // fraction; `Integer` is named in full because the
                                                                                                        // using-declarations above leave it out.
                                                                                                        o.setMaxChars(
                                                                                                            layout::
                                                                                                                Integer(
                                                                                                                    v));
                                                                                                    }},
                                                                                              Entry{"restrict",
                                                                                                    [](IInputText& o,
                                                                                                       const Value& v) {
                                                                                                        o.setRestrict(
                                                                                                            v.asText());
                                                                                                    }},
                                                                                              Entry{
                                                                                                  "displayAsPassword",
                                                                                                  [](IInputText& o,
                                                                                                     const Value& v) {
                                                                                                      // Three classes have this key, each with its own
                                                                                                      // setter: the layout text field, this input and the
                                                                                                      // smart input text. A value given inside the nested
                                                                                                      // object is passed by this entry to the input alone.
                                                                                                      o.setDisplayAsPassword(
                                                                                                          Flag(v));
                                                                                                  }},
                                                                                              Entry{"editable",
                                                                                                    [](IInputText& o,
                                                                                                       const Value& v) {
                                                                                                        // The smart input text lists the same key for
                                                                                                        // itself; which of the two setters runs depends on
                                                                                                        // the component that the table was asked for.
                                                                                                        o.setEditable(
                                                                                                            Flag(v));
                                                                                                    }},
                                                                                              Entry{"border",
                                                                                                    [](IInputText& o,
                                                                                                       const Value& v) {
                                                                                                        o.setBorder(
                                                                                                            Flag(v));
                                                                                                    }},
                                                                                              Entry{"alpha",
                                                                                                    [](IInputText& o,
                                                                                                       const Value& v) {
                                                                                                        o.setAlpha(
                                                                                                            Number(v));
                                                                                                    }},
                                                                                              Entry{
                                                                                                  "autoCapitalize",
                                                                                                  [](IInputText& o,
                                                                                                     const Value& v) {
                                                                                                      // A text, while "autoCorrect" next to it is a flag.
                                                                                                      // A true or false given for this key goes through
                                                                                                      // `asText`, not through `Flag`.
                                                                                                      o.setAutoCapitalize(
                                                                                                          v.asText());
                                                                                                  }},
                                                                                              Entry{
                                                                                                  "autoCorrect",
                                                                                                  [](IInputText& o,
                                                                                                     const Value& v) {
                                                                                                      o.setAutoCorrect(
                                                                                                          Flag(v));
                                                                                                  }},
                                                                                              Entry{"locale",
                                                                                                    [](IInputText& o,
                                                                                                       const Value& v) {
                                                                                                        // Comes from the layout as a fixed text; nothing in
                                                                                                        // this entry ties it to the current language of the
                                                                                                        // localisation manager.
                                                                                                        o.setLocale(
                                                                                                            v.asText());
                                                                                                    }},
                                                                                              Entry{
                                                                                                  "returnKeyLabel",
                                                                                                  [](IInputText& o,
                                                                                                     const Value& v) {
                                                                                                      o.setReturnKeyLabel(
                                                                                                          v.asText());
                                                                                                  }},
                                                                                              Entry{
                                                                                                  "softKeyboardType",
                                                                                                  [](IInputText& o,
                                                                                                     const Value& v) {
                                                                                                      o.setSoftKeyboardType(
                                                                                                          v.asText());
                                                                                                  }},
                                                                                          });
    return table;
}

const LayoutPropertyTable& NativeTextProperties() {
    using Entry = std::pair<std::string_view, void (*)(NativeText&, const Value&)>;
    // The native text adds three border keys to those of the interface, so its chain is two tables
    // long. The setters of the base table see an `IInputText` and these a `NativeText`; the same
    // object serves both, as its class was tested before the table was handed out.
    static const LayoutPropertyTable table =
        LayoutPropertyTable::Of<NativeText>(&InputTextProperties(), {
                                                                        Entry{"borderColor",
                                                                              [](NativeText& o, const Value& v) {
                                                                                  // Colour, thickness and corner size are separate
                                                                                  // from the flag "border", which the interface's
                                                                                  // table has. These three entries do not call
                                                                                  // `setBorder` themselves.
                                                                                  o.setBorderColor(Color(v));
                                                                              }},
                                                                        Entry{"borderThickness",
                                                                              [](NativeText& o, const Value& v) {
                                                                                  o.setBorderThickness(Number(v));
                                                                              }},
                                                                        Entry{"borderCornerSize",
                                                                              [](NativeText& o, const Value& v) {
                                                                                  o.setBorderCornerSize(Number(v));
                                                                              }},
                                                                    });
    return table;
}

const LayoutPropertyTable& SmartInputTextProperties() {
    using Entry = std::pair<std::string_view, void (*)(SmartInputText&, const Value&)>;
    // The smart input text goes through the sprite's chain and not through the input table, so it
    // takes "clipRect", "scaleX" or "visible", while "fontSize" and "maxChars" give null on the
    // component itself.
    static const LayoutPropertyTable table =
        LayoutPropertyTable::Of<SmartInputText>(&SpriteProperties(), {
                                                                         Entry{"displayAsPassword",
                                                                               [](SmartInputText& o, const Value& v) {
                                                                                   o.setDisplayAsPassword(Flag(v));
                                                                               }},
                                                                         Entry{"editable",
                                                                               [](SmartInputText& o, const Value& v) {
                                                                                   o.setEditable(Flag(v));
                                                                               }},
                                                                         Entry{"tapEnabled",
                                                                               [](SmartInputText& o, const Value& v) {
                                                                                   // "tapEnabled" is found for this class alone;
                                                                                   // "touchable" from the root table is another switch,
                                                                                   // and the two are set separately.
                                                                                   o.setTapEnabled(Flag(v));
                                                                               }},
                                                                     });
    return table;
}

// Fills the handler's colour from a list. It serves as an entry in the table below, which is why
// it has the same two parameters as the lambdas there.
void SetPreviewFogColor(RenderToTextureHandler& handler, const Value& value) {
    // Three channels from 0 to 1; -1 in any of them means no fog of its own.
    const std::vector<Value>& channels = value.asList();
    // Runs over the handler's channels and not over the list, so no list can write past the array:
    // extra entries are ignored and missing ones become -1.
    for (size_t index = 0; index < handler.customFogColor.size(); ++index) {
        // [0.2, 0.4] gives 0.2, 0.4, -1 and so means no own fog, as does an empty list; [0.2, 0.4,
        // 0.6, 0.8] gives the first three. The size test comes before the element is read. This
        // line does not hold the values to their range.
        handler.customFogColor[index] = index < channels.size() ? Number(channels[index]) : -1;
    }
}

const LayoutPropertyTable& RenderToTextureHandlerProperties() {
    using H = RenderToTextureHandler;
    // The table has no base, so "visible" here is the handler's own, and "x" or "width" are not
    // known. The four keys beginning with "p" and the two fog keys write fields, the others call
    // setters. "customFogColor" names a function where the others have a lambda, as it needs a
    // loop, and "customFogIntensity" is read as a whole number although the colour's channels are
    // fractions.
    static const LayoutPropertyTable table = LayoutPropertyTable::Of<H>(
        nullptr, {
                     {"pRotate", [](H& o, const Value& v) { o.pRotate = Flag(v); }},
                     {"pOnlyRenderOnce", [](H& o, const Value& v) { o.pOnlyRenderOnce = Flag(v); }},
                     {"pFitOnCamera", [](H& o, const Value& v) { o.pFitOnCamera = Flag(v); }},
                     {"pCanRender", [](H& o, const Value& v) { o.pCanRender = Flag(v); }},
                     {"touchRotation", [](H& o, const Value& v) { o.setTouchRotation(Flag(v)); }},
                     {"visible", [](H& o, const Value& v) { o.setVisible(Flag(v)); }},
                     {"backgroundColor", [](H& o, const Value& v) { o.setBackgroundColor(Color(v)); }},
                     {"backgroundAlpha", [](H& o, const Value& v) { o.setBackgroundAlpha(Number(v)); }},
                     {"customFogColor", &SetPreviewFogColor},
                     {"customFogIntensity", [](H& o, const Value& v) { o.customFogIntensity = layout::Integer(v); }},
                     {"lock", [](H& o, const Value& v) { o.setLock(Flag(v)); }},
                 });
    return table;
}

// The node's own keys went to the container already; the component keeps only its name.
const LayoutPropertyTable& ThumbTrackProperties() {
    using Entry = std::pair<std::string_view, void (*)(ThumbTrack&, const Value&)>;
    // The single entry also keeps the class known: `ForComponent` returns a table for it, and the
    // node's other keys simply come back as null from `Find`.
    static const LayoutPropertyTable table =
        LayoutPropertyTable::Of<ThumbTrack>(nullptr, {
                                                         Entry{"name",
                                                               [](ThumbTrack& o, const Value& v) {
                                                                   // The same key that display objects have, but
                                                                   // through `setName`, since this chain does not reach
                                                                   // the root table; there the name is a field.
                                                                   o.setName(v.asText());
                                                               }},
                                                     });
    return table;
}

// Reads a list of colours in its order; the position in the result is the position in the layout.
// An empty list gives an empty vector, which is passed to `setColorRatios` all the same.
std::vector<uint32_t> LayoutColorList(const Value& value) {
    std::vector<uint32_t> colors;
    for (const Value& entry : value.asList()) {
        // Each entry goes through the same `Color` conversion as a single "color" key, so a list
        // may use the same notations.
        colors.push_back(Color(entry));
    }
    return colors;
}

const LayoutPropertyTable& ProgressBarProperties() {
    using Entry = std::pair<std::string_view, void (*)(BaseProgressBar&, const Value&)>;
    // The bar builds on the sprite, so it takes "clipRect" and the display keys as well. A class
    // derived from `BaseProgressBar` gets these keys too, since the class test accepts subclasses.
    static const LayoutPropertyTable table = LayoutPropertyTable::Of<BaseProgressBar>(
        &SpriteProperties(), {
                                 Entry{"horizontal",
                                       [](BaseProgressBar& o, const Value& v) {
                                           // A key for the progress bar but not for
                                           // `DisplayObjectList`, although both classes have a
                                           // `setHorizontal`.
                                           o.setHorizontal(Flag(v));
                                       }},
                                 Entry{"immediate",
                                       [](BaseProgressBar& o, const Value& v) {
                                           o.setImmediate(Flag(v));
                                       }},
                                 Entry{"colorRatios",
                                       [](BaseProgressBar& o, const Value& v) {
                                           // Takes the whole list at once; a single colour goes to
                                           // "color" instead, which is another setter.
                                           o.setColorRatios(LayoutColorList(v));
                                       }},
                                 Entry{"ratio",
                                       [](BaseProgressBar& o, const Value& v) {
                                           // This entry applies no limit; a ratio of 1.5 in the
                                           // layout is handed to the bar as it is.
                                           o.setRatio(Number(v));
                                       }},
                                 Entry{"color",
                                       [](BaseProgressBar& o, const Value& v) {
                                           o.setColor(Color(v));
                                       }},
                             });
    return table;
}

const LayoutPropertyTable& CheckBoxProperties() {
    using Entry = std::pair<std::string_view, void (*)(BaseCheckBox&, const Value&)>;
    // The check box's chain goes to the sprite and not to the button: "selected" is listed again
    // here, while "enabled" and "selectable" are not known to it.
    static const LayoutPropertyTable table =
        LayoutPropertyTable::Of<BaseCheckBox>(&SpriteProperties(), {
                                                                       Entry{"selected",
                                                                             [](BaseCheckBox& o, const Value& v) {
                                                                                 o.setSelected(Flag(v));
                                                                             }},
                                                                       Entry{"label",
                                                                             [](BaseCheckBox& o, const Value& v) {
                                                                                 // Buttons and text fields call this "text"; here
                                                                                 // that key gives null, as "label" does for them.
                                                                                 o.setLabel(v.asText());
                                                                             }},
                                                                       Entry{"htmlLabel",
                                                                             [](BaseCheckBox& o, const Value& v) {
                                                                                 o.setHtmlLabel(v.asText());
                                                                             }},
                                                                       Entry{"labelFont",
                                                                             [](BaseCheckBox& o, const Value& v) {
                                                                                 // The font is the one setting of the label's look
                                                                                 // here; its size and colour have no key in this
                                                                                 // chain.
                                                                                 o.setLabelFont(v.asText());
                                                                             }},
                                                                   });
    return table;
}

const LayoutPropertyTable& RadialProgressBarProperties() {
    using Entry = std::pair<std::string_view, void (*)(RadialProgressBar&, const Value&)>;
    // In spite of the names this class does not use the table of `BaseProgressBar`: the base is
    // the sprite's, so "ratio" is listed anew, and "color", "horizontal" and "immediate" give
    // null.
    static const LayoutPropertyTable table = LayoutPropertyTable::Of<RadialProgressBar>(
        &SpriteProperties(), {
                                 Entry{"ratio",
                                       [](RadialProgressBar& o, const Value& v) {
                                           o.setRatio(Number(v));
                                       }},
                             });
    return table;
}

// Pairs a class test with the function that gives its table. Both are plain function pointers, so
// the list below can be made without building any table: the table of a class that never turns up
// is not built, except as the base of another.
struct LayoutTableEntry {
    // Tells whether an object is of the class or derived from it.
    bool (*isInstance)(const Object&);
    // Called on a match, at which point the table and its bases come into being if they were not
    // there.
    const LayoutPropertyTable& (*table)();
};

// One test function a class, made by the template so that its address can stand in the list. `T`
// has to be a complete type for the cast, so a class added to the list needs its header included
// above.
template <class T>
bool LayoutIsA(const Object& object) {
    // A pointer cast gives null for a wrong class, where a reference cast would throw. The test is
    // true for subclasses also, and it finds an interface such as `IInputText` even when that is
    // not on the direct line from `Object`.
    return dynamic_cast<const T*>(&object) != nullptr;
}

// Most derived classes first: a component takes the first table whose class it is.
const std::vector<LayoutTableEntry>& LayoutTables() {
    // If `Sprite` stood before `DisplayObjectList`, a list would take the sprite's table and
    // "padding" would be lost; with `Image` before `DynamicImage` the same would happen to
    // "fitOn". A new class goes in before every listed class it derives from. One that is left out
    // takes the table of the first listed class it derives from: `DynamicParticleSystem` is a
    // sprite and gets the sprite's keys, with none for its variances.
    static const std::vector<LayoutTableEntry> tables = {
        {&LayoutIsA<DynamicButton>, &DynamicButtonProperties},
        {&LayoutIsA<DynamicScale9Button>, &DynamicScale9ButtonProperties},
        {&LayoutIsA<BaseButton>, &BaseButtonProperties},
        {&LayoutIsA<DynamicImage>, &DynamicImageProperties},
        {&LayoutIsA<Image>, &ImageProperties},
        {&LayoutIsA<Quad>, &QuadProperties},
        {&LayoutIsA<Scale9Image>, &Scale9ImageProperties},
        {&LayoutIsA<DynamicTextfield>, &DynamicTextfieldProperties},
        {&LayoutIsA<TextField>, &TextFieldProperties},
        {&LayoutIsA<DisplayObjectList>, &DisplayObjectListProperties},
        {&LayoutIsA<BaseProgressBar>, &ProgressBarProperties},
        {&LayoutIsA<BaseCheckBox>, &CheckBoxProperties},
        {&LayoutIsA<RadialProgressBar>, &RadialProgressBarProperties},
        {&LayoutIsA<SmartInputText>, &SmartInputTextProperties},
        {&LayoutIsA<Sprite>, &SpriteProperties},
        {&LayoutIsA<DisplayObject>, &DisplayObjectProperties},
        {&LayoutIsA<ItemList>, &ItemListProperties},
        {&LayoutIsA<ThumbTrack>, &ThumbTrackProperties},
        {&LayoutIsA<NativeText>, &NativeTextProperties},
        {&LayoutIsA<IInputText>, &InputTextProperties},
        {&LayoutIsA<RenderToTextureHandler>, &RenderToTextureHandlerProperties},
    };
    return tables;
}

}  // namespace

// Picks the table by the component's actual class, not by the type name in the layout document.
// The pointer is to a static table: the caller does not own it, and it does not depend on the
// component's life.
const LayoutPropertyTable* LayoutPropertyTable::ForComponent(const Object& component) {
    // A walk from the top with one cast a class. An object of no listed class costs all 21 tests,
    // so a caller with several keys does well to ask once and keep the answer for that component.
    for (const LayoutTableEntry& entry : LayoutTables()) {
        if (entry.isInstance(component)) {
            // The function returns a reference to its static, so the address taken here stays
            // valid after the return.
            return &entry.table();
        }
    }
    // Not an error here: the class has no keys in these tables, and the caller has to test for
    // null before it uses `Find`.
    return nullptr;
}

// Looks a key up by comparing it with one name after the other, exactly and with regard to case.
// The result points into the table and shares its lifetime.
const LayoutPropertyTable::Setter* LayoutPropertyTable::Find(std::string_view key) const {
    // The nearest table comes first, so a subclass can replace an entry of its base, as the
    // scale-nine image does with "alpha". The walk ends at the table whose base is null. For
    // "clipRect" on a `DisplayObjectList` it passes "padding" and "radius" and stops at the one
    // entry of the sprite.
    for (const LayoutPropertyTable* table = this; table != nullptr; table = table->mBase) {
        // Bound by reference for a reason: with a copy, the address returned below would point to
        // a loop variable that is gone.
        for (const auto& [name, setter] : table->mEntries) {
            // Within one table the first of two equal keys would win, and the second would not be
            // reached.
            if (name == key) {
                return &setter;
            }
        }
    }
    // Neither this table nor a base knows the key. A misspelt key and one that belongs to another
    // class end here alike, with nothing logged, so the caller decides what null means.
    return nullptr;
}

}  // namespace tl
