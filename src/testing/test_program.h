// The window and report tests are one program, tests/dimtra_window_tests.
// Every test file registers its QTest class with a line at its end,
//
//   DIMTRA_TEST_CLASS(FormsTest)
//
// and the program runs the class named on its command line, followed by the
// usual QTest options and test functions:
//
//   build/tests/dimtra_window_tests FormsTest -v2 textBoxOptions
//   build/tests/dimtra_window_tests forms_test        (the file's name works too)
//   build/tests/dimtra_window_tests --list
//
// CTest runs every class in a process of its own, with the environment of its
// test.  The build includes this header ahead of every file of the program.
// A file of the program never ends in QTest's own main macros (QTEST_MAIN and
// the like): a second main does not link.
#pragma once

#include <QObject>
#include <QTest>

namespace wintest {

// The application object a test class runs under.
enum class TestApplication {
  Widgets,  // QApplication, as QTEST_MAIN makes it
  Core,     // QCoreApplication (QTEST_GUILESS_MAIN)
  None,     // none (QTEST_APPLESS_MAIN)
};

struct TestClass {
  const char* name;  // as written in the registering line
  const char* file;  // the source file that registers it
  TestApplication application;
  QObject* (*make)();
  // The class's static initMain(), when it has one, as QTest calls it.
  void (*initMain)();
  // Run before the application object is made (environment that Qt reads
  // then) and once it exists, before the test object is made; may be null.
  void (*beforeApplication)();
  void (*afterApplication)();
};

// Adds a test class to the program; returns true.
bool registerTestClass(const TestClass& test);

template <class T>
void callInitMain() {
  if constexpr (requires { T::initMain(); }) T::initMain();
}

template <class T>
QObject* makeTest() {
  return new T;
}

}  // namespace wintest

#define DIMTRA_TEST_CONCAT_(a, b) a##b
#define DIMTRA_TEST_CONCAT(a, b) DIMTRA_TEST_CONCAT_(a, b)

// Registers Class with hooks run before and after the application object is
// made (functions `void()`, or nullptr): for a class that needs, say, an
// environment variable set before Qt starts.
#define DIMTRA_TEST_CLASS_SETUP(Class, Application, before, after)                                                 \
  namespace {                                                                                                      \
  [[maybe_unused]] const bool DIMTRA_TEST_CONCAT(dimtraTestClassRegistered, __LINE__) =                            \
      ::wintest::registerTestClass({#Class, __FILE__, ::wintest::TestApplication::Application,                     \
                                    &::wintest::makeTest<Class>, &::wintest::callInitMain<Class>, before, after}); \
  }

// Registers Class to run under a QApplication (as QTEST_MAIN would).
#define DIMTRA_TEST_CLASS(Class) DIMTRA_TEST_CLASS_SETUP(Class, Widgets, nullptr, nullptr)
// Registers Class to run without an application object (as QTEST_APPLESS_MAIN would).
#define DIMTRA_TEST_CLASS_APPLESS(Class) DIMTRA_TEST_CLASS_SETUP(Class, None, nullptr, nullptr)
