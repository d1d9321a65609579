#include "app/main_window.h"

#include "app/configuration_window.h"
#include "app/help_window.h"
#include "app/info_window.h"
#include "app/online_window.h"
#include "app/pictures.h"
#include "app/splash_window.h"
#include "app/startup.h"
#include "app/technical_info_window.h"
#include "design/design_path.h"
#include "forms/numbers.h"
#include "forms/twips.h"
#include "loads/load_windows.h"
#include "model/analysis.h"
#include "model/analysis_input.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace windows {

namespace {

// Layout in twips.
constexpr int kClientWidth = 9240;
constexpr int kClientHeight = 5460;
constexpr int kFrameTop = 120;
constexpr int kFrameWidth = 2880;
constexpr int kFrameHeight = 1380;
constexpr int kFrameLefts[3] = {120, 3180, 6240};
constexpr int kOptionTops[3] = {300, 645, 990};
constexpr int kBoxLabelTop = 1620;
constexpr int kBoxTop = 1860;
constexpr int kBoxHeight = 315;
constexpr int kSpanNumberTop = 2400;
constexpr int kSpanLengthTop = 2640;
constexpr int kStiffnessTop = 3060;
constexpr int kColumnLeft = 2520;
constexpr int kColumnStep = 825;
constexpr int kColumnWidth = 765;
constexpr int kNotchTop = 3600;
constexpr int kButtonLineTop = 4560;
constexpr int kButtonTop = 4710;
constexpr int kButtonHeight = 450;
constexpr int kButtonLineBottom = 5310;

constexpr int kSpanBoxes = model::kMaxSpans;

const QString kCaption = QStringLiteral("Dimtra von Korvane Vava");

}  // namespace

