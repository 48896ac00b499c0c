# The language of the scripts' messages, by the program's own rule: KESTROVA_LANG (pl or en)
# when set, otherwise Polish for a first UI language that is Polish (LANGUAGE, else LC_ALL,
# LC_MESSAGES or LANG, as the toolkit reads them) and English for every other one.
kestrova_po_polsku() {
  local wybrany=${KESTROVA_LANG:-}
  case "${wybrany,,}" in
    pl) return 0 ;;
    en) return 1 ;;
  esac
  local jezyk=${LANGUAGE:-${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}}
  [[ ${jezyk%%:*} == pl* ]]
}

# Prints the Polish or the English text, whichever the rule above picks.
kestrova_tekst() {
  if kestrova_po_polsku; then printf '%s\n' "$1"; else printf '%s\n' "$2"; fi
}
