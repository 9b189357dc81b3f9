"""The starter pack's videos, drawn frame by frame with cairo and written as ".videoC" (writers/videoc.py): a short
greeting of a robot, so that the video image has a real file to play, and the ten-second advert that the backend's
stand-in for the advert network serves, the same robot under a shower of coins. The robot bobs, blinks and waves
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
    build.run_jobs([jobs.Job(key="videos:robot_hello", function=compile_video),
                    jobs.Job(key="videos:advert_coins", function=compile_advert)])