MainWindow::MainWindow(Context& ctx) : ctx_(ctx), m_(ctx.model), recentFiles_(ctx.settingsPath) {
  setObjectName(QStringLiteral("Form1"));
  setCaption(kCaption);
  setTitleBar(TitleBar::CloseBox);
  // The menu bar first: controls are placed below it.
  buildMenus();
  buildControls();
  setFixedSizeTwips(kClientWidth, kClientHeight);
  connectHandlers();

  // Load: centred and hidden until the splash window shows it.
  centreOnScreen();
  hide();
  ctx_.open.mainWindow = [this] { showModeless(); };
  load<SplashWindow>(ctx_).showModeless();
  startedUp_ = app::readStartFiles(ctx_);
  helpFile_ = app::helpFileName();
  if (!startedUp_) {
    // The splash window must not bring up the main window behind the message.
    if (SplashWindow* splash = loaded<SplashWindow>(ctx_)) splash->stopTimer();
    ctx_.messages.error(app::missingBaseValuesMessage());
    windows::unload<SplashWindow>(ctx_);
  }
  // A new project, not saved yet.
  projectSettled(QString());
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
  using forms::place;

  // The three option frames in a row.
  auto* leftFrame = new forms::Frame(this, QStringLiteral("Frame1"), QStringLiteral("Auflager links"));
  auto* kindFrame = new forms::Frame(this, QStringLiteral("Frame2"), QStringLiteral("Bauteil"));
  auto* rightFrame = new forms::Frame(this, QStringLiteral("Frame3"), QStringLiteral("Auflager rechts"));
  forms::Frame* frames[3] = {leftFrame, kindFrame, rightFrame};
  for (int i = 0; i < 3; ++i) place(frames[i], kFrameLefts[i], kFrameTop, kFrameWidth, kFrameHeight);

  auto option = [](forms::Frame* frame, const char* name, const QString& caption, int row) {
    auto* button = new forms::OptionButton(frame, QString::fromLatin1(name), caption);
    place(button, 180, kOptionTops[row], kFrameWidth - 300, 285);
    return button;
  };
  option2_ = option(leftFrame, "Option2", QStringLiteral("Eingespannt"), 0);
  option1_ = option(leftFrame, "Option1", QStringLiteral("Gelenkig (Norm)"), 1);
  option3_ = option(leftFrame, "Option3", QStringLiteral("Kragarm"), 2);
  option7_ = option(kindFrame, "Option7", QStringLiteral("Träger, Balkenlage"), 0);
  option11_ = option(kindFrame, "Option11", QStringLiteral("Sparren, Pfetten"), 1);
  option8_ = option(kindFrame, "Option8", QStringLiteral("Platte"), 2);
  option5_ = option(rightFrame, "Option5", QStringLiteral("Eingespannt"), 0);
  option4_ = option(rightFrame, "Option4", QStringLiteral("Gelenkig (Norm)"), 1);
  option6_ = option(rightFrame, "Option6", QStringLiteral("Kragarm"), 2);
  // As designed: pinned ends and a beam; "Eingespannt" appears on activation.
  option1_->setSelected(true);
  option4_->setSelected(true);
  option7_->setSelected(true);
  option2_->hide();
  option5_->hide();

  // Cantilever lengths and the number of spans.
  label4_ = new forms::Label(this, QStringLiteral("Label4"), QStringLiteral("Kragarmlänge in m"));
  text2_ = new forms::TextBox(this, QStringLiteral("Text2"));
  label3_ = new forms::Label(this, QStringLiteral("Label3"), QStringLiteral("Anzahl Felder"));
  text1_ = new forms::TextBox(this, QStringLiteral("Text1"));
  label5_ = new forms::Label(this, QStringLiteral("Label5"), QStringLiteral("Kragarmlänge in m"));
  text3_ = new forms::TextBox(this, QStringLiteral("Text3"));
  place(label4_, kFrameLefts[0], kBoxLabelTop, kFrameWidth, 240);
  place(text2_, kFrameLefts[0], kBoxTop, 1095, kBoxHeight);
  place(label3_, kFrameLefts[1], kBoxLabelTop, kFrameWidth, 240);
  place(text1_, kFrameLefts[1], kBoxTop, 1095, kBoxHeight);
  place(label5_, kFrameLefts[2], kBoxLabelTop, kFrameWidth, 240);
  place(text3_, kFrameLefts[2], kBoxTop, 1095, kBoxHeight);
  label4_->hide();
  text2_->hide();
  label5_->hide();
  text3_->hide();

  // Spans in eight columns: number, length, J/Jc.
  label6_ = new forms::Label(this, QStringLiteral("Label6"), QStringLiteral("Feld-Länge in m"));
  label7_ = new forms::Label(this, QStringLiteral("Label7"), QStringLiteral("J/Jc"));
  place(label6_, 120, kSpanLengthTop + 45, kColumnLeft - 180, 240);
  place(label7_, 120, kStiffnessTop + 45, kColumnLeft - 180, 240);
  label6_->hide();
  label7_->hide();
  label1_ = forms::makeControlArray<forms::Label>(this, QStringLiteral("Label1"), kSpanBoxes);
  text4_ = forms::makeControlArray<forms::TextBox>(this, QStringLiteral("Text4"), kSpanBoxes);
  text5_ = forms::makeControlArray<forms::TextBox>(this, QStringLiteral("Text5"), kSpanBoxes);
  for (int i = 0; i < kSpanBoxes; ++i) {
    const int left = kColumnLeft + i * kColumnStep;
    label1_[i]->setText(QString::number(i + 1));
    label1_[i]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    place(label1_[i], left, kSpanNumberTop, kColumnWidth, 240);
    place(text4_[i], left, kSpanLengthTop, kColumnWidth, kBoxHeight);
    place(text5_[i], left, kStiffnessTop, kColumnWidth, kBoxHeight);
    text4_[i]->setRightAligned(true);
    text5_[i]->setRightAligned(true);
    text5_[i]->setLocked(true);
    label1_[i]->hide();
    text4_[i]->hide();
    text5_[i]->hide();
  }

  // Notch depth of rafters.
  label9_ = new forms::Label(this, QStringLiteral("Label9"), QStringLiteral("Kerve:"));
  text6_ = new forms::TextBox(this, QStringLiteral("Text6"));
  label8_ = new forms::Label(this, QStringLiteral("Label8"), QStringLiteral("mm"));
  image1_ = new forms::Picture(this, QStringLiteral("Image1"));
  place(label9_, 120, kNotchTop + 45, 780, 240);
  place(text6_, 960, kNotchTop, 765, kBoxHeight);
  place(label8_, 1800, kNotchTop + 45, 480, 240);
  place(image1_, kColumnLeft, kNotchTop - 120, 2400, 840);
  text6_->setText(QStringLiteral("0"));
  text6_->setRightAligned(true);
  image1_->setImage(app::pictures::notchedRafter(image1_->size()));
  label9_->hide();
  text6_->hide();
  label8_->hide();
  image1_->hide();

  // The load cases (never shown: the program works with load case 1).
  frame4_ = new forms::Frame(this, QStringLiteral("Frame4"), QStringLiteral("Lastfälle"));
  place(frame4_, kFrameLefts[2], kNotchTop - 120, kFrameWidth, 840);
  option9_ = new forms::OptionButton(frame4_, QStringLiteral("Option9"), QStringLiteral("1 Lastfall"));
  option10_ = new forms::OptionButton(frame4_, QStringLiteral("Option10"), QStringLiteral("2 Lastfälle"));
  place(option9_, 180, 270, 2400, 255);
  place(option10_, 180, 540, 2400, 255);
  option9_->setSelected(true);
  frame4_->hide();

  // The buttons at the bottom, between two lines.
  auto* upperLine = new forms::Line(this, QStringLiteral("Line1"));
  auto* lowerLine = new forms::Line(this, QStringLiteral("Line2"));
  upperLine->setPoints(120, kButtonLineTop, kClientWidth - 120, kButtonLineTop);
  lowerLine->setPoints(120, kButtonLineBottom, kClientWidth - 120, kButtonLineBottom);
  upperLine->setColor(QColor(128, 128, 128));
  lowerLine->setColor(QColor(128, 128, 128));
  command4_ = new forms::CommandButton(this, QStringLiteral("Command4"), QStringLiteral("Gleichlast über alle Felder"));
  command3_ = new forms::CommandButton(this, QStringLiteral("Command3"), QStringLiteral("Andere Lasten"));
  command2_ = new forms::CommandButton(this, QStringLiteral("Command2"), QStringLiteral("Weiter"));
  place(command4_, 120, kButtonTop, 3300, kButtonHeight);
  place(command3_, 3600, kButtonTop, 2400, kButtonHeight);
  place(command2_, kClientWidth - 120 - 1800, kButtonTop, 1800, kButtonHeight);
  command4_->setEnabled(false);
  command3_->setEnabled(false);
  command2_->setEnabled(false);
}

