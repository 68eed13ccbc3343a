# cmake -DBINARY=<file> -P CheckLinkedQtCoreOnly.cmake
# Fails when the linked program needs the QtGui or QtWidgets shared library, directly or through
# another shared library.
file(GET_RUNTIME_DEPENDENCIES EXECUTABLES "${BINARY}"
     RESOLVED_DEPENDENCIES_VAR resolved UNRESOLVED_DEPENDENCIES_VAR unresolved)
foreach(lib IN LISTS resolved unresolved)
  get_filename_component(name "${lib}" NAME)
  if(name MATCHES "^libQt[0-9]*(Gui|Widgets)")
    message(FATAL_ERROR "${BINARY} must link QtCore only, but needs ${name}")
  endif()
endforeach()
