"""Create-and-rate: its home, with the four kinds to submit today, the guide's line, the button that starts voting
and the time to the next day's votes; and its voting screen, two creations side by side with the pick, its result
and the round's stars."""
from compiler.interface import builders, theme

HOME = "create_rate_main_popup_json_sprite"
VOTING = "create_rate_voting_json_sprite"

HOME_WIDTH = 820
HOME_HEIGHT = 600
GUIDE = 150
KIND = 150
KINDS = (("kestrimo", "big_asset.tile_build_new_robot", "KT_CREATE_RATE_SUBMIT_ROBOT", True),
         ("prefab", "big_asset.tile_build_new_prefab", "KT_CREATE_RATE_SUBMIT_PREFAB", True),
         ("kestrimo_part", "big_asset.tile_build_new_robot_part", "KT_CREATE_RATE_SUBMIT_ROBOT_PART", True),
         ("snapshot", "big_asset.tile_explore_photos", "KT_CREATE_RATE_SUBMIT_PHOTO", False))

STAGE_WIDTH = 1024
STAGE_HEIGHT = 768
# The voting screen stands below the activity bar.
BAR_HEIGHT = 84
VOTING_HEIGHT = STAGE_HEIGHT - BAR_HEIGHT
CARD_WIDTH = 400
CARD_HEIGHT = 380
PICTURE = 310
STAR = 44


def _kind(name: str, picture: str, label: str, lockable: bool, x: float, y: float) -> dict:
    """One kind to submit: a tile with its picture and name, the tick once submitted and the lock of its level."""
    button = builders.button(f"{name}_button", "", x, y, KIND, KIND + 40, role="primary", style="a_5")
    button["children"] = [
        builders.image(f"{name}_picture", picture, 15, 10, KIND - 30, KIND - 30),
        builders.heading(f"{name}_label", label, 4, KIND - 18, KIND - 8, theme.BODY_SIZE),
    ]
    nodes = [button, builders.image(f"{name}_submitted_icon", "confirm_icon", x + KIND - 40, y - 8, 48, 48)
             | {"visible": False}]
    if lockable:
        # On the tile's top-left corner, as the tick is on its top-right: lower down it would stand on the name.
        nodes.append(builders.container(f"{name}_locked_container", x - 8, y - 8, [
            builders.image(f"{name}_lock", "lock_icon", 0, 0, 48, 48)], visible=False))
    return nodes


def main_popup() -> dict:
    body_width = HOME_WIDTH - 2 * theme.SPACE_M
    top = theme.SPACE_M
    bubble_x = GUIDE + theme.SPACE_L
    bubble_width = body_width - bubble_x - theme.SPACE_M
    kinds_y = top + GUIDE + 56
    gap = (body_width - 4 * KIND) / 5
    content = [
        builders.image("guide_picture", "big_asset.avatar_harvald", theme.SPACE_M, top, GUIDE, GUIDE),
        builders.container("speech_bubble", bubble_x, top + 16, [
            builders.image("speech_bubble_tail", "activity_bubble_tail", -22, 40, 32, 24) | {"rotation": 1.5708},
            builders.panel("speech_bubble_background", 0, 0, bubble_width, 104, theme.CREAM),
            builders.text("speech_bubble_text", "", theme.SPACE_M, theme.SPACE_S, bubble_width - 2 * theme.SPACE_M,
                          theme.BODY_SIZE, theme.INK, lines=3),
        ]),
        builders.text("submit_title", "KT_CREATE_RATE_SUBMIT_TITLE", theme.SPACE_M, kinds_y - 40,
                      body_width - 2 * theme.SPACE_M, theme.BODY_SIZE, theme.INK_SOFT, align="left",
                      font=theme.BODY_BOLD_FONT),
    ]
    for index, (name, picture, label, lockable) in enumerate(KINDS):
        content += _kind(name, picture, label, lockable, gap + index * (KIND + gap), kinds_y)
    footer_y = HOME_HEIGHT - theme.BUTTON_HEIGHT - theme.SPACE_L
    ok = builders.button("ok_button", "", (HOME_WIDTH - 300) / 2, footer_y, 300, role="confirm")
    # The label as laid out is the game's name; the code writes the voting or the come-tomorrow label over it.
    ok["children"] = [builders.heading("ok_button_text", "KT_CREATE_RATE_TITLE", theme.SPACE_M, 14,
                                       300 - 2 * theme.SPACE_M, theme.BUTTON_SIZE)]
    footer = [
        ok,
        builders.container("timer_top_container", HOME_WIDTH - 230, theme.SPACE_S + 4, [
            builders.panel("timer_background", 0, 0, 170, 48, theme.SKY_DEEP, "flat_background_19"),
            builders.image("timer_icon", "create_rate_star", 6, 6, 36, 36),
            builders.heading("timer_time_text", "", 44, 10, 120, theme.BODY_SIZE + 2),
        ], visible=False),
    ]
    return builders.popup_frame("create_rate_main_popup", HOME_WIDTH, HOME_HEIGHT, "KT_CREATE_RATE_TITLE", content,
                                theme.GRAPE, footer=footer)


