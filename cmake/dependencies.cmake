# All libraries come from Debian's packages (see README); nothing is downloaded at build time.
if(EMSCRIPTEN)
  include(cmake/web.cmake)
endif()
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(box2d REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)  # the game layers check
if(NOT EMSCRIPTEN)
  find_package(SQLite3 REQUIRED)
  find_package(CURL REQUIRED)
endif()
if(DASH_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(DASH_BENCH)
  find_package(benchmark REQUIRED)
endif()

# dash_module(name SOURCES... [DEPS ...]) makes the library dash_<name> with alias dash::<name>.
function(dash_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  add_library(dash_${name} STATIC ${M_SOURCES})
  add_library(dash::${name} ALIAS dash_${name})
  target_include_directories(dash_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(dash_${name} PUBLIC ${M_DEPS} PRIVATE dash_warnings)
  # The runtime knows nothing of the game: checked before the module compiles, because every
  # target sees the whole source root.
  file(GLOB files CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_includes.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/check_layers.py --runtime ${stamp} ${files}
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/check_layers.py ${files}
    COMMENT "Checking that the runtime's ${name} module includes only the runtime"
    VERBATIM)
  add_custom_target(dash_${name}_includes DEPENDS ${stamp})
  add_dependencies(dash_${name} dash_${name}_includes)
endfunction()

# dash_test(name SOURCES... [DEPS ...]) makes one GoogleTest program registered with CTest.
function(dash_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main dash_warnings)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
