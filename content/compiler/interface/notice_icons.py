"""The pictures of the live notices: the wheel's striped backdrop and season ticket, the VIP badge, and the logos
of the starter pack's promotions at their three sizes. Drawn in a 64-unit box like the other icons."""
import math

import cairo

from compiler.interface import drawing, theme
from compiler.interface.icons import BIG_ICON_SIZE, ICON_SIZE, _gloss, _outlined

STRIPES = 12
LOGO_BIG_SIZE = 2 * BIG_ICON_SIZE


def wheel_bg_striped(ctx):
    """Warm rays turning round the middle, under the wheel's notices."""
    drawing.colour(ctx, theme.SUN)
    ctx.paint()
    for stripe in range(STRIPES):
        start = stripe * 2 * math.pi / STRIPES
        ctx.move_to(32, 32)
        ctx.arc(32, 32, 64, start, start + math.pi / STRIPES)
        ctx.close_path()
        drawing.colour(ctx, theme.ORANGE, 0.55)
        ctx.fill()


def wheel_ticket(ctx):
    """A golden ticket with notched ends and a star: a wheel season's ticket."""
    ctx.move_to(6, 18)
    ctx.line_to(58, 18)
    ctx.arc_negative(58, 32, 6, -math.pi / 2, math.pi / 2)
    ctx.line_to(58, 46)
    ctx.line_to(6, 46)
    ctx.arc_negative(6, 32, 6, math.pi / 2, -math.pi / 2)
    ctx.close_path()
    _outlined(ctx, theme.GOLD, width=3.5)
    for point in range(10):
        angle = -math.pi / 2 + point * math.pi / 5
        radius = 10 if point % 2 == 0 else 4.5
        x, y = 32 + radius * math.cos(angle), 33 + radius * math.sin(angle)
        ctx.line_to(x, y) if point else ctx.move_to(x, y)
    ctx.close_path()
    _outlined(ctx, theme.CORAL, width=2.5)
    _gloss(ctx, 14, 21, 20, 5)


def vip_badge(ctx):
    """A gold crown on a purple shield: the VIP mark."""
    ctx.move_to(32, 4)
    ctx.line_to(56, 14)
    ctx.curve_to(56, 38, 46, 52, 32, 60)
    ctx.curve_to(18, 52, 8, 38, 8, 14)
    ctx.close_path()
    _outlined(ctx, theme.GRAPE)
    ctx.move_to(18, 40)
    ctx.line_to(16, 22)
    ctx.line_to(25, 30)
    ctx.line_to(32, 18)
    ctx.line_to(39, 30)
    ctx.line_to(48, 22)
    ctx.line_to(46, 40)
    ctx.close_path()
    _outlined(ctx, theme.GOLD, width=3)
    _gloss(ctx, 16, 10, 16, 6)


def gradient_background(ctx):
    """A soft purple glow, lighter in the middle: the backdrop of the VIP celebrations."""
    glow = cairo.RadialGradient(32, 30, 4, 32, 32, 46)
    glow.add_color_stop_rgb(0, 1.0, 0.93, 1.0)
    glow.add_color_stop_rgb(1, 0.55, 0.38, 0.95)
    ctx.set_source(glow)
    ctx.paint()


def candy_world_logo(ctx):
    """A swirled lollipop on a pink disc: the candy world's promotion."""
    ctx.arc(32, 32, 29, 0, 2 * math.pi)
    _outlined(ctx, theme.PINK)
    ctx.set_line_cap(1)
    for stroke, colour_value in ((9, theme.INK), (5, theme.CREAM)):
        ctx.set_line_width(stroke)
        drawing.colour(ctx, colour_value)
        ctx.move_to(32, 36)
        ctx.line_to(32, 58)
        ctx.stroke()
    ctx.arc(32, 26, 16, 0, 2 * math.pi)
    _outlined(ctx, theme.SUN, width=4)
    ctx.set_line_width(4)
    drawing.colour(ctx, theme.CORAL)
    for turn in range(3):
        ctx.arc(32, 26, 4 + turn * 4, turn * 1.2, turn * 1.2 + 4.2)
        ctx.stroke()
    _gloss(ctx, 22, 13, 10, 6)


