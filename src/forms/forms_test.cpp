// Controls, message boxes and desktop services of the window toolkit.
#include "forms/application_setup.h"
#include "forms/controls.h"
#include "forms/desktop_services.h"
#include "forms/message_boxes.h"
#include "forms/numbers.h"
#include "forms/twips.h"
#include "forms/window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

using namespace forms;

namespace forms_test {

// Qt Test fixture: each private slot runs as its own test case, and initTestCase runs once before
// all of them.
class FormsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void lineMovesWithItsControlBelowAMenuBar();
  void textRuleWaitsUntilTypingIsDone();

  void textBoxChangesOnCodeWriteAndTyping();
  void textBoxReadsLeadingNumberAndWritesNumbers();
  void lockedTextBoxIsReadOnlyAndGrey();
  void textBoxForegroundColourAndBack();
  void textBoxOptions();
  void multiLineTextBoxChanges();
  void longNumberOnALabelIsCutWithAnEllipsis();
  void longNumberInATextBoxIsCutWithAnEllipsis();

  void optionActsOnlyWhenItBecomesSelected();
  void optionsAreGroupedPerFrame();
  void optionCanBeDeselectedFromCode();
  void checkBoxRunsHandlerOnClickAndOnCodeWrite();
  void commandButtonClicks();
  void listBoxReportsChosenItem();

  void controlArraysAreFoundByName();
  void twipsConversion();
  void placeCountsFromClientAreaAndFrame();
  void linesAndShapesAreDrawn();

  void recordingMessageBoxesKeepOrderTitlesAndIcons();
  void recordingMessageBoxesAnswerFromScript();
  void realMessageBoxesHaveGermanButtons();
  void recordingDesktopServices();
};

void FormsTest::initTestCase() {
  // The translations must be installed before realMessageBoxesHaveGermanButtons, whose "Ja" and
  // "Nein" checks depend on them.
  QVERIFY(installGermanTranslations(*qobject_cast<QApplication*>(QCoreApplication::instance())));
}

// A right-aligned label too narrow for its number drew the number's end and
// hid its leading digits: the height 1065318880 read "065318880".  The
// number's beginning is shown with "…", and hovering shows it whole.
void FormsTest::longNumberOnALabelIsCutWithAnEllipsis() {
  Window window;
  // At 15 twips per pixel the window is 200 px wide, and the label is 40 px wide, too narrow for
  // ten digits.
  window.setFixedSizeTwips(3000, 1000);
  Label* label = makeLabel(&window, QStringLiteral("Label22(0)"), QString(), 120, 120, 600, 255);
  label->setRightAligned(true);
  label->setText(QStringLiteral("1065318880"));
  window.show();
  // This is a precondition: it proves the text really overflows, so the elision checks below do
  // not pass trivially.
  QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width());
  QVERIFY(label->isElided());
  // text() keeps the full number; only the painted shownText() is cut, so code reading the label
  // still gets the whole value.
  QCOMPARE(label->text(), QStringLiteral("1065318880"));
  QVERIFY(label->shownText().endsWith(QChar(0x2026)));
  // chopped(1) drops the ellipsis, so what remains must be a leading part of the number; the size
  // check guarantees at least one digit is shown.
  QVERIFY(QStringLiteral("1065318880").startsWith(label->shownText().chopped(1)));
  QVERIFY(label->shownText().size() > 1);
  QCOMPARE(label->toolTipText(), QStringLiteral("1065318880"));

  // What is drawn is the cut text, as a label holding it would draw it.
  Label* same = makeLabel(&window, QStringLiteral("Label22(1)"), label->shownText(), 120, 480, 600, 255);
  same->setRightAligned(true);
  same->show();
  // Both labels have the same size and alignment, so identical images prove the first label paints
  // exactly its shownText().
  QCOMPARE(label->grab().toImage(), same->grab().toImage());

  // A synthetic ToolTip help event inside the label stands in for hovering, and QToolTip::text()
  // reports what popped up. It is hidden again so later tests start without a tool tip.
  QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(label, &hover);
  QCOMPARE(QToolTip::text(), QStringLiteral("1065318880"));
  QToolTip::hideText();

  // A number that fits is shown as it is, with the label's own tool tip.
  label->setText(QStringLiteral("280"));
  label->setToolTip(QStringLiteral("Höhe"));
  // Once the text fits, the label's own tool tip wins over the full text.
  QVERIFY(!label->isElided());
  QCOMPARE(label->shownText(), QStringLiteral("280"));
  QCOMPARE(label->toolTipText(), QStringLiteral("Höhe"));
  // Rich text is laid out by Qt, never cut here.
  label->setTextFormat(Qt::RichText);
  label->setText(QStringLiteral("σ<sub>b eff</sub> 1065318880"));
  QVERIFY(!label->isElided());
}

