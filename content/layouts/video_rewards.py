"""The rewarded video adverts: the popup that plays an advert over its dark screen, with what it pays beneath and
a golden bar that fills as it plays, the same with the game's own video image, and the offer of an advert with
Watch and Later."""
from compiler.interface import builders, theme

WIDTH = 760
VIDEO_WIDTH = 640
VIDEO_HEIGHT = VIDEO_WIDTH * 9 / 16
VIDEO_X = (WIDTH - VIDEO_WIDTH) / 2
VIDEO_Y = theme.POPUP_TITLE_HEIGHT + theme.SPACE_M
BAR_HEIGHT = 28
BAR_Y = VIDEO_Y + VIDEO_HEIGHT + theme.SPACE_M
REWARDS_Y = BAR_Y + BAR_HEIGHT + theme.SPACE_M
REWARD_HEIGHT = 48
HEIGHT = REWARDS_Y + REWARD_HEIGHT + theme.SPACE_L
REWARD_ICON = 40
REWARD_TEXT_WIDTH = 90
# What an advert pays stands on the popup's light plate, cream or white; a deep green reads on both.
REWARD_COLOUR = theme.GRASS_DEEP

# The reward entries, in the order in which they stand: the name stem of their parts and their icon.
REWARDS = [("xp_currency", "xp_icon"), ("soft_currency", "soft_currency_icon"),
           ("hard_currency", "hard_currency_icon"), ("wheel_spin", "activity_wheel_icon")]
OFFERED = [("xp_reward", "xp_icon"), ("soft_reward", "soft_currency_icon"), ("hard_reward", "hard_currency_icon"),
           ("wheel_reward", "activity_wheel_icon")]


def _reward_entry(stem: str, icon: str, text_suffix: str = "text", size: int = theme.HEADING_SIZE) -> dict:
    return builders.container(f"{stem}_container", 0, 0, [
        builders.image(f"{stem}_icon", icon, 0, (REWARD_HEIGHT - REWARD_ICON) / 2, REWARD_ICON, REWARD_ICON),
        builders.heading(f"{stem}_{text_suffix}", "", REWARD_ICON + theme.SPACE_XS, (REWARD_HEIGHT - 36) / 2,
                         REWARD_TEXT_WIDTH, size, REWARD_COLOUR, align="left"),
    ])


def _frame(name: str, video: list) -> dict:
    """The popup without its player: the title band, the screen, the bar and the rewards."""
    band = theme.POPUP_TITLE_HEIGHT
    spinner_x = VIDEO_X + VIDEO_WIDTH / 2
    spinner_y = VIDEO_Y + VIDEO_HEIGHT / 2
    return {"name": name, "forceWidth": WIDTH, "forceHeight": HEIGHT, "children": [
        builders.shadow("popup_shadow", 0, 0, WIDTH, HEIGHT),
        builders.panel("content_background", 0, 0, WIDTH, HEIGHT, theme.CREAM),
        builders.panel("title_band", 0, 0, WIDTH, band + theme.SPACE_M, theme.GRASS, "flat_background_19"),
        builders.heading("title_text", "KT_VIDEO_ADS_TITLE", theme.SPACE_XL, (band - 46) / 2,
                         WIDTH - 2 * theme.SPACE_XL, theme.TITLE_SIZE),
        {"type": "quad", "name": "video_backdrop", "x": VIDEO_X, "y": VIDEO_Y, "width": VIDEO_WIDTH,
         "height": VIDEO_HEIGHT, "color": theme.hex_colour(0x000000)},
        builders.panel("background", VIDEO_X, VIDEO_Y, VIDEO_WIDTH, VIDEO_HEIGHT, theme.SKY_DEEP,
                       "flat_background_11"),
        *video,
        builders.container("spinner_group", spinner_x, spinner_y, [
            {"type": "spinner", "name": "spinner", "x": 0, "y": 0, "touchable": False},
        ], touchable=False),
        builders.heading("error_message", "KT_VIDEO_ADS_ERROR", VIDEO_X + theme.SPACE_XL,
                         VIDEO_Y + VIDEO_HEIGHT / 2 - 40, VIDEO_WIDTH - 2 * theme.SPACE_XL) | {"touchable": False},
        builders.panel("progress_bar_track", VIDEO_X, BAR_Y, VIDEO_WIDTH, BAR_HEIGHT, theme.INK_SOFT,
                       "flat_background_19"),
        {"type": "progress-bar", "name": "progress_bar", "texture": "big_asset.ads_loading_bar", "x": VIDEO_X,
         "y": BAR_Y, "width": VIDEO_WIDTH, "height": BAR_HEIGHT},
        {"type": "list", "name": "rewards_list", "x": VIDEO_X, "y": REWARDS_Y, "padding": theme.SPACE_L,
         "children": [_reward_entry(stem, icon) for stem, icon in REWARDS]},
    ]}