def robot_pals_logo(ctx):
    """Two friendly robot heads side by side on a sky disc: the robot pals' story."""
    ctx.arc(32, 32, 29, 0, 2 * math.pi)
    _outlined(ctx, theme.SKY_LIGHT)
    for x, colour_value in ((10, theme.GRASS), (34, theme.ORANGE)):
        drawing.rounded_rectangle(ctx, x, 22, 20, 20, 5)
        _outlined(ctx, colour_value, width=3.5)
        for eye in (x + 6, x + 14):
            ctx.arc(eye, 30, 2.6, 0, 2 * math.pi)
            drawing.colour(ctx, theme.INK)
            ctx.fill()
        ctx.set_line_width(2.5)
        ctx.arc(x + 10, 34, 4, 0.2, math.pi - 0.2)
        ctx.stroke()
        ctx.move_to(x + 10, 22)
        ctx.line_to(x + 10, 15)
        ctx.stroke()
        ctx.arc(x + 10, 14, 2.6, 0, 2 * math.pi)
        drawing.colour(ctx, theme.CORAL)
        ctx.fill()


def candy_sky(ctx):
    """A pink evening sky with a lollipop sun and cotton-candy clouds: the candy skydome's page."""
    sky = cairo.LinearGradient(0, 0, 0, 64)
    sky.add_color_stop_rgb(0, 1.0, 0.62, 0.82)
    sky.add_color_stop_rgb(1, 0.72, 0.85, 1.0)
    drawing.rounded_rectangle(ctx, 2, 2, 60, 60, 10)
    ctx.set_source(sky)
    ctx.fill_preserve()
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(2.5)
    ctx.stroke()
    ctx.arc(44, 20, 9, 0, 2 * math.pi)
    _outlined(ctx, theme.SUN, width=2.5)
    for x, y, radius in ((14, 40, 7), (22, 37, 8), (30, 41, 6), (38, 50, 6), (46, 47, 7)):
        ctx.arc(x, y, radius, 0, 2 * math.pi)
        drawing.colour(ctx, theme.WHITE, 0.92)
        ctx.fill()


def candy_hills(ctx):
    """Round pastel hills with striped candy canes: the candy landscape's page."""
    drawing.rounded_rectangle(ctx, 2, 2, 60, 60, 10)
    drawing.colour(ctx, theme.SKY_LIGHT)
    ctx.fill_preserve()
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(2.5)
    ctx.stroke()
    for x, radius, colour_value in ((16, 22, theme.PINK), (46, 26, theme.GRASS), (30, 18, theme.SUN)):
        ctx.arc(x, 62, radius, math.pi, 2 * math.pi)
        _outlined(ctx, colour_value, width=2.5)
    for x in (12, 50):
        ctx.set_line_cap(1)
        for stroke, colour_value in ((6, theme.INK), (3.5, theme.WHITE)):
            ctx.set_line_width(stroke)
            drawing.colour(ctx, colour_value)
            ctx.move_to(x, 46)
            ctx.line_to(x, 24)
            ctx.arc(x + 5, 24, 5, math.pi, 2 * math.pi)
            ctx.stroke()


def confetti_burst(ctx):
    """Bright confetti bursting from a party popper: the confetti gadget's page."""
    colours = (theme.CORAL, theme.SUN, theme.GRASS, theme.SKY, theme.GRAPE, theme.PINK)
    for piece in range(18):
        angle = -math.pi * 0.95 + piece * math.pi * 0.9 / 17
        distance = 16 + (piece * 7) % 13
        x, y = 22 + distance * math.cos(angle) * 1.3, 44 + distance * math.sin(angle) * 1.3
        drawing.rounded_rectangle(ctx, x - 2.5, y - 2.5, 5, 5, 1.5)
        drawing.colour(ctx, colours[piece % len(colours)])
        ctx.fill()
    ctx.move_to(10, 58)
    ctx.line_to(18, 36)
    ctx.line_to(32, 50)
    ctx.close_path()
    _outlined(ctx, theme.GRAPE, width=3)


