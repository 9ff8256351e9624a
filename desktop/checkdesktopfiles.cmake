# Checks the desktop entry, the metainfo and the MIME type as a desktop sees them:
# the freedesktop validators, then a MIME and desktop database built in a temporary data
# folder, asked through xdg-mime for the type of saved tests (by name and by their first
# line) and for the program that opens them.
#
#   cmake -DDESKTOP_FILE=... -DMETAINFO_FILE=... -DMIME_FILE=... -DDESKTOP_ID=...
#         -DWORK_DIR=... -P checkdesktopfiles.cmake

set(failures "")

function(run_tool out_var)
  execute_process(COMMAND ${ARGN}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE error
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_STRIP_TRAILING_WHITESPACE)
  set(${out_var}_RESULT "${result}" PARENT_SCOPE)
  set(${out_var}_OUTPUT "${output}" PARENT_SCOPE)
  set(${out_var}_ERROR "${error}" PARENT_SCOPE)
endfunction()

macro(fail message)
  string(APPEND failures "${message}\n")
endmacro()

# Validators: a hint or warning is a fault to fix as much as an error is.
run_tool(desktop desktop-file-validate ${DESKTOP_FILE})
if(NOT desktop_RESULT EQUAL 0 OR NOT "${desktop_OUTPUT}${desktop_ERROR}" STREQUAL "")
  fail("desktop-file-validate (${desktop_RESULT}): ${desktop_OUTPUT}${desktop_ERROR}")
endif()
run_tool(metainfo appstreamcli validate --no-net --pedantic ${METAINFO_FILE})
if(NOT metainfo_RESULT EQUAL 0)
  fail("appstreamcli validate (${metainfo_RESULT}): ${metainfo_OUTPUT}${metainfo_ERROR}")
endif()

# A data folder with only our entry and our type, as xdg-mime sees it after install.
file(REMOVE_RECURSE ${WORK_DIR})
set(data ${WORK_DIR}/share)
file(MAKE_DIRECTORY ${data}/mime/packages ${data}/applications ${WORK_DIR}/home/data
  ${WORK_DIR}/home/config ${WORK_DIR}/config ${WORK_DIR}/files)
file(COPY_FILE ${MIME_FILE} ${data}/mime/packages/${DESKTOP_ID}.xml)
file(COPY_FILE ${DESKTOP_FILE} ${data}/applications/${DESKTOP_ID}.desktop)
# Our folder first, then the system's types; no desktop session, no user folders.
set(xdg_env ${CMAKE_COMMAND} -E env
  --unset=XDG_CURRENT_DESKTOP --unset=DESKTOP_SESSION --unset=KDE_FULL_SESSION
  --unset=GNOME_DESKTOP_SESSION_ID --unset=XDG_SESSION_DESKTOP
  XDG_DATA_DIRS=${data}:/usr/local/share:/usr/share XDG_DATA_HOME=${WORK_DIR}/home/data
  XDG_CONFIG_HOME=${WORK_DIR}/home/config XDG_CONFIG_DIRS=${WORK_DIR}/config)
run_tool(mimedb ${xdg_env} update-mime-database ${data}/mime)
if(NOT mimedb_RESULT EQUAL 0 OR NOT "${mimedb_ERROR}" STREQUAL "")
  fail("update-mime-database (${mimedb_RESULT}): ${mimedb_OUTPUT}${mimedb_ERROR}")
endif()
run_tool(desktopdb ${xdg_env} update-desktop-database ${data}/applications)
if(NOT desktopdb_RESULT EQUAL 0 OR NOT "${desktopdb_ERROR}" STREQUAL "")
  fail("update-desktop-database (${desktopdb_RESULT}): ${desktopdb_OUTPUT}${desktopdb_ERROR}")
endif()

set(test_lines "kategoria=B\npunktow=44\nlang=en\npnr1=12\nprawodp1=AC\nodp1=AC\n")
string(REPLACE "\n" "\r\n" windows_lines "${test_lines}")
file(WRITE ${WORK_DIR}/files/mine.rqt "[plik]\n${test_lines}")
file(WRITE ${WORK_DIR}/files/2015-01-27-h-14--05--09 "[plik]\n${test_lines}")
file(WRITE ${WORK_DIR}/files/2015-01-27-h-14--05--10 "[plik]\r\n${windows_lines}")
# Not saved tests: another INI file, and a first line that only begins like one.
file(WRITE ${WORK_DIR}/files/statistics "[nauka]\npoprawne=3\n")
file(WRITE ${WORK_DIR}/files/notes "[plik] of notes\nnot a saved test\n")
set(cases
  "mine.rqt=application/x-roadquiz-test"
  "2015-01-27-h-14--05--09=application/x-roadquiz-test"
  "2015-01-27-h-14--05--10=application/x-roadquiz-test"
  "statistics=text/plain"
  "notes=text/plain")
foreach(case IN LISTS cases)
  string(REPLACE "=" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 expected)
  run_tool(type ${xdg_env} xdg-mime query filetype ${WORK_DIR}/files/${name})
  if(NOT type_OUTPUT STREQUAL expected)
    fail("xdg-mime query filetype ${name}: '${type_OUTPUT}' (${type_ERROR}), expected ${expected}")
  endif()
endforeach()
run_tool(default ${xdg_env} xdg-mime query default application/x-roadquiz-test)
if(NOT default_OUTPUT STREQUAL "${DESKTOP_ID}.desktop")
  fail("xdg-mime query default: '${default_OUTPUT}' (${default_ERROR}), expected ${DESKTOP_ID}.desktop")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "desktop entry, metainfo and MIME type are valid and found")
