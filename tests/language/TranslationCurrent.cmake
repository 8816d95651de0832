# Fails when a text of the sources has no English, though the committed
# translation file is complete: a changed text is a new entry to lupdate,
# and the old one's English no longer reaches the program. Brings a copy of
# the file up to date with the sources, as `update_translations` does, and
# checks the copy.
#   cmake -DLUPDATE=lupdate -DOPTIONS=option|option… -DSOURCE_DIR=src -DTS_FILE=file.ts -DWORK_DIR=dir
#         -P TranslationCurrent.cmake
string(REPLACE "|" ";" OPTIONS "${OPTIONS}")
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(name ${TS_FILE} NAME)
set(current ${WORK_DIR}/${name})
file(COPY_FILE ${TS_FILE} ${current})
execute_process(
  COMMAND ${LUPDATE} ${SOURCE_DIR} -I ${SOURCE_DIR} -extensions cpp,h ${OPTIONS} -ts ${current}
  RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(failed)
  message(FATAL_ERROR "lupdate over ${SOURCE_DIR} failed (${failed}):\n${said}")
endif()
set(TS_FILE ${current})
set(HINT "\nthe sources have texts the committed file lacks: `cmake --build build -t update_translations`, then fill in their English")
include(${CMAKE_CURRENT_LIST_DIR}/TranslationComplete.cmake)
