#!/usr/bin/python3
"""A tray on the session bus for the tests, and a user of the items' menus.

  tray_host.py watch FILE   runs a StatusNotifierWatcher with a host: FILE is made once it
                            answers, and each item that registers is written to it as
                            "service path", one a line
  tray_host.py menu ITEM    prints the labels of ITEM's menu (ITEM as written in FILE),
                            one a line, "[x] " before a checked one
  tray_host.py click ITEM LABEL   clicks the item of the menu so labelled
"""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

WATCHER = "org.kde.StatusNotifierWatcher"
# The properties too: a client reads them only once the introspection names them.
INTROSPECTION = """<node>
 <interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
 </interface>
 <interface name="org.freedesktop.DBus.Properties">
  <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/>
   <arg type="v" direction="out"/></method>
  <method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
 </interface>
 <interface name="org.freedesktop.DBus.Introspectable">
  <method name="Introspect"><arg type="s" direction="out"/></method>
 </interface>
</node>"""


class Watcher(dbus.service.Object):
    def __init__(self, bus, out):
        super().__init__(bus, "/StatusNotifierWatcher")
        self.out = out
        self.items = []

    @dbus.service.method(WATCHER, in_signature="s", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        path = service if service.startswith("/") else "/StatusNotifierItem"
        name = sender if service.startswith("/") else service
        self.items.append(name + path)
        with open(self.out, "a") as f:
            f.write(name + " " + path + "\n")
        self.StatusNotifierItemRegistered(name + path)

    @dbus.service.method(WATCHER, in_signature="s")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, item):
        pass

    @dbus.service.method(dbus.INTROSPECTABLE_IFACE, out_signature="s")
    def Introspect(self):
        return INTROSPECTION

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, prop):
        return self.GetAll(interface)[prop]

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {
            "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
            "IsStatusNotifierHostRegistered": dbus.Boolean(True),
            "ProtocolVersion": dbus.Int32(0),
        }


def watch(out):
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    watcher = Watcher(bus, out)
    # The name last: once it is there, the watcher answers; the file tells that it is.
    name = dbus.service.BusName(WATCHER, bus)
    open(out, "a").close()
    GLib.MainLoop().run()
    del watcher, name


def menu_of(service, path):
    bus = dbus.SessionBus()
    item = bus.get_object(service, path)
    menu_path = item.Get("org.kde.StatusNotifierItem", "Menu",
                         dbus_interface=dbus.PROPERTIES_IFACE)
    menu = dbus.Interface(bus.get_object(service, menu_path), "com.canonical.dbusmenu")
    menu.AboutToShow(0)  # as a tray does before it shows the menu
    _, layout = menu.GetLayout(0, -1, ["label", "toggle-state", "type"])
    entries = []
    for child in layout[2]:
        _, props, _ = child
        if props.get("type") == "separator":
            continue
        entries.append((int(child[0]), str(props.get("label", "")),
                        int(props.get("toggle-state", 0)) == 1))
    return menu, entries


def main():
    if sys.argv[1] == "watch":
        watch(sys.argv[2])
        return
    service, path = sys.argv[2].split(" ")
    menu, entries = menu_of(service, path)
    if sys.argv[1] == "menu":
        for _, label, checked in entries:
            print(("[x] " if checked else "") + label)
        return
    for ident, label, _ in entries:
        if label == sys.argv[3]:
            menu.Event(ident, "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(0))
            return
    sys.exit("no item labelled " + sys.argv[3])


if __name__ == "__main__":
    main()
