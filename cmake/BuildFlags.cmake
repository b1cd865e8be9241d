# Warnings and sanitizers, carried by one interface target that every target of ours links
# (PRIVATE), so that no flag is set for the whole tree and none leaks into what we do not build:
#
#   target_link_libraries(<target> PRIVATE zorvadi_build_flags)
#
# zorvadi_check_build_flags() at the end of the top-level CMakeLists.txt refuses a tree in which
# a library or program of ours does not link it.
option(ZORVADI_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZORVADI_FUZZ "Build the fuzz targets (fuzz/; clang and libFuzzer), everything with the sanitizers" OFF)

if(ZORVADI_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "ZORVADI_FUZZ needs clang (libFuzzer): cmake --preset fuzz, or -DCMAKE_CXX_COMPILER=clang++")
endif()

add_library(zorvadi_build_flags INTERFACE)
target_compile_options(zorvadi_build_flags INTERFACE -Wall -Wextra)

# The fuzz targets run the program's code with the same checks as the sanitizer build; the
# libraries they test get libFuzzer's coverage instrumentation on top (fuzz/CMakeLists.txt).
if(ZORVADI_SANITIZE OR ZORVADI_FUZZ)
  target_compile_options(zorvadi_build_flags INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(zorvadi_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# Fails the configuration when a library or program defined under DIRECTORY (or its
# subdirectories) does not link zorvadi_build_flags: it would build without warnings, and
# without the sanitizers in the sanitizer and fuzz builds.
function(zorvadi_check_build_flags directory)
  get_property(_targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_target IN LISTS _targets)
    get_target_property(_type ${_target} TYPE)
    if(_type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(_links ${_target} LINK_LIBRARIES)
      if(NOT zorvadi_build_flags IN_LIST _links)
        message(FATAL_ERROR "${_target} (${directory}) does not link zorvadi_build_flags: add "
                            "target_link_libraries(${_target} PRIVATE zorvadi_build_flags)")
      endif()
    endif()
  endforeach()
  get_property(_subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(_subdirectory IN LISTS _subdirectories)
    zorvadi_check_build_flags(${_subdirectory})
  endforeach()
endfunction()
