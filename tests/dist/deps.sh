#!/usr/bin/env bash
# scripts/deps.sh against a stand-in apt: it names what it installs, keeps apt's progress to
# itself when the install goes through, and shows all of it, with a line of its own, when it fails.
# Usage: deps.sh <scripts folder>
set -euo pipefail
skrypty=$1
atrapy=$(mktemp -d)
trap 'rm -rf "$atrapy"' EXIT
# Nothing is installed; apt-get prints progress and fails when APT_ZLE is set.
cat >"$atrapy/dpkg-query" <<'ATRAPA'
#!/bin/sh
exit 1
ATRAPA
cat >"$atrapy/apt-get" <<'ATRAPA'
#!/bin/sh
echo "Selecting previously unselected package $*"
echo "Setting up $*"
[ -z "${APT_ZLE:-}" ] || { echo "E: Unable to locate package brak" >&2; exit 100; }
ATRAPA
cat >"$atrapy/sudo" <<'ATRAPA'
#!/bin/sh
exec "$@"
ATRAPA
chmod +x "$atrapy"/*
uruchom() {
  env PATH="$atrapy:$PATH" KESTROVA_LANG=en "$@" bash -c "source '$skrypty/deps.sh'; kestrova_deps=(brak inny); kestrova_install_deps"
}

wynik=$(uruchom 2>&1)
[ "$wynik" = "Installing the missing packages: brak inny" ] || { echo "a good install printed: $wynik"; exit 1; }

if wynik=$(uruchom APT_ZLE=1 2>&1); then
  echo "a failed install returned 0: $wynik"; exit 1
fi
for linia in "Installing the missing packages: brak inny" "Setting up" "E: Unable to locate package brak" \
             "The packages could not be installed"; do
  grep -qF "$linia" <<<"$wynik" || { echo "a failed install did not print \"$linia\": $wynik"; exit 1; }
done
echo "deps: OK"
