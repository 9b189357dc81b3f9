"""Sound effects and music synthesised from the recipes in sounds/recipes.json, as 16-bit mono WAV files.

Each recipe names a family (click, pop, tick, whoosh, jingle, impact, hum, ...) and the file's variation comes from
a seed taken from its resource id, so that the build is deterministic and sibling sounds ("_1", "_2") differ a
little. Every sound has a soft attack and release and is normalised below full scale, so nothing clicks or clips.
Music tracks are short loops of one of the original songs, in the recipe's key; their length is a whole number of
bars, so that they repeat seamlessly.
"""
import io
import json
import wave
import zlib

import numpy as np

from compiler import jobs
from compiler.writers import manifest

RECIPE_FILE = "sounds/recipes.json"
SOUND_FOLDER = "assets/sound"
RATE = 22050
PEAK = 0.7  # well below full scale
ATTACK_S = 0.006
RELEASE_S = 0.012
PENTATONIC = (0, 2, 4, 7, 9)
A4 = 440.0


def file_path(resource_id: str) -> str:
    return f"{SOUND_FOLDER}/{resource_id.replace('.', '/')}.wav"


def _rng(resource_id: str):
    return np.random.RandomState(zlib.crc32(resource_id.encode("utf-8")))


def _time(seconds: float):
    return np.arange(int(seconds * RATE)) / RATE


def _note(semitones: float) -> float:
    return A4 * 2.0 ** (semitones / 12.0)


def _decay(t, rate):
    return np.exp(-t * rate)


def _bell(t, freq, rate=6.0):
    """A soft bell: a few inharmonic partials, the high ones dying first."""
    tone = np.sin(2 * np.pi * freq * t) + 0.35 * np.sin(2 * np.pi * freq * 2.01 * t) * _decay(t, rate)
    tone += 0.15 * np.sin(2 * np.pi * freq * 3.02 * t) * _decay(t, rate * 2)
    return tone * _decay(t, rate)


def _sweep(t, start, end):
    freq = start * (end / start) ** (t / max(t[-1], 1e-9))
    return np.sin(2 * np.pi * np.cumsum(freq) / RATE)


def _filtered_noise(rng, count, low, high):
    spectrum = np.fft.rfft(rng.standard_normal(count))
    freqs = np.fft.rfftfreq(count, 1.0 / RATE)
    spectrum[(freqs < low) | (freqs > high)] = 0
    return np.fft.irfft(spectrum, count)


def _soft(tone):
    """Rounds the edges of a harsh waveform into something gentle."""
    return np.tanh(1.5 * tone)


def _click(rng):
    t = _time(0.06)
    freq = 1400 + rng.randint(0, 600)
    return np.sin(2 * np.pi * freq * t) * _decay(t, 90) + 0.2 * _filtered_noise(rng, len(t), 2000, 6000) * _decay(t, 160)


def _tick(rng):
    t = _time(0.035)
    return np.sin(2 * np.pi * (2200 + rng.randint(0, 800)) * t) * _decay(t, 140)


def _pop(rng):
    t = _time(0.14)
    base = 300 + rng.randint(0, 250)
    return _sweep(t, base, base * 2.2) * _decay(t, 28)


def _whoosh(rng):
    t = _time(0.5 + rng.rand() * 0.2)
    band = _filtered_noise(rng, len(t), 300, 2500 + rng.randint(0, 1500))
    return band * np.sin(np.pi * t / t[-1]) ** 2


def _jingle(rng):
    root = -5 + rng.randint(0, 8)
    steps = sorted(rng.choice(len(PENTATONIC), 3, replace=False))
    notes = [root + PENTATONIC[step] for step in steps] + [root + 12]
    gap = 0.07 + rng.rand() * 0.03
    t = _time(gap * len(notes) + 0.45)
    out = np.zeros(len(t))
    for index, semitones in enumerate(notes):
        start = int(index * gap * RATE)
        out[start:] += _bell(t[: len(t) - start], _note(semitones + 12), 7.0)
    return out


def _fanfare(rng):
    root = -9 + rng.randint(0, 5)
    chord = (0, 4, 7, 12)
    t = _time(1.3)
    out = np.zeros(len(t))
    for index, interval in enumerate(chord):
        start = int(index * 0.11 * RATE)
        part = t[: len(t) - start]
        freq = _note(root + interval)
        brass = sum(np.sin(2 * np.pi * freq * h * part) / h for h in (1, 2, 3, 4))
        out[start:] += brass * np.minimum(1, part / 0.03) * _decay(part, 2.5)
    return _soft(out * 0.4)


