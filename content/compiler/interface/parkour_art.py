"""The art of the parkour: the three record badges (all-time, daily and personal best) with the rays that turn
behind them, and the life crystal, lit and spent. Drawn like the
other icons: chunky shapes with a dark outline and a light top, in the palette's colours."""
import math

from compiler.interface import drawing, theme

OUTLINE = 5.0
BADGE_SIZE = 192
RAYS_SIZE = 256
CRYSTAL_SIZE = 48
# The badges' ribbon colours follow the game's record colours.
ALL_TIME = (0xAE78FF, theme.GRAPE_DEEP)
DAILY = (0x5DB6F5, theme.SKY_DEEP)
PERSONAL = (0x1AADAB, 0x0E6E6C)
CRYSTAL = (0x6FE3FF, 0x1E8FC0)


def _outlined(ctx, fill: int, outline: int = theme.INK, width: float = OUTLINE):
    drawing.colour(ctx, outline)
    ctx.set_line_width(width)
    ctx.set_line_join(1)
    ctx.set_line_cap(1)
    ctx.stroke_preserve()
    drawing.colour(ctx, fill)
    ctx.fill()


def _gloss(ctx, x: float, y: float, width: float, height: float, alpha: float = 0.45):
    ctx.save()
    ctx.translate(x + width / 2, y + height / 2)
    ctx.scale(width / 2, height / 2)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(1, 1, 1, alpha)
    ctx.fill()


def _star(ctx, cx: float, cy: float, outer: float, inner: float):
    ctx.new_path()
    for point in range(10):
        angle = -math.pi / 2 + point * math.pi / 5
        reach = outer if point % 2 == 0 else inner
        ctx.line_to(cx + math.cos(angle) * reach, cy + math.sin(angle) * reach)
    ctx.close_path()


def _stopwatch(ctx, cx: float, cy: float, radius: float):
    """A small stopwatch face: the run's clock, in the badge's middle."""
    drawing.rounded_rectangle(ctx, cx - 7, cy - radius - 14, 14, 12, 3)
    _outlined(ctx, theme.GOLD_DEEP, width=3)
    ctx.new_path()
    ctx.arc(cx, cy, radius, 0, 2 * math.pi)
    _outlined(ctx, theme.CREAM, width=4)
    ctx.new_path()
    ctx.move_to(cx, cy)
    ctx.line_to(cx, cy - radius * 0.7)
    ctx.move_to(cx, cy)
    ctx.line_to(cx + radius * 0.5, cy + radius * 0.2)
    ctx.set_line_width(4)
    drawing.colour(ctx, theme.INK)
    ctx.stroke()


def _badge(colours: tuple, stars: int):
    ribbon, deep = colours

    def paint(ctx, width, height):
        """A medal on two ribbon tails, with the stopwatch on its face and stars for its rank."""
        ctx.scale(width / BADGE_SIZE, height / BADGE_SIZE)
        centre = BADGE_SIZE / 2
        for side in (-1, 1):
            ctx.new_path()
            ctx.move_to(centre + side * 18, 110)
            ctx.line_to(centre + side * 50, 182)
            ctx.line_to(centre + side * 30, 170)
            ctx.line_to(centre + side * 20, 186)
            ctx.line_to(centre - side * 6, 118)
            ctx.close_path()
            _outlined(ctx, deep)
        ctx.new_path()
        for point in range(24):
            angle = point * math.pi / 12
            reach = 78 if point % 2 == 0 else 70
            ctx.line_to(centre + math.cos(angle) * reach, 84 + math.sin(angle) * reach)
        ctx.close_path()
        _outlined(ctx, theme.GOLD)
        ctx.new_path()
        ctx.arc(centre, 84, 56, 0, 2 * math.pi)
        _outlined(ctx, ribbon, width=4)
        _stopwatch(ctx, centre, 90, 24)
        spacing = 26
        first = centre - (stars - 1) * spacing / 2
        for index in range(stars):
            _star(ctx, first + index * spacing, 44, 11, 5)
            _outlined(ctx, theme.GOLD, width=3)
        _gloss(ctx, centre - 44, 38, 34, 22, 0.35)

    return paint


def badge_lights(ctx, width, height):
    """Soft rays of light around the middle, which the game turns slowly behind a new record's badge."""
    ctx.scale(width / RAYS_SIZE, height / RAYS_SIZE)
    centre = RAYS_SIZE / 2
    rays = 12
    for index in range(rays):
        angle = index * 2 * math.pi / rays
        ctx.new_path()
        ctx.move_to(centre, centre)
        ctx.arc(centre, centre, RAYS_SIZE / 2, angle - 0.13, angle + 0.13)
        ctx.close_path()
        gradient_alpha = 0.55 if index % 2 == 0 else 0.35
        drawing.colour(ctx, theme.SUN, gradient_alpha)
        ctx.fill()
    ctx.new_path()
    ctx.arc(centre, centre, 60, 0, 2 * math.pi)
    drawing.colour(ctx, theme.WHITE, 0.35)
    ctx.fill()


def _crystal(lit: bool):
    def paint(ctx, width, height):
        """A faceted crystal: bright blue while the life is there, a grey hollow once it is spent."""
        ctx.scale(width / CRYSTAL_SIZE, height / CRYSTAL_SIZE)
        fill, deep = CRYSTAL if lit else (0xC9D3DE, 0x8A97A8)
        ctx.new_path()
        ctx.move_to(24, 4)
        ctx.line_to(40, 18)
        ctx.line_to(24, 44)
        ctx.line_to(8, 18)
        ctx.close_path()
        _outlined(ctx, fill, width=3.5)
        ctx.new_path()
        ctx.move_to(8, 18)
        ctx.line_to(40, 18)
        ctx.move_to(24, 4)
        ctx.line_to(18, 18)
        ctx.line_to(24, 44)
        ctx.line_to(30, 18)
        ctx.line_to(24, 4)
        ctx.set_line_width(2)
        drawing.colour(ctx, deep)
        ctx.stroke()
        if lit:
            _gloss(ctx, 14, 8, 8, 8, 0.7)

    return paint


PICTURES = [
    ("big_asset.badge_all_time", BADGE_SIZE, BADGE_SIZE, _badge(ALL_TIME, 3)),
    ("big_asset.badge_daily", BADGE_SIZE, BADGE_SIZE, _badge(DAILY, 2)),
    ("big_asset.badge_personal_best", BADGE_SIZE, BADGE_SIZE, _badge(PERSONAL, 1)),
    ("big_asset.badge_lights", RAYS_SIZE, RAYS_SIZE, badge_lights),
    ("parkour_life_crystal_icon", CRYSTAL_SIZE, CRYSTAL_SIZE, _crystal(True)),
    ("parkour_life_crystal_empty_icon", CRYSTAL_SIZE, CRYSTAL_SIZE, _crystal(False)),
]


def picture_names() -> list:
    return [name for name, _, _, _ in PICTURES]


def draw(name: str, factor: int):
    for picture_name, width, height, painter in PICTURES:
        if picture_name == name:
            surface, ctx = drawing.canvas(width, height, factor)
            painter(ctx, width, height)
            return surface
    raise KeyError(name)
