// Choosing a file to open or to save into, behind an interface so that window
// tests can answer the dialogs.
#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace forms {

struct FileRequest {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  QString caption;
  QString start;   // directory or proposed file
  QString filter;  // e.g. "Dimtra-Projekte (*.dimtra)"
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen file, or an empty text when the user cancelled.
  virtual QString choose(const FileRequest& request) = 0;
};

// The platform's modal file dialogs, over the active window.
class QtFileDialogs : public FileDialogs {
 public:
  QString choose(const FileRequest& request) override;
};

// Records every request and answers with the next queued file name; an empty
// answer, or none left, stands for "Abbrechen".
class RecordingFileDialogs : public FileDialogs {
 public:
  QString choose(const FileRequest& request) override;

  void queueAnswer(const QString& fileName) { answers_.push_back(fileName); }
  const std::vector<FileRequest>& requests() const { return requests_; }

 private:
  std::vector<FileRequest> requests_;
  std::deque<QString> answers_;
};

}  // namespace forms
