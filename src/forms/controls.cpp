/*
 * Qt widget subclasses with a form-style interface: each constructor sets the object name, and
 * several turn Qt signals into simpler changed, selected or itemSelected signals. TextBox and
 * Label cut over-long single-line text with an ellipsis when painting; paintEvent draws shownText
 * when it differs from text, and event shows the whole text as a tool tip when isElided. Line and
 * Shape are drawing widgets that let mouse events through and are lowered behind their siblings.
 * Line converts its end points with twipsToPixels, and the make functions create a control and
 * position it with place in one call.
 */
#include "forms/controls.h"

#include "forms/numbers.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

namespace forms {

// Read-only controls get this grey base colour; setLocked switches between it and white.
QColor lockedBackground() { return {0xC0, 0xC0, 0xC0}; }
QColor unlockedBackground() { return Qt::white; }

namespace {

// Only the Base role of a copy of the widget's palette changes, so the other roles keep their
// values.
void setBase(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, colour);
  widget->setPalette(palette);
}

// The ellipsis that ends a cut text.
QString elided(const QFontMetrics& metrics, const QString& text, int width) {
  // A negative width is clamped to zero before eliding.
  return metrics.elidedText(text, Qt::ElideRight, std::max(width, 0));
}

// Shows `text` as the tool tip of `widget` at the place of a tool tip event.
bool showWholeText(QWidget* widget, QEvent* event, const QString& text) {
  // Only called for QEvent::ToolTip events, which are QHelpEvents, so the cast holds; returning
  // true marks the event as handled.
  QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, widget);
  return true;
}

}  // namespace

// ---- TextBox -----------------------------------------------------------------------------

TextBox::TextBox(QWidget* parent, const QString& name) : QLineEdit(parent) {
  setObjectName(name);
  // textChanged covers both user edits and setText() from code.
  connect(this, &QLineEdit::textChanged, this, &TextBox::textWasChanged);
  // editingFinished fires on Enter or focus loss, which is when the rule rewrites the text the
  // user typed.
  connect(this, &QLineEdit::editingFinished, this, &TextBox::applyTextRule);
}

// An empty rule turns rewriting off; applyTextRule and textWasChanged both check for it.
void TextBox::setTextRule(TextRule rule) { rule_ = std::move(rule); }

void TextBox::applyTextRule() {
  if (!rule_) return;
  // Only a differing result is written back, so text already in proper form is left as it is.
  const QString proper = rule_(text());
  if (proper != text()) setText(proper);
}

void TextBox::textWasChanged(const QString& text) {
  // isModified(): the user is typing; setText() from code clears it.
  if (rule_ && !isModified()) {
    // Text set from code is corrected at once. For example, with a rule that upper-cases,
    // setText("ab") becomes setText("AB"); the nested call finds the text proper and emits changed
    // exactly once.
    const QString proper = rule_(text);
    if (proper != text) {
      setText(proper);  // fires changed() for the proper text
      return;
    }
  }
  emit changed();
}

double TextBox::value() const { return leadingNumber(text()); }

void TextBox::setNumber(double value) { setText(generalFormat(value)); }

void TextBox::setNumber(double value, std::string_view pattern) { setText(formatNumber(value, pattern)); }

// Locking makes the box read-only and grey; unlocking restores white, not any colour set earlier
// by setBackgroundColor.
void TextBox::setLocked(bool locked) {
  setReadOnly(locked);
  setBackgroundColor(locked ? lockedBackground() : unlockedBackground());
}

void TextBox::setBackgroundColor(const QColor& colour) { setBase(this, colour); }

QColor TextBox::backgroundColor() const { return palette().color(QPalette::Base); }

void TextBox::setForegroundColor(const QColor& colour) {
  QPalette palette = this->palette();
  // An invalid colour resets the text to the application palette's text colour for this widget.
  palette.setColor(QPalette::Text, colour.isValid() ? colour : QApplication::palette(this).color(QPalette::Text));
  setPalette(palette);
}

void TextBox::setRightAligned(bool right) { setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter); }

// Only the right flag is tested, so a centred box does not count as right aligned.
bool TextBox::isRightAligned() const { return (alignment() & Qt::AlignRight) != 0; }

// The rectangle in which QLineEdit lays out its text; it is used both to measure elision and to
// draw the cut text.
QRect TextBox::textArea() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  // QLineEdit keeps two pixels free at either side of its text.
  constexpr int kSideMargin = 2;
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, this)
      .marginsRemoved(textMargins())
      .adjusted(kSideMargin, 0, -kSideMargin, 0);
}

QString TextBox::shownText() const {
  // While focused, or in a non-Normal echo mode, the full text is kept so that editing and masking
  // stay with QLineEdit.
  if (hasFocus() || echoMode() != QLineEdit::Normal) return text();
  return elided(fontMetrics(), text(), textArea().width());
}

QString TextBox::toolTipText() const { return isElided() ? text() : toolTip(); }

