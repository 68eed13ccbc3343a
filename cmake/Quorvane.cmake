# Shared build helpers: warnings, and one static library per folder built from its sources.

function(quorvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(QUORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# quorvane_add_library(<target> [EXCLUDE <file>...] [PUBLIC_LIBS <lib>...])
# Takes every .cpp/.h of the current folder (not sub-folders) so that adding a source pair needs
# no build edit.
function(quorvane_add_library target)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;PUBLIC_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    # A folder that has no sources yet still offers its target, so dependants link.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC_LIBS})
    return()
  endif()
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${target} STATIC ${sources} ${headers})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS})
  quorvane_warnings(${target})
endfunction()

# quorvane_add_test(<name> LIBS <lib>... [GUI])
# One test executable per folder, from every .cpp of the current folder, discovered by CTest.
function(quorvane_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  if(ARG_GUI)
    set(main quorvane_testmain_gui)
  else()
    set(main quorvane_testmain_core)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${main} GTest::gtest)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  quorvane_warnings(${name})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# quorvane_require_qtcore_only(<target>)
# Fails configuration when QtGui or QtWidgets (or anything that brings them) is in the target's link
# closure, directly or through another library. Checked once every target of the tree is defined.
function(quorvane_require_qtcore_only target)
  # A deferred call expands its arguments when it runs, so the name is written in now.
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL _quorvane_check_qtcore_only [[${target}]])")
endfunction()

function(_quorvane_check_qtcore_only target)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending item)
    # $<LINK_ONLY:x> still links x; other generator expressions are taken as their content.
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    string(REGEX REPLACE "^\\$<[^:>]*:(.*)>$" "\\1" item "${item}")
    if(item STREQUAL "" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${item}")
    if(item MATCHES "Qt[0-9]*(::)?(Gui|Widgets)")
      message(FATAL_ERROR "${target} must link QtCore only, but its link closure holds ${item}")
    endif()
    if(TARGET ${item})
      get_target_property(aliased ${item} ALIASED_TARGET)
      if(aliased)
        list(APPEND pending ${aliased})
        continue()
      endif()
      foreach(prop LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(libs ${item} ${prop})
        if(libs)
          list(APPEND pending ${libs})
        endif()
      endforeach()
    endif()
  endwhile()
endfunction()

# quorvane_check_linked_qtcore_only(<target>)
# After each link, reads the program's shared library needs and fails the build if QtGui or
# QtWidgets is among them.
function(quorvane_check_linked_qtcore_only target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DBINARY=$<TARGET_FILE:${target}>
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckLinkedQtCoreOnly.cmake
    COMMENT "Checking that ${target} links QtCore only" VERBATIM)
endfunction()
