"""The ".videoC" video file (docs/formats.md): "VIDC", int32 version 1, width, height, frames a second and frame
count (big-endian), then per frame a kind byte (0 key, 1 delta), an int32 length and one zlib stream over the
frame's R, G, B bytes, rows from the top; a delta's bytes are XORed into the frame before it."""
import numpy

from compiler.writers import binary

MAGIC = b"VIDC"
VERSION = 1
KEY_FRAME = 0
DELTA_FRAME = 1
MAX_EDGE = 1024
MAX_FRAMES_PER_SECOND = 60


def _frame(kind: int, body: bytes) -> bytes:
    return bytes([kind]) + binary.int32_be(len(body)) + body


def encode(frames: "list[numpy.ndarray]", frames_per_second: int) -> bytes:
    """Encodes arrays of shape (height, width, 3), uint8, of one size. Each frame after the first is a delta,
    unless its key frame is no larger."""
    if not frames:
        raise ValueError("a video needs a frame")
    height, width = frames[0].shape[0], frames[0].shape[1]
    if not (1 <= width <= MAX_EDGE and 1 <= height <= MAX_EDGE):
        raise ValueError(f"a {width} x {height} video is not allowed")
    if not 1 <= frames_per_second <= MAX_FRAMES_PER_SECOND:
        raise ValueError(f"{frames_per_second} frames a second are not allowed")
    out = [MAGIC, binary.int32_be(VERSION), binary.int32_be(width), binary.int32_be(height),
           binary.int32_be(frames_per_second), binary.int32_be(len(frames))]
    previous = None
    for frame in frames:
        if frame.shape != (height, width, 3) or frame.dtype != numpy.uint8:
            raise ValueError(f"an RGB uint8 array of {width} x {height} is needed, not {frame.dtype} {frame.shape}")
        key = binary.deflate(numpy.ascontiguousarray(frame).tobytes())
        if previous is None:
            out.append(_frame(KEY_FRAME, key))
        else:
            delta = binary.deflate(numpy.bitwise_xor(frame, previous).tobytes())
            out.append(_frame(DELTA_FRAME, delta) if len(delta) < len(key) else _frame(KEY_FRAME, key))
        previous = frame
    return b"".join(out)
