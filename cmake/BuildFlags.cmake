# SPDX-License-Identifier: GPL-3.0-or-later
# vortan_build_flags: the compile and link options of every target of the
# project, set on the targets rather than on the directories: one place says
# what every target is built with, and VORTAN_WERROR turns -Werror on for all.
#
# Results are compared bit for bit: no contraction of a*b+c into one rounding,
# no fast-math, no host-specific instruction selection.
add_library(vortan_build_flags INTERFACE)
target_compile_options(vortan_build_flags INTERFACE
    -ffp-contract=off -fno-fast-math -Wall -Wextra -Wpedantic)
if(VORTAN_WERROR)
  target_compile_options(vortan_build_flags INTERFACE -Werror)
endif()
# GCC 12 at -O3 (Release) reports a false overlap (-Wrestrict) inside
# std::string when a literal is put in front of a temporary string, as in
# "G" + std::to_string(i); later GCCs do not.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(vortan_build_flags INTERFACE -Wno-restrict)
endif()
if(VORTAN_SANITIZE)
  target_compile_options(vortan_build_flags INTERFACE
      -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(vortan_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# vortan_link_build_flags(<folder>): links vortan_build_flags into every target
# that compiles code in <folder> and the folders below it. Called once, after
# the last add_subdirectory, so that no target can be left without the flags.
function(vortan_link_build_flags folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${target} PRIVATE vortan_build_flags)
    endif()
  endforeach()
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS folders)
    vortan_link_build_flags(${subfolder})
  endforeach()
endfunction()
