"""The pictures of the toasts of play: their own icons (nemesis, revenge, self-blast, stopwatch, trophy) and the
small previews that toasts and the battle's skill cells show of catalogue items (collectibles, crafting materials,
social items, passive skills), one for each item of the source catalogues, drawn from its kind and its colours. A
social item's picture also stands, under its plain preview id, on its shop tile. Weapons' previews are rendered
from their models (compiler/previews.py)."""
import functools
import json
import math
import pathlib

from compiler.interface import drawing, theme
from compiler.interface.icons import ICON_SIZE, _gloss, _outlined

CATALOGUES = pathlib.Path(__file__).resolve().parents[2] / "catalogues"

COLLECTIBLE_PREVIEW_PREFIX = "collectible.preview."
MATERIAL_PREVIEW_PREFIX = "material.preview."
SOCIAL_ITEM_PREVIEW_PREFIX = "social_item.preview."
SOCIAL_ITEM_SMALL_SUFFIX = "_small"
# The big picture of a social item's buy confirmation.
SOCIAL_ITEM_BIG_SUFFIX = "_big"
LOW_GRAVITY_VIEW = "low_gravity"
LOW_GRAVITY_SPOT_TOAST_ICON = "social_item.preview.social_item_low_gravity_small"
PASSIVE_SKILL_PREVIEW_PREFIX = "passive_skill.preview."
MINING_PREVIEW_PREFIX = "mining.preview."
# A step of an upgrade that the player cannot reach yet shows its shape in grey.
SILHOUETTE_SUFFIX = "_silhouette"
RANDOM_RECIPE_PREVIEW_PREFIX = "crafting.recipe.preview.crafting_reward_random_type_"


def _catalogue(name: str) -> dict:
    return json.loads((CATALOGUES / f"{name}.json").read_text())


def _star(ctx, cx: float, cy: float, outer: float, inner: float, points: int = 5):
    for point in range(points * 2):
        angle = -math.pi / 2 + point * math.pi / points
        radius = outer if point % 2 == 0 else inner
        x, y = cx + radius * math.cos(angle), cy + radius * math.sin(angle)
        ctx.line_to(x, y) if point else ctx.move_to(x, y)
    ctx.close_path()


# ---- The toasts' own icons -----------------------------------------------------------------------------------

def nemesis_icon(ctx):
    """A cross little robot head with horns: the player who keeps blasting another."""
    for side in (-1, 1):
        ctx.move_to(32 + side * 12, 18)
        ctx.line_to(32 + side * 24, 4)
        ctx.line_to(32 + side * 22, 22)
        ctx.close_path()
        _outlined(ctx, theme.CREAM, width=4)
    drawing.rounded_rectangle(ctx, 10, 16, 44, 40, 12)
    _outlined(ctx, theme.CORAL)
    ctx.set_line_cap(1)
    for side in (-1, 1):
        ctx.move_to(32 + side * 6, 30)
        ctx.line_to(32 + side * 16, 26)
        drawing.colour(ctx, theme.INK)
        ctx.set_line_width(4)
        ctx.stroke()
        ctx.arc(32 + side * 10, 35, 4, 0, 2 * math.pi)
        drawing.colour(ctx, theme.WHITE)
        ctx.fill()
    ctx.move_to(22, 48)
    ctx.curve_to(27, 43, 37, 43, 42, 48)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(4)
    ctx.stroke()
    _gloss(ctx, 16, 19, 14, 6)


def revenge_icon(ctx):
    """A zigzag bolt striking back."""
    ctx.move_to(36, 4)
    ctx.line_to(14, 36)
    ctx.line_to(30, 36)
    ctx.line_to(24, 60)
    ctx.line_to(50, 24)
    ctx.line_to(34, 24)
    ctx.close_path()
    _outlined(ctx, theme.SUN)
    _gloss(ctx, 26, 12, 8, 6)


