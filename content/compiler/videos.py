"""The starter pack's videos, drawn frame by frame with cairo and written as ".videoC" (writers/videoc.py): a short
greeting of a robot, so that the video image has a real file to play, the ten-second advert that the backend's
stand-in for the advert network serves, the same robot under a shower of coins, and in each language the lobby's
tips, which the coin robot plays once no advert is left, and the short film on keeping one's data safe. Beside them
the page in which an embedded web view plays a video. The robot bobs, blinks and waves
while a cloud drifts behind it; the greeting's last frame is one step short of the first, so that it reads as a loop.
"""
import math

import cairo
import numpy

from compiler import jobs
from compiler.interface import drawing
from compiler.writers import manifest, videoc

OUT_FOLDER = "assets/videos"
RESOURCE_ID = "video_robot_hello"
WIDTH = 192
HEIGHT = 108
FRAMES_PER_SECOND = 15
FRAME_COUNT = 30

SKY_TOP = (0.36, 0.67, 0.98)
SKY_BOTTOM = (0.70, 0.88, 1.0)
GRASS = (0.42, 0.75, 0.29)
BODY = (0.98, 0.62, 0.16)
BODY_EDGE = (0.80, 0.42, 0.08)
FACE = (0.16, 0.20, 0.30)
EYE = (0.55, 0.95, 1.0)
CLOUD = (1.0, 1.0, 1.0)
COIN = (1.0, 0.82, 0.25)
COIN_EDGE = (0.85, 0.59, 0.10)

ADVERT_FILE = f"{OUT_FOLDER}/advert_coins.videoC"
ADVERT_RESOURCE_ID = "video_advert_coins"
ADVERT_SECONDS = 10
ADVERT_FRAME_COUNT = ADVERT_SECONDS * FRAMES_PER_SECOND
# Each coin: its column, its start height and its speed in screen heights a second.
COINS = [(18 + 31 * index % (WIDTH - 36), -(index * 37 % HEIGHT), 0.45 + (index * 7 % 5) * 0.08)
         for index in range(14)]


# The localised videos: their path below the videos' folder without the language, and their cards, each a line of
# text under a picture, shown one after the other for CARD_SECONDS.
CARD_SECONDS = 3
LOCALISED = {
    "lobby_tips_": {
        "en": ["Tap a character's name to talk!", "Build worlds and share them!", "Be kind and play fair!"],
        "de": ["Tippe auf Namen zum Reden!", "Baue Welten und teile sie!", "Sei nett und spiel fair!"],
    },
    "gdpr/vmr_gdpr_": {
        "en": ["Your data stays safe with us.", "Never tell anyone your password.", "Ask a grown-up if unsure!"],
        "de": ["Deine Daten sind bei uns sicher.", "Verrate nie dein Passwort.", "Frag einen Erwachsenen!"],
    },
}
CARD_COLOURS = [(0.24, 0.66, 0.96), (0.36, 0.80, 0.23), (0.61, 0.42, 1.0)]


def file_path() -> str:
    return f"{OUT_FOLDER}/robot_hello.videoC"


def _background(context, phase):
    sky = cairo.LinearGradient(0, 0, 0, HEIGHT)
    sky.add_color_stop_rgb(0, *SKY_TOP)
    sky.add_color_stop_rgb(1, *SKY_BOTTOM)
    context.set_source(sky)
    context.paint()
    cloud_x = 16 + (WIDTH - 56) * phase
    context.set_source_rgb(*CLOUD)
    for dx, dy, radius in ((0, 0, 9), (10, -4, 11), (21, 0, 8)):
        context.arc(cloud_x + dx, 24 + dy, radius, 0, 2 * math.pi)
        context.fill()
    context.set_source_rgb(*GRASS)
    context.rectangle(0, HEIGHT - 22, WIDTH, 22)
    context.fill()