def game_video_rewards_base_popup() -> dict:
    return _frame("game_video_rewards_base_popup", [])


def game_video_rewards_fallback_popup() -> dict:
    """The video image fills the screen's box; the popup centres a video of another shape in it."""
    return _frame("game_video_rewards_fallback_popup", [
        builders.container("video_container", VIDEO_X, VIDEO_Y, [
            {"type": "video-image", "name": "video_image", "x": 0, "y": 0, "forceWidth": VIDEO_WIDTH,
             "forceHeight": VIDEO_HEIGHT},
        ], touchable=False),
    ])


def game_video_ads_confirmation_popup() -> dict:
    """A robot's screen with a play sign on the glitter, what the advert pays, then Later and Watch."""
    width, height = 600, 470
    band = theme.POPUP_TITLE_HEIGHT
    screen = 150
    glitter = 220
    rewards_y = band + glitter - 10
    button_y = height - theme.SPACE_L - theme.BUTTON_HEIGHT - theme.SPACE_S
    return {"name": "game_video_ads_confirmation_popup", "forceWidth": width, "forceHeight": height, "children": [
        builders.shadow("popup_shadow", 0, 0, width, height),
        builders.panel("content_background", 0, 0, width, height, theme.CREAM),
        builders.panel("title_band", 0, 0, width, band + theme.SPACE_M, theme.GRASS, "flat_background_19"),
        builders.panel("body_paper", theme.SPACE_M, band, width - 2 * theme.SPACE_M, height - band - theme.SPACE_M,
                       theme.PAPER, "flat_background_11"),
        builders.heading("title_text", "KT_VIDEO_ADS_OFFER_TITLE", theme.SPACE_XL, (band - 46) / 2,
                         width - 2 * theme.SPACE_XL, theme.TITLE_SIZE),
        builders.image("glitter_image", "big_asset.background_glitter", (width - glitter) / 2, band - 10, glitter,
                       glitter) | {"touchable": False},
        builders.panel("screen_frame", (width - screen) / 2, band + (glitter - screen) / 2 - 10, screen,
                       screen * 0.7, theme.SKY_DEEP, "flat_background_19"),
        builders.image("play_image", "play_icon", (width - 64) / 2, band + (glitter - screen) / 2 - 10 +
                       (screen * 0.7 - 64) / 2, 64, 64),
        builders.text("message_text", "KT_VIDEO_ADS_OFFER_MESSAGE", theme.SPACE_XL, rewards_y - 40,
                      width - 2 * theme.SPACE_XL, theme.BODY_SIZE, theme.INK, font=theme.BODY_BOLD_FONT),
        {"type": "list", "name": "rewards_list", "x": theme.SPACE_XL, "y": rewards_y, "padding": theme.SPACE_L,
         "children": [_reward_entry(stem, icon) for stem, icon in OFFERED]},
        *builders.button_row([("later_button", "KT_LATER", "neutral"),
                              ("watch_button", "KT_VIDEO_ADS_WATCH", "confirm", "play_icon")], button_y, width,
                             button_width=220),
    ]}


def layouts() -> dict:
    return {
        "jsonsprite.videorewards.game_video_rewards_base_popup_json_sprite": game_video_rewards_base_popup(),
        "jsonsprite.videorewards.game_video_rewards_fallback_popup_json_sprite": game_video_rewards_fallback_popup(),
        "jsonsprite.videorewards.game_video_ads_confirmation_popup_json_sprite": game_video_ads_confirmation_popup(),
    }


DEPENDENCIES = {
    "jsonsprite.videorewards.game_video_rewards_base_popup_json_sprite":
        builders.textures_of(game_video_rewards_base_popup()) + ["spinner"],
    "jsonsprite.videorewards.game_video_rewards_fallback_popup_json_sprite":
        builders.textures_of(game_video_rewards_fallback_popup()) + ["spinner"],
    "jsonsprite.videorewards.game_video_ads_confirmation_popup_json_sprite":
        builders.textures_of(game_video_ads_confirmation_popup()),
}
