# cmake -D ROOT=<source dir> -D FILES=<list file> -D STAMP=<file> -P R01IncludePaths.cmake
#
# Refuses any #include whose path has a ".." step. Such a path is resolved from the
# including file's own folder, not from the include roots, so it would reach a folder the
# library does not link and step around the dependency arrows. Lists every offending line
# of the files named in FILES (one a line), then fails; touches STAMP when there is none.
file(STRINGS ${FILES} files)

set(climbing "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*[/\\\\])?\\.\\.([/\\\\][^>\"]*)?[>\"]")
set(offences)
foreach(file IN LISTS files)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "${climbing}")
      file(RELATIVE_PATH shown ${ROOT} ${file})
      string(STRIP "${line}" line)
      list(APPEND offences "  ${shown}: ${line}")
    endif()
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n" listed)
  message(FATAL_ERROR "Include paths must not climb with \"..\"; spell them from the "
                      "include root (\"platform/data/Query.h\"):\n${listed}")
endif()
file(TOUCH ${STAMP})
