"""Bitmap fonts from Debian's open fonts, under the names that layouts use (credited in docs/credits.md)."""
import numpy

from compiler import jobs
from compiler.writers import bmfont, imagec, manifest

FONT_FOLDER = "assets/ui/fonts"
# One description serves both variants: the page is drawn at twice the layout size for large screens, and the
# standard-resolution page is the same page at half its size, whose glyphs the client finds by halving the
# description's metrics.
NATIVE_SIZE = 48
STANDARD_SUFFIX = "_sd"

# The dark outline of the headings' face, the theme's deep ink.
HEADING_OUTLINE = (0x1F, 0x35, 0x52)
WHITE = (255, 255, 255)

# (resource id, face, font file, stroke in pixels and its colour: the headings' face is outlined in dark ink, so
# that titles and button labels read over any colour)
FONTS = [
    ("titan_bitmap_font", "Titan", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", 4, HEADING_OUTLINE),
    ("verdana_bitmap_font", "Verdana", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0, WHITE),
    ("verdana_bold_bitmap_font", "Verdana", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0, WHITE),
]


def half_size(rgba: numpy.ndarray) -> numpy.ndarray:
    """The picture at half its width and height: each pixel the mean of four, weighted by their alpha."""
    height, width = rgba.shape[0] // 2 * 2, rgba.shape[1] // 2 * 2
    pixels = rgba[:height, :width].astype(numpy.float64)
    alpha = pixels[:, :, 3:4] / 255.0
    premultiplied = numpy.concatenate([pixels[:, :, :3] * alpha, alpha], axis=2)
    quads = premultiplied.reshape(height // 2, 2, width // 2, 2, 4).mean(axis=(1, 3))
    coverage = quads[:, :, 3:4]
    colour = numpy.where(coverage > 0, quads[:, :, :3] / numpy.maximum(coverage, 1e-9), 0)
    return numpy.clip(numpy.concatenate([colour, coverage * 255.0], axis=2) + 0.5, 0, 255).astype(numpy.uint8)


def compile_font(source, out, resource_id: str, face: str, font_file: str, size: int, stroke: int,
                 stroke_colour: list) -> dict:
    files = []
    for suffix in manifest.TEXTURE_SUFFIXES:
        page_name = f"{resource_id}{suffix}.imageC"
        page = bmfont.render(face, font_file, size, page_name, outline=stroke, outline_colour=tuple(stroke_colour))
        pixels = half_size(page.rgba) if suffix == STANDARD_SUFFIX else page.rgba
        files.append(jobs.write_output(out, f"{FONT_FOLDER}/{page_name}", imagec.encode_rgba(pixels)))
        files.append(jobs.write_output(out, f"{FONT_FOLDER}/{resource_id}{suffix}.xml", page.xml))
    texture_id, xml_id = f"{resource_id}_texture", f"{resource_id}_xml"
    resources = [
        manifest.entry(texture_id, f"{FONT_FOLDER}/{resource_id}.png", "plovette-texture"),
        manifest.entry(xml_id, f"{FONT_FOLDER}/{resource_id}.xml", "xml"),
        manifest.entry(resource_id, f"{FONT_FOLDER}/{resource_id}.xml", "bitmap-font",
                       dependencies=[texture_id, xml_id], always_loaded=True),
    ]
    return {"files": files, "resources": resources}


def stage(build):
    build.run_jobs([
        jobs.Job(f"font/{resource_id}", compile_font, inputs=[font_file],
                 params={"resource_id": resource_id, "face": face, "font_file": font_file, "size": NATIVE_SIZE,
                         "stroke": stroke, "stroke_colour": list(stroke_colour)})
        for resource_id, face, font_file, stroke, stroke_colour in FONTS
    ])