def _pet_face(fur: int, ears: str):
    def painter(ctx):
        """A round pet face with big eyes and a happy mouth."""
        if ears == "floppy":
            for x in (12, 52):
                ctx.save()
                ctx.translate(x, 28)
                ctx.scale(7, 13)
                ctx.arc(0, 0, 1, 0, 2 * math.pi)
                ctx.restore()
                _outlined(ctx, drawing.shade(fur, 0.8), width=3)
        else:
            for tip in (10, 54):
                ctx.move_to(tip, 8)
                ctx.line_to(tip + (14 if tip < 32 else -14), 24)
                ctx.line_to(tip + (2 if tip < 32 else -2), 30)
                ctx.close_path()
                _outlined(ctx, fur, width=3)
        ctx.arc(32, 36, 22, 0, 2 * math.pi)
        _outlined(ctx, fur, width=3.5)
        for eye in (24, 40):
            ctx.arc(eye, 32, 4, 0, 2 * math.pi)
            drawing.colour(ctx, theme.INK)
            ctx.fill()
            ctx.arc(eye + 1.3, 30.7, 1.4, 0, 2 * math.pi)
            drawing.colour(ctx, theme.WHITE)
            ctx.fill()
        ctx.arc(32, 41, 3, 0, 2 * math.pi)
        drawing.colour(ctx, theme.INK)
        ctx.fill()
        ctx.set_line_width(2.2)
        ctx.arc(32, 43, 6, 0.3, math.pi - 0.3)
        ctx.stroke()
    return painter


def portal_ring(ctx):
    """A glowing ring with a swirl inside: the portal's page."""
    ctx.arc(32, 32, 26, 0, 2 * math.pi)
    _outlined(ctx, theme.GRAPE, width=4)
    ctx.arc(32, 32, 18, 0, 2 * math.pi)
    drawing.colour(ctx, theme.SKY_LIGHT)
    ctx.fill()
    ctx.set_line_width(3)
    drawing.colour(ctx, theme.SKY_DEEP)
    for turn in range(3):
        ctx.arc(32, 32, 4 + turn * 4.5, turn * 1.4, turn * 1.4 + 3.8)
        ctx.stroke()
    _gloss(ctx, 18, 12, 14, 6)


def flat_confetti(ctx):
    """One white piece of confetti; each particle tints it."""
    drawing.rounded_rectangle(ctx, 6, 14, 52, 36, 8)
    drawing.colour(ctx, theme.WHITE)
    ctx.fill()


def _gift_box(paper: int, ribbon: int):
    """A wrapped present with a bow: the box of a bundle."""
    def painter(ctx):
        drawing.rounded_rectangle(ctx, 8, 26, 48, 32, 5)
        _outlined(ctx, paper)
        drawing.rounded_rectangle(ctx, 5, 18, 54, 12, 4)
        _outlined(ctx, paper)
        ctx.rectangle(28, 18, 8, 40)
        _outlined(ctx, ribbon, width=2)
        for side in (-1, 1):
            ctx.move_to(32, 18)
            ctx.curve_to(32 + side * 6, 4, 32 + side * 20, 6, 32 + side * 14, 17)
            ctx.close_path()
            _outlined(ctx, ribbon, width=2.5)
        _gloss(ctx, 12, 30, 12, 6)
    return painter


def create_rate_star(ctx):
    """A plump golden star: a comparison of create-and-rate voted."""
    points = []
    for index in range(10):
        angle = -math.pi / 2 + index * math.pi / 5
        radius = 28 if index % 2 == 0 else 13
        points.append((32 + radius * math.cos(angle), 34 + radius * math.sin(angle)))
    ctx.move_to(*points[0])
    for point in points[1:]:
        ctx.line_to(*point)
    ctx.close_path()
    _outlined(ctx, theme.GOLD)
    _gloss(ctx, 22, 18, 10, 5)


