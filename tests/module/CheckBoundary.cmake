# The module's ABI as the loader sees it: the SONAME of its ABI version, and exactly the C
# boundary among its strong exports, besides the members of r01's error classes, which
# are visible by design (a C++ host catches them). A symbol leaking out would join the ABI.
# Weak symbols (templates instantiated from Qt's and the standard library's headers) are
# merged by the loader and left out.
# cmake -DLIBRARY=... -DSONAME=... -DEXPORTS=a;b;... -P CheckBoundary.cmake
execute_process(COMMAND objdump -p ${LIBRARY} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
if(NOT headers MATCHES "SONAME +([^\n]+)\n" OR NOT CMAKE_MATCH_1 STREQUAL SONAME)
  message(FATAL_ERROR "SONAME is '${CMAKE_MATCH_1}', not '${SONAME}'")
endif()

execute_process(COMMAND nm -D --defined-only --format=posix ${LIBRARY}
                OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" lines "${symbols}")
set(exported)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+) [TDBR] ")
    set(name ${CMAKE_MATCH_1})
    if(NOT name MATCHES "^(_ZNK?3r01|_edata$|_end$|__bss_start$|_init$|_fini$)")
      list(APPEND exported ${name})
    endif()
  endif()
endforeach()
list(SORT exported)
list(SORT EXPORTS)
if(NOT exported STREQUAL EXPORTS)
  message(FATAL_ERROR "exported: ${exported}\nexpected: ${EXPORTS}")
endif()
