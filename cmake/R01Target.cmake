# Our own code builds with -Wall -Wextra. Warnings become errors through
# CMAKE_COMPILE_WARNING_AS_ERROR: on in CI, scripts/setup and the presets, off for a
# packager. Qt's and SQLite's headers are system headers.
function(r01_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# r01_expose(TARGET SCOPE FOLDER): lets TARGET (and, PUBLIC, whatever links it) include
# the headers of FOLDER, spelled from the source tree without its src/ or tests/ prefix:
# "platform/data/Query.h", "hostdb/StandIn.h", "support/PdfText.h". Each target has an
# include root in the build tree holding one symbolic link per folder it exposes, so a
# header of a folder it neither owns nor links is not found.
function(r01_expose target scope folder)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${folder})
  string(REGEX REPLACE "^(src|tests)/" "" spelling ${relative})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${spelling} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${folder} ${root}/${spelling} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

# Every library's headers, each compiled on its own by the normal build (see r01_library).
add_custom_target(r01_headers ALL)

# No include path climbs with "..": checked by the normal build whenever a source changes.
set(r01_checked)
foreach(folder src hostdb tools tests bench examples include)
  foreach(extension h hpp c cc cpp)
    list(APPEND r01_checked ${PROJECT_SOURCE_DIR}/${folder}/*.${extension})
  endforeach()
endforeach()
file(GLOB_RECURSE r01_checked CONFIGURE_DEPENDS ${r01_checked})
list(JOIN r01_checked "\n" r01_listed)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/include-paths.files CONTENT "${r01_listed}\n")
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/include-paths.checked
  COMMAND ${CMAKE_COMMAND} -D ROOT=${PROJECT_SOURCE_DIR} -D FILES=${PROJECT_BINARY_DIR}/include-paths.files
          -D STAMP=${PROJECT_BINARY_DIR}/include-paths.checked -P ${CMAKE_CURRENT_LIST_DIR}/R01IncludePaths.cmake
  DEPENDS ${r01_checked} ${CMAKE_CURRENT_LIST_DIR}/R01IncludePaths.cmake
  COMMENT "Checking that no include path climbs with .."
  VERBATIM)
add_custom_target(r01_include_paths ALL DEPENDS ${PROJECT_BINARY_DIR}/include-paths.checked)

# r01_library(NAME SOURCES... DEPENDS libs...): one static library per folder. Its own
# folder's headers and those of what it links are all it sees, so the dependency arrows
# between folders are enforced by the compiler as well as by the link lines.
#
# Every header of the folder (subfolders included) is the library's public header set and
# is compiled on its own with only what the library exports, as part of the normal build.
# A header that no source of the library includes is thus still compiled in the library's
# context, and an include of a folder the library does not link fails there. The set is
# spelled through the library's include root, so it adds no include directory of its own.
function(r01_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  r01_expose(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  r01_warnings(${name})

  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(headers)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^(src|tests)/" "" spelling ${relative})
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    list(TRANSFORM headers PREPEND ${root}/${spelling}/)
    target_sources(${name} PUBLIC FILE_SET HEADERS BASE_DIRS ${root} FILES ${headers})
    # moc already reads each header under its own path, beside its source.
    set_source_files_properties(${headers} PROPERTIES SKIP_AUTOGEN ON)
    set_target_properties(${name} PROPERTIES VERIFY_INTERFACE_HEADER_SETS ON)
    add_dependencies(r01_headers ${name}_verify_interface_header_sets)
  endif()
endfunction()

# r01_test(NAME SOURCES... DEPENDS libs...): one Qt Test executable registered with CTest.
function(r01_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_DEPENDS})
  r01_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# r01_x11_test(TARGET): registers a test executable that sees the screens end to end, where
# xvfb-run is available: on a virtual X server with Qt's xcb platform, under Debian's
# openbox (when installed) as a person's desktop has a window manager, on a Brazilian
# Portuguese desktop (LANG=pt_BR.UTF-8).
function(r01_x11_test target)
  find_program(XVFB_RUN xvfb-run)
  find_program(OPENBOX openbox)
  if(NOT XVFB_RUN)
    return()
  endif()
  set(window_manager "")
  if(OPENBOX)
    set(window_manager ${PROJECT_SOURCE_DIR}/tests/support/with-openbox)
  endif()
  add_test(NAME ${target}
           COMMAND ${XVFB_RUN} --auto-servernum "--server-args=-screen 0 1280x800x24"
                   ${window_manager} $<TARGET_FILE:${target}>)
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb;LANG=pt_BR.UTF-8")
endfunction()
