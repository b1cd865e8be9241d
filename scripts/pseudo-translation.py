#!/usr/bin/env python3
"""Makes the pseudo-translation used by the tests: every text of a catalogue, with its letters
accented and lengthened by 40 %, so that a window whose texts do not fit their controls shows it
in any language to come. Placeholders (%1, %L2, %n), accelerators (&F), markup (<b>, &amp;) and
line breaks stay as they are, each line is lengthened on its own, and digits stay ASCII.

    pseudo-translation.py CATALOGUE.ts OUTPUT.ts
"""

import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçđéƒĝĥíĵķĺɱñöþǫŕšţüṽŵẋýžÀƁÇĐÉƑĜĤÍĴĶĹṀÑÖÞǪŔŠŢÜṼŴẊÝŽ"))
# Words, so that a lengthened text can still break into lines as a real one does.
PADDING = " àéöüçñ"
# What is copied as it stands: placeholders, accelerators, markup and entities.
KEPT = re.compile(r"%L?\d|%n|&&|&[A-Za-z0-9]|<[^>]*>|&[a-z]+;|&#\d+;")


def lengthen(line):
    if not line.strip():
        return line
    out, letters, pos = [], 0, 0
    for m in KEPT.finditer(line):
        chunk = line[pos:m.start()]
        out.append("".join(ACCENTED.get(c, c) for c in chunk))
        letters += len(chunk)
        out.append(m.group(0))
        letters += 1
        pos = m.end()
    chunk = line[pos:]
    out.append("".join(ACCENTED.get(c, c) for c in chunk))
    letters += len(chunk)
    extra = math.ceil(letters * 0.4)
    padding = (PADDING * (extra // len(PADDING) + 1))[:extra].rstrip()
    padding += "ţ" * (extra - len(padding))
    # The padding goes before the line's final punctuation or spaces, so that the text still
    # ends as the English one does.
    text = "".join(out)
    tail = re.search(r"[\s.,:;!?)]*$", text).group(0)
    return text[:len(text) - len(tail)] + padding + tail


def pseudo(text):
    return "\n".join(lengthen(line) for line in text.split("\n"))


def main(source, output):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                form = ET.SubElement(translation, "numerusform")
                form.text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
