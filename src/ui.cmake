# ---- desktop program (Qt 6 Widgets) -------------------------------------------
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)

dimtra_sources(UI_SOURCES forms base app loads design views print)
list(FILTER UI_SOURCES EXCLUDE REGEX "/app/main\\.cpp$|/forms/number_text\\.cpp$")
file(GLOB UI_RESOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/*.qrc)
add_library(dimtra_ui STATIC ${UI_SOURCES} ${UI_RESOURCES})
target_include_directories(dimtra_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(dimtra_ui PUBLIC dimtra_core Qt6::Widgets Qt6::PrintSupport PRIVATE dimtra_warnings)

if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/app/main.cpp)
  add_executable(dimtra app/main.cpp)
  target_link_libraries(dimtra PRIVATE dimtra_ui dimtra_warnings)
  install(TARGETS dimtra RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(DIMTRA_BUILD_TESTS)
    # The real program under a virtual X display: a screenshot of its main window.
    add_executable(dimtra_grab_screen app/screenshot/grab_screen.cpp)
    target_link_libraries(dimtra_grab_screen PRIVATE Qt6::Gui dimtra_warnings)
    set_target_properties(dimtra_grab_screen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME dimtra_screenshot
             COMMAND ${PROJECT_SOURCE_DIR}/tools/screenshot.sh ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/tests/screenshot.png)
    set_tests_properties(dimtra_screenshot PROPERTIES
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" SKIP_RETURN_CODE 77 TIMEOUT 120)
  endif()
endif()

# ---- dimtra-report: the reports of a project file as one PDF, without a display
add_library(dimtra_report STATIC cli/report.cpp)
target_link_libraries(dimtra_report PUBLIC dimtra_ui dimtra_cli PRIVATE dimtra_warnings)
add_executable(dimtra-report cli/report_main.cpp)
target_link_libraries(dimtra-report PRIVATE dimtra_report dimtra_warnings)
install(TARGETS dimtra-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(DIMTRA_BUILD_TESTS)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  # What the window tests share: a program run with recording fakes, finding controls.
  add_library(dimtra_window_test_support STATIC testing/window_tests.cpp)
  target_link_libraries(dimtra_window_test_support PUBLIC dimtra_ui Qt6::Test PRIVATE dimtra_warnings)
  # Every window test is a QTest program of its own, run without a screen.
  dimtra_tests(UI_TESTS forms base app loads design views print)
  foreach(test_source IN LISTS UI_TESTS)
    get_filename_component(test_name ${test_source} NAME_WE)
    add_executable(${test_name} ${test_source})
    target_link_libraries(${test_name} PRIVATE dimtra_window_test_support dimtra_warnings)
    target_compile_definitions(${test_name} PRIVATE
      DIMTRA_DATA_DIR="${PROJECT_SOURCE_DIR}/data"
      DIMTRA_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples"
      DIMTRA_BUILD_DIR="${CMAKE_BINARY_DIR}")
    set_target_properties(${test_name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${test_name} COMMAND ${test_name})
    set_tests_properties(${test_name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;ASAN_OPTIONS=detect_leaks=0")
  endforeach()

  # dimtra-report in the program and as the real executable (PDF text with
  # pdftotext); run without a platform set, as on a machine without a display.
  add_executable(report_test cli/report_test.cpp)
  target_link_libraries(report_test PRIVATE dimtra_report dimtra_window_test_support dimtra_warnings)
  target_compile_definitions(report_test PRIVATE
    DIMTRA_REPORT_PATH="$<TARGET_FILE:dimtra-report>"
    DIMTRA_DATA_DIR="${PROJECT_SOURCE_DIR}/data"
    DIMTRA_EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples")
  set_target_properties(report_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(report_test dimtra-report)
  add_test(NAME report_test COMMAND report_test)
  set_tests_properties(report_test PROPERTIES ENVIRONMENT "LANG=C.UTF-8;ASAN_OPTIONS=detect_leaks=0")
endif()
