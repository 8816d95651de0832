# Fails while a translation file has an entry without its translation:
# lrelease leaves such entries out, and the program shows them in Polish.
#   cmake -DTS_FILE=file.ts -P TranslationComplete.cmake
file(READ ${TS_FILE} ts)
string(REGEX MATCHALL "<source>[^<]*</source>[ \n\t]*(<comment>[^<]*</comment>[ \n\t]*)?<translation type=\"unfinished\"[^>]*>[^<]*" unfinished "${ts}")
string(REGEX MATCHALL "<source>[^<]*</source>[ \n\t]*(<comment>[^<]*</comment>[ \n\t]*)?<translation>[ \n\t]*</translation>" empty "${ts}")
list(APPEND unfinished ${empty})
list(LENGTH unfinished count)
if(count GREATER 0)
  string(REPLACE ";" "\n" list "${unfinished}")
  message(FATAL_ERROR "${TS_FILE}: ${count} text(s) without a translation:\n${list}${HINT}")
endif()
