// The program's message boxes, behind an interface so that window tests can record them.
//
//   error(text)                 title "Fehler", stop icon, OK
//   warning(text)               title "Achtung", exclamation icon, OK
//   information(text, title)    given title, information icon (or another one), OK
//   question(text, title)       Yes/No, question icon; true when answered Yes
//   questionWithCancel(text, title)  Yes/No/Cancel, question icon; the answer
// Every title and icon can be given explicitly ("Initialisierung", "Beenden", "Hinweis",
// "Internet", ...). Two-line messages put "\n" between the lines.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

class QMessageBox;
class QWidget;

namespace forms {

enum class MessageKind { Error, Warning, Information, Question, QuestionWithCancel };
enum class MessageIcon { None, Stop, Exclamation, Information, Question };

// The answer to a question with Yes, No and Cancel.
enum class Choice { Yes, No, Cancel };

struct Message {
  MessageKind kind = MessageKind::Information;
  QString title;
  QString text;
  MessageIcon icon = MessageIcon::None;

  friend bool operator==(const Message&, const Message&) = default;
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;

  void error(const QString& text, const QString& title = QStringLiteral("Fehler"),
             MessageIcon icon = MessageIcon::Stop);
  void warning(const QString& text, const QString& title = QStringLiteral("Achtung"),
               MessageIcon icon = MessageIcon::Exclamation);
  void information(const QString& text, const QString& title, MessageIcon icon = MessageIcon::Information);
  bool question(const QString& text, const QString& title, MessageIcon icon = MessageIcon::Question);
  Choice questionWithCancel(const QString& text, const QString& title, MessageIcon icon = MessageIcon::Question);

  // Shows one box and waits for the user; for a question true means Yes, otherwise true.
  virtual bool show(const Message& message) = 0;
  // Shows a question with Yes, No and Cancel and waits for the user.
  virtual Choice showChoice(const Message& message) = 0;
};

// Real boxes: application-modal QMessageBox with the standard buttons (their German
// texts come from installGermanTranslations()). Line breaks may be written as "\n",
// "\r\n" or a carriage return alone ("\r").
class QtMessageBoxes : public MessageBoxes {
 public:
  // parent: the window the boxes are centred on; when null, the active window.
  explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}

  bool show(const Message& message) override;
  Choice showChoice(const Message& message) override;

  // The box show() would run, built but not shown (the caller owns it).
  static QMessageBox* build(const Message& message, QWidget* parent = nullptr);

 private:
  // Shows the box centred on the parent and waits; the button the user chose.
  int run(const Message& message);

  QWidget* parent_;
};

// Records every box in order and never blocks; questions take the next scripted answer,
// or the default answer when none is left (Yes/No/Cancel questions likewise their own
// scripted choices, by default No).
class RecordingMessageBoxes : public MessageBoxes {
 public:
  bool show(const Message& message) override;
  Choice showChoice(const Message& message) override;

  void queueAnswer(bool yes) { answers_.push_back(yes); }
  void setDefaultAnswer(bool yes) { defaultAnswer_ = yes; }
  void queueChoice(Choice choice) { choices_.push_back(choice); }

  const std::vector<Message>& messages() const { return messages_; }
  int count() const { return static_cast<int>(messages_.size()); }
  const Message& last() const { return messages_.back(); }
  QStringList texts() const;
  void clear() { messages_.clear(); }

 private:
  std::vector<Message> messages_;
  std::deque<bool> answers_;
  bool defaultAnswer_ = false;
  std::deque<Choice> choices_;
};

}  // namespace forms
