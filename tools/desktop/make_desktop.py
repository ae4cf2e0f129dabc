#!/usr/bin/python3
"""Makes data/vinterkort.desktop from tools/desktop/vinterkort.desktop.in and the game's own
translations in assets/po/*.po.

The menu comment is the title screen's opening story (message 3, IntroStory) and the
translated names are the game's title (message 0, Title), the same text the window shows,
so the menu and the game speak with one voice in all 32 languages. Names equal to
"Vinterkort" are left to the untranslated Name. Run through tools/assets.py regen desktop.
"""
import ast
import glob
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TEMPLATE = os.path.join(HERE, "vinterkort.desktop.in")
OUTPUT = os.path.join(ROOT, "data", "vinterkort.desktop")
PO_DIR = os.path.join(ROOT, "assets", "po")
TITLE, STORY = "0", "3"


def po_strings(text):
    """The concatenated value of each quoted run after a keyword, as Python strings."""
    return "".join(ast.literal_eval(part) for part in re.findall(r'"(?:[^"\\]|\\.)*"', text))


def read_po(path):
    """Message number -> (msgid, msgstr) of one catalogue, keyed by the number in msgctxt."""
    entries = {}
    text = open(path, encoding="utf-8").read()
    for block in re.split(r"\n\s*\n", text):
        m = re.search(r'^msgctxt ((?:".*"\n?)+)msgid ((?:".*"\n?)+)msgstr ((?:".*"\n?)+)', block, re.M)
        if not m:
            continue
        number = po_strings(m.group(1)).split(" ", 1)[0]
        entries[number] = (po_strings(m.group(2)), po_strings(m.group(3)))
    return entries


def desktop_value(text):
    """A localestring value: one line, with the escapes the desktop entry format defines."""
    text = text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t").replace("\r", "\\r")
    return text.strip()


def main():
    template = read_po(os.path.join(PO_DIR, "vinterkort.pot"))
    names, comments = [], []
    for path in sorted(glob.glob(os.path.join(PO_DIR, "*.po"))):
        lang = os.path.splitext(os.path.basename(path))[0]
        entries = read_po(path)
        title = entries[TITLE][1] or entries[TITLE][0]
        story = entries[STORY][1] or entries[STORY][0]
        if title != "Vinterkort":
            names.append(f"Name[{lang}]={desktop_value(title)}")
        comments.append(f"Comment[{lang}]={desktop_value(story)}")
    assert len(comments) == 32, f"expected 32 languages, found {len(comments)}"
    text = open(TEMPLATE, encoding="utf-8").read()
    text = text.replace("@NAMES@\n", "".join(n + "\n" for n in names))
    text = text.replace("@COMMENT@", desktop_value(template[STORY][0]))
    text = text.replace("@COMMENTS@\n", "".join(c + "\n" for c in comments))
    header = "# Made by tools/desktop/make_desktop.py from vinterkort.desktop.in and assets/po/*.po.\n"
    os.makedirs(os.path.dirname(OUTPUT), exist_ok=True)
    with open(OUTPUT, "w", encoding="utf-8", newline="\n") as f:
        f.write(header + text)
    print("made", os.path.relpath(OUTPUT, ROOT), "with", len(comments), "languages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