def _robot(context, phase):
    bob = 3 * math.sin(2 * math.pi * phase)
    centre_x, top = WIDTH / 2, 30 + bob
    # The waving arm, behind the body.
    wave = math.radians(25 * math.sin(4 * math.pi * phase))
    context.save()
    context.translate(centre_x + 22, top + 26)
    context.rotate(math.radians(40) + wave)
    context.set_source_rgb(*BODY_EDGE)
    drawing.rounded_rectangle(context, -4, -28, 8, 30, 4)
    context.fill()
    context.set_source_rgb(*BODY)
    context.arc(0, -28, 6, 0, 2 * math.pi)
    context.fill()
    context.restore()
    context.set_source_rgb(*BODY_EDGE)
    drawing.rounded_rectangle(context, centre_x - 28, top + 2, 56, 54, 12)
    context.fill()
    context.set_source_rgb(*BODY)
    drawing.rounded_rectangle(context, centre_x - 28, top, 56, 50, 12)
    context.fill()
    context.set_source_rgb(*FACE)
    drawing.rounded_rectangle(context, centre_x - 20, top + 9, 40, 24, 7)
    context.fill()
    blink = 0.15 if 0.45 < phase < 0.52 else 1.0
    context.set_source_rgb(*EYE)
    for eye_x in (centre_x - 9, centre_x + 9):
        context.save()
        context.translate(eye_x, top + 19)
        context.scale(1, blink)
        context.arc(0, 0, 4, 0, 2 * math.pi)
        context.restore()
        context.fill()
    context.set_line_width(2)
    context.arc(centre_x, top + 24, 6, math.radians(20), math.radians(160))
    context.stroke()


def _coins(context, seconds):
    """The coins falling past the robot, each back at the top once it has left the bottom."""
    for x, start, speed in COINS:
        y = (start + seconds * speed * HEIGHT) % (HEIGHT + 20) - 10
        squash = abs(math.cos(seconds * 3 + x))
        context.save()
        context.translate(x, y)
        context.scale(max(squash, 0.2), 1)
        context.set_source_rgb(*COIN_EDGE)
        context.arc(0, 0, 6, 0, 2 * math.pi)
        context.fill()
        context.set_source_rgb(*COIN)
        context.arc(0, 0, 4.5, 0, 2 * math.pi)
        context.fill()
        context.restore()


def _pixels(surface) -> numpy.ndarray:
    surface.flush()
    stride = surface.get_stride()
    raw = numpy.frombuffer(surface.get_data(), dtype=numpy.uint8).reshape(HEIGHT, stride)[:, : WIDTH * 4]
    # Cairo keeps each pixel as one native 32-bit word; on little-endian machines its bytes are B, G, R, unused.
    bgrx = raw.reshape(HEIGHT, WIDTH, 4)
    return numpy.ascontiguousarray(bgrx[:, :, [2, 1, 0]])


def frame_pixels(index: int) -> numpy.ndarray:
    """The R, G, B pixels of one frame of the greeting, shape (HEIGHT, WIDTH, 3)."""
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
    context = cairo.Context(surface)
    phase = index / FRAME_COUNT
    _background(context, phase)
    _robot(context, phase)
    return _pixels(surface)


def advert_pixels(index: int) -> numpy.ndarray:
    """The R, G, B pixels of one frame of the advert: the robot greets over and over, under the coins."""
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
    context = cairo.Context(surface)
    seconds = index / FRAMES_PER_SECOND
    phase = (index % FRAME_COUNT) / FRAME_COUNT
    _background(context, seconds / ADVERT_SECONDS)
    _robot(context, phase)
    _coins(context, seconds)
    return _pixels(surface)


