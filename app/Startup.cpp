#include "app/Startup.h"

#include <QApplication>

#include "editor/TForm1.h"

namespace vestrel {

int RunApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vestrel"));
  const QStringList args = QApplication::arguments();
  TForm1 form(args.size() > 1 ? args.at(1) : QString());
  form.show();
  form.Form5();
  return app.exec();
}

}  // namespace vestrel
