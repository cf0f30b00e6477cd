"""A screen reader's ears: writes every focus, name-change and window event that reaches an
AT-SPI client, one line each: type, detail, role, name, application."""
import sys

import pyatspi

out = open(sys.argv[1], "w", buffering=1)


def heard(event):
    source = event.source
    try:
        role, name = source.getRoleName(), source.name
    except Exception:  # the object may be gone already
        role, name = "?", "?"
    try:
        application = source.getApplication().name
    except Exception:
        application = "?"
    out.write("\t".join([event.type, str(event.detail1), role, name, application]) + "\n")


pyatspi.Registry.registerEventListener(
    heard, "focus:", "object:state-changed:focused", "object:property-change:accessible-name")
out.write("listening\n")
pyatspi.Registry.start()
