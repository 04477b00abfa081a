# SPDX-License-Identifier: GPL-2.0-or-later
# Writes a C++ source that holds files as string views.
# Usage: cmake -DAUSGABE=out.cpp -DNAMESPACE=ns -DEINTRAEGE="Name=path;Name=path" -P Einbetten.cmake
set(inhalt "// Generated from resources/ at build time; do not edit.\n#include <string_view>\n\nnamespace ${NAMESPACE} {\n")
foreach(eintrag IN LISTS EINTRAEGE)
    string(REPLACE "=" ";" teile "${eintrag}")
    list(GET teile 0 name)
    list(GET teile 1 pfad)
    file(READ "${pfad}" hex HEX)
    string(LENGTH "${hex}" laenge)
    math(EXPR bytes "${laenge} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," zeichen "${hex}")
    string(APPEND inhalt "namespace {\nconst char ${name}_daten[] = {${zeichen} 0};\n}\n")
    string(APPEND inhalt "extern const std::string_view ${name};\nconst std::string_view ${name}(${name}_daten, ${bytes});\n\n")
endforeach()
string(APPEND inhalt "}  // namespace ${NAMESPACE}\n")
file(WRITE "${AUSGABE}.neu" "${inhalt}")
file(COPY_FILE "${AUSGABE}.neu" "${AUSGABE}" ONLY_IF_DIFFERENT)
