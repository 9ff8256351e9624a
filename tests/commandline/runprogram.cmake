# Runs the built program the way a user or a file manager does and checks what it says:
# --version and --help print and exit without a display, a mistake in the options is
# reported without one, and a saved test that cannot be opened is reported while the
# program starts as usual.
#
#   cmake -DPROGRAM=<roadquiz2015> -DVERSION=<version> -DWORK_DIR=<folder> -P runprogram.cmake

set(failures "")
macro(fail message)
  string(APPEND failures "${message}\n")
endmacro()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/appdata)

# No display of any kind, and no platform chosen: were a window system needed, Qt would
# stop with "could not connect to display".
set(no_display ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
  --unset=QT_QPA_PLATFORM APPDATA=${WORK_DIR}/appdata)

# Runs the program without a display and checks its exit status and both streams; an
# empty expectation means the stream stays empty.
function(expect name expected_status expected_output expected_error)
  execute_process(COMMAND ${no_display} ${PROGRAM} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error TIMEOUT 30)
  set(found "")
  if(NOT status STREQUAL expected_status)
    string(APPEND found "${name}: exit status '${status}', expected ${expected_status}\n")
  endif()
  foreach(stream output error)
    if(expected_${stream} STREQUAL "")
      if(NOT ${stream} STREQUAL "")
        string(APPEND found "${name}: unexpected ${stream}: ${${stream}}\n")
      endif()
    else()
      string(FIND "${${stream}}" "${expected_${stream}}" at)
      if(at EQUAL -1)
        string(APPEND found "${name}: ${stream} '${${stream}}' lacks '${expected_${stream}}'\n")
      endif()
    endif()
  endforeach()
  set(failures "${failures}${found}" PARENT_SCOPE)
endfunction()

set(version "roadquiz2015 (Roadquiz 2015) ${VERSION}\n")
set(usage "Usage: roadquiz2015 [options] [test-file]\n")
expect("--version" 0 "${version}" "" --version)
expect("-v" 0 "${version}" "" -v)
expect("--help" 0 "${usage}" "" --help)
expect("-h" 0 "${usage}" "" -h)
expect("an unknown option" 2 ""
  "roadquiz2015: Unknown option 'colour'.\nTry 'roadquiz2015 --help' for more information.\n"
  --colour)
expect("an unknown single-dash option" 2 "" "Unknown option 'x'." -x)
expect("two files" 2 "" "only one saved test file can be opened, 2 were given." a.rqt b.rqt)
execute_process(COMMAND ${no_display} ${PROGRAM} --version OUTPUT_VARIABLE output TIMEOUT 30)
if(NOT output STREQUAL version)
  fail("--version printed '${output}', not just '${version}'")
endif()

# Starting with a test file that cannot be opened: the report, then the window as usual,
# still open when we stop it. It runs offscreen and never reaches the network.
set(offscreen ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
  APPDATA=${WORK_DIR}/appdata ROADQUIZ_UPDATE_SERVICE=http://127.0.0.1:9
  ROADQUIZ_UPDATE_FILES=http://127.0.0.1:9 ROADQUIZ_VENDOR_SITE=http://127.0.0.1:9/)
file(MAKE_DIRECTORY ${WORK_DIR}/folder.rqt)

function(expect_start name expected_error)
  execute_process(COMMAND ${offscreen} ${PROGRAM} ${ARGN} WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE status ERROR_VARIABLE error TIMEOUT 5)
  set(found "")
  string(FIND "${error}" "roadquiz2015: cannot open the test file ${expected_error}" at)
  if(NOT at EQUAL 0)
    string(APPEND found "${name}: standard error '${error}' does not begin with the report "
      "'${expected_error}'\n")
  endif()
  if(NOT status MATCHES "timeout")
    string(APPEND found "${name}: the program ended (${status}) instead of starting\n")
  endif()
  set(failures "${failures}${found}" PARENT_SCOPE)
endfunction()

expect_start("a missing file"
  "${WORK_DIR}/gone.rqt: it does not exist" gone.rqt)
expect_start("a folder" "${WORK_DIR}/folder.rqt: it is not a file" ${WORK_DIR}/folder.rqt)
expect_start("a file that looks like an option"
  "${WORK_DIR}/-gone.rqt: it does not exist" -- -gone.rqt)

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "the command line works as documented")
