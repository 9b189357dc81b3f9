"""The ".imageC" image file: zlib over int32 width, int32 height (big-endian) and 0xAARRGGBB pixels, straight alpha."""
import numpy

from compiler.writers import binary

# Pixel channel order of the file, picked out of an RGBA array.
_ARGB_FROM_RGBA = [3, 0, 1, 2]


def encode_rgba(rgba: numpy.ndarray) -> bytes:
    """Encodes an array of shape (height, width, 4), uint8, in R, G, B, A order with straight alpha."""
    if rgba.ndim != 3 or rgba.shape[2] != 4 or rgba.dtype != numpy.uint8:
        raise ValueError(f"an RGBA uint8 array is needed, not {rgba.dtype} {rgba.shape}")
    height, width = rgba.shape[0], rgba.shape[1]
    pixels = numpy.ascontiguousarray(rgba[:, :, _ARGB_FROM_RGBA]).tobytes()
    return binary.deflate(binary.int32_be(width) + binary.int32_be(height) + pixels)


def encode_image(image) -> bytes:
    """Encodes a Pillow image; one without alpha is written fully opaque."""
    return encode_rgba(numpy.asarray(image.convert("RGBA"), dtype=numpy.uint8))


def rgba_from_cairo(surface) -> numpy.ndarray:
    """The straight-alpha RGBA pixels of a cairo ARGB32 image surface (premultiplied, native byte order)."""
    surface.flush()
    width, height, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    raw = numpy.frombuffer(surface.get_data(), dtype=numpy.uint8).reshape(height, stride)[:, : width * 4]
    # Cairo keeps each pixel as one native 32-bit word; on little-endian machines its bytes are B, G, R, A.
    bgra = raw.reshape(height, width, 4).astype(numpy.uint16)
    alpha = bgra[:, :, 3]
    safe_alpha = numpy.where(alpha == 0, 1, alpha)
    rgba = numpy.empty((height, width, 4), dtype=numpy.uint8)
    for target, source in ((0, 2), (1, 1), (2, 0)):
        straight = (bgra[:, :, source] * 255 + safe_alpha // 2) // safe_alpha
        rgba[:, :, target] = numpy.where(alpha == 0, 0, numpy.minimum(straight, 255))
    rgba[:, :, 3] = alpha
    return rgba


def encode_cairo(surface) -> bytes:
    return encode_rgba(rgba_from_cairo(surface))