void TextBox::paintEvent(QPaintEvent* event) {
  const QString shown = shownText();
  // Unchanged text means nothing was cut, so QLineEdit paints normally, with its cursor and
  // selection.
  if (shown == text()) {
    QLineEdit::paintEvent(event);
    return;
  }
  // The frame as QLineEdit draws it, and the cut text in it.
  QPainter painter(this);
  QStyleOptionFrame option;
  initStyleOption(&option);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
  // The colour group follows the enabled state, so a disabled box draws greyed text.
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  painter.drawText(textArea(), Qt::AlignVCenter | (alignment() & Qt::AlignHorizontal_Mask), shown);
}

bool TextBox::event(QEvent* event) {
  // When the text is cut, the tool tip shows the whole text instead of any tool tip set on the
  // widget, which matches toolTipText.
  if (event->type() == QEvent::ToolTip && isElided()) return showWholeText(this, event, text());
  return QLineEdit::event(event);
}

// ---- MultiLineTextBox --------------------------------------------------------------------

MultiLineTextBox::MultiLineTextBox(QWidget* parent, const QString& name) : QPlainTextEdit(parent) {
  setObjectName(name);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  connect(this, &QPlainTextEdit::textChanged, this, &MultiLineTextBox::changed);
}

void MultiLineTextBox::setText(const QString& text) {
  // Comparing first avoids resetting the document when the text is already the same; setPlainText
  // would clear the undo history and emit changed again.
  if (text != toPlainText()) setPlainText(text);
}

double MultiLineTextBox::value() const { return leadingNumber(text()); }

void MultiLineTextBox::setLocked(bool locked) {
  setReadOnly(locked);
  // The same grey and white scheme as TextBox::setLocked.
  setBase(this, locked ? lockedBackground() : unlockedBackground());
}

// ---- OptionButton ------------------------------------------------------------------------

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption)
    : QRadioButton(caption, parent) {
  setObjectName(name);
  // toggled fires for both checking and unchecking; only the checked side emits selected, so
  // switching within a group emits it once, for the new button.
  connect(this, &QAbstractButton::toggled, this, [this](bool on) {
    if (on) emit selected();
  });
}

void OptionButton::setSelected(bool selected) {
  if (selected) {
    setChecked(true);
    return;
  }
  // Clearing a button that is already unchecked does nothing.
  if (!isChecked()) return;
  // Qt refuses to clear the checked button of an exclusive group; the program may leave a
  // group without a selection.
  const bool exclusive = autoExclusive();
  setAutoExclusive(false);
  setChecked(false);
  // The previous exclusivity is restored so that later clicks still uncheck the other buttons of
  // the group.
  setAutoExclusive(exclusive);
}

// ---- CheckBox, CommandButton, Label, Frame -----------------------------------------------

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption) : QCheckBox(caption, parent) {
  setObjectName(name);
  connect(this, &QAbstractButton::toggled, this, &CheckBox::changed);
}

CommandButton::CommandButton(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent) {
  setObjectName(name);
  // Enter in a text box presses no button.
  setAutoDefault(false);
  setDefault(false);
}

Label::Label(QWidget* parent, const QString& name, const QString& caption) : QLabel(caption, parent) {
  setObjectName(name);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setNumber(double value) { setText(generalFormat(value)); }

void Label::setNumber(double value, std::string_view pattern) { setText(formatNumber(value, pattern)); }

// Vertical alignment stays at the top, as set in the constructor.
void Label::setRightAligned(bool right) { setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop); }

void Label::setForegroundColor(const QColor& colour) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, colour);
  setPalette(palette);
}

QString Label::shownText() const {
  const QString whole = text();
  // Rich text, word-wrapped and multi-line captions are never elided; they are returned whole, as
  // is empty text.
  const bool rich = textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(whole));
  if (whole.isEmpty() || rich || wordWrap() || whole.contains(QLatin1Char('\n'))) return whole;
  // The room is the contents rectangle less the margin on each side, then less the indent. For
  // example, 100 pixels of contents with margin 2 and indent 5 leave 91 pixels.
  const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  // A negative indent counts as zero here.
  return elided(fontMetrics(), whole, room.width() - std::max(indent(), 0));
}

QString Label::toolTipText() const { return isElided() ? text() : toolTip(); }

void Label::paintEvent(QPaintEvent* event) {
  const QString shown = shownText();
  if (shown == text()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  // The frame is drawn here because QLabel::paintEvent, which would draw it, is skipped.
  drawFrame(&painter);
  QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  // The indent is taken from the aligned side, matching the width lost in shownText.
  if (indent() > 0) {
    if (alignment() & Qt::AlignRight)
      room.setRight(room.right() - indent());
    else
      room.setLeft(room.left() + indent());
  }
  style()->drawItemText(&painter, room, static_cast<int>(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

bool Label::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && isElided()) return showWholeText(this, event, text());
  return QLabel::event(event);
}

Frame::Frame(QWidget* parent, const QString& name, const QString& caption) : QGroupBox(caption, parent) {
  setObjectName(name);
}

// ---- ListBox -----------------------------------------------------------------------------

ListBox::ListBox(QWidget* parent, const QString& name) : QListWidget(parent) {
  setObjectName(name);
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // currentRowChanged also reports -1 when the list is cleared or loses its current row;
    // itemSelected is emitted only for real rows.
    if (row >= 0) emit itemSelected(row);
  });
}

