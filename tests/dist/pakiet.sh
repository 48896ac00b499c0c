#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its name, files,
# dependencies and what lintian says of it.
# Usage: pakiet.sh <build folder> <expected file list> <lintian's explained tags>
set -euo pipefail
build=$1 lista=$2 uwagi_plik=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
wersja=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$out/kestrova_${wersja}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no $deb:"; ls "$out"; exit 1; }

diff -u "$lista" <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^\./, "", $6); print $6}' | LC_ALL=C sort)

# The libraries the program links come from dpkg-shlibdeps.
zalezne=$(dpkg-deb -f "$deb" Depends)
for pakiet in libqt6widgets6 libcurl4 libpugixml1v5 libc6; do
  grep -q "\b$pakiet\b" <<<"$zalezne" || { echo "Depends lacks $pakiet: $zalezne"; exit 1; }
done
# What the program loads at run time and no library of it names: the history's SQLite driver.
grep -Eq '(^|, )libqt6sql6-sqlite(,|$| )' <<<"$zalezne" || { echo "Depends lacks libqt6sql6-sqlite: $zalezne"; exit 1; }

# Every tag lintian shows, informational and pedantic ones too, is one the note explains.
uwagi=$(lintian --allow-root -I --pedantic "$deb" 2>&1 || true)
echo "$uwagi"
wyjasnione=$(grep -v '^#' "$uwagi_plik" | awk 'NF {print $1}')
nowe=$(sed -n 's/^[EWIPX]: kestrova[^:]*: \([^ ]*\).*/\1/p' <<<"$uwagi" | sort -u | grep -vxF "$wyjasnione" || true)
[ -z "$nowe" ] || { echo "lintian tags the note ($uwagi_plik) does not explain: $nowe"; exit 1; }
if grep -q '^E:' <<<"$uwagi"; then
  exit 1
fi
echo "pakiet: OK"
