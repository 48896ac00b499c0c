#!/usr/bin/env bash
# Installs the build under a scratch root and checks what a desktop finds there.
# Usage: instalacja.sh <build folder> <expected file list>
set -euo pipefail
build=$1 lista=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

diff -u "$lista" <(cd "$root" && find . -type f -printf '/%P\n' | LC_ALL=C sort)

desktop-file-validate "$root/usr/share/applications/kestrova.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.kestrova.Kestrova.metainfo.xml"

# Each icon is drawn at the size its folder names (width and height in the PNG header).
for ikona in "$root"/usr/share/icons/hicolor/*/apps/kestrova.png; do
  rozmiar=$(basename "$(dirname "$(dirname "$ikona")")")
  read -r w h < <(od -An -tu1 -j16 -N8 "$ikona" | awk '{print $3*256+$4, $7*256+$8}')
  [ "${w}x${h}" = "$rozmiar" ] || { echo "$ikona is ${w}x${h}"; exit 1; }
done

grep -qx 'License: GPL-3.0-or-later' "$root/usr/share/doc/kestrova/copyright"
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
  "$root/usr/share/metainfo/io.github.kestrova.Kestrova.metainfo.xml"
grep -q 'Icon=kestrova$' "$root/usr/share/applications/kestrova.desktop"
# The notifications name this entry (desktop-entry), so GNOME lists the program under them.
grep -qx 'X-GNOME-UsesNotifications=true' "$root/usr/share/applications/kestrova.desktop"

# The user units as systemd reads them, the service pointed at the program installed here;
# a warning (an unknown key, a missing program) fails as an error does.
jednostki=$root/jednostki
mkdir -p "$jednostki"
sed "s#=/usr/bin/#=$root/usr/bin/#" "$root/usr/lib/systemd/user/kestrova-sprawdz.service" \
  > "$jednostki/kestrova-sprawdz.service"
cp "$root/usr/lib/systemd/user/kestrova-sprawdz.timer" "$jednostki/"
grep -qx "ExecStart=$root/usr/bin/kestrova --sprawdz --cicho" "$jednostki/kestrova-sprawdz.service"
uwagi=$(XDG_RUNTIME_DIR=$root systemd-analyze --user verify --man=no \
  "$jednostki/kestrova-sprawdz.service" "$jednostki/kestrova-sprawdz.timer" 2>&1) \
  || { echo "$uwagi"; exit 1; }
[ -z "$uwagi" ] || { echo "$uwagi"; exit 1; }
echo "instalacja: OK"
