#!/bin/sh
# Runs a test program on an X server of its own beside an accessibility bus, so that the
# toolkit's bridge to assistive technology is on and its events are delivered.
exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- sh -c '
  /usr/libexec/at-spi-bus-launcher & bus=$!
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 KESTROVA_ATSPI=1 "$@"; wynik=$?
  kill $bus
  exit $wynik' sh "$@"
