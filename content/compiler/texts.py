"""Locale files from the text sources: content/texts/THEME.json maps a locale ("en_US") to its key/text pairs.

The theme "halvane" holds the service platform's texts and becomes the second file of each locale; every other
theme goes into the main file. A locale lacking a key gets the English text, so that no player sees a raw key.
"""
import json

from compiler import jobs
from compiler.writers import locale, manifest

TEXT_FOLDER = "texts"
LOCALE_FOLDER = "assets/locale"
BASE_LOCALE = "en_US"
PLATFORM_THEME = "halvane"


def _read_themes(source, names):
    return {name: json.loads((source / TEXT_FOLDER / f"{name}.json").read_text(encoding="utf-8")) for name in names}


def _table(themes: dict, locale_name: str) -> dict:
    table = {}
    for theme_name in sorted(themes):
        theme = themes[theme_name]
        english = theme.get(BASE_LOCALE, {})
        extra = set(theme.get(locale_name, {})) - set(english)
        if extra:
            raise ValueError(f"texts/{theme_name}.json: {locale_name} has keys without English texts: {sorted(extra)}")
        for key, text in english.items():
            if key in table:
                raise ValueError(f"texts/{theme_name}.json: the key {key} is also in another theme")
            table[key] = theme.get(locale_name, {}).get(key, text)
    return table


def compile_locale(source, out, locale_name: str, main_themes: list, platform_themes: list) -> dict:
    files = []
    resources = []
    for suffix, names in (("", main_themes), (f".{PLATFORM_THEME}", platform_themes)):
        resource_id = f"locale.{locale_name}{suffix}"
        path = f"{LOCALE_FOLDER}/{locale_name}{suffix}.locale"
        files.append(jobs.write_output(out, path, locale.encode(_table(_read_themes(source, names), locale_name))))
        resources.append(manifest.entry(resource_id, path, "locale"))
    return {"files": files, "resources": resources}


def stage(build):
    names = sorted(path.stem for path in (build.source / TEXT_FOLDER).glob("*.json"))
    themes = _read_themes(build.source, names)
    locales = sorted({name for theme in themes.values() for name in theme})
    if names and BASE_LOCALE not in locales:
        raise ValueError(f"the texts have no {BASE_LOCALE} locale")
    main_themes = [name for name in names if name != PLATFORM_THEME]
    platform_themes = [name for name in names if name == PLATFORM_THEME]
    inputs = [f"{TEXT_FOLDER}/{name}.json" for name in names]
    build.run_jobs([
        jobs.Job(f"locale/{locale_name}", compile_locale, inputs=inputs,
                 params={"locale_name": locale_name, "main_themes": main_themes, "platform_themes": platform_themes})
        for locale_name in locales
    ])
