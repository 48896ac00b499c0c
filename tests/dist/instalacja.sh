#!/usr/bin/env bash
# Installs the build under a scratch root and checks what a desktop finds there.
# Usage: instalacja.sh <build folder> <expected file list> <the guide's test>
set -euo pipefail
build=$1 lista=$2 przewodnik=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

diff -u "$lista" <(cd "$root" && find . \( -type f -o -type l \) -printf '/%P\n' | LC_ALL=C sort)

wpis=$root/usr/share/applications/io.github.kestrova.Kestrova.desktop
desktop-file-validate "$wpis"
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
grep -qx 'Icon=kestrova' "$wpis"
grep -qx 'X-GNOME-UsesNotifications=true' "$wpis"
grep -q '<launchable type="desktop-id">io.github.kestrova.Kestrova.desktop</launchable>' \
  "$root/usr/share/metainfo/io.github.kestrova.Kestrova.metainfo.xml"
# The scalable icon is the same tile as the PNGs, not a stand-in.
grep -q 'viewBox="0 0 64 64"' "$root/usr/share/icons/hicolor/scalable/apps/kestrova.svg"

# The guide in the data folder, and reached through the documentation folder's link:
# every section in both languages, every picture and link there.
[ "$(readlink "$root/usr/share/doc/kestrova/przewodnik")" = ../../kestrova ]
wynik=$(KESTROVA_PRZEWODNIK="$root/usr/share/kestrova:$root/usr/share/doc/kestrova/przewodnik" "$przewodnik") \
  || { echo "$wynik"; exit 1; }

# Each manual page names every option --help lists in its language, in either spelling.
for jezyk in en pl; do
  strona=$root/usr/share/man/man1/kestrova.1.gz
  [ $jezyk = pl ] && strona=$root/usr/share/man/pl/man1/kestrova.1.gz
  tekst=$(zcat "$strona" | sed 's/\\-/-/g')
  opcje=$(KESTROVA_LANG=$jezyk "$root/usr/bin/kestrova" --help | grep -o -- '--[a-z]\+' | sort -u)
  [ "$(wc -l <<<"$opcje")" -ge 15 ] || { echo "--help ($jezyk) lists only: $opcje"; exit 1; }
  for opcja in $opcje; do
    grep -q -- "$opcja\b" <<<"$tekst" || { echo "the $jezyk manual page lacks $opcja"; exit 1; }
  done
done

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