def self_blast_icon(ctx):
    """A round bomb with a sparking fuse."""
    ctx.arc(28, 38, 20, 0, 2 * math.pi)
    _outlined(ctx, theme.INK_SOFT)
    drawing.rounded_rectangle(ctx, 32, 14, 12, 10, 3)
    _outlined(ctx, theme.CREAM_DEEP, width=4)
    ctx.move_to(40, 14)
    ctx.curve_to(44, 6, 50, 8, 52, 10)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(3.5)
    ctx.stroke()
    _star(ctx, 54, 10, 9, 4, 6)
    _outlined(ctx, theme.SUN, width=3)
    _gloss(ctx, 16, 26, 12, 8)


def stopwatch_icon(ctx):
    """A stopwatch with its hand at a quarter: a time of the course."""
    drawing.rounded_rectangle(ctx, 26, 4, 12, 8, 2)
    _outlined(ctx, theme.INK_SOFT, width=4)
    ctx.arc(32, 36, 23, 0, 2 * math.pi)
    _outlined(ctx, theme.SKY)
    ctx.arc(32, 36, 16, 0, 2 * math.pi)
    _outlined(ctx, theme.WHITE, width=3)
    ctx.set_line_cap(1)
    ctx.move_to(32, 36)
    ctx.line_to(32, 24)
    ctx.move_to(32, 36)
    ctx.line_to(41, 36)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(4)
    ctx.stroke()
    _gloss(ctx, 18, 18, 14, 6)


def trophy_icon(ctx):
    """A golden cup on a stand: a new record."""
    for side in (-1, 1):
        ctx.arc(32 + side * 18, 22, 7, 0, 2 * math.pi)
        drawing.colour(ctx, theme.INK)
        ctx.set_line_width(9)
        ctx.stroke()
        ctx.arc(32 + side * 18, 22, 7, 0, 2 * math.pi)
        drawing.colour(ctx, theme.GOLD_DEEP)
        ctx.set_line_width(4)
        ctx.stroke()
    ctx.move_to(16, 10)
    ctx.line_to(48, 10)
    ctx.curve_to(48, 32, 40, 40, 32, 40)
    ctx.curve_to(24, 40, 16, 32, 16, 10)
    ctx.close_path()
    _outlined(ctx, theme.GOLD)
    drawing.rounded_rectangle(ctx, 27, 40, 10, 8, 2)
    _outlined(ctx, theme.GOLD_DEEP, width=4)
    drawing.rounded_rectangle(ctx, 18, 48, 28, 10, 3)
    _outlined(ctx, theme.INK_SOFT, width=4)
    _star(ctx, 32, 22, 8, 3.5)
    drawing.colour(ctx, theme.SUN_DEEP)
    ctx.fill()
    _gloss(ctx, 20, 13, 10, 6)


# ---- Previews of catalogue items -----------------------------------------------------------------------------

def collectible_preview(ctx, kind: str, colour: int):
    """A collectible's shape in its base colour."""
    if kind == "star":
        _star(ctx, 32, 34, 26, 12)
    elif kind == "shell":
        ctx.move_to(32, 56)
        for step in range(7):
            angle = math.pi + step * math.pi / 6
            ctx.line_to(32 + 26 * math.cos(angle), 40 + 30 * math.sin(angle))
        ctx.close_path()
    elif kind == "pumpkin":
        ctx.save()
        ctx.translate(32, 38)
        ctx.scale(1.25, 1)
        ctx.arc(0, 0, 20, 0, 2 * math.pi)
        ctx.restore()
    else:
        ctx.move_to(32, 6)
        ctx.line_to(50, 26)
        ctx.line_to(32, 58)
        ctx.line_to(14, 26)
        ctx.close_path()
    _outlined(ctx, colour)
    if kind == "pumpkin":
        drawing.rounded_rectangle(ctx, 29, 10, 7, 10, 2)
        _outlined(ctx, theme.GRASS_DEEP, width=3.5)
    if kind == "shell":
        ctx.set_line_width(3)
        drawing.colour(ctx, drawing.shade(colour, 0.7))
        for step in (2, 3, 4):
            angle = math.pi + step * math.pi / 6
            ctx.move_to(32, 54)
            ctx.line_to(32 + 22 * math.cos(angle), 40 + 25 * math.sin(angle))
        ctx.stroke()
    _gloss(ctx, 22, 18, 12, 7)


