// The controls of the program's windows: thin Qt widgets with the program's event rules.
//
// Every control takes its parent and its object name ("Text1", "Command2", "Option7");
// tests find controls by that name, e.g. window.findChild<forms::TextBox*>("Text4(3)").
// Positions and sizes are given in twips with forms::place() (forms/twips.h).
//
// Numbers are never cut without a sign of it: a one-line text that is wider than its
// label, or than its text box while the box is not being edited, is shown cut at its end
// with "…", and hovering over it shows the whole text.  (A right-aligned control would
// otherwise hide the leading digits of a long number: "1065318880" read "065318880".)
// text() always holds the whole text.
//
// Event rules:
//  - TextBox::changed()        every change of the text: user edits and setText() from code
//                              (writing the same text again does not fire).
//  - OptionButton::selected()  only when the option becomes selected, by a click or by
//                              setSelected(true)/setChecked(true) from code; never on
//                              deselection and never when it was already selected.
//                              Options are grouped per parent (a Frame or the window).
//  - CheckBox::changed()       every change of the tick, by a click or by setChecked() from
//                              code, so setting the box from code runs its handler like a click.
//  - CommandButton::clicked()  Qt's clicked(); click() from code runs it as well.
//  - ListBox::itemSelected(i)  when item i becomes the chosen one, by a click, the keyboard
//                              or setListIndex() from code.
#pragma once

#include "forms/twips.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include <functional>
#include <string_view>
#include <vector>

namespace forms {

// Background of a locked box, and of an unlocked one.
QColor lockedBackground();
QColor unlockedBackground();

// Single-line text box.
class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr, const QString& name = {});

  // Leading-number reading of the text ("2.5m" -> 2.5, "" -> 0).
  double value() const;
  // Writes a number in the general format, or with a pattern such as "#0.00".
  // Like setText(), this runs the change handling.
  void setNumber(double value);
  void setNumber(double value, std::string_view pattern);

  // Locked: read-only with a grey background; unlocked: editable with a white background.
  void setLocked(bool locked);
  bool isLocked() const { return isReadOnly(); }
  void setBackgroundColor(const QColor& colour);
  QColor backgroundColor() const;
  // The colour of the text; an invalid colour (QColor()) gives back the style's own.
  void setForegroundColor(const QColor& colour);

  void setRightAligned(bool right);
  bool isRightAligned() const;
  // Maximum length: QLineEdit::setMaxLength().

  // The text as the box shows it while it is not being edited: the whole text, or its
  // beginning and "…" when it is wider than the box.  While the box has the focus it
  // shows the whole text, scrolled as the cursor goes.
  QString shownText() const;
  bool isElided() const { return shownText() != text(); }
  // What hovering over the box shows: the whole text when it is cut, else the tool tip.
  QString toolTipText() const;

  // A rule that puts the text into the box's proper form (a factor reading 0 becomes
  // "1", a coefficient shows two decimals). It is applied at once when the program
  // writes the text, and when the user has finished typing (Enter, or the box loses
  // the focus), never halfway through typing: "0.8" can be typed although it passes
  // through "0". changed() fires for the text the rule leaves.
  // Setting the rule leaves the present text as it is.
  using TextRule = std::function<QString(const QString&)>;
  void setTextRule(TextRule rule);
  // Applies the rule now, as when the typing is finished.
  void applyTextRule();

 signals:
  void changed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void textWasChanged(const QString& text);
  // Where the text is drawn, in the box's pixels.
  QRect textArea() const;

  TextRule rule_;
};

// Multi-line text box (word wrap, scroll bar as needed).
class MultiLineTextBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit MultiLineTextBox(QWidget* parent = nullptr, const QString& name = {});

  QString text() const { return toPlainText(); }
  void setText(const QString& text);  // runs the change handling when the text differs
  double value() const;

  void setLocked(bool locked);
  bool isLocked() const { return isReadOnly(); }

 signals:
  void changed();
};

