#!/bin/sh
# clang-tidy as the build runs it (KESTROVA_TIDY): the sources moc generates are left
# alone, every other file goes to clang-tidy, given as the first argument.
tidy=$1
shift
for a; do
  [ "$a" = "--" ] && break
  case $a in
    *_autogen/*) exit 0 ;;
  esac
done
exec "$tidy" "$@"
