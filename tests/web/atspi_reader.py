# SPDX-FileCopyrightText: 2027 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader on this desktop gets from the page in a browser in a
window (Firefox ESR, WebKitGTK): the browser's accessibility tree as it
publishes it on the session's accessibility bus (AT-SPI), as Orca reads it,
with the same methods as play_in_browser.py's Reader reads Chromium's.

Needs the accessibility bus of screen_reader/reader-session; screen_reader_on()
says on it that a screen reader runs, as Orca does when it starts, before the
browser starts.
"""

import subprocess

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from engines import Failure  # noqa: E402


def screen_reader_on():
    told = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                           "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                           "string:ScreenReaderEnabled", "variant:boolean:true"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=20)
    if told.returncode != 0:
        raise Failure(f"no accessibility bus to tell that a screen reader runs (screen_reader/reader-session): "
                      f"{told.stderr.strip()}")


def text_of(accessible):
    if accessible.get_text_iface() is None:
        return None
    return Atspi.Text.get_text(accessible, 0, Atspi.Text.get_character_count(accessible))


def attributes(accessible):
    try:
        return accessible.get_attributes() or {}
    except GLib.Error:
        return {}


def polite(accessible):
    return attributes(accessible).get("live") == "polite"


class AtspiReader:
    """The page's document in the tree of the browser's application (`application`, its name on
    the bus, engines.py's accessible_name), titled `title`."""

    def __init__(self, application, title, live_region_events):
        self.application = application
        self.title = title
        self.live_region_events = live_region_events
        self.document = None
        self.events = []
        # What the page tells a reader as it changes: its text-changed events.
        self.listener = Atspi.EventListener.new(self.text_inserted)
        self.listener.register("object:text-changed:insert")

    def text_inserted(self, event):
        if event.source is None or not isinstance(event.any_data, str):
            return
        found = attributes(event.source)
        if "polite" in (found.get("live"), found.get("container-live")):
            self.events.append(("live", event.any_data))
        elif found.get("id"):
            self.events.append((found["id"].rsplit(".", 1)[-1], event.any_data))

    def pump(self):
        """The bus's events delivered, as a reader's main loop delivers them."""
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    @staticmethod
    def walk(accessible, depth=0):
        yield accessible
        if depth < 40:
            for index in range(accessible.get_child_count()):
                child = accessible.get_child_at_index(index)
                if child is not None:
                    yield from AtspiReader.walk(child, depth + 1)

    def applications(self):
        desktop = Atspi.get_desktop(0)
        return [app for app in (desktop.get_child_at_index(i) for i in range(desktop.get_child_count()))
                if app is not None]

    def page(self):
        """The page's document, found again once the one found has gone."""
        self.pump()
        if self.document is not None and not self.document.get_state_set().contains(Atspi.StateType.DEFUNCT):
            return self.document
        self.document = None
        for app in self.applications():
            if app.get_name() == self.application:
                documents = [node for node in self.walk(app) if node.get_role() == Atspi.Role.DOCUMENT_WEB
                             and node.get_name() == self.title]
                if documents:
                    self.document = documents[0]
        return self.document

    def nodes(self):
        document = self.page()
        return list(self.walk(document)) if document is not None else []

    def button(self, name):
        found = [node for node in self.nodes() if node.get_role() == Atspi.Role.PUSH_BUTTON
                 and (node.get_name() or "").strip() == name and self.pressable(node)]
        return found[0] if found else None

    def summary(self):
        if self.page() is None:
            return {"applications": [app.get_name() for app in self.applications()]}
        return [(node.get_role_name(), node.get_name(), text_of(node), attributes(node).get("id"))
                for node in self.nodes() if node.get_role() not in (Atspi.Role.SECTION, Atspi.Role.PANEL)]

    @staticmethod
    def pressable(node):
        """Whether the node has an action: Firefox gives a button its press a moment after the button."""
        return node.get_action_iface() is not None and Atspi.Action.get_n_actions(node) > 0

    def press(self, node):
        """As a reader's press: the node's first action (press), through the Action interface."""
        if not self.pressable(node) or not Atspi.Action.do_action(node, 0):
            raise Failure(f"{node.get_role_name()} {node.get_name()!r} cannot be pressed through AT-SPI")

    def boxes(self):
        """The number boxes' texts, each box known by the window's name for it (the roster's): the
        toolkit gives each element the object's name as its element's id."""
        texts = []
        for box in ("Label1", "Label2", "Label3"):
            found = [node for node in self.nodes()
                     if node.get_role() in (Atspi.Role.ENTRY, Atspi.Role.TEXT, Atspi.Role.LABEL)
                     and attributes(node).get("id", "").endswith("." + box)]
            texts.append((text_of(found[0]) or found[0].get_name()) if found else None)
        return texts

    def announced(self):
        """The text of the page's polite live region, as the tree holds it."""
        found = [node for node in self.nodes() if polite(node) and node.get_role() != Atspi.Role.DOCUMENT_WEB]
        return text_of(found[0]) if found else None

    def mark(self):
        self.pump()
        return len(self.events)

    def told(self, since):
        """What the text-changed events told since `mark()`'s `since`: the live region's text
        inserted, in order, under "live" (in an engine that sends it: `live_region_events`), and the
        last text inserted in each box, under the window's name for it."""
        self.pump()
        told = {"live": ""} if self.live_region_events else {}
        for source, text in self.events[since:]:
            if source == "live":
                told["live"] = told.get("live", "") + text
            else:
                told[source] = text
        return told

    def quit(self):
        self.listener.deregister("object:text-changed:insert")
