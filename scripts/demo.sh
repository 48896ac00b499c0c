#!/usr/bin/env bash
# The demo behind scripts/run --demo: a fake provider on 127.0.0.1 with a certificate
# made for this run and four sample accounts, and Kestrova reading them as soon as
# its window is up. Closing the window or SIGTERM ends both, and the session bus the demo
# started when there was none; the demo folder stays.
# Usage: demo.sh <kestrova> <fake_provider>
# The folder is KESTROVA_DIR when set (it must be empty or a former demo), else a new one.
set -euo pipefail
source "$(dirname "$0")/jezyk.sh"
kestrova=$1 dostawca=$2

katalog=${KESTROVA_DIR:-$(mktemp -d "${TMPDIR:-/tmp}/kestrova-demo.XXXXXX")}
mkdir -p "$katalog"
katalog=$(cd "$katalog" && pwd)
serwer=$katalog/demo
if [ -e "$katalog/Konta.kes" ] && [ ! -e "$serwer/fixture.json" ]; then
  kestrova_tekst "W $katalog są już konta spoza demo; wskaż pusty katalog w KESTROVA_DIR." \
                 "$katalog already holds accounts that are not the demo's; name an empty folder in KESTROVA_DIR." >&2
  exit 2
fi
mkdir -p "$serwer"

# A CA for this run and the server's certificate for every demo domain.
domeny=(dobre.localhost niskie.localhost zlehaslo.localhost opornie.localhost)
nazwy="DNS:localhost,IP:127.0.0.1"
for d in "${domeny[@]}"; do nazwy+=",DNS:myaccount.$d"; done
klucz=(-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes)
openssl req -x509 "${klucz[@]}" -keyout "$serwer/ca.key" -out "$serwer/ca.pem" -days 2 \
  -subj "/CN=Kestrova demo CA" -addext "basicConstraints=critical,CA:TRUE" \
  -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
openssl req "${klucz[@]}" -keyout "$serwer/server.key" -out "$serwer/server.csr" \
  -subj "/CN=Kestrova demo provider" 2>/dev/null
printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' "$nazwy" >"$serwer/server.ext"
openssl x509 -req -in "$serwer/server.csr" -CA "$serwer/ca.pem" -CAkey "$serwer/ca.key" -set_serial 1 \
  -days 2 -extfile "$serwer/server.ext" -out "$serwer/server.pem" 2>/dev/null

# Calls of the last days, so minutes come back in the days ahead.
rozmowa() { # days ago, time, number, duration, cost
  printf '{"date":"%s","time":"%s","number":"%s","duration":"%s","cost":"%s"}' \
    "$(date -d "-$1 days" +%y-%m-%d)" "$2" "$3" "$4" "$5"
}
# Each page answers after a moment, so the reading can be followed in the window.
czekaj='"delaysMs": {"login": 300, "calls": 300, "logoff": 100}'
cat >"$serwer/fixture.json" <<JSON
{"accounts": [
  {"domain": "dobre.localhost", "login": "anna", "password": "demo1", "balance": "12.50", "freeDays": "95", $czekaj,
   "calls": [$(rozmowa 6 09:12:40 0048221234567 00:42:10 0.00), $(rozmowa 4 18:30:05 0048587654321 01:05:33 0.00),
             $(rozmowa 2 11:02:00 004961211234 00:25:47 0.00), $(rozmowa 1 20:45:12 0048221234567 00:18:02 0.00)]},
  {"domain": "niskie.localhost", "login": "jan", "password": "demo2", "balance": "0.80", "freeDays": "3", $czekaj,
   "calls": [$(rozmowa 3 10:00:00 0048501234567 00:12:20 0.00)]},
  {"domain": "zlehaslo.localhost", "login": "ewa", "password": "inne-haslo", "balance": "5.00", "freeDays": "40",
   $czekaj},
  {"domain": "opornie.localhost", "login": "piotr", "password": "demo4", "balance": "7.35", "freeDays": "61", $czekaj,
   "calls": [$(rozmowa 5 14:05:09 0048223334455 01:30:00 0.00)],
   "answers": {"calls": ["error500", "error500", "ok"]}}
]}
JSON
: >"$serwer/requests.log"