void FormsTest::longNumberInATextBoxIsCutWithAnEllipsis() {
  Window window;
  window.setFixedSizeTwips(3000, 1000);
  TextBox* box = makeNumberBox(&window, QStringLiteral("Text22"), 120, 120, 600, 315);
  // Locked makes the box read-only; 600 x 315 twips gives a 40 x 21 px box, too small for
  // "123456789012.5".
  box->setLocked(true);
  box->setNumber(123456789012.5);
  window.show();
  QVERIFY(!box->hasFocus());
  QVERIFY(box->isElided());
  QCOMPARE(box->text(), QStringLiteral("123456789012.5"));
  QVERIFY(box->shownText().endsWith(QChar(0x2026)));
  QVERIFY(box->text().startsWith(box->shownText().chopped(1)));
  QCOMPARE(box->toolTipText(), QStringLiteral("123456789012.5"));
  QVERIFY(!box->grab().isNull());

  QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(box, &hover);
  QCOMPARE(QToolTip::text(), QStringLiteral("123456789012.5"));
  QToolTip::hideText();

  box->setNumber(2.5);
  QVERIFY(!box->isElided());
  QCOMPARE(box->shownText(), QStringLiteral("2.5"));
  // With nothing cut and no tool tip set on the box, toolTipText() is empty rather than repeating
  // the value.
  QCOMPARE(box->toolTipText(), QString());
}

void FormsTest::textBoxChangesOnCodeWriteAndTyping() {
  Window window;
  auto* box = new TextBox(&window, QStringLiteral("Text1"));
  window.show();
  QSignalSpy spy(box, &TextBox::changed);

  box->setText(QStringLiteral("3"));
  // changed fires only on a real change: writing the same text again is silent, while clearing the
  // text counts as a change.
  QCOMPARE(spy.count(), 1);
  box->setText(QStringLiteral("3"));  // the same text again
  QCOMPARE(spy.count(), 1);
  box->setText(QString());
  QCOMPARE(spy.count(), 2);

  box->setFocus();
  QTest::keyClicks(box, QStringLiteral("12"));
  QCOMPARE(box->text(), QStringLiteral("12"));
  // Each typed character is a separate change, so two keys take the count from 2 to 4.
  QCOMPARE(spy.count(), 4);  // one per key

  // The handler sees the new text already.
  QString seen;
  // The spy was connected first; this handler reads text() during the emission, proving the text
  // is stored before changed fires.
  connect(box, &TextBox::changed, box, [&] { seen = box->text(); });
  box->setNumber(2.5);
  QCOMPARE(seen, QStringLiteral("2.5"));
}

void FormsTest::textBoxReadsLeadingNumberAndWritesNumbers() {
  TextBox box;
  box.setText(QStringLiteral("2.5m"));
  // value() reads the leading number only: "2.5m" gives 2.5, and text with no leading number gives
  // 0.
  QCOMPARE(box.value(), 2.5);
  box.setText(QStringLiteral("abc"));
  QCOMPARE(box.value(), 0.0);
  box.setNumber(0.1 + 0.2);
  // 0.1 + 0.2 is not exactly 0.3 in binary, yet the written text is "0.3", so setNumber does not
  // print every binary digit.
  QCOMPARE(box.text(), QStringLiteral("0.3"));
  box.setNumber(2.345, "#0.00");
  // The "#0.00" pattern gives two decimals: 2.345 is written as "2.35". A NaN is written as an
  // empty box.
  QCOMPARE(box.text(), QStringLiteral("2.35"));
  box.setNumber(std::numeric_limits<double>::quiet_NaN());
  QCOMPARE(box.text(), QString());
}

