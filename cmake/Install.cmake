# Lean installed programs: optimised builds drop unused code at link time, and install stripped
# programs whose debug information goes into separate files (the "debug" install component).

set(QUORVANE_SPLIT_DEBUG OFF)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  # Self-registering statics survive: their initialisers sit in .init_array, which the linker keeps,
  # and they reference what they register. The test suite runs on binaries linked this way.
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections -Wl,-z,relro -Wl,-z,now)
  # Hardening as dpkg-buildflags gives it to Debian's packages, and paths in the debug
  # information relative to the source and build folders, so that a build elsewhere is the same.
  # Not under a sanitizer, which brings its own checks of the same calls.
  if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
                        -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 # some compilers define their own level
                        # The more specific map last: it is tried first.
                        "-ffile-prefix-map=${CMAKE_SOURCE_DIR}=." "-ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
  endif()
  # Relative relocations packed as bitmaps (DT_RELR; binutils 2.38 and glibc 2.36, as in Debian 12):
  # about 3,000 of them, applied at each start, shrink to a few hundred words.
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" QUORVANE_LINKER_PACKS_RELOCATIONS)
  if(QUORVANE_LINKER_PACKS_RELOCATIONS)
    add_link_options(-Wl,-z,pack-relative-relocs)
  endif()
  find_program(QUORVANE_OBJCOPY NAMES objcopy REQUIRED)
  find_program(QUORVANE_READELF NAMES readelf REQUIRED)
  set(QUORVANE_SPLIT_DEBUG ON)
endif()
set(QUORVANE_DEBUG_DIR "${CMAKE_BINARY_DIR}/debug")

# quorvane_install_program(<target> [DESTINATION <dir>])
# Installs the program into bin/ (or <dir>, relative to the prefix). In optimised builds the installed copy is stripped and carries a
# debug link to <target>.debug, which the "debug" component installs under lib/debug/.build-id/,
# where gdb looks for it by build id. The program in the build tree keeps its debug information.
function(quorvane_install_program target)
  cmake_parse_arguments(ARG "" "DESTINATION" "" ${ARGN})
  if(NOT ARG_DESTINATION)
    set(ARG_DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION ${ARG_DESTINATION})
  if(NOT QUORVANE_SPLIT_DEBUG)
    return()
  endif()
  set(debug_file "${QUORVANE_DEBUG_DIR}/${target}.debug")
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND "${CMAKE_COMMAND}" -E make_directory "${QUORVANE_DEBUG_DIR}"
                     COMMAND "${QUORVANE_OBJCOPY}" --only-keep-debug --compress-debug-sections
                             "$<TARGET_FILE:${target}>" "${debug_file}"
                     VERBATIM)
  install(CODE "
    set(program \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${ARG_DESTINATION}/${target}\")
    execute_process(COMMAND \"${QUORVANE_OBJCOPY}\" --strip-all --remove-section=.comment
                            --remove-section=.note \"--add-gnu-debuglink=${debug_file}\" \"\${program}\"
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"stripping \${program} failed\")
    endif()")
  install(CODE "
    execute_process(COMMAND \"${QUORVANE_READELF}\" -n \"${debug_file}\" OUTPUT_VARIABLE notes ERROR_QUIET)
    if(NOT notes MATCHES \"Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)\")
      message(FATAL_ERROR \"${debug_file} has no build id\")
    endif()
    file(INSTALL \"${debug_file}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}/lib/debug/.build-id/\${CMAKE_MATCH_1}\"
         RENAME \"\${CMAKE_MATCH_2}.debug\" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)"
    COMPONENT debug EXCLUDE_FROM_ALL) # only when asked for: --component debug, or the package
endfunction()
