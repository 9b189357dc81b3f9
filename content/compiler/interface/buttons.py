"""The layers of the composed buttons. A style stacks white layers that a colour set tints: the fill is the face,
the inner layer a bevel ring that a top-to-bottom gradient turns into light above and shade below, the outer layer
the dark rim with the thicker lip along the bottom that makes a button look pressable. The "b_1_stroke" style adds
an inner stroke, and "c_4" is the round variant.
"""
import math

from compiler.interface import drawing

# The styles of the rounded buttons: corner radius in reference pixels, from the tight "a_1" to the pill "a_7".
# Every layer is 40 x 40, the size that the composed buttons' grid (19, 19, 2, 2) needs.
STYLE_CORNERS = {"a_1": 7, "a_2": 9, "a_3": 11, "a_4": 13, "a_5": 15, "a_6": 17, "a_7": 19, "b_1": 12}
LAYER_SIZE = 40
RIM = 2.5
# The rim is thicker along the bottom: the lip.
LIP = 5.0
BEVEL = 3.0
# The flat "b_1" style has a thinner lip.
FLAT_LIP = 3.0
CIRCLE_SIZE = 64
CIRCLE_STYLE = "c_4"


def layer_names() -> list:
    names = []
    for style in STYLE_CORNERS:
        names += [f"flat_composite_button_fill_{style}", f"flat_composite_button_inner_{style}",
                  f"flat_composite_button_outer_{style}"]
    names += ["flat_composite_button_inner_stroke_b_1", "flat_composite_button_stroke_b_1"]
    names += [f"flat_composite_background_circle_{CIRCLE_STYLE}",
              f"flat_composite_background_circle_inner_frame_{CIRCLE_STYLE}",
              f"flat_composite_background_circle_outer_frame_{CIRCLE_STYLE}"]
    return names


def draw(name: str, factor: int):
    if name.startswith("flat_composite_background_circle_"):
        return _draw_circle_layer(name, factor)
    style = name.rsplit("_", 2)[-2] + "_" + name.rsplit("_", 1)[-1]
    corner = STYLE_CORNERS[style]
    lip = FLAT_LIP if style == "b_1" else LIP
    surface, ctx = drawing.canvas(LAYER_SIZE, LAYER_SIZE, factor)
    size = LAYER_SIZE
    drawing.grey(ctx, 1.0)
    if "_fill_" in name:
        drawing.rounded_rectangle(ctx, RIM, RIM, size - 2 * RIM, size - RIM - lip, corner - RIM)
        ctx.fill()
    elif "_inner_stroke_" in name:
        inset = RIM + BEVEL + 1
        drawing.rounded_rectangle(ctx, inset, inset, size - 2 * inset, size - inset - lip - BEVEL - 1,
                                  max(1, corner - inset))
        ctx.set_line_width(1.4)
        ctx.stroke()
    elif "_inner_" in name:
        # The bevel: a ring just inside the rim.
        inset = RIM + BEVEL / 2
        drawing.rounded_rectangle(ctx, inset, inset, size - 2 * inset, size - inset - lip - BEVEL / 2,
                                  max(1, corner - inset))
        ctx.set_line_width(BEVEL)
        ctx.stroke()
    elif "_stroke_" in name:
        drawing.rounded_rectangle(ctx, 0.75, 0.75, size - 1.5, size - 1.5, corner)
        ctx.set_line_width(1.5)
        ctx.stroke()
    else:
        # The rim and the lip: the whole shape less the face.
        drawing.rounded_rectangle(ctx, 0, 0, size, size, corner)
        drawing.rounded_rectangle(ctx, RIM, RIM, size - 2 * RIM, size - RIM - lip, corner - RIM)
        ctx.set_fill_rule(1)
        ctx.fill()
    return surface


def _draw_circle_layer(name: str, factor: int):
    size = CIRCLE_SIZE
    surface, ctx = drawing.canvas(size, size, factor)
    centre = size / 2
    drawing.grey(ctx, 1.0)
    if name.endswith("_inner_frame_" + CIRCLE_STYLE):
        ctx.arc(centre, centre - 1, centre - RIM - BEVEL / 2 - 1, 0, 2 * math.pi)
        ctx.set_line_width(BEVEL)
        ctx.stroke()
    elif name.endswith("_outer_frame_" + CIRCLE_STYLE):
        ctx.arc(centre, centre, centre, 0, 2 * math.pi)
        ctx.new_sub_path()
        ctx.arc(centre, centre - 1.5, centre - RIM - 1, 0, 2 * math.pi)
        ctx.set_fill_rule(1)
        ctx.fill()
    else:
        ctx.arc(centre, centre - 1.5, centre - RIM, 0, 2 * math.pi)
        ctx.fill()
    return surface