void FormsTest::lockedTextBoxIsReadOnlyAndGrey() {
  Window window;
  auto* box = new TextBox(&window, QStringLiteral("Text5(0)"));
  window.show();
  box->setText(QStringLiteral("1"));
  box->setLocked(true);
  QVERIFY(box->isLocked());
  QVERIFY(box->isReadOnly());
  QCOMPARE(box->backgroundColor(), lockedBackground());

  box->setFocus();
  QTest::keyClicks(box, QStringLiteral("99"));
  // Typing into a locked box is ignored, but code can still write it, as the spy below shows.
  QCOMPARE(box->text(), QStringLiteral("1"));

  // Code may still write a locked box, and that runs the change handling.
  QSignalSpy spy(box, &TextBox::changed);
  box->setText(QStringLiteral("2"));
  QCOMPARE(spy.count(), 1);

  box->setLocked(false);
  QVERIFY(!box->isReadOnly());
  QCOMPARE(box->backgroundColor(), QColor(Qt::white));
  QTest::keyClicks(box, QStringLiteral("5"));
  // After setText the cursor sits after "2", so the typed "5" is appended, giving "25".
  QCOMPARE(box->text(), QStringLiteral("25"));
}

void FormsTest::textBoxOptions() {
  TextBox box;
  box.setMaxLength(3);
  QTest::keyClicks(&box, QStringLiteral("12345"));
  // With a maximum length of 3, the typed "12345" keeps only its first three characters.
  QCOMPARE(box.text(), QStringLiteral("123"));

  QVERIFY(!box.isRightAligned());
  box.setRightAligned(true);
  QVERIFY(box.isRightAligned());
  QVERIFY(box.alignment() & Qt::AlignRight);
}

void FormsTest::multiLineTextBoxChanges() {
  // A null parent is allowed here; the multi-line box follows the same rule as the single-line
  // one: repeating the same text does not fire changed.
  MultiLineTextBox box(nullptr, QStringLiteral("Text9"));
  QSignalSpy spy(&box, &MultiLineTextBox::changed);
  box.setText(QStringLiteral("Zeile 1\nZeile 2"));
  QCOMPARE(spy.count(), 1);
  box.setText(QStringLiteral("Zeile 1\nZeile 2"));
  QCOMPARE(spy.count(), 1);
  QCOMPARE(box.text(), QStringLiteral("Zeile 1\nZeile 2"));
  box.setLocked(true);
  QVERIFY(box.isReadOnly());
}

void FormsTest::optionActsOnlyWhenItBecomesSelected() {
  Window window;
  auto* frame = new Frame(&window, QStringLiteral("Frame1"), QStringLiteral("Auflager links"));
  auto* pinned = new OptionButton(frame, QStringLiteral("Option1"), QStringLiteral("Gelenkig (Norm)"));
  auto* cantilever = new OptionButton(frame, QStringLiteral("Option3"), QStringLiteral("Kragarm"));
  // place() takes twips: the frame is 200 x 100 px, and the options sit inside it.
  place(frame, 0, 0, 3000, 1500);
  place(pinned, 100, 300, 2500, 300);
  place(cantilever, 100, 800, 2500, 300);
  window.show();

  QSignalSpy pinnedSpy(pinned, &OptionButton::selected);
  QSignalSpy cantileverSpy(cantilever, &OptionButton::selected);

  pinned->setSelected(true);  // from code
  QCOMPARE(pinnedSpy.count(), 1);
  pinned->setSelected(true);  // already selected
  pinned->setChecked(true);
  // Neither a repeated setSelected(true) nor setChecked(true) on an already selected option fires
  // selected again.
  QCOMPARE(pinnedSpy.count(), 1);

  QTest::mouseClick(cantilever, Qt::LeftButton);  // the user
  QVERIFY(cantilever->isSelected());
  QVERIFY(!pinned->isSelected());
  QCOMPARE(cantileverSpy.count(), 1);
  // The clicked option fires once; the option it pushes out fires nothing.
  QCOMPARE(pinnedSpy.count(), 1);  // deselection runs nothing

  QTest::mouseClick(cantilever, Qt::LeftButton);  // click on the selected option
  QCOMPARE(cantileverSpy.count(), 1);

  // In the handler the other option is already deselected.
  bool pinnedWasSelected = true;
  connect(pinned, &OptionButton::selected, pinned, [&] { pinnedWasSelected = cantilever->isSelected(); });
  pinned->setSelected(true);
  QVERIFY(!pinnedWasSelected);
}