void MainWindow::buildMenus() {
  QMenuBar* bar = menuBar();

  QMenu* file = bar->addMenu(QStringLiteral("&Datei"));
  file->setObjectName(QStringLiteral("mnuDatei"));
  QAction* newProject = file->addAction(QStringLiteral("&Neu"));
  newProject->setObjectName(QStringLiteral("mnuNeu"));
  connect(newProject, &QAction::triggered, this, &MainWindow::newProjectAsked);
  // Project files.
  QAction* open = file->addAction(QStringLiteral("Ö&ffnen…"));
  open->setObjectName(QStringLiteral("mnuOeffnen"));
  open->setShortcut(QKeySequence::Open);
  connect(open, &QAction::triggered, this, &MainWindow::openAsked);
  QAction* save = file->addAction(QStringLiteral("&Speichern"));
  save->setObjectName(QStringLiteral("mnuSpeichern"));
  save->setShortcut(QKeySequence::Save);
  connect(save, &QAction::triggered, this, &MainWindow::saveProject);
  QAction* saveAs = file->addAction(QStringLiteral("Speichern &unter…"));
  saveAs->setObjectName(QStringLiteral("mnuSpeichernUnter"));
  saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  connect(saveAs, &QAction::triggered, this, &MainWindow::saveProjectAs);
  file->addSeparator();
  postAction_ = file->addAction(QStringLiteral("&Pfosten"));
  postAction_->setObjectName(QStringLiteral("mnuPfosten"));
  // Without the support choice; there only once the program has a post window.
  postAction_->setEnabled(static_cast<bool>(ctx_.open.post));
  connect(postAction_, &QAction::triggered, this, [this] { openWith(ctx_.open.post, false); });
  file->addSeparator();
  // The last project files, shown as there are any.
  for (int i = 0; i < app::RecentFiles::kCount; ++i) {
    QAction* recent = file->addAction(QString());
    recent->setObjectName(QStringLiteral("mnuZuletzt%1").arg(i + 1));
    recent->setVisible(false);
    connect(recent, &QAction::triggered, this, [this, i] { openRecent(i); });
    recentActions_.push_back(recent);
  }
  recentSeparator_ = file->addSeparator();
  recentSeparator_->setVisible(false);
  QAction* quit = file->addAction(QStringLiteral("&Beenden"));
  quit->setObjectName(QStringLiteral("mnuBeenden"));
  connect(quit, &QAction::triggered, this, &MainWindow::quitAsked);

  QMenu* settings = bar->addMenu(QStringLiteral("&Einstellung"));
  settings->setObjectName(QStringLiteral("mnuEinstellung"));
  QAction* configuration = settings->addAction(QStringLiteral("&Konfiguration"));
  configuration->setObjectName(QStringLiteral("mnuKonfiguration"));
  connect(configuration, &QAction::triggered, this, [this] { load<ConfigurationWindow>(ctx_).showModeless(); });

  QMenu* help = bar->addMenu(QStringLiteral("&Hilfe"));
  help->setObjectName(QStringLiteral("mnuHilfe"));
  QAction* helpEntry = help->addAction(QStringLiteral("&Hilfe"));
  helpEntry->setObjectName(QStringLiteral("mnuHilfeHilfe"));
  connect(helpEntry, &QAction::triggered, this, [this] {
    // As if F1 were pressed in this window with help context 1.
    helpContext_ = 1;
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &f1);
  });
  QAction* info = help->addAction(QStringLiteral("&Info"));
  info->setObjectName(QStringLiteral("mnuInfo"));
  connect(info, &QAction::triggered, this, [this] { load<InfoWindow>(ctx_).showModeless(); });
  QAction* online = help->addAction(QStringLiteral("Internet"));
  online->setObjectName(QStringLiteral("mnuInternet"));
  connect(online, &QAction::triggered, this, [this] { load<OnlineWindow>(ctx_).showModeless(); });
  help->addSeparator();
  QAction* technical = help->addAction(QStringLiteral("&Technische Info"));
  technical->setObjectName(QStringLiteral("mnuTechnischeInfo"));
  connect(technical, &QAction::triggered, this, [this] { load<TechnicalInfoWindow>(ctx_).showModeless(); });
}

