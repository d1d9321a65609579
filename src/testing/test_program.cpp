// The main of the window and report tests: runs one registered QTest class,
// named on the command line, as its own QTest program would run it.
#include "testing/test_program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wintest {
namespace {

std::vector<TestClass>& registry() {
  static std::vector<TestClass> classes;
  return classes;
}

// "src/forms/forms_test.cpp" -> "forms_test"
std::string fileStem(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
  const auto dot = path.rfind('.');
  if (dot != std::string_view::npos) path = path.substr(0, dot);
  return std::string(path);
}

void printClasses(std::FILE* out) {
  for (const TestClass& test : registry()) std::fprintf(out, "%s %s\n", test.name, fileStem(test.file).c_str());
}

int usage(const char* program, std::FILE* out, int status) {
  std::fprintf(out,
               "usage: %s CLASS [QTest options and test functions]\n"
               "       %s --list\n"
               "CLASS is a test class or the name of its file without .cpp:\n",
               program, program);
  printClasses(out);
  return status;
}

// The classes `wanted` names: by class, else by file.
std::vector<const TestClass*> find(std::string_view wanted) {
  std::vector<const TestClass*> found;
  for (const TestClass& test : registry())
    if (wanted == test.name) found.push_back(&test);
  if (found.empty())
    for (const TestClass& test : registry())
      if (wanted == fileStem(test.file)) found.push_back(&test);
  return found;
}

int run(const TestClass& test, int argc, char** argv) {
  test.initMain();
  if (test.beforeApplication) test.beforeApplication();
  std::unique_ptr<QCoreApplication> app;
  switch (test.application) {
    case TestApplication::Widgets: app = std::make_unique<QApplication>(argc, argv); break;
    case TestApplication::Core: app = std::make_unique<QCoreApplication>(argc, argv); break;
    case TestApplication::None: break;
  }
  if (app) app->setAttribute(Qt::AA_Use96Dpi, true);
  if (test.application == TestApplication::Widgets) {
    QTEST_DISABLE_KEYPAD_NAVIGATION
  }
  if (test.afterApplication) test.afterApplication();
  const std::unique_ptr<QObject> object(test.make());
#ifdef QT_TESTCASE_BUILDDIR
  QTest::setMainSourcePath(test.file, QT_TESTCASE_BUILDDIR);
#else
  QTest::setMainSourcePath(test.file);
#endif
  return QTest::qExec(object.get(), argc, argv);
}

}  // namespace

bool registerTestClass(const TestClass& test) {
  registry().push_back(test);
  return true;
}

}  // namespace wintest

int main(int argc, char** argv) {
  using namespace wintest;
  const char* program = argc > 0 ? argv[0] : "dimtra_window_tests";
  if (argc < 2) return usage(program, stderr, 2);
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h") return usage(program, stdout, 0);
  if (first == "--list") {
    printClasses(stdout);
    return 0;
  }
  const std::vector<const TestClass*> found = find(first);
  if (found.empty()) {
    std::fprintf(stderr, "%s: no test class or test file \"%s\"\n", program, argv[1]);
    return usage(program, stderr, 2);
  }
  if (found.size() > 1) {
    std::fprintf(stderr, "%s: \"%s\" names %zu test classes; name one:\n", program, argv[1], found.size());
    for (const TestClass* test : found) std::fprintf(stderr, "%s %s\n", test->name, test->file);
    return 2;
  }
  // QTest sees the command line without the class: the program, then its options.
  std::vector<char*> args{argv[0]};
  args.insert(args.end(), argv + 2, argv + argc);
  args.push_back(nullptr);
  int count = argc - 1;
  return run(*found.front(), count, args.data());
}