def _card_picture(context, card: int, seconds: float):
    """The card's picture: the robot for the first, a star for the second, a heart for the third."""
    if card == 0:
        _robot(context, (seconds % 2) / 2)
        return
    pulse = 1 + 0.08 * math.sin(seconds * 6)
    context.save()
    context.translate(WIDTH / 2, 48)
    context.scale(pulse, pulse)
    context.set_source_rgb(*COIN)
    if card == 1:
        for point in range(10):
            angle = point * math.pi / 5 - math.pi / 2
            reach = 26 if point % 2 == 0 else 11
            context.line_to(reach * math.cos(angle), reach * math.sin(angle))
    else:
        context.set_source_rgb(1.0, 0.42, 0.5)
        context.move_to(0, 20)
        context.curve_to(-36, -4, -18, -30, 0, -12)
        context.curve_to(18, -30, 36, -4, 0, 20)
    context.close_path()
    context.fill()
    context.restore()


def localised_pixels(lines: list, index: int) -> numpy.ndarray:
    """One frame of a localised video: its card's colour, picture and line of text, the line in a white band."""
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
    context = cairo.Context(surface)
    seconds = index / FRAMES_PER_SECOND
    card = min(int(seconds // CARD_SECONDS), len(lines) - 1)
    context.set_source_rgb(*CARD_COLOURS[card % len(CARD_COLOURS)])
    context.paint()
    _card_picture(context, card, seconds)
    context.set_source_rgb(1, 1, 1)
    context.rectangle(0, HEIGHT - 26, WIDTH, 26)
    context.fill()
    context.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    context.set_font_size(10)
    extents = context.text_extents(lines[card])
    context.set_source_rgb(*FACE)
    context.move_to((WIDTH - extents.x_advance) / 2, HEIGHT - 9)
    context.show_text(lines[card])
    return _pixels(surface)


def localised_path(stem: str, language: str) -> str:
    return f"{OUT_FOLDER}/{stem}{language}.videoC"


def compile_localised(source, out, stem: str, language: str) -> dict:
    lines = LOCALISED[stem][language]
    frames = [localised_pixels(lines, index) for index in range(len(lines) * CARD_SECONDS * FRAMES_PER_SECOND)]
    path = localised_path(stem, language)
    return {"files": [jobs.write_output(out, path, videoc.encode(frames, FRAMES_PER_SECOND))], "resources": []}


PAGE_SOURCE = "pages/video_simple_player_html_v2.html"
PAGE_FILE = "assets/pages/video_simple_player_html_v2.bin"
PAGE_RESOURCE_ID = "video_simple_player_html_v2_bin"


def compile_page(source, out) -> dict:
    """The page that an embedded web view plays a video in, as its bytes; the host fills its placeholders."""
    page = (source / PAGE_SOURCE).read_bytes()
    return {"files": [jobs.write_output(out, PAGE_FILE, page)],
            "resources": [manifest.entry(PAGE_RESOURCE_ID, PAGE_FILE, "byte-array")]}


def compile_video(source, out) -> dict:
    frames = [frame_pixels(index) for index in range(FRAME_COUNT)]
    path = file_path()
    return {"files": [jobs.write_output(out, path, videoc.encode(frames, FRAMES_PER_SECOND))],
            "resources": [manifest.entry(RESOURCE_ID, path, "byte-array")]}


def compile_advert(source, out) -> dict:
    frames = [advert_pixels(index) for index in range(ADVERT_FRAME_COUNT)]
    return {"files": [jobs.write_output(out, ADVERT_FILE, videoc.encode(frames, FRAMES_PER_SECOND))],
            "resources": [manifest.entry(ADVERT_RESOURCE_ID, ADVERT_FILE, "byte-array")]}


def stage(build):
    # A source tree without the page (a test's small one) compiles the rest.
    page = ([jobs.Job(key="videos:player_page", function=compile_page, inputs=[PAGE_SOURCE])]
            if (build.source / PAGE_SOURCE).is_file() else [])
    build.run_jobs([jobs.Job(key="videos:robot_hello", function=compile_video),
                    jobs.Job(key="videos:advert_coins", function=compile_advert)] +
                   page +
                   [jobs.Job(key=f"videos:{stem}{language}", function=compile_localised,
                             params={"stem": stem, "language": language})
                    for stem, languages in LOCALISED.items() for language in languages])
