# SPDX-License-Identifier: GPL-2.0-or-later
# Removes the files that `cmake --install BAU --prefix PREFIX` puts under
# $DESTDIR. It needs no record of an earlier installation: it installs once
# more into a scratch directory to learn the names, then removes those
# names under $DESTDIR. Directories stay, as others may share them.
# Usage: DESTDIR=... cmake -DBAU=build -DPREFIX=/usr/local -P Deinstallieren.cmake
if(NOT BAU OR NOT PREFIX)
    message(FATAL_ERROR "usage: cmake -DBAU=<build dir> -DPREFIX=<prefix> -P Deinstallieren.cmake")
endif()

get_filename_component(BAU "${BAU}" ABSOLUTE)
string(RANDOM LENGTH 10 zufall)
set(probe "${BAU}/deinstallieren-${zufall}")
set(manifest "${BAU}/install_manifest.txt")
# The trial installation writes a manifest of its own; the user's stays.
if(EXISTS "${manifest}")
    file(RENAME "${manifest}" "${manifest}.behalten")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${probe} ${CMAKE_COMMAND} --install ${BAU} --prefix ${PREFIX}
    OUTPUT_QUIET
    RESULT_VARIABLE ergebnis)
file(REMOVE "${manifest}")
if(EXISTS "${manifest}.behalten")
    file(RENAME "${manifest}.behalten" "${manifest}")
endif()
if(NOT ergebnis EQUAL 0)
    file(REMOVE_RECURSE "${probe}")
    message(FATAL_ERROR "The files to remove cannot be listed: the trial installation of ${BAU} failed (is it built?)")
endif()

file(GLOB_RECURSE dateien LIST_DIRECTORIES false RELATIVE "${probe}" "${probe}/*")
file(REMOVE_RECURSE "${probe}")
foreach(datei IN LISTS dateien)
    set(ziel "$ENV{DESTDIR}/${datei}")
    if(EXISTS "${ziel}" OR IS_SYMLINK "${ziel}")
        message(STATUS "Removing: ${ziel}")
        file(REMOVE "${ziel}")
    endif()
endforeach()
