#pragma once

// Writes extension package descriptions (.ged) as the format's public
// description lays them out, for the reader's tests: the package's fields,
// its "uses" lines, then its files, each with its functions (17 argument
// kinds each, used or not) and constants.

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <utility>
#include <vector>

namespace vestrel::testing {

struct WrittenFunction {
  QString name;
  int arguments;  // -1: any number
};

struct WrittenExtensionFile {
  QString name;
  std::vector<WrittenFunction> functions;
  std::vector<std::pair<QString, QString>> constants;
};

class ExtensionWriter {
 public:
  QString name = QStringLiteral("Pack");
  std::vector<WrittenExtensionFile> files;

  QByteArray Write() const {
    QByteArray out;
    Int(out, 700);
    Int(out, 1);  // editable
    String(out, name);
    for (const char* field : {"folder", "1.0", "author", "1/2/2010", "free", "about", ""})
      String(out, QString::fromLatin1(field));
    Int(out, 0);  // hidden
    Int(out, 1);  // one "uses" line
    String(out, QStringLiteral("Game Maker 8"));
    Int(out, int(files.size()));
    for (const WrittenExtensionFile& file : files) {
      Int(out, 700);
      String(out, file.name);
      String(out, QStringLiteral("C:\\source\\") + file.name);
      Int(out, 1);  // a DLL
      String(out, QStringLiteral("init"));
      String(out, QString());
      Int(out, int(file.functions.size()));
      for (const WrittenFunction& function : file.functions) {
        Int(out, 700);
        String(out, function.name);
        String(out, function.name + QStringLiteral("_external"));
        Int(out, 12);  // cdecl
        String(out, function.name + QStringLiteral("(...)"));
        Int(out, 0);  // hidden
        Int(out, function.arguments);
        for (int slot = 0; slot < 17; ++slot) Int(out, 2);  // real
        Int(out, 2);
      }
      Int(out, int(file.constants.size()));
      for (const auto& [constant, value] : file.constants) {
        Int(out, 700);
        String(out, constant);
        String(out, value);
        Int(out, 0);  // hidden
      }
    }
    return out;
  }

 private:
  static void Int(QByteArray& out, qint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
  }
  static void String(QByteArray& out, const QString& text) {
    const QByteArray bytes = text.toLatin1();
    Int(out, qint32(bytes.size()));
    out.append(bytes);
  }
};

}  // namespace vestrel::testing