void MainWindow::connectHandlers() {
  connect(option1_, &forms::OptionButton::selected, this, [this] { endConditionChosen(1, model::kPinned); });
  connect(option2_, &forms::OptionButton::selected, this, [this] { endConditionChosen(1, model::kFixed); });
  connect(option3_, &forms::OptionButton::selected, this, [this] { endConditionChosen(1, model::kCantilever); });
  connect(option4_, &forms::OptionButton::selected, this, [this] { endConditionChosen(2, model::kPinned); });
  connect(option5_, &forms::OptionButton::selected, this, [this] { endConditionChosen(2, model::kFixed); });
  connect(option6_, &forms::OptionButton::selected, this, [this] { endConditionChosen(2, model::kCantilever); });
  connect(option7_, &forms::OptionButton::selected, this, [this] { memberKindChosen(model::MemberKind::Beam); });
  connect(option11_, &forms::OptionButton::selected, this, [this] { memberKindChosen(model::MemberKind::Rafter); });
  connect(option8_, &forms::OptionButton::selected, this, [this] { memberKindChosen(model::MemberKind::Slab); });
  connect(option9_, &forms::OptionButton::selected, this, [this] {
    m_.LoadCaseCount = 1;
    m_.ActiveLoadCase = 1;
  });
  connect(option10_, &forms::OptionButton::selected, this, [this] { m_.LoadCaseCount = 2; });

  connect(text2_, &forms::TextBox::changed, this, [this] { m_.CantileverLength[1] = text2_->value(); });
  connect(text3_, &forms::TextBox::changed, this, [this] { m_.CantileverLength[2] = text3_->value(); });
  connect(text1_, &forms::TextBox::changed, this, &MainWindow::spanCountChanged);

  connect(command4_, &forms::CommandButton::clicked, this, &MainWindow::uniformLoadsClicked);
  connect(command3_, &forms::CommandButton::clicked, this, &MainWindow::generalLoadsClicked);
  connect(command2_, &forms::CommandButton::clicked, this, &MainWindow::continueClicked);

  // The mark of unsaved changes in the title follows every input of this
  // window, and those of the other windows whenever the focus moves on.
  std::vector<forms::TextBox*> boxes{text1_, text2_, text3_, text6_};
  boxes.insert(boxes.end(), text4_.begin(), text4_.end());
  boxes.insert(boxes.end(), text5_.begin(), text5_.end());
  for (forms::TextBox* box : boxes) connect(box, &forms::TextBox::changed, this, &MainWindow::refreshTitle);
  for (forms::OptionButton* option :
       {option1_, option2_, option3_, option4_, option5_, option6_, option7_, option8_, option11_}) {
    connect(option, &forms::OptionButton::selected, this, &MainWindow::refreshTitle);
  }
  connect(qApp, &QApplication::focusChanged, this, &MainWindow::refreshTitle);
}

