# Fails when a file of src/ includes a header of a folder its own may not
# use: each folder names, below, the folders beneath it, so that a change
# that makes a lower layer lean on a higher one (the model on the canvas,
# the export on the window) is seen at once.
#
#   cmake -DSOURCE_DIR=<src> -P IncludeLayers.cmake

cmake_minimum_required(VERSION 3.25)

set(below_failure "")
set(below_language "")
set(below_model failure language)
set(below_canvas failure language)
set(below_frames failure language canvas)
set(below_render failure language model canvas)
set(below_export failure language model canvas frames render)
set(below_controls failure language canvas)
set(below_ui failure language model canvas frames render export controls)
set(below_app failure language model canvas frames render export controls ui)
set(below_web failure language model canvas frames render)

file(GLOB folders RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
set(wrong)
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder})
    continue()
  endif()
  if(NOT DEFINED below_${folder})
    list(APPEND wrong "src/${folder}/ is in no layer: name the folders it may use in IncludeLayers.cmake")
    continue()
  endif()
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]*)\".*" "\\1" header "${line}")
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
      if(NOT header MATCHES "^([a-z]+)/[^/]+$")
        list(APPEND wrong "src/${shown}: \"${header}\" does not name its folder")
        continue()
      endif()
      set(used ${CMAKE_MATCH_1})
      if(NOT used STREQUAL folder AND NOT used IN_LIST below_${folder})
        list(APPEND wrong "src/${shown}: ${folder}/ may not include \"${header}\"")
      endif()
    endforeach()
  endforeach()
endforeach()

if(wrong)
  list(JOIN wrong "\n" text)
  message(FATAL_ERROR "${text}")
endif()
