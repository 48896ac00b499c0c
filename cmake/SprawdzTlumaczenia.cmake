# Runs lupdate over the sources into a copy of the English translation and fails when
# a text is new or still untranslated there, naming each one.
# cmake -DLUPDATE=<lupdate> -DTS=<kestrova_en.ts> -DZRODLA=<src> -DKATALOG=<work dir> -P SprawdzTlumaczenia.cmake
file(REMOVE_RECURSE "${KATALOG}")
file(MAKE_DIRECTORY "${KATALOG}")
set(kopia "${KATALOG}/kestrova_en.ts")
file(COPY_FILE "${TS}" "${kopia}")
execute_process(
  COMMAND "${LUPDATE}" -no-obsolete -locations none -source-language pl_PL -extensions cpp,h "${ZRODLA}" -ts "${kopia}"
  RESULT_VARIABLE kod OUTPUT_VARIABLE wyjscie ERROR_VARIABLE bledy)
if(NOT kod EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${kod}):\n${wyjscie}${bledy}")
endif()
file(READ "${kopia}" ts)
string(REGEX MATCHALL "<source>[^<]*</source>[ \t\r\n]*<translation type=\"unfinished\"" nieprzetlumaczone "${ts}")
list(LENGTH nieprzetlumaczone ile)
if(ile GREATER 0)
  list(TRANSFORM nieprzetlumaczone REPLACE "<source>([^<]*)</source>.*" "\\1")
  list(JOIN nieprzetlumaczone "\n  " lista)
  message(FATAL_ERROR "${ile} text(s) without an English translation in ${TS}:\n  ${lista}\n"
                      "Run the update_translations target and translate them.")
endif()
message(STATUS "${wyjscie}")
