#include "ui/AnotherWindow.h"

#include <QCoreApplication>
#include <QProcess>

namespace vestrel {
namespace {

std::function<bool(const QStringList&)>& Starter() {
  static std::function<bool(const QStringList&)> starter;
  return starter;
}

}  // namespace

bool StartAnotherVestrel(const QStringList& arguments) {
  const QStringList all =
      QStringList{QStringLiteral("--no-splash"), QStringLiteral("--beside")} + arguments;
  if (Starter()) return Starter()(all);
  QProcess process;
  process.setProgram(QCoreApplication::applicationFilePath());
  process.setArguments(all);
  // A pipe Game Maker (or a terminal) holds open must not wait for the new
  // window too.
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  return process.startDetached();
}

void SetAnotherVestrelForTesting(std::function<bool(const QStringList&)> starter) {
  Starter() = std::move(starter);
}

}  // namespace vestrel
