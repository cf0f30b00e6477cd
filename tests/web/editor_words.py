"""The editor page says what the desktop editor says: every text of its script's words and of
its HTML (captions, names, tooltips) is one of the English catalogue's translations, so a
change on either side that leaves the other behind fails here.

    editor_words.py SOURCE-FOLDER"""
import html.parser
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

source = sys.argv[1]
# The buttons of a message box are Qt's own words, not the catalogue's.
QT_WORDS = {"Yes", "No", "OK"}


def catalogue():
    texts = set()
    for message in ElementTree.parse(os.path.join(source, "translations/maze_en.ts")).iter("message"):
        translation = message.find("translation")
        forms = translation.findall("numerusform")
        texts.update(form.text for form in forms) if forms else texts.add(translation.text)
    return texts


def script_texts(path):
    with open(path, encoding="utf-8") as file:
        code = re.sub(r"^\s*//.*$", "", file.read(), flags=re.M)
    # A text split over lines is one: 'a ' + 'b'.
    code = re.sub(r"'\s*\+\s*'", "", code)
    code = re.sub(r'"\s*\+\s*"', "", code)
    literals = re.findall(r"'((?:[^'\\\n]|\\.)*)'|\"((?:[^\"\\\n]|\\.)*)\"", code)
    texts = [(single or double).replace("\\n", "\n").replace("\\'", "'") for single, double in literals]
    # Texts a person reads: words with a blank, or a capitalised word.
    return [t for t in texts if re.search(r"[A-Za-z]{2}", t) and (" " in t or t[:1].isupper())]


class PageTexts(html.parser.HTMLParser):
    """The captions, names and tooltips of the page (its help paragraph aside)."""
    SHOWN = {"title", "h1", "h2", "button", "label"}

    def __init__(self):
        super().__init__()
        self.texts, self.open, self.skip = [], [], 0

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        self.open.append(tag)
        if "keys" in (attributes.get("class") or "").split() or self.skip:
            self.skip += 1
        for name in ("title", "aria-label"):
            if attributes.get(name):
                self.texts.append(attributes[name])
        if attributes.get("id") == "grid-help":
            self.open[-1] = "help"

    def handle_endtag(self, tag):
        if self.open:
            self.open.pop()
        if self.skip:
            self.skip -= 1

    def handle_data(self, data):
        words = " ".join(data.split())
        if words and not self.skip and self.open and self.open[-1] in self.SHOWN | {"help"}:
            self.texts.append(words)


def main():
    known = catalogue() | QT_WORDS
    page = PageTexts()
    with open(os.path.join(source, "web/edit.html"), encoding="utf-8") as file:
        page.feed(file.read())
    texts = page.texts + script_texts(os.path.join(source, "web/editwords.js"))
    unknown = [text for text in texts if text not in known]
    for text in unknown:
        print("FAIL: not the desktop's words: %r" % text)
    if len(texts) < 40:
        print("FAIL: only %d texts read: the reader lost its way" % len(texts))
        return 1
    return 1 if unknown else 0


sys.exit(main())
