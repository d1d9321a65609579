/*
 * Answers a FileRequest in one of two ways. The Qt version opens Qt's modal open or save dialog
 * over the active window. The recording version logs the request and replays queued file names.
 */
#include "forms/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace forms {

QString QtFileDialogs::choose(const FileRequest& request) {
  QWidget* parent = QApplication::activeWindow();
  if (request.kind == FileRequest::Kind::Open)
    return QFileDialog::getOpenFileName(parent, request.caption, request.start, request.filter);
  return QFileDialog::getSaveFileName(parent, request.caption, request.start, request.filter);
}

QString RecordingFileDialogs::choose(const FileRequest& request) {
  requests_.push_back(request);
  // When no queued answer is left, an empty text comes back, which callers read as a cancel.
  if (answers_.empty()) return {};
  QString answer = answers_.front();
  answers_.pop_front();
  return answer;
}

}  // namespace forms
