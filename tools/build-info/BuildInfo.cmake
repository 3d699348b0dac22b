# Writes the source file behind app/BuildInfo.h: the version given and the
# commit of the source tree (with "-dirty" when it has changes), or "unknown"
# when the source tree is not a checkout of its own. The file is rewritten only when its text changes.
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -DVERSION=... -P BuildInfo.cmake
set(commit unknown)
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} rev-parse --show-toplevel
    OUTPUT_VARIABLE top RESULT_VARIABLE status ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(source ${SOURCE_DIR} REALPATH)
  if(status EQUAL 0 AND top)
    get_filename_component(top ${top} REALPATH)
  endif()
endif()
if(GIT_FOUND AND status EQUAL 0 AND top STREQUAL source)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE_DIR} describe --always --dirty --abbrev=12
    OUTPUT_VARIABLE described RESULT_VARIABLE status ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(status EQUAL 0 AND described)
    set(commit ${described})
  endif()
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[
#include "app/BuildInfo.h"

const char* BuildVersion() { return "@VERSION@"; }
const char* BuildCommit() { return "@commit@"; }
]] @ONLY)