coproc SERWER { exec "$dostawca" --fixture "$serwer/fixture.json" --cert "$serwer/server.pem" \
  --key "$serwer/server.key" --log "$serwer/requests.log" 2>"$serwer/fake_provider.err"; }
serwer_pid=$SERWER_PID
read -r linia <&"${SERWER[0]}" || true
if [[ $linia != "PORT "* ]]; then
  kestrova_tekst "Serwer demo nie wystartował: $(cat "$serwer/fake_provider.err")" \
                 "The demo's server did not start: $(cat "$serwer/fake_provider.err")" >&2
  exit 1
fi
port=${linia#PORT }

# The accounts file: logins and passwords scrambled as the program keeps them.
koduj() { printf '%s' "$1" | iconv -f UTF-8 -t CP1250 | od -An -v -tu1 | awk '{for (i = 1; i <= NF; i++) printf "%02X", 255 - $i}'; }
konto() { # index, name, domain, login, password
  printf '  <Konto_%s>\r\n    <Nazwa>%s</Nazwa>\r\n    <Betamax>%s:%s</Betamax>\r\n    <login>%s</login>\r\n' \
    "$1" "$2" "$3" "$port" "$(koduj "$4")"
  printf '    <pass>%s</pass>\r\n    <Wybrane>True</Wybrane>\r\n  </Konto_%s>\r\n' "$(koduj "$5")" "$1"
}
{
  printf '<Konta>\r\n'
  konto 0 "Dom" dobre.localhost anna demo1
  konto 1 "Praca" niskie.localhost jan demo2
  konto 2 "Babcia" zlehaslo.localhost ewa demo3
  konto 3 "Zapasowe" opornie.localhost piotr demo4
  printf '</Konta>\r\n'
} >"$katalog/Konta.kes"
chmod 600 "$katalog/Konta.kes"
# The warnings for a low balance and few days on; the window's other settings stay.
if [ ! -e "$katalog/kestrova.ini" ]; then
  printf '[Konf]\r\nOstrzMinEuro=1\r\nOstrzMinDni=1\r\n' >"$katalog/kestrova.ini"
fi

program_pid='' magistrala_pid=''
zakoncz() {
  trap - TERM INT HUP
  local pid
  for pid in $program_pid $serwer_pid $magistrala_pid; do
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  kestrova_tekst "Demo zakończone; pliki zostały w $katalog" "Demo over; the files stay in $katalog"
}
trap 'zakoncz; exit 143' TERM
trap 'zakoncz; exit 130' INT
trap 'zakoncz; exit 129' HUP

# Without a session bus the program's D-Bus libraries would start one through dbus-launch,
# and it would outlive the demo: the demo gives it a bus of its own and stops it at the end.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ ! -S "${XDG_RUNTIME_DIR:-/nonexistent}/bus" ]; then
  rm -f "$serwer/magistrala"
  mkfifo "$serwer/magistrala"
  dbus-daemon --session --nofork --print-address=3 3>"$serwer/magistrala" &
  magistrala_pid=$!
  read -r adres <"$serwer/magistrala" || true
  rm -f "$serwer/magistrala"
  if [ -z "$adres" ]; then
    kestrova_tekst "Magistrala sesji D-Bus dla demo nie wystartowała." "The demo's D-Bus session bus did not start." >&2
    zakoncz >/dev/null
    exit 1
  fi
  export DBUS_SESSION_BUS_ADDRESS=$adres
fi

kestrova_tekst "Demo: dostawca na 127.0.0.1:$port, pliki w $katalog" "Demo: provider on 127.0.0.1:$port, files in $katalog"
KESTROVA_DIR=$katalog KESTROVA_CA_FILE=$serwer/ca.pem "$kestrova" /C &
program_pid=$!

wait "$program_pid" || true
zakoncz
