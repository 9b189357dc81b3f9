"""Bitmap fonts: renders glyphs of an open font into one page and describes them in BMFont XML."""
from dataclasses import dataclass
from xml.sax.saxutils import quoteattr

import numpy
from PIL import Image, ImageDraw, ImageFont

from compiler.writers import atlas

# The characters of the eleven languages that the built-in texts use, beyond printable ASCII.
EXTRA_CHARACTERS = (
    "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝßàáâãäåæçèéêëìíîïñòóôõöøùúûüýÿ"
    "ĄąĆćĘęŁłŃńŚśŹźŻżĞğİıŞş"
    "¡¿«»–—…‘’“”•€£×·°©®™"
)
CHARACTERS = "".join(chr(code) for code in range(32, 127)) + EXTRA_CHARACTERS

# Pairs whose kerning is measured: letters against letters and the usual punctuation after them.
_KERNING_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
_KERNING_FOLLOWERS = _KERNING_LETTERS + ".,:;!?'\""


@dataclass
class BitmapFontPage:
    rgba: numpy.ndarray
    xml: bytes


def render(face: str, font_file: str, size: int, page_file: str, outline: int = 0,
           outline_colour: tuple = (255, 255, 255)) -> BitmapFontPage:
    """Glyphs are white with their coverage in alpha, so that text fields tint them; outline widens each glyph, in
    white (a heavier face) or in a dark colour (an outlined face, which a tint darkens along with the fill)."""
    font = ImageFont.truetype(font_file, size)
    ascent, descent = font.getmetrics()
    pictures, metrics = {}, {}
    for character in CHARACTERS:
        left, top, right, bottom = font.getbbox(character, stroke_width=outline)
        advance = round(font.getlength(character)) + outline
        width, height = max(right - left, 1), max(bottom - top, 1)
        picture = Image.new("RGBA", (width, height), (255, 255, 255, 0))
        ImageDraw.Draw(picture).text(
            (-left, -top), character, font=font, fill=(255, 255, 255, 255), stroke_width=outline,
            stroke_fill=(*outline_colour, 255),
        )
        name = f"{ord(character):05d}"
        pictures[name] = numpy.asarray(picture, dtype=numpy.uint8)
        metrics[name] = (ord(character), left, top, advance)

    page = atlas.pack(pictures, trim_pictures=False, power_of_two=True)
    line_height = ascent + descent + 2 * outline
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        "<font>",
        f'  <info face={quoteattr(face)} size="{size}" bold="0" italic="0" unicode="1" outline="{outline}"/>',
        f'  <common lineHeight="{line_height}" base="{ascent + outline}" scaleW="{page.rgba.shape[1]}" '
        f'scaleH="{page.rgba.shape[0]}" pages="1"/>',
        f'  <pages><page id="0" file={quoteattr(page_file)}/></pages>',
        f'  <chars count="{len(page.regions)}">',
    ]
    for region in sorted(page.regions, key=lambda region: metrics[region.name][0]):
        code, left, top, advance = metrics[region.name]
        if code == 32:
            region.width = region.height = 0  # a space has advance only
        lines.append(
            f'    <char id="{code}" x="{region.x}" y="{region.y}" width="{region.width}" height="{region.height}" '
            f'xoffset="{left}" yoffset="{top}" xadvance="{advance}" page="0" chnl="15"/>'
        )
    lines.append("  </chars>")
    kernings = _kernings(font)
    lines.append(f'  <kernings count="{len(kernings)}">')
    for first, second, amount in kernings:
        lines.append(f'    <kerning first="{first}" second="{second}" amount="{amount}"/>')
    lines += ["  </kernings>", "</font>"]
    return BitmapFontPage(page.rgba, ("\n".join(lines) + "\n").encode("utf-8"))


def _kernings(font):
    """Pairs whose drawn width differs from the sum of their advances, in whole pixels."""
    advances = {character: font.getlength(character) for character in _KERNING_FOLLOWERS}
    found = []
    for first in _KERNING_LETTERS:
        for second in _KERNING_FOLLOWERS:
            amount = round(font.getlength(first + second) - advances[first] - advances[second])
            if amount != 0:
                found.append((ord(first), ord(second), amount))
    return found
