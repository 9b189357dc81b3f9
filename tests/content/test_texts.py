"""The texts of the starter pack: every locale says in its own language whatever the English one says, since a
missing text would show the English one to a player who may not read it."""
import json
import pathlib
import unittest

TEXTS = pathlib.Path(__file__).resolve().parents[2] / "content" / "texts"
BASE_LOCALE = "en_US"


class TextsTest(unittest.TestCase):
    def test_every_locale_has_every_english_text(self):
        themes = {path.stem: json.loads(path.read_text(encoding="utf-8")) for path in sorted(TEXTS.glob("*.json"))}
        locales = {name for theme in themes.values() for name in theme} - {BASE_LOCALE}
        self.assertTrue(locales, "the pack speaks more than English")
        for theme_name, theme in themes.items():
            for locale in sorted(locales):
                missing = sorted(set(theme[BASE_LOCALE]) - set(theme.get(locale, {})))
                self.assertFalse(missing, f"texts/{theme_name}.json has no {locale} text for {missing}")


if __name__ == "__main__":
    unittest.main()
