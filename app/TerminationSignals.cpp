/*
 * Carries SIGTERM, SIGHUP and SIGINT from a signal handler to the event loop through a socket
 * pair: the handler writes one byte per signal, and a notifier on the other end emits Received for
 * each byte. Off Unix the object does nothing.
 */
#include "app/TerminationSignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace vestrel {

#ifdef Q_OS_UNIX
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int sockets[2] = {-1, -1};  // the handler writes to [0], the event loop reads [1]

void OnSignal(int number) {
  const int saved_errno = errno;
  const unsigned char byte = static_cast<unsigned char>(number);
  // Only a single write happens here, and errno is restored for the interrupted code; the socket
  // is non-blocking, so a full buffer drops the byte rather than hanging the handler.
  [[maybe_unused]] const ssize_t written = ::write(sockets[0], &byte, 1);
  errno = saved_errno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  // On failure no handler is installed and notifier_ stays null, which the destructor checks.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets) != 0) return;
  notifier_ = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Read);
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : kSignals) sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  if (!notifier_) return;
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int number : kSignals) sigaction(number, &action, nullptr);
  ::close(sockets[0]);
  ::close(sockets[1]);
  sockets[0] = sockets[1] = -1;
}

void TerminationSignals::Read() {
  // Reads until the socket is empty, since several signals may arrive before the notifier fires.
  unsigned char byte = 0;
  while (::read(sockets[1], &byte, 1) == 1) Q_EMIT Received(byte);
}

#else

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {}
TerminationSignals::~TerminationSignals() = default;
void TerminationSignals::Read() {}

#endif

}  // namespace vestrel