def material_preview(ctx, colour: int):
    """A little heap of a crafting material in a cloth bag."""
    ctx.move_to(14, 28)
    ctx.curve_to(6, 48, 14, 58, 32, 58)
    ctx.curve_to(50, 58, 58, 48, 50, 28)
    ctx.close_path()
    _outlined(ctx, theme.CREAM_DEEP)
    ctx.arc(32, 28, 18, math.pi, 2 * math.pi)
    ctx.close_path()
    _outlined(ctx, colour)
    for x, y in ((24, 20), (36, 16), (40, 24)):
        _star(ctx, x, y, 4, 1.8, 4)
        drawing.colour(ctx, theme.WHITE, 0.9)
        ctx.fill()
    drawing.rounded_rectangle(ctx, 12, 32, 40, 6, 3)
    _outlined(ctx, theme.INK_SOFT, width=3)


_SOCIAL_COLOURS = (theme.SKY, theme.GRASS, theme.SUN, theme.GRAPE, theme.CORAL, theme.ORANGE, theme.PINK)


def social_item_preview(ctx, category: str, index: int):
    """A social item: a gift box for what is placed in the room, a burst for a room's effect, a sparkling robot
    head for an effect on a player; each item of a kind has its own colour."""
    colour = _SOCIAL_COLOURS[index % len(_SOCIAL_COLOURS)]
    if category == "room_effect":
        _star(ctx, 32, 32, 28, 16, 8)
        _outlined(ctx, colour)
        ctx.arc(32, 32, 9, 0, 2 * math.pi)
        _outlined(ctx, theme.WHITE, width=3)
    elif category == "user_effect":
        drawing.rounded_rectangle(ctx, 12, 18, 40, 36, 10)
        _outlined(ctx, colour)
        for side in (-1, 1):
            ctx.arc(32 + side * 9, 34, 4, 0, 2 * math.pi)
            drawing.colour(ctx, theme.WHITE)
            ctx.fill()
        _star(ctx, 50, 14, 10, 4, 4)
        _outlined(ctx, theme.SUN, width=3)
    else:
        drawing.rounded_rectangle(ctx, 10, 26, 44, 30, 4)
        _outlined(ctx, colour)
        drawing.rounded_rectangle(ctx, 6, 18, 52, 12, 4)
        _outlined(ctx, drawing.shade(colour, 1.3))
        drawing.rounded_rectangle(ctx, 28, 18, 8, 38, 2)
        _outlined(ctx, theme.GOLD, width=3)
    _gloss(ctx, 18, 22, 12, 6)


def dynamite_preview(ctx):
    """Three red sticks of dynamite tied with a band, the fuse curling up to a spark."""
    for x in (14, 26, 38):
        drawing.rounded_rectangle(ctx, x, 22, 12, 36, 4)
        _outlined(ctx, theme.CORAL)
    drawing.rounded_rectangle(ctx, 10, 36, 44, 8, 3)
    _outlined(ctx, theme.SUN, width=3)
    ctx.move_to(32, 22)
    ctx.curve_to(32, 12, 42, 16, 44, 8)
    drawing.colour(ctx, theme.INK)
    ctx.set_line_width(3)
    ctx.stroke()
    _star(ctx, 46, 7, 7, 3, 6)
    _outlined(ctx, theme.ORANGE, width=2)
    _gloss(ctx, 18, 26, 4, 10)


# Social items with a picture of their own, by view id; the others get their kind's picture in their colour.
_SOCIAL_PICTURES = {"dynamite": dynamite_preview}


