"""The game's own video player: a video over the whole reference screen on black, sixteen by nine in its middle,
with the close button in the top right corner."""
from compiler.interface import builders, theme

SCREEN_WIDTH = 1024
SCREEN_HEIGHT = 768
VIDEO_HEIGHT = SCREEN_WIDTH * 9 / 16


def video_player_fallback() -> dict:
    return {"name": "video_player_fallback", "forceWidth": SCREEN_WIDTH, "forceHeight": SCREEN_HEIGHT, "children": [
        {"type": "quad", "name": "video_backdrop", "x": -SCREEN_WIDTH, "y": -SCREEN_HEIGHT, "width": 3 * SCREEN_WIDTH,
         "height": 3 * SCREEN_HEIGHT, "color": theme.hex_colour(0x000000)},
        {"type": "video-image", "name": "video", "x": 0, "y": (SCREEN_HEIGHT - VIDEO_HEIGHT) / 2,
         "forceWidth": SCREEN_WIDTH, "forceHeight": VIDEO_HEIGHT},
        builders.icon_button("close_button", "close_icon", SCREEN_WIDTH - theme.BUTTON_HEIGHT - theme.SPACE_L,
                             theme.SPACE_L, theme.BUTTON_HEIGHT, "cancel"),
    ]}


def layouts() -> dict:
    return {"video_player_fallback_json_sprite": video_player_fallback()}


DEPENDENCIES = {
    "video_player_fallback_json_sprite": builders.textures_of(video_player_fallback()),
}