void FormsTest::optionsAreGroupedPerFrame() {
  Window window;
  auto* left = new Frame(&window, QStringLiteral("Frame1"));
  auto* right = new Frame(&window, QStringLiteral("Frame3"));
  auto* leftPinned = new OptionButton(left, QStringLiteral("Option1"));
  auto* leftCantilever = new OptionButton(left, QStringLiteral("Option3"));
  auto* rightPinned = new OptionButton(right, QStringLiteral("Option4"));
  auto* rightCantilever = new OptionButton(right, QStringLiteral("Option6"));

  leftPinned->setSelected(true);
  rightPinned->setSelected(true);
  // Exclusivity is per frame: selecting leftCantilever clears leftPinned but leaves rightPinned in
  // the other frame selected.
  leftCantilever->setSelected(true);
  QVERIFY(leftCantilever->isSelected());
  QVERIFY(!leftPinned->isSelected());
  QVERIFY(rightPinned->isSelected());
  QVERIFY(!rightCantilever->isSelected());
}

void FormsTest::optionCanBeDeselectedFromCode() {
  Frame frame;
  auto* gable = new OptionButton(&frame, QStringLiteral("Option1"));
  auto* other = new OptionButton(&frame, QStringLiteral("Option3"));
  QSignalSpy gableSpy(gable, &OptionButton::selected);
  gable->setSelected(true);
  // Clearing the only selected option from code is allowed and leaves the group with none
  // selected; deselecting fires nothing.
  gable->setSelected(false);
  QVERIFY(!gable->isSelected());
  QVERIFY(!other->isSelected());
  QCOMPARE(gableSpy.count(), 1);

  // The group stays exclusive afterwards.
  gable->setSelected(true);
  other->setSelected(true);
  QVERIFY(!gable->isSelected());
  // The count reaches 2 because of gable's second selection; being pushed out by other adds
  // nothing.
  QCOMPARE(gableSpy.count(), 2);
}

void FormsTest::checkBoxRunsHandlerOnClickAndOnCodeWrite() {
  Window window;
  auto* box = new CheckBox(&window, QStringLiteral("Check1"), QStringLiteral("Nutzlast in Wohnraum"));
  place(box, 0, 0, 3000, 300);
  window.show();
  QSignalSpy spy(box, &CheckBox::changed);

  box->setChecked(true);  // from code: runs the handler
  QCOMPARE(spy.count(), 1);
  box->setChecked(true);  // unchanged
  QCOMPARE(spy.count(), 1);
  QTest::mouseClick(box, Qt::LeftButton);
  QVERIFY(!box->isChecked());
  // The click toggles the box back to unchecked and fires changed, just like a write from code.
  QCOMPARE(spy.count(), 2);
}

void FormsTest::commandButtonClicks() {
  Window window;
  auto* button = new CommandButton(&window, QStringLiteral("Command2"), QStringLiteral("Weiter"));
  place(button, 0, 0, 1200, 400);
  window.show();
  QSignalSpy spy(button, &CommandButton::clicked);
  QTest::mouseClick(button, Qt::LeftButton);
  button->click();
  // Both a mouse click and click() from code emit clicked.
  QCOMPARE(spy.count(), 2);
  QVERIFY(!button->autoDefault());

  button->setEnabled(false);
  QTest::mouseClick(button, Qt::LeftButton);
  // A click on a disabled button is ignored; the count stays 2.
  QCOMPARE(spy.count(), 2);
  QCOMPARE(button->text(), QStringLiteral("Weiter"));
}