// ---- activation, keys ------------------------------------------------------------------

void MainWindow::onActivate() {
  option2_->show();
  option5_->show();
  m_.LoadCaseCount = 1;
  m_.ActiveLoadCase = 1;
  refreshTitle();
  if (!startFile_.isEmpty()) {
    // Once the splash window has gone and this window is on the screen.
    QTimer::singleShot(0, this, [this, file = std::exchange(startFile_, QString())] { openProjectFile(file); });
  }
}

void MainWindow::onUnload() { ctx_.open.mainWindow = nullptr; }

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    event->accept();
    showHelp(helpContext_);
    return;
  }
  forms::Window::keyPressEvent(event);
}

// ---- structural input ------------------------------------------------------------------

void MainWindow::endConditionChosen(int side, int endCode) {
  (side == 1 ? m_.LeftEnd : m_.RightEnd) = endCode;
  forms::TextBox* box = side == 1 ? text2_ : text3_;
  forms::Label* label = side == 1 ? label4_ : label5_;
  if (endCode == model::kCantilever) {
    box->show();
    label->show();
    return;
  }
  box->hide();
  box->setText(QString());
  label->hide();
  m_.CantileverLength[side] = 0;
}

void MainWindow::memberKindChosen(model::MemberKind kind) {
  m_.MemberKind = model::MemberKindCode(kind);
  const bool rafter = kind == model::MemberKind::Rafter;
  // Rafters are entered by the horizontal projection of their spans.
  label6_->setText(rafter ? QStringLiteral("Feld-Länge im Grund (m)") : QStringLiteral("Feld-Länge (m)"));
  for (QWidget* notch : std::initializer_list<QWidget*>{text6_, label9_, label8_, image1_}) notch->setVisible(rafter);
}

