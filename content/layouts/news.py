"""The news that bring a popup of their own: a picture of the news above its title and text, and the button that
leads where the news points."""
from compiler.interface import builders, theme

WIDTH = 620
HEIGHT = 500
PICTURE = 150


def news_quests() -> dict:
    body_width = WIDTH - 2 * theme.SPACE_M
    picture_y = theme.SPACE_M
    text_y = picture_y + PICTURE + theme.SPACE_M
    button_y = HEIGHT - theme.POPUP_TITLE_HEIGHT - theme.SPACE_M - theme.BUTTON_HEIGHT - theme.SPACE_M
    content = [
        builders.panel("picture_background", (body_width - PICTURE - 2 * theme.SPACE_M) / 2, picture_y,
                       PICTURE + 2 * theme.SPACE_M, PICTURE, theme.SKY_LIGHT, "flat_background_19"),
        builders.image("news_picture", "big_asset.tutorial_thumb_vuz", (body_width - PICTURE) / 2, picture_y, PICTURE,
                       PICTURE),
        builders.heading("title_text", "", theme.SPACE_M, text_y, body_width - 2 * theme.SPACE_M, theme.HEADING_SIZE,
                         theme.INK),
        builders.text("message_text", "", theme.SPACE_L, text_y + 48, body_width - 2 * theme.SPACE_L, theme.BODY_SIZE,
                      theme.INK_SOFT, lines=2),
        builders.button("action_button", "", (body_width - 260) / 2, button_y, 260, role="confirm",
                        icon="arrow_right_icon"),
    ]
    return builders.popup_frame("news_quests", WIDTH, HEIGHT, "KT_NEWS_HEADER", content, theme.ORANGE)


def layouts() -> dict:
    return {"jsonsprite.news.news_quests_json_sprite": news_quests()}
