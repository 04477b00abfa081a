# SPDX-License-Identifier: GPL-2.0-or-later
# The manual page in one language: the German page translated by po4a
# with that language's catalogue, its version filled in. A catalogue that
# does not translate every text of the page gives no page, and leaves none
# of an earlier build behind.
# Usage: cmake -DPO4A=po4a-translate -DQUELLE=doc/spurlix.1.in -DKATALOG=po/man/en.po
#              -DSEITE=build/man/en/spurlix.1 -DPROJECT_VERSION=0.5 -P Handbuch.cmake
file(REMOVE "${SEITE}" "${SEITE}.in")
execute_process(
    COMMAND ${PO4A} --format man --master ${QUELLE} --master-charset UTF-8 --po ${KATALOG} --localized ${SEITE}.in
            --localized-charset UTF-8 --keep 100
    RESULT_VARIABLE ergebnis
    OUTPUT_VARIABLE ausgabe
    ERROR_VARIABLE ausgabe)
# po4a's note that its single tools have a successor is no news here.
string(REGEX REPLACE "[^\n]*is deprecated[^\n]*\n?" "" ausgabe "${ausgabe}")
if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "po4a cannot translate ${QUELLE} with ${KATALOG}: ${ausgabe}")
endif()
if(NOT EXISTS "${SEITE}.in")
    string(STRIP "${ausgabe}" ausgabe)
    message(STATUS "No manual page from ${KATALOG}: ${ausgabe}")
    return()
endif()
# The German page's own comments say what it is; po4a's note after them
# says what the translated page is. The licence line stays.
file(READ "${SEITE}.in" seite)
string(FIND "${seite}" ".\\\"****" hinweis)
if(hinweis GREATER 0)
    string(SUBSTRING "${seite}" 0 ${hinweis} kopf)
    string(SUBSTRING "${seite}" ${hinweis} -1 rest)
    string(REGEX MATCH "[^\n]*SPDX-License-Identifier[^\n]*\n" lizenz "${kopf}")
    file(WRITE "${SEITE}.in" "${lizenz}${rest}")
endif()
configure_file("${SEITE}.in" "${SEITE}" @ONLY)
file(REMOVE "${SEITE}.in")