void FormsTest::listBoxReportsChosenItem() {
  Window window;
  auto* list = new ListBox(&window, QStringLiteral("List2"));
  place(list, 0, 0, 1500, 3000);
  list->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
  window.show();
  QSignalSpy spy(list, &ListBox::itemSelected);
  // A new list has no chosen item, shown as -1.
  QCOMPARE(list->listIndex(), -1);

  list->setListIndex(1);
  QCOMPARE(spy.count(), 1);
  // itemSelected carries the chosen index as its first argument.
  QCOMPARE(spy.at(0).at(0).toInt(), 1);

  const QRect third = list->visualItemRect(list->item(2));
  // The click goes to the viewport at the centre of the third row, where a real mouse click would
  // land.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
  QCOMPARE(list->listIndex(), 2);
  QCOMPARE(spy.count(), 2);
  QCOMPARE(spy.at(1).at(0).toInt(), 2);
  QCOMPARE(list->itemText(2), QStringLiteral("3"));
  // An index past the end gives an empty text rather than failing.
  QCOMPARE(list->itemText(7), QString());

  list->setListIndex(-1);
  QCOMPARE(list->listIndex(), -1);
  // Clearing the choice with -1 does not emit itemSelected.
  QCOMPARE(spy.count(), 2);
}

void FormsTest::controlArraysAreFoundByName() {
  Window window;
  new TextBox(&window, QStringLiteral("Text1"));
  // makeControlArray creates count children named by elementName(base, i), for i from 0 to count -
  // 1, and returns them in index order.
  const auto spans = makeControlArray<TextBox>(&window, QStringLiteral("Text4"), 8);
  const auto numbers = makeControlArray<Label>(&window, QStringLiteral("Label1"), 8);
  QCOMPARE(spans.size(), std::size_t{8});
  QCOMPARE(elementName(QStringLiteral("Text4"), 7), QStringLiteral("Text4(7)"));

  QVERIFY(window.findChild<TextBox*>(QStringLiteral("Text1")));
  for (int i = 0; i < 8; ++i) {
    QCOMPARE(window.findChild<TextBox*>(QStringLiteral("Text4(%1)").arg(i)), spans[std::size_t(i)]);
    QCOMPARE(window.findChild<Label*>(QStringLiteral("Label1(%1)").arg(i)), numbers[std::size_t(i)]);
  }
  // Only indexes 0 to 7 exist, so "Text4(8)" is not found.
  QVERIFY(!window.findChild<TextBox*>(QStringLiteral("Text4(8)")));
}

void FormsTest::twipsConversion() {
  // The expected values imply 15 twips per pixel, rounded to the nearest pixel: 7095 / 15 = 473
  // exactly, 7 / 15 = 0.47 gives 0, 8 / 15 = 0.53 gives 1, and -30 gives -2.
  QCOMPARE(twipsToPixels(7095), 473);
  QCOMPARE(twipsToPixels(15), 1);
  QCOMPARE(twipsToPixels(7), 0);
  QCOMPARE(twipsToPixels(8), 1);
  QCOMPARE(twipsToPixels(-30), -2);
  QCOMPARE(pixelsToTwips(473), 7095);
  // twipsRect converts each field on its own: 150, 300, 1500 and 285 twips become 10, 20, 100 and
  // 19 px.
  QCOMPARE(twipsRect(150, 300, 1500, 285), QRect(10, 20, 100, 19));
}

void FormsTest::placeCountsFromClientAreaAndFrame() {
  Window plainWindow;
  auto* box = new TextBox(&plainWindow, QStringLiteral("Text1"));
  place(box, 150, 300, 1500, 300);
  // In a window without a menu bar, the twips map directly to client coordinates: (150, 300, 1500,
  // 300) becomes (10, 20, 100, 20).
  QCOMPARE(box->geometry(), QRect(10, 20, 100, 20));

  Window menuWindow;
  menuWindow.setFixedSizeTwips(6000, 3000);
  auto* before = new TextBox(&menuWindow, QStringLiteral("Text2"));
  place(before, 0, 0, 1500, 300);
  QMenuBar* bar = menuWindow.menuBar();
  bar->addMenu(QStringLiteral("&Datei"));
  QCOMPARE(menuWindow.menuBar(), bar);
  const int top = menuWindow.clientTop();
  QVERIFY(top > 0);
  // The fixed size is the client area, 6000 x 3000 twips = 400 x 200 px, so adding the bar makes
  // the window taller by the bar's height.
  QCOMPARE(menuWindow.size(), QSize(400, 200 + top));
  auto* after = new TextBox(&menuWindow, QStringLiteral("Text3"));
  place(after, 0, 0, 1500, 300);
  QCOMPARE(after->geometry().topLeft(), QPoint(0, top));
  // Controls placed before the bar existed are moved down by the bar height as well, not only
  // those placed after it.
  QCOMPARE(before->geometry().topLeft(), QPoint(0, top));

  auto* frame = new Frame(&menuWindow, QStringLiteral("Frame1"));
  auto* option = new OptionButton(frame, QStringLiteral("Option1"));
  // A control inside a frame is placed relative to the frame, not the window: 150 twips gives 10
  // px inside it.
  place(option, 150, 150, 1500, 300);
  QCOMPARE(option->geometry().topLeft(), QPoint(10, 10));
}

