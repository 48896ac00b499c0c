#!/usr/bin/env bash
# Runs the demo without a display until the program has read all four accounts,
# stops it with SIGTERM and checks what it leaves behind.
# Usage: demo.sh <demo script> <kestrova> <fake_provider>
set -euo pipefail
skrypt=$1 kestrova=$2 dostawca=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Polish, whatever the machine's language: the account's error below is checked in it.
export KESTROVA_DIR=$tmp/demo QT_QPA_PLATFORM=offscreen KESTROVA_LANG=pl
log=$KESTROVA_DIR/demo/requests.log

"$skrypt" "$kestrova" "$dostawca" >"$tmp/wyjscie" 2>&1 &
demo=$!
# The last account read logs off last; the cycle is through then.
# The log's keys come in name order: host, method, path, target.
until grep -q '"host":"myaccount\.opornie\.localhost:[0-9]*".*"target":"/clx/index\.php?part=logoff"' "$log" 2>/dev/null; do
  kill -0 "$demo" 2>/dev/null || { echo "the demo ended early:"; cat "$tmp/wyjscie"; exit 1; }
  sleep 0.2
done
dzieci=$(cat /proc/"$demo"/task/*/children)
[ "$(wc -w <<<"$dzieci")" -eq 2 ] || { echo "children: $dzieci"; exit 1; } # the program and the provider
kill -TERM "$demo"
kod=0
wait "$demo" || kod=$?
[ "$kod" -eq 143 ] || { echo "demo exit code $kod"; cat "$tmp/wyjscie"; exit 1; }
for pid in $dzieci; do
  if kill -0 "$pid" 2>/dev/null; then echo "process $pid outlived the demo"; exit 1; fi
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
