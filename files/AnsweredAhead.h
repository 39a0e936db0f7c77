#pragma once

#include <QElapsedTimer>
#include <QString>
#include <mutex>
#include <optional>

namespace vestrel {

// One answer about a path, worked out ahead (on a thread of its own, while
// the program starts) for the question the start will ask: the next question
// gets it if it is about that same path, and no later one does. Older than a
// few seconds it is no longer given either: it was for the start.
template <typename T>
class AnsweredAhead {
 public:
  void Put(const QString& path, T answer) {
    std::lock_guard lock(mutex_);
    path_ = path;
    answer_ = std::move(answer);
    age_.start();
  }

  std::optional<T> Take(const QString& path) {
    std::lock_guard lock(mutex_);
    std::optional<T> answer;
    if (answer_ && path_ == path && age_.elapsed() < kFreshMs) answer = std::move(answer_);
    answer_.reset();
    return answer;
  }

 private:
  static constexpr qint64 kFreshMs = 10000;
  std::mutex mutex_;
  QString path_;
  std::optional<T> answer_;
  QElapsedTimer age_;
};

}  // namespace vestrel
