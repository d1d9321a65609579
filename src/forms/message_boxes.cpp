/*
 * Turns the error, warning, information, question and questionWithCancel calls into a Message of
 * the matching kind, and hands it to the virtual show or showChoice. QtMessageBoxes builds an
 * application-modal QMessageBox whose buttons depend on the kind, runs it over a parent or the
 * active window, and maps the pressed button back to an answer. RecordingMessageBoxes appends each
 * message to a list and answers from queued answers instead of blocking.
 */
#include "forms/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

namespace forms {

void MessageBoxes::error(const QString& text, const QString& title, MessageIcon icon) {
  show({MessageKind::Error, title, text, icon});
}

void MessageBoxes::warning(const QString& text, const QString& title, MessageIcon icon) {
  show({MessageKind::Warning, title, text, icon});
}

void MessageBoxes::information(const QString& text, const QString& title, MessageIcon icon) {
  show({MessageKind::Information, title, text, icon});
}

bool MessageBoxes::question(const QString& text, const QString& title, MessageIcon icon) {
  return show({MessageKind::Question, title, text, icon});
}

Choice MessageBoxes::questionWithCancel(const QString& text, const QString& title, MessageIcon icon) {
  return showChoice({MessageKind::QuestionWithCancel, title, text, icon});
}

// ---- QtMessageBoxes ----------------------------------------------------------------------

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
  }
  // Reached only for a value outside the listed enumerators, for example an integer cast to
  // MessageIcon.
  return QMessageBox::NoIcon;
}

}  // namespace

QMessageBox* QtMessageBoxes::build(const Message& message, QWidget* parent) {
  const bool question = message.kind == MessageKind::Question;
  const bool withCancel = message.kind == MessageKind::QuestionWithCancel;
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  if (question) buttons = QMessageBox::Yes | QMessageBox::No;
  // Error, warning and information boxes keep the single OK button.
  if (withCancel) buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  // A line break written as "\r\n" or as a carriage return alone shows as a new line.
  QString text = message.text;
  // "\r\n" must be replaced before any lone "\r"; the other order would turn each "\r\n" into two
  // line breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  auto* box = new QMessageBox(qtIcon(message.icon), message.title, text, buttons, parent);
  box->setWindowModality(Qt::ApplicationModal);
  // A box shown while no window is visible (at start) must not end the program.
  box->setAttribute(Qt::WA_QuitOnClose, false);
  // Plain text, so a "<" in a message is shown as written and not read as markup.
  box->setTextFormat(Qt::PlainText);
  // Enter answers Yes on questions and presses OK otherwise; Escape maps to Cancel only on boxes
  // that have one.
  box->setDefaultButton(question || withCancel ? QMessageBox::Yes : QMessageBox::Ok);
  if (withCancel) box->setEscapeButton(QMessageBox::Cancel);
  return box;
}

int QtMessageBoxes::run(const Message& message) {
  QWidget* parent = parent_ ? parent_ : QApplication::activeWindow();
  // Guarded: the window it is centred on may be unloaded while it is open
  // (the splash window at start), which takes the box with it.
  QPointer<QMessageBox> box = build(message, parent);
  const int result = box->exec();
  // If the parent was destroyed during exec, the guard is already null and deleting null does
  // nothing, so the box is never deleted twice.
  delete box.data();
  return result;
}

bool QtMessageBoxes::show(const Message& message) {
  const int result = run(message);
  // The pressed button matters only for Question; every other kind yields true.
  return message.kind != MessageKind::Question || result == QMessageBox::Yes;
}

Choice QtMessageBoxes::showChoice(const Message& message) {
  const int result = run(message);
  if (result == QMessageBox::Yes) return Choice::Yes;
  if (result == QMessageBox::No) return Choice::No;
  // Anything other than Yes or No, such as Escape pressing Cancel, counts as Cancel.
  return Choice::Cancel;
}

// ---- RecordingMessageBoxes ---------------------------------------------------------------

bool RecordingMessageBoxes::show(const Message& message) {
  messages_.push_back(message);
  if (message.kind != MessageKind::Question) return true;
  // With no scripted answer left, every further question gets defaultAnswer_.
  if (answers_.empty()) return defaultAnswer_;
  const bool answer = answers_.front();
  answers_.pop_front();
  return answer;
}

Choice RecordingMessageBoxes::showChoice(const Message& message) {
  messages_.push_back(message);
  // With no scripted choice left, the answer is No.
  if (choices_.empty()) return Choice::No;
  const Choice choice = choices_.front();
  choices_.pop_front();
  return choice;
}

QStringList RecordingMessageBoxes::texts() const {
  QStringList result;
  for (const Message& message : messages_) result << message.text;
  return result;
}

}  // namespace forms
