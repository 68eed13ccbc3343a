# Fails when a test source uses QTest's checking macros. Inside a GoogleTest test they report
# nothing: a failed QVERIFY returns from the test body and the test passes. Run as
#   cmake -DTESTS=<source>/tests -P CheckNoQTestMacros.cmake
if(NOT TESTS)
  message(FATAL_ERROR "TESTS is not set")
endif()
file(GLOB_RECURSE sources "${TESTS}/*.cpp" "${TESTS}/*.h")
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "(^|[^A-Za-z0-9_])(QVERIFY|QCOMPARE|QTRY_[A-Z_]+|QFAIL|QEXPECT_FAIL|QFETCH|QSKIP)[A-Z0-9_]*[ \t]*\\(")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH name "${TESTS}/.." "${source}")
    string(STRIP "${line}" line)
    string(APPEND found "  ${name}: ${line}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "QTest macros in GoogleTest tests (use gtest assertions and testsupport::waitFor):\n${found}")
endif()