def _shield(ctx, cx: float, top: float, width: float, height: float, colour: int):
    half = width / 2
    ctx.move_to(cx, top)
    ctx.curve_to(cx + half * 0.6, top + height * 0.12, cx + half, top + height * 0.1, cx + half, top + height * 0.1)
    ctx.curve_to(cx + half, top + height * 0.62, cx + half * 0.5, top + height * 0.86, cx, top + height)
    ctx.curve_to(cx - half * 0.5, top + height * 0.86, cx - half, top + height * 0.62, cx - half, top + height * 0.1)
    ctx.curve_to(cx - half, top + height * 0.1, cx - half * 0.6, top + height * 0.12, cx, top)
    ctx.close_path()
    _outlined(ctx, colour)


def _ring_of(ctx, colour: int, spikes: bool):
    """A ring round a robot's feet: spikes that hurt, or blobs of a virus."""
    for step in range(8):
        angle = step * math.pi / 4
        x, y = 32 + 21 * math.cos(angle), 34 + 13 * math.sin(angle)
        if spikes:
            ctx.move_to(x - 5, y + 4)
            ctx.line_to(x, y - 9)
            ctx.line_to(x + 5, y + 4)
            ctx.close_path()
        else:
            ctx.arc(x, y, 5, 0, 2 * math.pi)
        _outlined(ctx, colour, width=3)
    ctx.save()
    ctx.translate(32, 34)
    ctx.scale(1, 0.62)
    ctx.arc(0, 0, 21, 0, 2 * math.pi)
    ctx.restore()
    drawing.colour(ctx, theme.INK_SOFT)
    ctx.set_line_width(3)
    ctx.stroke()


def _jump_arrows(ctx, count: int):
    """Arrows that climb one above another: one more jump in the air for each."""
    for step in range(count + 1):
        y = 50 - step * 16
        ctx.move_to(18, y + 6)
        ctx.line_to(32, y - 8)
        ctx.line_to(46, y + 6)
        ctx.line_to(39, y + 6)
        ctx.line_to(32, y - 1)
        ctx.line_to(25, y + 6)
        ctx.close_path()
        _outlined(ctx, theme.SKY if step < count else theme.GRASS, width=3)


def passive_skill_preview(ctx, kind: int, amount: float):
    """A passive skill by its type: a shield (bigger for the bigger one), a ring of spikes, a ring of a virus, or
    the arrows of the jumps it adds."""
    if kind in (2, 3):
        size = 34 if kind == 2 else 48
        _shield(ctx, 32, 32 - size / 2, size * 0.9, size, theme.SKY)
        _star(ctx, 32, 32, size * 0.22, size * 0.1)
        drawing.colour(ctx, theme.WHITE)
        ctx.fill()
        _gloss(ctx, 24, 32 - size / 2 + 6, size * 0.2, 5)
    elif kind in (4, 9):
        _ring_of(ctx, theme.CORAL if kind == 4 else theme.GRASS, spikes=kind == 4)
    else:
        _jump_arrows(ctx, max(1, int(amount)))


def mining_laser_preview(ctx, colour: int, step: int):
    """The bot's laser: a nozzle shooting a beam in the step's colour, with one spark for each step."""
    ctx.move_to(8, 44)
    ctx.line_to(40, 24)
    ctx.line_to(46, 34)
    ctx.line_to(14, 54)
    ctx.close_path()
    _outlined(ctx, colour, width=3)
    drawing.rounded_rectangle(ctx, 4, 40, 20, 18, 5)
    _outlined(ctx, theme.INK_SOFT)
    for index in range(step):
        angle = -math.pi / 2 + (index - (step - 1) / 2) * 0.55
        _star(ctx, 46 + 12 * math.cos(angle), 26 + 12 * math.sin(angle), 6, 2.6, 4)
        _outlined(ctx, theme.SUN, width=2)
    _gloss(ctx, 10, 42, 10, 5)