void FormsTest::linesAndShapesAreDrawn() {
  Window window;
  window.setFixedSizeTwips(3000, 1500);  // 200 x 100 px
  window.setStyleSheet(QStringLiteral("background: white"));
  auto* line = new Line(&window, QStringLiteral("Line1"));
  line->setColor(Qt::red);
  line->setPoints(150, 300, 1650, 300);  // (10, 20) to (110, 20) px
  auto* shape = new Shape(&window, QStringLiteral("Shape1"));
  shape->setBorderColor(Qt::blue);
  shape->setFillColor(Qt::yellow);
  place(shape, 150, 600, 1500, 600);  // (10, 40), 100 x 40 px
  auto* button = new CommandButton(&window, QStringLiteral("Command1"), QStringLiteral("OK"));
  place(button, 0, 0, 3000, 1500);
  // The button covers the whole window, so the test also shows that lines and shapes paint over a
  // sibling control.
  button->lower();  // beneath the drawings, so that they show in the picture below
  // The line ignores the mouse, so clicks reach the controls beneath it.
  QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));

  const QImage picture = window.grab().toImage();
  // Both end points, x = 10 and x = 110, are painted, so the line includes its last pixel.
  QCOMPARE(picture.pixelColor(10, 20), QColor(Qt::red));
  QCOMPARE(picture.pixelColor(60, 20), QColor(Qt::red));
  QCOMPARE(picture.pixelColor(110, 20), QColor(Qt::red));
  QCOMPARE(picture.pixelColor(10, 40), QColor(Qt::blue));
  // A 100 x 40 px shape at (10, 40) has its last border pixel at (109, 79); the interior at (60,
  // 60) is filled.
  QCOMPARE(picture.pixelColor(109, 79), QColor(Qt::blue));
  QCOMPARE(picture.pixelColor(60, 60), QColor(Qt::yellow));
  // A pixel 10 px below the line is not red, so the line does not spread downward.
  QVERIFY(picture.pixelColor(60, 30) != QColor(Qt::red));
}

void FormsTest::recordingMessageBoxesKeepOrderTitlesAndIcons() {
  RecordingMessageBoxes boxes;
  MessageBoxes& shown = boxes;
  shown.error(QStringLiteral("Feldlänge ist 0!"));
  shown.warning(QStringLiteral("Sie haben den Querschnitt nicht überprüft!"));
  shown.information(QStringLiteral("Lagenstärke hat geändert!"), QStringLiteral("Hinweis"));
  shown.warning(QStringLiteral("Kerve ist nicht massgebend."), QStringLiteral("Dimtra"));
  // Without an explicit title, error and warning take "Fehler" and "Achtung"; an explicitly given
  // title or icon replaces the default, as the expected list below shows.
  shown.error(QStringLiteral("File grundw.cfg fehlt!"), QStringLiteral("Initialisierung"), MessageIcon::Exclamation);

  const std::vector<Message> expected{
      {MessageKind::Error, QStringLiteral("Fehler"), QStringLiteral("Feldlänge ist 0!"), MessageIcon::Stop},
      {MessageKind::Warning, QStringLiteral("Achtung"), QStringLiteral("Sie haben den Querschnitt nicht überprüft!"),
       MessageIcon::Exclamation},
      {MessageKind::Information, QStringLiteral("Hinweis"), QStringLiteral("Lagenstärke hat geändert!"),
       MessageIcon::Information},
      {MessageKind::Warning, QStringLiteral("Dimtra"), QStringLiteral("Kerve ist nicht massgebend."),
       MessageIcon::Exclamation},
      {MessageKind::Error, QStringLiteral("Initialisierung"), QStringLiteral("File grundw.cfg fehlt!"),
       MessageIcon::Exclamation},
  };
  // Messages are compared whole, field by field, through the defaulted operator==.
  QVERIFY(boxes.messages() == expected);
  QCOMPARE(boxes.count(), 5);
  QCOMPARE(boxes.texts().first(), QStringLiteral("Feldlänge ist 0!"));
  boxes.clear();
  // clear() empties only the recorded messages.
  QCOMPARE(boxes.count(), 0);
}

