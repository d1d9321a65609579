// The date and time a report is printed, from a clock that tests can set.
#pragma once

#include <QDateTime>
#include <QString>

namespace forms::print {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime now() const = 0;
};

// The computer's local time.
class SystemClock : public Clock {
 public:
  QDateTime now() const override;
};

// Always the time it was set to.
class FixedClock : public Clock {
 public:
  explicit FixedClock(const QDateTime& time) : time_(time) {}
  void set(const QDateTime& time) { time_ = time; }
  QDateTime now() const override { return time_; }

 private:
  QDateTime time_;
};

// The date and time of printing as reports show it: "DD.MM.YY hh:mm" (24 hours),
// 5 March 2024 at 9:07 is "05.03.24 09:07".
QString printDateText(const QDateTime& time);

}  // namespace forms::print
