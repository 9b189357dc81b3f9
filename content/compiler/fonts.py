"""Bitmap fonts from Debian's open fonts, under the names that layouts use (credited in docs/credits.md)."""
from compiler import jobs
from compiler.writers import bmfont, imagec, manifest

FONT_FOLDER = "assets/ui/fonts"
# Both variants hold the same pixels: the client halves the metrics of the standard-resolution variant and divides
# the high-resolution one by the screen's texture scale, so one page at twice the layout size serves both.
NATIVE_SIZE = 48

# (resource id, face, font file, stroke in pixels: the headings' face is drawn heavier than its file)
FONTS = [
    ("titan_bitmap_font", "Titan", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", 2),
    ("verdana_bitmap_font", "Verdana", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0),
    ("verdana_bold_bitmap_font", "Verdana", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0),
]


def compile_font(source, out, resource_id: str, face: str, font_file: str, size: int, stroke: int) -> dict:
    files = []
    for suffix in manifest.TEXTURE_SUFFIXES:
        page_name = f"{resource_id}{suffix}.imageC"
        page = bmfont.render(face, font_file, size, page_name, outline=stroke)
        files.append(jobs.write_output(out, f"{FONT_FOLDER}/{page_name}", imagec.encode_rgba(page.rgba)))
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
                         "stroke": stroke})
        for resource_id, face, font_file, stroke in FONTS
    ])