def _card(side: str, x: float, y: float) -> dict:
    """One creation to pick: its picture and name on a card that is the pick's button, the mark of the result and
    the creation's share of the votes."""
    pick = builders.button(f"pick_button{side}", "", x, y, CARD_WIDTH, CARD_HEIGHT, role="primary", style="a_5")
    frame_x = (CARD_WIDTH - PICTURE - 20) / 2
    pick["children"] = [
        builders.panel(f"item_frame{side}", frame_x, 14, PICTURE + 20, PICTURE + 6, theme.PAPER, "flat_background_11"),
        builders.creation_picture(f"item_picture{side}", frame_x + 10, 20, PICTURE, PICTURE - 6),
        builders.heading(f"item_name{side}", "", 12, PICTURE + 26, CARD_WIDTH - 24, theme.BODY_SIZE + 4),
    ]
    return builders.container(f"card{side}", 0, 0, [
        pick,
        builders.image(f"item_right{side}", "confirm_icon", x + CARD_WIDTH - 70, y - 20, 84, 84) | {"visible": False},
        builders.image(f"item_wrong{side}", "close_icon", x + CARD_WIDTH - 70, y - 20, 84, 84) | {"visible": False},
        builders.container(f"result_container{side}", x + CARD_WIDTH / 2 - 80, y + CARD_HEIGHT + 10, [
            builders.panel(f"result_background{side}", 0, 0, 160, 52, theme.SUN, "flat_background_19"),
            builders.image(f"result_icon{side}", "big_asset.like_it_icon_01", 8, 6, 40, 40),
            builders.heading(f"result_percent_text{side}", "", 52, 10, 100, theme.HEADING_SIZE),
        ], visible=False),
    ])


def voting_popup() -> dict:
    card_y = 112
    left_x = STAGE_WIDTH / 2 - CARD_WIDTH - theme.SPACE_L
    right_x = STAGE_WIDTH / 2 + theme.SPACE_L
    stars_width = 5 * STAR + 4 * theme.SPACE_S
    stars = [builders.image(f"progress_star_{index}", "create_rate_star", index * (STAR + theme.SPACE_S), 8, STAR, STAR)
             | {"alpha": 0.25} for index in range(5)]
    return {"name": "create_rate_voting", "forceWidth": STAGE_WIDTH, "forceHeight": VOTING_HEIGHT, "children": [
        {"type": "quad", "name": "voting_backdrop", "x": 0, "y": 0, "width": STAGE_WIDTH, "height": VOTING_HEIGHT,
         "color": theme.hex_colour(theme.GRAPE_DEEP)},
        builders.heading("title_text", "", 0, 14, STAGE_WIDTH, theme.TITLE_SIZE + 6),
        builders.heading("correct_text", "", 0, 64, STAGE_WIDTH, theme.HEADING_SIZE, colour=theme.GOLD),
        _card("_left", left_x, card_y),
        _card("_right", right_x, card_y),
        builders.container("progress_container", (STAGE_WIDTH - stars_width - 40) / 2, VOTING_HEIGHT - 104, [
            builders.panel("progress_rail", 0, 8, stars_width + 40, STAR, theme.CREAM,
                           "big_asset.create_loading_bar"),
            builders.container("progress_stars", 20, 0, stars),
        ]),
        builders.heading("round_text", "", 0, VOTING_HEIGHT - 44, STAGE_WIDTH, theme.BODY_SIZE + 2),
        builders.icon_button("close_button", "close_icon", STAGE_WIDTH - 80, 14, 60, "cancel"),
    ]}


def layouts() -> dict:
    return {HOME: main_popup(), VOTING: voting_popup()}


DEPENDENCIES = {HOME: builders.textures_of(main_popup()), VOTING: builders.textures_of(voting_popup())}
