#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Kestrova need.
# Sourced by scripts/run and scripts/test; installs only what is missing.
source "$(dirname "${BASH_SOURCE[0]}")/jezyk.sh"
kestrova_deps=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev
  qt6-tools-dev qt6-l10n-tools
  libpugixml-dev libcurl4-openssl-dev libssl-dev openssl ca-certificates
  libbenchmark-dev libcpp-httplib-dev
  fonts-liberation2 fonts-dejavu-core qt6-translations-l10n
  xvfb xauth
  desktop-file-utils appstream lintian file
  dbus-daemon
  qtkeychain-qt6-dev libsecret-1-0 gnome-keyring dbus
  libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev
  tzdata
  at-spi2-core
  systemd
)

kestrova_install_deps() {
  local missing=()
  local p
  for p in "${kestrova_deps[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  kestrova_tekst "Instaluję brakujące pakiety: ${missing[*]}" "Installing the missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  # apt's progress goes to a log, shown whole only when something fails.
  local dziennik
  dziennik=$(mktemp)
  if ! { "${sudo[@]}" apt-get update -qq &&
         DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
       } >"$dziennik" 2>&1; then
    cat "$dziennik" >&2
    rm -f "$dziennik"
    kestrova_tekst "Nie udało się zainstalować pakietów (wyżej to, co powiedział apt-get)." \
                   "The packages could not be installed (what apt-get said is above)." >&2
    return 1
  fi
  rm -f "$dziennik"
}

# clang 14 with its libFuzzer and sanitizer runtimes, for scripts/fuzz.
kestrova_fuzz_deps=(clang-14 libclang-rt-14-dev)

kestrova_install_fuzz_deps() {
  local kestrova_deps=("${kestrova_deps[@]}" "${kestrova_fuzz_deps[@]}")
  kestrova_install_deps
}