void MainWindow::spanCountChanged() {
  for (int i = 1; i <= kSpanBoxes; ++i) {
    m_.SpanLength[i] = text4_[i - 1]->value();
    m_.StiffnessRatio[i] = text5_[i - 1]->value();
  }
  // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4) in the default rounding mode.
  const double rounded = std::nearbyint(text1_->value());
  if (rounded >= 0 && rounded <= kSpanBoxes) {
    m_.SpanCount = static_cast<int>(rounded);
  } else {
    // More spans than boxes (or fewer than none): the box is cleared to a blank,
    // which runs this handling again and leaves no spans.
    m_.SpanCount = 0;
    text1_->setText(QStringLiteral(" "));
  }

  const int count = std::clamp(m_.SpanCount, 0, kSpanBoxes);
  for (int i = 1; i <= count; ++i) {
    forms::TextBox* length = text4_[i - 1];
    length->show();
    length->setText(forms::generalFormat(m_.SpanLength[i]));
    text5_[i - 1]->show();
    text5_[i - 1]->setText(QStringLiteral("1"));
    label1_[i - 1]->show();
    if (length->value() == 0) length->setText(QStringLiteral(" "));
  }
  for (int i = count + 1; i <= kSpanBoxes; ++i) {
    text4_[i - 1]->hide();
    text4_[i - 1]->setText(QString());
    text5_[i - 1]->hide();
    text5_[i - 1]->setText(QString());
    label1_[i - 1]->hide();
  }
  label6_->show();
  label7_->show();
  command3_->setEnabled(true);
  command4_->setEnabled(true);
}

void MainWindow::readSpans() {
  const int count = std::clamp(m_.SpanCount, 0, kSpanBoxes);
  for (int i = 1; i <= count; ++i) {
    m_.SpanLength[i] = text4_[i - 1]->value();
    m_.StiffnessRatio[i] = text5_[i - 1]->value();
  }
}

// ---- buttons ------------------------------------------------------------------------------

void MainWindow::uniformLoadsClicked() {
  readSpans();
  openUniformLoadsWindow();
  command2_->setEnabled(true);
}

void MainWindow::generalLoadsClicked() {
  readSpans();
  openGeneralLoadsWindow([this] { command2_->setEnabled(true); });
}

bool MainWindow::validateInput() {
  const std::vector<model::InputFault> faults = model::CheckAnalysisInput(m_);
  for (const model::InputFault& fault : faults)
    ctx_.messages.error(QString::fromStdString(model::InputFaultText(fault)));
  return faults.empty();
}

void MainWindow::continueClicked() {
  // The analysis runs with the line load an open uniform-load window shows.
  if (!matchOpenUniformLoads(ctx_)) return;
  model::ClearCantileverResults(m_);
  readSpans();
  if (!validateInput()) return;
  // Loads or lengths far beyond any member overflow the analysis: refused
  // before they replace the results of the last analysis.
  if (!model::AnalyseKeepingLastResults(m_)) {
    const std::string_view refusal = model::kMessageResultsNotFinite;
    ctx_.messages.error(QString::fromUtf8(refusal.data(), static_cast<qsizetype>(refusal.size())));
    return;
  }
  closeUniformLoads(ctx_);
  continueDesignPath();
}

// ---- menus --------------------------------------------------------------------------------

void MainWindow::newProjectAsked() {
  if (!changesSettled()) return;
  newProject();
  projectSettled(QString());
}

void MainWindow::newProject() {
  model::ResetForNewProject(m_);
  model::ClearProductHeights(m_);

  for (int i = 0; i < kSpanBoxes; ++i) {
    label1_[i]->hide();
    text4_[i]->setText(QString());
    text4_[i]->hide();
    text5_[i]->setText(QString());
    text5_[i]->hide();
  }
  option1_->setSelected(true);
  option4_->setSelected(true);
  option7_->setSelected(true);
  text1_->setText(QString());
  text2_->setText(QString());
  text3_->setText(QString());
  text6_->setText(QStringLiteral("0"));
  label6_->hide();
  label7_->hide();
  command3_->setEnabled(false);
  command4_->setEnabled(false);

  ctx_.messages.warning(QStringLiteral("Sämtliche Werte wurden zurückgesetzt!"), QStringLiteral("Initialisierung"));
  update();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The close box asks like "Beenden": nothing entered is kept once the
  // program has ended.
  event->ignore();
  quitAsked();
}

void MainWindow::quitAsked() {
  if (!ctx_.messages.question(QStringLiteral("Wollen Sie wirklich beenden?"), QStringLiteral("Beenden"))) return;
  if (!changesSettled()) return;
  // The program ends with its main window, and every other window goes
  // with it, also those without a close box.
  ctx_.windows.unloadAllExcept({this});
  unload();
}

