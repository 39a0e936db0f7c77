#pragma once

#include <QObject>

class QSocketNotifier;

namespace vestrel {

// Turns the requests to end that reach a program from outside its windows
// into a Qt signal on the main thread: SIGTERM (logout, shutdown, kill),
// SIGHUP (a closed terminal) and SIGINT (Ctrl+C) on Unix. A signal handler
// may do next to nothing, so it only writes the signal's number to a socket
// that the event loop watches. On Windows the session's end arrives as the
// session manager's request instead, and this does nothing.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;  // restores the default handling

 Q_SIGNALS:
  void Received(int signal_number);

 private:
  void Read();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vestrel
