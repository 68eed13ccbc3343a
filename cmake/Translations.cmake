# lupdate over every product source and the listing of texts built from data:
#   cmake --build --preset default --target update_translations
# adds each new text to translations/quorvane_*.ts as unfinished, without line numbers (so two
# branches that add texts merge) and without texts no source has any more.
file(GLOB_RECURSE quorvane_translated_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/platform/*.cpp ${PROJECT_SOURCE_DIR}/quantities/*.cpp
     ${PROJECT_SOURCE_DIR}/catalogue/*.cpp ${PROJECT_SOURCE_DIR}/formulas/*.cpp
     ${PROJECT_SOURCE_DIR}/forms/*.cpp ${PROJECT_SOURCE_DIR}/calculators/*.cpp
     ${PROJECT_SOURCE_DIR}/skins/*.cpp ${PROJECT_SOURCE_DIR}/interpretation/*.cpp
     ${PROJECT_SOURCE_DIR}/properties/*.cpp ${PROJECT_SOURCE_DIR}/shell/*.cpp
     ${PROJECT_SOURCE_DIR}/translations/*.cpp)
set(QUORVANE_SHOWN_TEXTS "${CMAKE_BINARY_DIR}/translations/ShownTexts.cpp")
add_custom_command(OUTPUT "${QUORVANE_SHOWN_TEXTS}" COMMAND quorvane-texts "${QUORVANE_SHOWN_TEXTS}"
                   DEPENDS quorvane-texts COMMENT "Listing the texts the window builds from data")
add_custom_target(quorvane_shown_texts DEPENDS "${QUORVANE_SHOWN_TEXTS}")
qt_add_lupdate(qv_translations
  TS_FILES ${PROJECT_SOURCE_DIR}/translations/quorvane_de.ts ${PROJECT_SOURCE_DIR}/translations/quorvane_en.ts
  SOURCES ${quorvane_translated_sources} "${QUORVANE_SHOWN_TEXTS}"
  INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
  OPTIONS -locations none -no-obsolete -silent)
add_dependencies(qv_translations_lupdate quorvane_shown_texts)