void MainWindow::showHelp(int context) {
  HelpWindow& help = load<HelpWindow>(ctx_);
  if (help.openAt(context))
    help.showModeless();
  else
    windows::unload<HelpWindow>(ctx_);
}

// ---- project files ------------------------------------------------------------------------

project::Project MainWindow::currentProject() const {
  project::Project p;
  p.Model = m_;
  model::DesignModel& m = p.Model;
  // The spans as typed, also before a button has read them.
  const int count = std::clamp(m_.SpanCount, 0, kSpanBoxes);
  for (int i = 1; i <= count; ++i) {
    m.SpanLength[i] = text4_[i - 1]->value();
    m.StiffnessRatio[i] = text5_[i - 1]->value();
  }
  p.Notch = text6_->value();
  if (!m_.CreepFactorText.empty()) {
    // The design results window reads a creep factor of 0 as 1.
    const double factor = forms::leadingNumber(QString::fromStdString(m_.CreepFactorText));
    p.CreepFactor = factor == 0 ? 1 : factor;
  }
  return p;
}

bool MainWindow::projectModified() const { return project::ProjectText(currentProject()) != savedProject_; }

void MainWindow::refreshTitle() {
  setCaption(projectPath_.isEmpty() ? kCaption + QStringLiteral("[*]")
                                    : QFileInfo(projectPath_).fileName() + QStringLiteral("[*] – ") + kCaption);
  setWindowModified(projectModified());
}

void MainWindow::refreshRecentFiles() {
  const QStringList files = recentFiles_.files();
  for (int i = 0; i < static_cast<int>(recentActions_.size()); ++i) {
    QAction* action = recentActions_[i];
    const bool used = i < files.size();
    action->setVisible(used);
    if (!used) continue;
    action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName()));
    action->setStatusTip(files[i]);
    action->setToolTip(files[i]);
  }
  recentSeparator_->setVisible(!files.isEmpty());
}

void MainWindow::projectSettled(const QString& path) {
  projectPath_ = path;
  savedProject_ = project::ProjectText(currentProject());
  if (!path.isEmpty()) recentFiles_.add(path);
  refreshRecentFiles();
  refreshTitle();
}

bool MainWindow::changesSettled() {
  if (!projectModified()) return true;
  switch (ctx_.messages.questionWithCancel(QStringLiteral("Änderungen speichern?"), QStringLiteral("Dimtra"))) {
    case forms::Choice::Yes: return saveProject();
    case forms::Choice::No: return true;
    case forms::Choice::Cancel: return false;
  }
  return false;
}

bool MainWindow::saveProject() {
  if (projectPath_.isEmpty()) return saveProjectAs();
  return writeProject(projectPath_);
}

bool MainWindow::saveProjectAs() {
  if (!ctx_.fileDialogs) return false;
  const QString chosen = app::withProjectExtension(ctx_.fileDialogs->choose(
      {forms::FileRequest::Kind::Save, QStringLiteral("Speichern unter"), projectPath_, app::projectFileFilter()}));
  if (chosen.isEmpty()) return false;
  return writeProject(chosen);
}

bool MainWindow::writeProject(const QString& path) {
  QString message;
  if (!app::writeProjectFile(path, currentProject(), message)) {
    ctx_.messages.error(message);
    return false;
  }
  projectSettled(path);
  return true;
}

void MainWindow::openAsked() {
  if (!changesSettled() || !ctx_.fileDialogs) return;
  const QString start = projectPath_.isEmpty() ? QString() : QFileInfo(projectPath_).absolutePath();
  const QString chosen = ctx_.fileDialogs->choose(
      {forms::FileRequest::Kind::Open, QStringLiteral("Öffnen"), start, app::projectFileFilter()});
  if (!chosen.isEmpty()) openProjectFile(chosen);
}

