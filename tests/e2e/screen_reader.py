"""A screen reader's ears: writes every focus and name-change event that reaches an AT-SPI
client, one line each: type, detail, role, name, application, the role of its first window."""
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
        application = source.getApplication()
        name_of_application = application.name
        window_role = application.getChildAtIndex(0).getRoleName()
    except Exception:
        name_of_application = window_role = "?"
    out.write("\t".join([event.type, str(event.detail1), role, name, name_of_application,
                         window_role]) + "\n")


pyatspi.Registry.registerEventListener(
    heard, "focus:", "object:state-changed:focused", "object:property-change:accessible-name")
out.write("listening\n")
pyatspi.Registry.start()
