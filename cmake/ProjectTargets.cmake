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

# vorna_add_fuzz_test(<folder>/<Subject>Fuzz.cpp SOURCES ... [CORPUS folder])
# A libFuzzer target for parsing code: the fuzz file and the sources it
# names (Qt Core only, no project library), built with clang++ beside the
# normal build and registered as <tests folder>_<Subject>Fuzz (labels "unit"
# and "fuzz"), run for 20 seconds by tests/support/run-fuzz from CORPUS
# (default: corpus/ beside the fuzz file). Nothing without clang++.
function(vorna_add_fuzz_test file)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vorna_add_fuzz_test(${file}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  find_program(VORNA_CLANGXX NAMES clang++-14 clang++)
  if(NOT VORNA_CLANGXX)
    return()
  endif()
  get_filename_component(fuzz_file ${file} ABSOLUTE)
  get_filename_component(subject ${file} NAME_WE)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${folder}")
  set(name ${prefix}_${subject})
  if(NOT ARG_CORPUS)
    get_filename_component(ARG_CORPUS ${fuzz_file} DIRECTORY)
    set(ARG_CORPUS ${ARG_CORPUS}/corpus)
  endif()

  set(sources ${fuzz_file})
  set(headers "")
  foreach(source ${ARG_SOURCES})
    list(APPEND sources ${PROJECT_SOURCE_DIR}/${source})
    # The headers beside each source, so that a change there rebuilds the target.
    get_filename_component(source_folder ${PROJECT_SOURCE_DIR}/${source} DIRECTORY)
    file(GLOB folder_headers ${source_folder}/*.h)
    list(APPEND headers ${folder_headers})
  endforeach()
  list(REMOVE_DUPLICATES headers)

  set(binary ${CMAKE_CURRENT_BINARY_DIR}/fuzz/${subject})
  set(qt_includes "$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>")
  add_custom_command(
    OUTPUT ${binary}
    COMMAND ${VORNA_CLANGXX} -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined
            -fno-sanitize-recover=undefined -I${PROJECT_SOURCE_DIR}
            "-I$<JOIN:${qt_includes},;-I>"
            ${sources} $<TARGET_FILE:Qt6::Core> -o ${binary}
    DEPENDS ${sources} ${headers}
    COMMAND_EXPAND_LISTS
    COMMENT "Building the fuzz target ${name} with clang")
  add_custom_target(${name} ALL DEPENDS ${binary})
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/run-fuzz ${binary} 20 ${ARG_CORPUS})
  set_tests_properties(${name} PROPERTIES LABELS "unit;fuzz" TIMEOUT 120)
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
