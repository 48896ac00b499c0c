#!/usr/bin/env bash
# Runs the demo without a display and without a session bus until the program has read
# all four accounts, stops it with SIGTERM and checks what it leaves behind.
# Usage: demo.sh <demo script> <kestrova> <fake_provider>
set -euo pipefail
skrypt=$1 kestrova=$2 dostawca=$3
tmp=$(mktemp -d)
demo=
sesja() { local s; s=$(<"/proc/$1/stat") && read -r _ _ _ s _ <<<"${s##*) }" && echo "$s"; }
# The processes of the demo's session: what the run started and left running.
pozostale() {
  local stat
  for stat in /proc/[0-9]*; do
    [ "$(sesja "${stat#/proc/}" 2>/dev/null)" = "$demo" ] && echo "${stat#/proc/}"
  done
  return 0
}
# A failed check leaves nothing running either.
trap '[ -z "$demo" ] || kill -KILL $(pozostale) 2>/dev/null || true; rm -rf "$tmp"' EXIT
# Polish, whatever the machine's language: the account's error below is checked in it.
export KESTROVA_DIR=$tmp/demo QT_QPA_PLATFORM=offscreen KESTROVA_LANG=pl
log=$KESTROVA_DIR/demo/requests.log

# No session bus: none in the environment, none where D-Bus looks for the user's own.
unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$tmp

# In a session of its own, so whatever the run starts can be found by its session id.
setsid "$skrypt" "$kestrova" "$dostawca" >"$tmp/wyjscie" 2>&1 &
demo=$!
# The last account read logs off last; the cycle is through then.
# The log's keys come in name order: host, method, path, target.
until grep -q '"host":"myaccount\.opornie\.localhost:[0-9]*".*"target":"/clx/index\.php?part=logoff"' "$log" 2>/dev/null; do
  kill -0 "$demo" 2>/dev/null || { echo "the demo ended early:"; cat "$tmp/wyjscie"; exit 1; }
  sleep 0.2
done
[ "$(sesja "$demo")" = "$demo" ] || { echo "the demo is not a session leader"; exit 1; }
dzieci=$(cat /proc/"$demo"/task/*/children)
# The program, the provider and the session bus the demo started for the program.
declare -A nazwy
for pid in $dzieci; do nazwy[$(<"/proc/$pid/comm")]=$pid; done
[ "$(printf '%s\n' "${!nazwy[@]}" | sort | xargs)" = "dbus-daemon fake_provider kestrova" ] \
  || { echo "children: $dzieci (${!nazwy[*]})"; exit 1; }
# The program is on that bus: one of its connections is the program's.
adres=$(tr '\0' '\n' <"/proc/${nazwy[kestrova]}/environ" | sed -n 's/^DBUS_SESSION_BUS_ADDRESS=//p')
[ -n "$adres" ] || { echo "the program got no session bus"; exit 1; }
szyna() { dbus-send --bus="$adres" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus "$@"; }
na_szynie=
for nazwa in $(szyna org.freedesktop.DBus.ListNames | grep -o ':[0-9.]*'); do
  # The name of the ListNames call itself is gone by now.
  pid=$(szyna org.freedesktop.DBus.GetConnectionUnixProcessID "string:$nazwa" 2>/dev/null | awk '{print $2}') \
    || continue
  [ "$pid" = "${nazwy[kestrova]}" ] && na_szynie=1
done
[ -n "$na_szynie" ] || { echo "the program is not on the demo's bus $adres"; exit 1; }

kill -TERM "$demo"
kod=0
wait "$demo" || kod=$?
[ "$kod" -eq 143 ] || { echo "demo exit code $kod"; cat "$tmp/wyjscie"; exit 1; }
for pid in $dzieci; do
  if kill -0 "$pid" 2>/dev/null; then echo "process $pid outlived the demo"; exit 1; fi
done
# Nor anything they started in turn (a dbus-launch, an activated service).
for pid in $(pozostale); do
  echo "process $pid ($(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)) outlived the demo"; exit 1
done

# The closing window wrote the results: three accounts read, the wrong password failed.
stany=$(grep -o '<CzytSts>[0-9]*</CzytSts>' "$KESTROVA_DIR/KontaSts.kes" | tr -dc '0-9')
[ "$stany" = 2232 ] || { echo "statuses $stany"; exit 1; }
grep -q '<BladTxt>Nieprawidłowa nazwa użytkownika lub hasło.</BladTxt>' "$KESTROVA_DIR/KontaSts.kes"
# The call list that failed twice was read on the third attempt.
[ "$(grep -c '"host":"myaccount\.opornie\.localhost:[0-9]*".*"path":"/clx/calls\.php"' "$log")" -eq 3 ]
[ "$(stat -c %a "$KESTROVA_DIR/Konta.kes")" = 600 ]
grep -q 'OstrzMinEuro=1' "$KESTROVA_DIR/kestrova.ini"

# A folder that holds accounts of its own is refused and left as it was.
mkdir "$tmp/obce" && echo '<Konta/>' >"$tmp/obce/Konta.kes"
if KESTROVA_DIR=$tmp/obce "$skrypt" "$kestrova" "$dostawca" 2>/dev/null; then
  echo "the demo took a folder with accounts of its own"; exit 1
fi
[ "$(cat "$tmp/obce/Konta.kes")" = '<Konta/>' ]
echo "demo: OK"
