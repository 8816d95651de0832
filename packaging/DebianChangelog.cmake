# Writes CHANGELOG.md's releases as a Debian changelog, newest first, as the
# package's /usr/share/doc/stukniecia/changelog. A release heading is
# "## X.Y.Z - YYYY-MM-DD"; each list item becomes one entry, a paragraph
# outside a list one too.
#
#   cmake -DCHANGELOG=CHANGELOG.md -DOUTPUT=changelog -DPACKAGE=stukniecia
#         -DMAINTAINER="Name <address>" -P DebianChangelog.cmake
file(STRINGS ${CHANGELOG} lines ENCODING UTF-8)
set(text "")
set(release "")
set(entry "")

function(flush_entry)
  if(entry)
    string(APPEND text "  * ${entry}\n")
  endif()
  set(entry "" PARENT_SCOPE)
  set(text "${text}" PARENT_SCOPE)
endfunction()

function(flush_release)
  flush_entry()
  if(release)
    execute_process(COMMAND date -u -R -d ${release_date} OUTPUT_VARIABLE stamp
      OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND text "\n -- ${MAINTAINER}  ${stamp}\n\n")
  endif()
  set(text "${text}" PARENT_SCOPE)
endfunction()

foreach(line IN LISTS lines)
  if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) - ([0-9-]+)$")
    flush_release()
    set(release ${CMAKE_MATCH_1})
    set(release_date ${CMAKE_MATCH_2})
    string(APPEND text "${PACKAGE} (${release}) unstable; urgency=medium\n\n")
  elseif(NOT release)
    continue()
  elseif(line MATCHES "^- (.*)$")
    flush_entry()
    set(entry "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^ +(.*)$" AND entry)
    string(APPEND entry "\n    ${CMAKE_MATCH_1}")
  elseif(line STREQUAL "")
    flush_entry()
  elseif(entry)
    string(APPEND entry "\n    ${line}")
  else()
    set(entry "${line}")
  endif()
endforeach()
flush_release()
string(REGEX REPLACE "\n\n$" "\n" text "${text}")
file(WRITE ${OUTPUT} "${text}")
