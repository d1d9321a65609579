// Opening web and "mailto:" addresses in the user's default program.
#pragma once

#include <QString>
#include <QStringList>

namespace forms {

class DesktopServices {
 public:
  virtual ~DesktopServices() = default;
  // Opens the address; the result tells whether the desktop accepted it.
  virtual bool openUrl(const QString& url) = 0;
};

// QDesktopServices::openUrl.
class QtDesktopServices : public DesktopServices {
 public:
  bool openUrl(const QString& url) override;
};

// Records the addresses in order and opens nothing.
class RecordingDesktopServices : public DesktopServices {
 public:
  bool openUrl(const QString& url) override {
    urls_ << url;
    return true;
  }
  const QStringList& urls() const { return urls_; }

 private:
  QStringList urls_;
};

}  // namespace forms