void ListBox::setListIndex(int index) {
  // Any index outside 0 to count()-1, such as -1, leaves the list with no current row and nothing
  // selected.
  if (index < 0 || index >= count()) {
    setCurrentRow(-1);
    clearSelection();
    return;
  }
  setCurrentRow(index);
}

QString ListBox::itemText(int index) const {
  const QListWidgetItem* it = item(index);
  // An index with no item gives an empty string.
  return it ? it->text() : QString();
}

// ---- Picture -----------------------------------------------------------------------------

Picture::Picture(QWidget* parent, const QString& name) : QLabel(parent) {
  setObjectName(name);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Picture::setPicture(const QPixmap& picture) { setPixmap(picture); }

void Picture::setImage(const QImage& image) { setPixmap(QPixmap::fromImage(image)); }

// ---- Line --------------------------------------------------------------------------------

Line::Line(QWidget* parent, const QString& name) : QWidget(parent) {
  setObjectName(name);
  // Mouse events pass through to the controls beneath, and lower() puts the line behind the
  // siblings that already exist.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  lower();
}

void Line::setPoints(int x1, int y1, int x2, int y2) {
  // The end points are kept in the parent's coordinates in pixels.
  const QPoint origin = clientOrigin(parentWidget());
  from_ = origin + QPoint(twipsToPixels(x1), twipsToPixels(y1));
  to_ = origin + QPoint(twipsToPixels(x2), twipsToPixels(y2));
  updateGeometryFromPoints();
}

void Line::setColor(const QColor& colour) {
  colour_ = colour;
  update();
}

void Line::setLineWidth(int pixels) {
  // The line may have been moved since it was placed (below a menu bar).
  const QPoint moved = pos() - placedAt_;
  from_ += moved;
  to_ += moved;
  // Widths below one are raised to one.
  width_ = std::max(1, pixels);
  updateGeometryFromPoints();
}

void Line::updateGeometryFromPoints() {
  // Half the pen width, rounded up, is added on every side so that a thick pen is not clipped;
  // width 3 gives a margin of 2.
  const int margin = (width_ + 1) / 2;
  const QRect box = QRect(from_, to_).normalized().adjusted(-margin, -margin, margin, margin);
  setGeometry(box);
  // placedAt_ records the widget's origin, both for drawing and for detecting a later move in
  // setLineWidth.
  placedAt_ = box.topLeft();
  update();
}

void Line::paintEvent(QPaintEvent*) {
  // Drawn in the control's own coordinates, so that moving the control
  // moves the line with it.
  QPainter painter(this);
  painter.setPen(QPen(colour_, width_));
  // Subtracting placedAt_ turns the parent-coordinate points into widget coordinates.
  painter.drawLine(from_ - placedAt_, to_ - placedAt_);
}

// ---- Shape -------------------------------------------------------------------------------

Shape::Shape(QWidget* parent, const QString& name) : QWidget(parent) {
  setObjectName(name);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  lower();
}

void Shape::setBorderColor(const QColor& colour) {
  border_ = colour;
  update();
}

void Shape::setBorderWidth(int pixels) {
  // Negative widths become zero, which turns the border off.
  borderWidth_ = std::max(0, pixels);
  update();
}

void Shape::setFillColor(const QColor& colour) {
  fill_ = colour;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // An invalid fill colour leaves the inside unpainted.
  if (fill_.isValid()) painter.fillRect(rect(), fill_);
  if (borderWidth_ > 0) {
    // The pen is centred on the path, so the rectangle is inset by half the width to keep the
    // whole border inside the widget; width 4 insets 2 pixels per side.
    const qreal half = borderWidth_ / 2.0;
    painter.setPen(QPen(border_, borderWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
  }
}

// ---- control arrays ----------------------------------------------------------------------

QString elementName(const QString& arrayName, int index) { return QStringLiteral("%1(%2)").arg(arrayName).arg(index); }

// ---- factories ---------------------------------------------------------------------------

Label* makeLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height) {
  // The control is created as a child of parent, which owns it, and is then positioned by place.
  auto* label = new Label(parent, name, caption);
  place(label, left, top, width, height);
  return label;
}

TextBox* makeTextBox(QWidget* parent, const QString& name, int left, int top, int width, int height) {
  auto* box = new TextBox(parent, name);
  place(box, left, top, width, height);
  return box;
}

// A number box is a text box with right-aligned text.
TextBox* makeNumberBox(QWidget* parent, const QString& name, int left, int top, int width, int height) {
  TextBox* box = makeTextBox(parent, name, left, top, width, height);
  box->setRightAligned(true);
  return box;
}

CommandButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                          int height) {
  auto* button = new CommandButton(parent, name, caption);
  place(button, left, top, width, height);
  return button;
}

OptionButton* makeOption(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                         int height) {
  auto* option = new OptionButton(parent, name, caption);
  place(option, left, top, width, height);
  return option;
}

Frame* makeFrame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height) {
  auto* frame = new Frame(parent, name, caption);
  place(frame, left, top, width, height);
  return frame;
}

}  // namespace forms