def _impact(rng):
    t = _time(0.35)
    thump = _sweep(t, 140 + rng.randint(0, 40), 45) * _decay(t, 12)
    return thump + 0.3 * _filtered_noise(rng, len(t), 80, 1500) * _decay(t, 30)


def _explosion(rng):
    t = _time(1.0 + rng.rand() * 0.3)
    rumble = _filtered_noise(rng, len(t), 30, 700) * _decay(t, 3.5)
    return rumble + 0.5 * _sweep(t, 90, 30) * _decay(t, 5)


def _splash(rng):
    t = _time(0.6)
    return _filtered_noise(rng, len(t), 500, 5000) * _decay(t, 7) * (1 + 0.5 * np.sin(2 * np.pi * 23 * t))


def _laser(rng):
    t = _time(0.28)
    start = 1600 + rng.randint(0, 900)
    return _sweep(t, start, start / 4) * _decay(t, 9)


def _buzz(rng):
    t = _time(0.22)
    out = np.zeros(int(0.5 * RATE))
    for index, semitones in enumerate((-5, -9)):
        freq = _note(semitones - 12 + rng.randint(0, 3))
        tone = sum(np.sin(2 * np.pi * freq * h * t) / h for h in (1, 3, 5))
        start = int(index * 0.24 * RATE)
        out[start : start + len(t)] += _soft(tone) * np.sin(np.pi * t / t[-1])
    return out


def _hum(rng):
    """A drone for looping sounds: every partial fits a whole number of cycles into the file."""
    seconds = 2.0
    t = _time(seconds)
    base = round((70 + rng.randint(0, 90)) * seconds) / seconds
    tone = sum(np.sin(2 * np.pi * base * h * t) / (h * h) for h in (1, 2, 3))
    tremolo = 1 + 0.15 * np.sin(2 * np.pi * (2 / seconds) * t)
    return tone * tremolo


def _voice(rng):
    """A cheerful robot chirp: a pitch contour through two vowel formants."""
    t = _time(0.35 + rng.rand() * 0.25)
    base = 220 + rng.randint(0, 160)
    contour = base * (1 + 0.4 * np.sin(2 * np.pi * (1.5 + rng.rand() * 3) * t) * (0.5 + rng.rand()))
    phase = 2 * np.pi * np.cumsum(contour) / RATE
    out = np.zeros(len(t))
    for harmonic in range(1, 12):
        freq = contour * harmonic
        weight = np.exp(-((freq - 700) / 250) ** 2) + 0.6 * np.exp(-((freq - 1200) / 300) ** 2) + 0.3 / harmonic
        out += weight * np.sin(harmonic * phase)
    return out * np.abs(np.sin(np.pi * t / t[-1])) ** 0.5


FAMILIES = {
    "click": _click, "tick": _tick, "pop": _pop, "whoosh": _whoosh, "jingle": _jingle, "fanfare": _fanfare,
    "impact": _impact, "explosion": _explosion, "splash": _splash, "laser": _laser, "buzz": _buzz, "hum": _hum,
    "voice": _voice,
}
LOOPING_FAMILIES = ("hum",)

# Three original songs: chords as scale degrees of a major key, a melody in pentatonic steps (None rests).
SONGS = {
    "meadow": {"bpm": 112, "chords": (0, 7, 9, 5), "melody": (4, 2, 0, 2, 4, 4, None, 2, 2, 4, 7, None, 4, 2, 0, None)},
    "workshop": {"bpm": 128, "chords": (0, 5, 7, 5), "melody": (0, 4, 7, 4, 9, 7, 4, None, 2, 4, 2, 0, 2, None, 0, None)},
    "cavern": {"bpm": 84, "chords": (9, 5, 0, 7), "melody": (9, None, 7, 4, None, 2, 4, None, 0, None, 2, 4, 2, None, None, None)},
    # The worlds' own tunes, which players choose in the world shop.
    "hop": {"bpm": 132, "chords": (0, 5, 0, 7), "melody": (0, 4, 0, 7, 4, None, 9, 7, 4, 2, 4, None, 2, 0, None, None)},
    "boogie": {"bpm": 120, "chords": (0, 0, 5, 7), "melody": (0, None, 0, 4, 7, None, 9, 7, None, 4, 7, 4, 2, None, 0, None)},
    "drift": {"bpm": 76, "chords": (9, 5, 7, 0), "melody": (12, None, None, 9, None, 7, None, None, 4, None, 7, None, 9, None, None, None)},
    "chase": {"bpm": 150, "chords": (9, 7, 5, 7), "melody": (9, 12, 9, 7, 9, 7, 4, 7, 9, None, 12, 14, 12, 9, 7, None)},
    "garden": {"bpm": 90, "chords": (0, 9, 5, 7), "melody": (4, None, 7, None, 9, 7, 4, None, 2, None, 4, None, 0, None, None, None)},
}
TAIL_S = 4.0  # room for the last bar's notes to ring out
NOTE_S = 0.6
_MAJOR = {0: (0, 4, 7), 5: (5, 9, 12), 7: (7, 11, 14), 9: (9, 12, 16)}