void MainWindow::openRecent(int index) {
  const QStringList files = recentFiles_.files();
  if (index < 0 || index >= files.size() || !changesSettled()) return;
  const QString path = files[index];
  if (!openProjectFile(path) && !QFileInfo::exists(path)) {
    recentFiles_.remove(path);
    refreshRecentFiles();
  }
}

bool MainWindow::openProjectFile(const QString& path) {
  project::Project p;
  QString message;
  if (!app::readProjectFile(path, p, message)) {
    ctx_.messages.error(message);
    return false;
  }
  applyProject(p);
  projectSettled(path);
  return true;
}

void MainWindow::applyProject(const project::Project& p) {
  // The windows of the project before go: each would show and store its
  // old values.  The splash window stays: at start (`dimtra FILE`) it is
  // what shows this window.
  ctx_.windows.unloadAllExcept({this, loaded<SplashWindow>(ctx_)});

  // What a project does not hold stays: the load unit and the base values.
  // The heights the products last computed are not kept: they belong to the
  // analysis before, and "Weiter" clears them before a window reads them.
  model::DesignModel next = p.Model;
  next.UnitFactor = m_.UnitFactor;
  next.BaseValues = m_.BaseValues;
  next.DesignHeightText = m_.DesignHeightText;
  next.AllowableBendingStress = m_.AllowableBendingStress;
  next.AllowableShearStress = m_.AllowableShearStress;
  m_ = next;

  // The controls as if the user had typed the project; their handlers store
  // the same values into the model.
  const auto chooseEnd = [](int code, double cantilever, forms::OptionButton* pinned, forms::OptionButton* fixed,
                            forms::OptionButton* cantileverOption, forms::TextBox* box) {
    // A cantilever length makes the end a cantilever, as in the analysis.
    const bool isCantilever = code == model::kCantilever || cantilever > 0;
    (isCantilever ? cantileverOption : code == model::kFixed ? fixed : pinned)->setSelected(true);
    if (isCantilever) box->setText(cantilever > 0 ? forms::generalFormat(cantilever) : QString());
  };
  chooseEnd(next.LeftEnd, next.CantileverLength[1], option1_, option2_, option3_, text2_);
  chooseEnd(next.RightEnd, next.CantileverLength[2], option4_, option5_, option6_, text3_);
  switch (model::MemberKindOf(next)) {
    case model::MemberKind::Rafter: option11_->setSelected(true); break;
    case model::MemberKind::Slab: option8_->setSelected(true); break;
    default: option7_->setSelected(true); break;
  }

  // The span count box reads the length boxes when it changes: first no
  // spans, then the lengths into their (hidden) boxes, then the count.
  const int count = std::clamp(next.SpanCount, 0, kSpanBoxes);
  text1_->setText(QString());
  for (int i = 1; i <= count; ++i) text4_[i - 1]->setText(forms::generalFormat(next.SpanLength[i]));
  if (count > 0) {
    text1_->setText(QString::number(count));
    for (int i = 1; i <= count; ++i) text5_[i - 1]->setText(forms::generalFormat(next.StiffnessRatio[i]));
  } else {
    // Nothing entered yet: as after "Neu".
    label6_->hide();
    label7_->hide();
    command3_->setEnabled(false);
    command4_->setEnabled(false);
  }
  text6_->setText(forms::generalFormat(p.Notch));
  // "Weiter" as after entering the loads in their windows.
  command2_->setEnabled(next.UniformLoad[1] > 0 || next.LoadCount[1] > 0);
}

// ---- load windows and design path ------------------------------------------------------

void MainWindow::openUniformLoadsWindow() {
  // Prepared for the member kind (a slab has its spacing fixed at 1) and
  // shown without waiting.
  openUniformLoads(ctx_);
}

void MainWindow::openGeneralLoadsWindow(std::function<void()> afterClose) {
  openGeneralLoads(ctx_, std::move(afterClose));
}

void MainWindow::continueDesignPath() {
  // After a successful analysis: this window steps aside while the member is
  // sized; the design results window brings it back with "Zurück".
  hide();
  startDesignPath(ctx_, text6_->text());
}

}  // namespace windows