def _app_logo(fill: int, mark: str):
    """A logo of one of the maker's other apps, for the profile's line of where a friend plays: a rounded badge in
    the app's colour with its mark."""
    def painter(ctx):
        drawing.rounded_rectangle(ctx, 6, 6, 52, 52, 14)
        _outlined(ctx, fill, width=3)
        drawing.colour(ctx, theme.WHITE)
        if mark == "sun":
            ctx.arc(32, 32, 11, 0, 2 * math.pi)
            ctx.fill()
            for ray in range(8):
                angle = ray * math.pi / 4
                ctx.move_to(32 + 15 * math.cos(angle), 32 + 15 * math.sin(angle))
                ctx.line_to(32 + 21 * math.cos(angle), 32 + 21 * math.sin(angle))
            ctx.set_line_width(3.5)
            ctx.stroke()
        elif mark == "waves":
            for row in range(3):
                y = 22 + row * 10
                ctx.move_to(14, y)
                ctx.curve_to(22, y - 7, 28, y + 7, 36, y)
                ctx.curve_to(42, y - 7, 46, y + 7, 50, y)
            ctx.set_line_width(4)
            ctx.stroke()
        else:
            ctx.move_to(32, 14)
            ctx.line_to(50, 32)
            ctx.line_to(32, 50)
            ctx.line_to(14, 32)
            ctx.close_path()
            ctx.fill()
            drawing.colour(ctx, fill)
            ctx.arc(32, 32, 6, 0, 2 * math.pi)
            ctx.fill()
        _gloss(ctx, 18, 14, 16, 5)
    return painter


# The maker's other apps by their logos' names.
APP_LOGOS = [
    ("big_asset.dlv_medium_logo", _app_logo(theme.SKY_DEEP, "sun"), BIG_ICON_SIZE),
    ("big_asset.dlv_2_medium_logo", _app_logo(theme.GRAPE, "gem"), BIG_ICON_SIZE),
    ("big_asset.wenu_medium_logo", _app_logo(theme.CORAL, "waves"), BIG_ICON_SIZE),
]


# A bundle's box by its view id, as its tile and as the celebration's big picture.
BUNDLE_BOXES = {"party_pack": (theme.GRAPE, theme.SUN), "walker_pack": (theme.SKY_DEEP, theme.SUN)}


def _bundle_boxes() -> list:
    boxes = []
    for view_id, (paper, ribbon) in BUNDLE_BOXES.items():
        boxes.append((f"bundle.preview.{view_id}", _gift_box(paper, ribbon), BIG_ICON_SIZE))
        boxes.append((f"bundle.preview.{view_id}_big", _gift_box(paper, ribbon), LOGO_BIG_SIZE))
    return boxes


def _promotion_logos(view_id: str, painter) -> list:
    prefix = f"promotions.{view_id}."
    return [(f"{prefix}logo_small_{view_id}", painter, ICON_SIZE),
            (f"{prefix}logo_medium_{view_id}", painter, BIG_ICON_SIZE),
            (f"{prefix}logo_big_{view_id}", painter, LOGO_BIG_SIZE)]


NOTICE_ICONS = APP_LOGOS + [
    ("wheel_bg_striped", wheel_bg_striped, BIG_ICON_SIZE),
    ("big_asset.ticket_1_wheel_ticket_icon", wheel_ticket, BIG_ICON_SIZE),
    # The season's ticket as the currency of a price, on the wheel prizes' buy buttons.
    ("wheel.ticket_1_currency", wheel_ticket, ICON_SIZE),
    ("big_asset.regular_vip_badge_01", vip_badge, ICON_SIZE),
    ("big_asset.effect_gradient_background_01", gradient_background, BIG_ICON_SIZE),
    ("flat_confetti", flat_confetti, 16),
    ("create_rate_star", create_rate_star, ICON_SIZE),
] + _promotion_logos("candy_world", candy_world_logo) + _promotion_logos("robot_pals", robot_pals_logo)
NOTICE_ICONS += _bundle_boxes()

# The big pictures of the items that the promotions advertise, under each promotion's prefix.
NOTICE_ICONS += [
    ("promotions.candy_world.skydome_candy", candy_sky, LOGO_BIG_SIZE),
    ("promotions.candy_world.landscape_candy", candy_hills, LOGO_BIG_SIZE),
    ("promotions.candy_world.confetti", confetti_burst, LOGO_BIG_SIZE),
    ("promotions.robot_pals.pet_puppy", _pet_face(theme.ORANGE, "floppy"), LOGO_BIG_SIZE),
    ("promotions.robot_pals.pet_kitten", _pet_face(0xB7C3D0, "pointed"), LOGO_BIG_SIZE),
    ("promotions.robot_pals.portal", portal_ring, LOGO_BIG_SIZE),
]
