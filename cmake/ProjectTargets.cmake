# Helpers shared by every subsystem folder.

# vorna_add_library(<name> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# One static library per subsystem; the folder above it is the include root,
# so headers are included as "platform/db/Query.h", "devices/Balanca.h".
function(vorna_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
endfunction()

# vorna_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [TIMEOUT s] [DB] [GUI] [QT_MAIN] [OWN_MAIN])
# One executable per test file, registered with CTest as one test, its cases
# shuffled (GoogleTest prints the seed).
#   main(): GoogleTest's by default; QT_MAIN: with a QCoreApplication;
#   GUI: with a QApplication; OWN_MAIN: the test file brings its own.
#   DB  : needs the private PostgreSQL cluster of the test run (fixture "pg");
#         the test finds it through VORNA_TEST_PG_ENV.
#   GUI : widgets run on the offscreen platform.
function(vorna_add_test name)
  cmake_parse_arguments(ARG "DB;GUI;QT_MAIN;OWN_MAIN" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    set(main_lib vorna_test_main_gui)
  elseif(ARG_QT_MAIN)
    set(main_lib vorna_test_main_core)
  elseif(ARG_OWN_MAIN)
    set(main_lib "")
  else()
    set(main_lib GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vorna_test_support ${main_lib} GTest::gtest GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  # Cases run in a random order every time, so that one leaning on another's
  # leftovers fails; the log's first lines give the seed, and
  # GTEST_RANDOM_SEED=<seed> repeats that order.
  set(env "VORNA_SOURCE_DIR=${PROJECT_SOURCE_DIR}" "VORNA_BINARY_DIR=${PROJECT_BINARY_DIR}" "GTEST_SHUFFLE=1")
  set(labels ${ARG_LABELS})
  if(ARG_DB)
    list(APPEND env "VORNA_TEST_PG_ENV=${VORNA_TEST_PG_DIR}/env")
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED pg)
    list(APPEND labels db)
  endif()
  if(ARG_GUI)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
    list(APPEND labels gui)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${ARG_TIMEOUT}
    LABELS "${labels}"
    ENVIRONMENT "${env}")
endfunction()

# vorna_add_benchmark(<name> SOURCES ... [LIBS ...])
function(vorna_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vorna_test_support benchmark::benchmark)
endfunction()