def mining_storage_preview(ctx, colour: int, step: int):
    """The bot's crystal tank in the step's colour, filled higher with each step."""
    drawing.rounded_rectangle(ctx, 14, 10, 36, 48, 10)
    _outlined(ctx, theme.PAPER)
    fill = min(1.0, 0.25 + 0.15 * step)
    drawing.rounded_rectangle(ctx, 18, 54 - 40 * fill, 28, 40 * fill, 6)
    drawing.colour(ctx, colour)
    ctx.fill()
    drawing.rounded_rectangle(ctx, 22, 4, 20, 8, 3)
    _outlined(ctx, theme.INK_SOFT, width=3)
    for x, y in ((26, 48), (36, 42), (30, 36)):
        _star(ctx, x, y, 4, 1.8, 4)
        drawing.colour(ctx, theme.WHITE, 0.9)
        ctx.fill()
    _gloss(ctx, 18, 14, 8, 14)


def random_reward_preview(ctx):
    """A wrapped surprise with a question mark: the reward of a recipe that picks what it makes."""
    drawing.rounded_rectangle(ctx, 10, 24, 44, 32, 5)
    _outlined(ctx, theme.GRAPE)
    drawing.rounded_rectangle(ctx, 6, 16, 52, 12, 4)
    _outlined(ctx, drawing.shade(theme.GRAPE, 1.3))
    drawing.rounded_rectangle(ctx, 28, 16, 8, 40, 2)
    _outlined(ctx, theme.GOLD, width=3)
    ctx.set_line_width(4)
    ctx.set_line_cap(1)
    drawing.colour(ctx, theme.WHITE)
    ctx.arc(32, 6, 5, math.pi, 2.3 * math.pi)
    ctx.stroke()
    _gloss(ctx, 14, 28, 10, 6)


def coin_bag_preview(ctx):
    """A sack of coins tied with a ribbon, a golden coin on top: what a recipe of coins makes."""
    ctx.move_to(20, 24)
    ctx.curve_to(6, 36, 6, 58, 32, 58)
    ctx.curve_to(58, 58, 58, 36, 44, 24)
    ctx.close_path()
    _outlined(ctx, theme.CREAM_DEEP)
    _gloss(ctx, 18, 32, 12, 8)
    drawing.rounded_rectangle(ctx, 19, 20, 26, 7, 3)
    _outlined(ctx, theme.GRASS, width=3.5)
    ctx.arc(32, 12, 9, 0, 2 * math.pi)
    _outlined(ctx, theme.GOLD, width=3.5)
    ctx.arc(32, 12, 4, 0, 2 * math.pi)
    _outlined(ctx, theme.SUN_DEEP, width=2)


def silhouette(painter):
    """The shape of a picture in one dark grey."""
    def paint(ctx):
        ctx.push_group()
        painter(ctx)
        pattern = ctx.pop_group()
        drawing.colour(ctx, 0x3C4654, 0.85)
        ctx.mask(pattern)
    return paint


def _mining_upgrade_icons() -> list:
    icons = []
    for item in _catalogue("miningUpgrades").values():
        kind = mining_laser_preview if item["UpgradeType"] == "MiningLaser" else mining_storage_preview
        painter = functools.partial(kind, colour=item.get("UiColor", theme.SKY), step=item.get("Order", 0) + 1)
        icons.append((MINING_PREVIEW_PREFIX + item["ViewId"], painter, ICON_SIZE * 2))
        icons.append((MINING_PREVIEW_PREFIX + item["ViewId"] + SILHOUETTE_SUFFIX, silhouette(painter),
                      ICON_SIZE * 2))
    return icons


def _recipe_product_silhouettes(painters: dict) -> list:
    """A recipe that is locked or already made shows its social item's shape in grey."""
    gadgets = _catalogue("zozozaVadms")
    icons = []
    for recipe in _catalogue("craftingRecipes").values():
        gadget = gadgets.get(recipe.get("ContentId", ""))
        if recipe.get("ContentType") != "ZozozaVadm" or not gadget:
            continue
        resource_id = SOCIAL_ITEM_PREVIEW_PREFIX + gadget["ViewId"]
        if resource_id in painters and resource_id + SILHOUETTE_SUFFIX not in {name for name, _, _ in icons}:
            icons.append((resource_id + SILHOUETTE_SUFFIX, silhouette(painters[resource_id]), ICON_SIZE * 2))
    return icons


