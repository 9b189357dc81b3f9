"""The texts of the starter pack: every locale says in its own language whatever the English one says, since a
missing text would show the English one to a player who may not read it."""
import json
import pathlib
import re
import unittest

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
TEXTS = CONTENT / "texts"
CATALOGUES = CONTENT / "catalogues"
BASE_LOCALE = "en_US"
TEXT_KEY = re.compile(r"^KT_[A-Z0-9_]+$")
# A game mode's training names no text of its own: the training popup reads the texts under these endings.
TRAINING_TEXT_SUFFIXES = ("_FIRST_TIME_HEADER", "_FIRST_TIME_QUESTION")


def load_themes():
    return {path.stem: json.loads(path.read_text(encoding="utf-8")) for path in sorted(TEXTS.glob("*.json"))}


def keys_read_by(value, field=None):
    """The text keys that a catalogue entry makes the game read, found at any depth."""
    if isinstance(value, dict):
        return {key for name, item in value.items() for key in keys_read_by(item, name)}
    if isinstance(value, list):
        return {key for item in value for key in keys_read_by(item, field)}
    if isinstance(value, str) and TEXT_KEY.match(value):
        if field == "TrainingResId":
            return {value + suffix for suffix in TRAINING_TEXT_SUFFIXES}
        return {value}
    return set()


class TextsTest(unittest.TestCase):
    def test_every_locale_has_every_english_text(self):
        themes = load_themes()
        locales = {name for theme in themes.values() for name in theme} - {BASE_LOCALE}
        self.assertTrue(locales, "the pack speaks more than English")
        for theme_name, theme in themes.items():
            for locale in sorted(locales):
                missing = sorted(set(theme[BASE_LOCALE]) - set(theme.get(locale, {})))
                self.assertFalse(missing, f"texts/{theme_name}.json has no {locale} text for {missing}")

    def test_every_catalogue_text_key_has_a_text_in_every_locale(self):
        themes = load_themes()
        locales = sorted({name for theme in themes.values() for name in theme})
        texts = {locale: {key for theme in themes.values() for key in theme.get(locale, {})} for locale in locales}
        for path in sorted(CATALOGUES.glob("*.json")):
            keys = keys_read_by(json.loads(path.read_text(encoding="utf-8")))
            for locale in locales:
                missing = sorted(keys - texts[locale])
                self.assertFalse(missing, f"catalogues/{path.name} names keys without a {locale} text: {missing}")


if __name__ == "__main__":
    unittest.main()
