// The main window MainWindow "Dimtra von Korvane Vava": the start-up of the program,
// the menus, and the input of the structural system (member kind, end
// conditions, cantilevers, spans) up to the analysis.
#pragma once

#include "app/project_files.h"
#include "base/context.h"
#include "forms/controls.h"
#include "forms/window.h"
#include "project/project_file.h"

#include <functional>
#include <string>
#include <vector>

class QAction;
class QKeyEvent;

namespace windows {

class MainWindow : public forms::Window {
  Q_OBJECT
 public:
  // Load: builds the window, shows the splash window, reads dimtra.cfg and
  // grundw.cfg from ctx.programDir (the program's directory when empty) and sets
  // the start values.  The window stays hidden until the splash window shows it.
  explicit MainWindow(Context& ctx);
  ~MainWindow() override;

  // False when grundw.cfg could not be used; the program has to end then.
  bool startedUp() const { return startedUp_; }

  // The help file, named without a directory; it lies in the program's directory.
  QString helpFile() const { return helpFile_; }

  // Project files.  The window's title names the file of the project and
  // marks changes since it was last saved or opened.
  // Opens a project file as "Öffnen…" does once it is chosen (also for
  // `dimtra FILE` at start): the model and the windows are filled as if the
  // user had typed the values.  A file that cannot be used is refused with
  // one message and leaves the open project as it was; false then.
  bool openProjectFile(const QString& path);
  // `dimtra FILE`: the project file opens once this window is first shown
  // (after the splash window), so that a refusal is seen.
  void openAtStart(const QString& path) { startFile_ = path; }
  // The file of the open project; empty for a project never saved.
  QString projectPath() const { return projectPath_; }
  // True when an input differs from the project last saved or opened.
  bool projectModified() const;
  // The project as the window and the model hold it now (the spans and the
  // end conditions as the boxes and options show them).
  project::Project currentProject() const;

 protected:
  void onActivate() override;
  void onUnload() override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void buildMenus();
  void connectHandlers();

  // Option and box handlers.
  void endConditionChosen(int side, int endCode);
  void memberKindChosen(model::MemberKind kind);
  void spanCountChanged();
  // SpanLength and StiffnessRatio of spans 1..SpanCount from their boxes.
  void readSpans();

  // Buttons.
  void uniformLoadsClicked();
  void generalLoadsClicked();
  void continueClicked();
  // The checks of "Weiter", each failed one reported at once; true when all passed.
  bool validateInput();

  // Menus.
  void newProjectAsked();
  void newProject();
  void quitAsked();
  void showHelp(int context);
  void openAsked();
  void openRecent(int index);
  bool saveProject();    // "Speichern"
  bool saveProjectAs();  // "Speichern unter…"

  // Project files.
  // "Änderungen speichern?" when the project changed since it was last saved
  // or opened; false when the user chose "Abbrechen" or saving failed.
  bool changesSettled();
  bool writeProject(const QString& path);
  // The model and the controls from a project read from a file.
  void applyProject(const project::Project& p);
  // The project now shown is the one in `path` (empty: a new project).
  void projectSettled(const QString& path);
  void refreshTitle();
  void refreshRecentFiles();

  // Where the load windows and the design path are opened.
  void openUniformLoadsWindow();
  void openGeneralLoadsWindow(std::function<void()> afterClose);
  void continueDesignPath();

  Context& ctx_;
  model::DesignModel& m_;
  bool startedUp_ = false;
  QString helpFile_;
  int helpContext_ = 1;

  forms::OptionButton* option1_ = nullptr;   // left "Gelenkig (Norm)"
  forms::OptionButton* option2_ = nullptr;   // left "Eingespannt"
  forms::OptionButton* option3_ = nullptr;   // left "Kragarm"
  forms::OptionButton* option4_ = nullptr;   // right "Gelenkig (Norm)"
  forms::OptionButton* option5_ = nullptr;   // right "Eingespannt"
  forms::OptionButton* option6_ = nullptr;   // right "Kragarm"
  forms::OptionButton* option7_ = nullptr;   // "Träger, Balkenlage"
  forms::OptionButton* option8_ = nullptr;   // "Platte"
  forms::OptionButton* option11_ = nullptr;  // "Sparren, Pfetten"
  forms::OptionButton* option9_ = nullptr;   // "1 Lastfall"
  forms::OptionButton* option10_ = nullptr;  // "2 Lastfälle"
  forms::Frame* frame4_ = nullptr;

  forms::TextBox* text1_ = nullptr;  // number of spans
  forms::TextBox* text2_ = nullptr;  // left cantilever length
  forms::TextBox* text3_ = nullptr;  // right cantilever length
  forms::TextBox* text6_ = nullptr;  // notch depth
  forms::Label* label3_ = nullptr;
  forms::Label* label4_ = nullptr;
  forms::Label* label5_ = nullptr;
  forms::Label* label6_ = nullptr;
  forms::Label* label7_ = nullptr;
  forms::Label* label8_ = nullptr;
  forms::Label* label9_ = nullptr;
  forms::Picture* image1_ = nullptr;
  std::vector<forms::Label*> label1_;   // span numbers
  std::vector<forms::TextBox*> text4_;  // span lengths
  std::vector<forms::TextBox*> text5_;  // J/Jc

  forms::CommandButton* command2_ = nullptr;  // "Weiter"
  forms::CommandButton* command3_ = nullptr;  // "Andere Lasten"
  forms::CommandButton* command4_ = nullptr;  // "Gleichlast über alle Felder"

  QAction* postAction_ = nullptr;  // "&Pfosten"
  std::vector<QAction*> recentActions_;
  QAction* recentSeparator_ = nullptr;

  app::RecentFiles recentFiles_;
  QString projectPath_;
  QString startFile_;
  std::string savedProject_;  // the project text when last saved or opened
};

}  // namespace windows