def _random_recipe_icons() -> list:
    spaces = {"ZozozaVadm": 10, "PetAccessory": 16}
    found = {spaces[item["ContentType"]] for item in _catalogue("craftingRecipes").values()
             if item.get("RewardType") == "Random" and item.get("ContentType") in spaces}
    icons = [(f"{RANDOM_RECIPE_PREVIEW_PREFIX}{space}", random_reward_preview, ICON_SIZE * 2) for space in sorted(found)]
    # The coins' recipe shows the bag of coins that it makes; the diamonds' has a big picture of its own.
    icons.append(("crafting.recipe.preview.crafting_reward_soft", coin_bag_preview, ICON_SIZE * 2))
    return icons


def _preview_icons() -> list:
    icons = []
    for item in _catalogue("collectibles").values():
        kind = item["Id"].split("_")[1]
        icons.append((COLLECTIBLE_PREVIEW_PREFIX + item["PreviewViewId"],
                      functools.partial(collectible_preview, kind=kind, colour=item["BaseColor"]), ICON_SIZE))
    material_colours = (theme.SUN, theme.SKY_LIGHT, theme.ORANGE, theme.SKY, theme.CORAL, theme.GRASS)
    for index, item in enumerate(_catalogue("craftingMaterials").values()):
        icons.append((MATERIAL_PREVIEW_PREFIX + item["ViewId"],
                      functools.partial(material_preview, colour=material_colours[index % len(material_colours)]),
                      ICON_SIZE))
    drawn = set()
    for index, item in enumerate(_catalogue("zozozaVadms").values()):
        # Items that share a view id share their picture.
        if item["ViewId"] in drawn:
            continue
        drawn.add(item["ViewId"])
        painter = _SOCIAL_PICTURES.get(item["ViewId"]) or functools.partial(
            social_item_preview, category=item.get("Category", ""), index=index)
        icons.append((SOCIAL_ITEM_PREVIEW_PREFIX + item["ViewId"] + SOCIAL_ITEM_SMALL_SUFFIX, painter, ICON_SIZE))
        icons.append((SOCIAL_ITEM_PREVIEW_PREFIX + item["ViewId"], painter, ICON_SIZE * 2))
        icons.append((SOCIAL_ITEM_PREVIEW_PREFIX + item["ViewId"] + SOCIAL_ITEM_BIG_SUFFIX, painter, ICON_SIZE * 4))
    # A world's low-gravity spot shows the low-gravity effect's picture on its toast, under a name of its own.
    low_gravity = next(painter for name, painter, _ in icons
                       if name == SOCIAL_ITEM_PREVIEW_PREFIX + LOW_GRAVITY_VIEW + SOCIAL_ITEM_SMALL_SUFFIX)
    icons.append((LOW_GRAVITY_SPOT_TOAST_ICON, low_gravity, ICON_SIZE))
    for item in _catalogue("carPassiveSkills").values():
        icons.append((PASSIVE_SKILL_PREVIEW_PREFIX + item["ViewId"],
                      functools.partial(passive_skill_preview, kind=item["Type"],
                                        amount=item.get("Property_1_Value", 1)), ICON_SIZE))
    painters = {name: painter for name, painter, _ in icons}
    return icons + _mining_upgrade_icons() + _random_recipe_icons() + _recipe_product_silhouettes(painters)


TOAST_ICONS = [
    ("toast_nemesis_icon", nemesis_icon, ICON_SIZE),
    ("toast_revenge_icon", revenge_icon, ICON_SIZE),
    ("toast_self_blast_icon", self_blast_icon, ICON_SIZE),
    ("toast_stopwatch_icon", stopwatch_icon, ICON_SIZE),
    ("toast_trophy_icon", trophy_icon, ICON_SIZE),
] + _preview_icons()