def _music(song_name: str, key: int):
    song = SONGS[song_name]
    beat = 60.0 / song["bpm"]
    bars = len(song["chords"])
    total = int(round(bars * 4 * beat * RATE))
    tail = int(TAIL_S * RATE)
    out = np.zeros(total + tail)
    for bar, root in enumerate(song["chords"]):
        start = int(round(bar * 4 * beat * RATE))
        t = np.arange(int(round(4 * beat * RATE))) / RATE
        pad_env = np.minimum(1, t / 0.08) * np.minimum(1, (t[-1] - t) / 0.08)
        for interval in _MAJOR[root]:
            out[start : start + len(t)] += 0.12 * np.sin(2 * np.pi * _note(key + interval - 12) * t) * pad_env
        for hit in range(4):
            at = start + int(round(hit * beat * RATE))
            out[at : at + len(t)] += 0.3 * np.sin(2 * np.pi * _note(key + root - 24) * t) * _decay(t, 5)
    step = beat / 2
    for index, degree in enumerate(song["melody"] * 2):
        if degree is None:
            continue
        at = int(round(index * step * RATE))
        part = _time(NOTE_S)
        out[at : at + len(part)] += 0.35 * _bell(part, _note(key + degree), 4.0)
    # Tails that ring past the loop's end sound again at its start, so that the repeat is seamless.
    out[:tail] += out[total:]
    return out[:total]


def _envelope(samples, looping: bool):
    count = len(samples)
    fade_in = min(int(ATTACK_S * RATE), count // 4)
    fade_out = min(int(RELEASE_S * RATE), count // 4)
    if not looping and fade_in:
        samples[:fade_in] *= 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, fade_in))
    if not looping and fade_out:
        samples[-fade_out:] *= 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, fade_out))
    return samples


def synthesise(resource_id: str, recipe: dict):
    """The samples of one sound, as floats within [-PEAK, PEAK]."""
    family = recipe["family"]
    if family == "music":
        samples = _music(recipe["song"], recipe.get("key", 0))
        looping = True
    elif family in FAMILIES:
        samples = FAMILIES[family](_rng(resource_id))
        looping = family in LOOPING_FAMILIES
    else:
        raise ValueError(f"{RECIPE_FILE}: {resource_id} has the unknown family {family!r}")
    samples = _envelope(np.asarray(samples, dtype=np.float64), looping)
    peak = float(np.max(np.abs(samples))) or 1.0
    return samples * (PEAK / peak)


def wav_bytes(samples) -> bytes:
    pcm = np.round(np.clip(samples, -1, 1) * 32767).astype("<i2")
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as writer:
        writer.setnchannels(1)
        writer.setsampwidth(2)
        writer.setframerate(RATE)
        writer.writeframes(pcm.tobytes())
    return buffer.getvalue()


def compile_sounds(source, out, ids: list) -> dict:
    recipes = json.loads((source / RECIPE_FILE).read_text(encoding="utf-8"))["sounds"]
    files = []
    resources = []
    for resource_id in ids:
        path = file_path(resource_id)
        files.append(jobs.write_output(out, path, wav_bytes(synthesise(resource_id, recipes[resource_id]))))
        resources.append(manifest.entry(resource_id, path, "sound"))
    return {"files": files, "resources": resources}


BATCH = 16


def stage(build):
    recipe_path = build.source / RECIPE_FILE
    if not recipe_path.is_file():
        return
    ids = list(json.loads(recipe_path.read_text(encoding="utf-8"))["sounds"])
    build.run_jobs([
        jobs.Job(f"sounds/{start // BATCH}", compile_sounds, inputs=[RECIPE_FILE],
                 params={"ids": ids[start : start + BATCH]})
        for start in range(0, len(ids), BATCH)
    ])
