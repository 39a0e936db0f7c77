#include "app/Startup.h"

#include <QApplication>
#include <QMainWindow>

namespace vestrel {

int RunApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.show();
  return app.exec();
}

}  // namespace vestrel
