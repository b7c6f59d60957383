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

# vorna_add_test(<Subject>Test.cpp [SOURCES ...] [LIBS ...] [DEPENDS ...] [TIMEOUT s]
#                [DB] [DEVICE] [GUI] [QT_MAIN] [OWN_MAIN])
# One executable per test file, registered with CTest under a name derived
# from where the file stands: tests/labels/GravacaoProducaoTest.cpp becomes
# labels_GravacaoProducaoTest (tests/platform/db/SessionTest.cpp,
# platform_db_SessionTest). SOURCES adds helper files, DEPENDS programs the
# test runs (simulators, the printer sink, the host). Its cases run shuffled
# (GoogleTest prints the seed).
#   main(): GoogleTest's by default; QT_MAIN: with a QCoreApplication;
#   GUI: with a QApplication; OWN_MAIN: the test file brings its own.
# The flags also give the labels, which never contradict each other: a test
# is "db" (DB: needs the private PostgreSQL cluster of the run, fixture "pg",
# found through VORNA_TEST_PG_ENV), "device" (DEVICE: ptys, sockets, printers
# or simulators), both, or else "unit"; GUI adds "gui" (offscreen widgets).
function(vorna_add_test file)
  cmake_parse_arguments(ARG "DB;DEVICE;GUI;QT_MAIN;OWN_MAIN" "TIMEOUT" "SOURCES;LIBS;DEPENDS" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vorna_add_test(${file}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  get_filename_component(subject ${file} NAME_WE)
  if(NOT subject MATCHES "Test$")
    message(FATAL_ERROR "vorna_add_test(${file}): test files are named <Subject>Test.cpp")
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${folder}")
  set(name ${prefix}_${subject})

  add_executable(${name} ${file} ${ARG_SOURCES})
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
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  # Cases run in a random order every time, so that one leaning on another's
  # leftovers fails; the log's first lines give the seed, and
  # GTEST_RANDOM_SEED=<seed> repeats that order.
  set(env "VORNA_SOURCE_DIR=${PROJECT_SOURCE_DIR}" "VORNA_BINARY_DIR=${PROJECT_BINARY_DIR}" "GTEST_SHUFFLE=1")
  set(labels "")
  if(ARG_DB)
    list(APPEND env "VORNA_TEST_PG_ENV=${VORNA_TEST_PG_DIR}/env")
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED pg)
    list(APPEND labels db)
  endif()
  if(ARG_DEVICE)
    list(APPEND labels device)
  endif()
  if(NOT labels)
    set(labels unit)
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

# vorna_add_benchmark(<name> SOURCES ... [LIBS ...] [DEPENDS ...] [GUI] [OWN_MAIN])
# A benchmark program on the shared main() of bench/support (a Qt application,
# QApplication with GUI, and the environments the program registers); OWN_MAIN
# for a program that measures without Google Benchmark.
function(vorna_add_benchmark name)
  cmake_parse_arguments(ARG "GUI;OWN_MAIN" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    set(main_lib vorna_bench_main_gui)
  elseif(NOT ARG_OWN_MAIN)
    set(main_lib vorna_bench_main_core)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${main_lib} vorna_test_support benchmark::benchmark)
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
endfunction()
