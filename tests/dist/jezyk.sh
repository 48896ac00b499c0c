#!/usr/bin/env bash
# The scripts' messages take the language the program takes, environment for environment.
# Usage: jezyk.sh <scripts folder> <kestrova>
set -euo pipefail
skrypty=$1 kestrova=$2
fail=0
while IFS='|' read -r srodowisko; do
  program=$(env -i PATH="$PATH" $srodowisko "$kestrova" --help 2>/dev/null | grep -q '^Stan kont VoIP' && echo pl || echo en)
  skrypt=$(env -i PATH="$PATH" $srodowisko bash -c "set -u; source '$skrypty/jezyk.sh'; kestrova_tekst pl en" 2>/dev/null)
  [ "$program" = "$skrypt" ] || { echo "$srodowisko: the program speaks $program, the scripts $skrypt"; fail=1; }
done <<'TABELA'
LANG=pl_PL.UTF-8
LANG=en_US.UTF-8
LANG=C
LANG=de_DE.UTF-8
KESTROVA_LANG=en LANG=pl_PL.UTF-8
KESTROVA_LANG=pl LANG=C
KESTROVA_LANG=EN LANG=pl_PL.UTF-8
LANGUAGE=en:pl LANG=pl_PL.UTF-8
LANGUAGE=pl LANG=en_US.UTF-8
LC_MESSAGES=pl_PL.UTF-8 LANG=en_US.UTF-8
LC_ALL=en_US.UTF-8 LANG=pl_PL.UTF-8
TABELA
[ $fail -eq 0 ] && echo "jezyk: OK"
exit $fail
