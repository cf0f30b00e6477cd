"""Prints the words a screen reader finds in a window: the text of every label in the visible
window named TITLE, one after another. Waits up to ten seconds for it; exits 1 without it."""
import sys
import time

import pyatspi


def label_texts(node, texts):
    for child in node:
        if child is None:
            continue
        if child.getRoleName() == "label" and child.name:
            texts.append(child.name)
        label_texts(child, texts)


title = sys.argv[1]
for _ in range(100):
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for window in application:
            if window is None or window.name != title:
                continue
            texts = []
            label_texts(window, texts)
            if texts:
                print("\n".join(texts))
                sys.exit(0)
    time.sleep(0.1)
sys.exit(1)