// Option (radio) button; the options with the same parent form one group.
class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* parent = nullptr, const QString& name = {}, const QString& caption = {});

  bool isSelected() const { return isChecked(); }
  // true: selects this option and deselects the others of its group; selected() fires when
  // it was not selected before. false: deselects it, leaving no option of the group selected.
  void setSelected(bool selected);

 signals:
  void selected();

 protected:
  // A click anywhere on the control counts, not only on the circle and caption.
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent = nullptr, const QString& name = {}, const QString& caption = {});
  // isChecked() / setChecked() from QAbstractButton.

 signals:
  void changed();

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class CommandButton : public QPushButton {
  Q_OBJECT
 public:
  explicit CommandButton(QWidget* parent = nullptr, const QString& name = {}, const QString& caption = {});
};

// Text label, top-left aligned. Greek letters (σ, τ, κ) are written as Unicode letters.
class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr, const QString& name = {}, const QString& caption = {});

  void setNumber(double value);
  void setNumber(double value, std::string_view pattern);
  void setRightAligned(bool right);
  void setForegroundColor(const QColor& colour);

  // The text as the label shows it: the whole text, or, for a one-line plain text wider
  // than the label, its beginning and "…".  Rich and multi-line texts are shown as Qt
  // lays them out.
  QString shownText() const;
  bool isElided() const { return shownText() != text(); }
  // What hovering over the label shows: the whole text when it is cut, else the tool tip.
  QString toolTipText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
};

// A frame with a caption; groups its option buttons.
class Frame : public QGroupBox {
  Q_OBJECT
 public:
  explicit Frame(QWidget* parent = nullptr, const QString& name = {}, const QString& caption = {});
};

class ListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit ListBox(QWidget* parent = nullptr, const QString& name = {});

  // Index of the chosen item, -1 when none is chosen.
  int listIndex() const { return currentRow(); }
  // Chooses an item from code (-1: none); itemSelected() fires like on a click.
  void setListIndex(int index);
  QString itemText(int index) const;
  void addItems(const QStringList& texts) { QListWidget::addItems(texts); }

 signals:
  void itemSelected(int index);
};

// An image (QPixmap or a drawn QImage), optionally stretched to the control's size.
class Picture : public QLabel {
  Q_OBJECT
 public:
  explicit Picture(QWidget* parent = nullptr, const QString& name = {});

  void setPicture(const QPixmap& picture);
  void setImage(const QImage& image);
  void setStretch(bool stretch) { setScaledContents(stretch); }
};

// A line drawn on its parent between two points given in twips (design-time line).
// It lies beneath the other controls and lets mouse clicks through.
class Line : public QWidget {
  Q_OBJECT
 public:
  explicit Line(QWidget* parent = nullptr, const QString& name = {});

  void setPoints(int x1, int y1, int x2, int y2);
  void setColor(const QColor& colour);
  void setLineWidth(int pixels);
  QColor color() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void updateGeometryFromPoints();

  QPoint from_;  // end points in the parent's pixels when last placed
  QPoint to_;
  QPoint placedAt_;  // the control's position when last placed
  QColor colour_ = Qt::black;
  int width_ = 1;
};

// A rectangle (design-time shape) with a border and an optional fill; place it with place().
class Shape : public QWidget {
  Q_OBJECT
 public:
  explicit Shape(QWidget* parent = nullptr, const QString& name = {});

  void setBorderColor(const QColor& colour);
  void setBorderWidth(int pixels);
  // An invalid colour (the default) leaves the inside transparent.
  void setFillColor(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor border_ = Qt::black;
  QColor fill_;
  int borderWidth_ = 1;
};

// Controls made and placed in one step; positions and sizes in twips, as
// with place().
Label* makeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height);
TextBox* makeTextBox(QWidget* parent, const QString& name, int left, int top, int width, int height);
// A text box for a number: right-aligned.
TextBox* makeNumberBox(QWidget* parent, const QString& name, int left, int top, int width, int height);
CommandButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                          int height);
OptionButton* makeOption(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                         int height);
Frame* makeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height);

// Name of element `index` of a control array: elementName("Text4", 3) == "Text4(3)".
QString elementName(const QString& arrayName, int index);

// Creates `count` controls named "Name(0)".."Name(count-1)" on `parent`.
template <class Control>
std::vector<Control*> makeControlArray(QWidget* parent, const QString& arrayName, int count) {
  std::vector<Control*> controls;
  controls.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) {
    auto* control = new Control(parent);
    control->setObjectName(elementName(arrayName, i));
    controls.push_back(control);
  }
  return controls;
}

}  // namespace forms