void FormsTest::recordingMessageBoxesAnswerFromScript() {
  RecordingMessageBoxes boxes;
  boxes.queueAnswer(true);
  boxes.queueAnswer(false);
  QVERIFY(boxes.question(QStringLiteral("Wollen Sie wirklich beenden?"), QStringLiteral("Beenden")));
  QVERIFY(!boxes.question(QStringLiteral("Haben Sie eine Verbindung zum Internet?"), QStringLiteral("Internet")));
  // The queue is empty by now, so the default answer, initially false, is used.
  QVERIFY(!boxes.question(QStringLiteral("Noch einmal?"), QStringLiteral("Internet")));  // default: No
  boxes.setDefaultAnswer(true);
  QVERIFY(boxes.question(QStringLiteral("Und jetzt?"), QStringLiteral("Internet")));

  // Every question is recorded, including those answered by default.
  QCOMPARE(boxes.count(), 4);
  const Message& first = boxes.messages().front();
  QCOMPARE(first.kind, MessageKind::Question);
  QCOMPARE(first.title, QStringLiteral("Beenden"));
  QCOMPARE(first.icon, MessageIcon::Question);
  QCOMPARE(boxes.last().text, QStringLiteral("Und jetzt?"));
}

void FormsTest::realMessageBoxesHaveGermanButtons() {
  // build() returns the box without showing it, so the test can inspect it; the unique_ptr takes
  // ownership because the caller owns the box.
  const std::unique_ptr<QMessageBox> question(
      QtMessageBoxes::build({MessageKind::Question, QStringLiteral("Beenden"),
                             QStringLiteral("Wollen Sie wirklich beenden?"), MessageIcon::Question}));
  QCOMPARE(question->windowTitle(), QStringLiteral("Beenden"));
  QCOMPARE(question->text(), QStringLiteral("Wollen Sie wirklich beenden?"));
  QCOMPARE(question->icon(), QMessageBox::Question);
  QCOMPARE(question->standardButtons(), QMessageBox::Yes | QMessageBox::No);
  // Ampersands are removed because a translated button text may carry a keyboard mnemonic marker.
  QCOMPARE(question->button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
  QCOMPARE(question->button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Nein"));
  QCOMPARE(question->windowModality(), Qt::ApplicationModal);
  // A box must not quit the program when it closes while no other window is open.
  QVERIFY(!question->testAttribute(Qt::WA_QuitOnClose));

  const std::unique_ptr<QMessageBox> error(QtMessageBoxes::build(
      {MessageKind::Error, QStringLiteral("Fehler"), QStringLiteral("Feldlänge ist 0!"), MessageIcon::Stop}));
  QCOMPARE(error->icon(), QMessageBox::Critical);
  // Only question kinds get Yes/No buttons; an error gets a single OK button.
  QCOMPARE(error->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(error->button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), QStringLiteral("OK"));

  const std::unique_ptr<QMessageBox> warning(QtMessageBoxes::build(
      {MessageKind::Warning, QStringLiteral("Achtung"), QStringLiteral("x"), MessageIcon::Exclamation}));
  QCOMPARE(warning->icon(), QMessageBox::Warning);
}

void FormsTest::recordingDesktopServices() {
  RecordingDesktopServices desktop;
  DesktopServices& services = desktop;
  // The recording services return true and keep each url in call order.
  QVERIFY(services.openUrl(QStringLiteral("https://example.org/support/")));
  QVERIFY(services.openUrl(QStringLiteral("mailto:info@example.org?Subject=Bemessungsprogramm&Body=Von: ")));
  QCOMPARE(desktop.urls(),
           QStringList({QStringLiteral("https://example.org/support/"),
                        QStringLiteral("mailto:info@example.org?Subject=Bemessungsprogramm&Body=Von: ")}));
}

DIMTRA_TEST_CLASS(FormsTest)
void FormsTest::lineMovesWithItsControlBelowAMenuBar() {
  forms::Window window;
  // The window is 200 x 100 px; the line runs 10 to 190 px at y = 40, three pixels thick.
  window.setFixedSizeTwips(3000, 1500);
  auto* line = new forms::Line(&window, QStringLiteral("Line1"));
  line->setColor(Qt::red);
  line->setLineWidth(3);
  line->setPoints(150, 600, 2850, 600);
  // The position is read before the menu bar exists, so the comparison below shows the bar pushes
  // the line down.
  const int before = line->y();
  window.menuBar();  // created after the line: the controls move below it
  QVERIFY(line->y() > before);
  const QImage picture = line->grab().toImage();
  int red = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) red += picture.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
  // A one-pixel line across the control would give at most about one row of red pixels; a count
  // above the width shows the three-pixel width is painted inside the line's own control and not
  // clipped.
  QVERIFY2(red > picture.width(), "the line is drawn inside its control");
}

// A box's text in a colour of its own (the warning colour of a failing check),
// and back in the style's colour.
void FormsTest::textBoxForegroundColourAndBack() {
  TextBox box;
  // This records the style's text colour so the reset below can be checked against it.
  const QColor normal = box.palette().color(QPalette::Text);
  box.setForegroundColor(QColor(255, 0, 0));
  QCOMPARE(box.palette().color(QPalette::Text), QColor(255, 0, 0));
  box.setBackgroundColor(QColor(0, 0, 255));
  // Setting the background leaves the chosen text colour in place.
  QCOMPARE(box.palette().color(QPalette::Text), QColor(255, 0, 0));
  // An invalid QColor means "no colour of its own": the style's text colour returns, and the
  // background stays unchanged.
  box.setForegroundColor(QColor());
  QCOMPARE(box.palette().color(QPalette::Text), normal);
  QCOMPARE(box.backgroundColor(), QColor(0, 0, 255));
}

void FormsTest::textRuleWaitsUntilTypingIsDone() {
  forms::Window window;
  auto* box = new forms::TextBox(&window, QStringLiteral("Text1"));
  // The rule replaces any text whose leading number is 0 with "1", and keeps any other text as
  // typed.
  box->setTextRule([](const QString& text) { return forms::leadingNumber(text) == 0 ? QStringLiteral("1") : text; });
  window.showModeless();
  QStringList seen;
  connect(box, &forms::TextBox::changed, box, [&seen, box] { seen << box->text(); });

  // Written by the program: the rule acts at once; changed() sees only the proper text.
  box->setText(QStringLiteral("0"));
  QCOMPARE(box->text(), QStringLiteral("1"));
  // A write from code applies the rule before changed fires, so handlers never see the rejected
  // "0".
  QCOMPARE(seen, QStringList{QStringLiteral("1")});

  // Typed: "0.8" passes through "0" and arrives; Enter leaves it as it is.
  seen.clear();
  box->selectAll();
  QTest::keyClicks(box, "0.8");
  // While typing, the rule is not applied: changed fires for each key, including the intermediate
  // "0".
  QCOMPARE(seen, (QStringList{"0", "0.", "0.8"}));
  QTest::keyClick(box, Qt::Key_Return);
  // Enter applies the rule; 0.8 is not zero, so the text stays.
  QCOMPARE(box->text(), QStringLiteral("0.8"));

  // A typed "0" is put right when the typing is finished.
  box->selectAll();
  QTest::keyClicks(box, "0");
  QCOMPARE(box->text(), QStringLiteral("0"));
  QTest::keyClick(box, Qt::Key_Return);
  // Only when the typing ends with Enter does the rule turn the lone "0" into "1".
  QCOMPARE(box->text(), QStringLiteral("1"));
}

}  // namespace forms_test

#include "forms_test.moc"
