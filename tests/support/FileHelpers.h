#pragma once

// Reading and writing whole files in tests.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTest>

namespace vestrel {

// The file's bytes, or a marker that no file could hold when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A fixture of tests/data, as ReadAll gives it.
inline QByteArray TestData(const QString& name) {
  return ReadAll(QStringLiteral(VESTREL_TEST_DATA "/") + name);
}

// The fixtures whose content is not text, and the kind that refusing each
// one names.
struct NonTextFixture {
  const char* row;
  QString file;
  QString kind;
};
inline QList<NonTextFixture> NonTextFixtures() {
  return {{"PNG", QStringLiteral("picture.png"), QStringLiteral("изображение (image/png)")},
          {"ELF", QStringLiteral("program.elf"), QStringLiteral("программа")},
          {"PE", QStringLiteral("program.exe"), QStringLiteral("программа")},
          {"ZIP", QStringLiteral("archive.zip"), QStringLiteral("архив (application/zip)")},
          {"PDF", QStringLiteral("document.pdf"), QStringLiteral("(application/pdf)")}};
}

// Scripts of plain GML whose first bytes a content sniffer's magic takes for
// something else, and the MIME type it names: a 669 tracker module ("if" and
// a few bytes at fixed places, tests/data/push.gml), a DOS program ("MZ"), a
// MOD module ("MTM"), a bzip2 archive ("BZh").
struct MistakenText {
  const char* row;
  QByteArray bytes;
  QString sniffed;
};
inline QList<MistakenText> MistakenTexts() {
  return {{"669 module", TestData(QStringLiteral("push.gml")), QStringLiteral("audio/x-mod")},
          {"DOS program", "MZ = 1;\r\nfor (i = 0; i < MZ; i += 1) x += i;\r\n",
           QStringLiteral("application/x-ms-dos-executable")},
          {"MOD module", "MTM = 3; // turns\r\n", QStringLiteral("audio/x-mod")},
          {"bzip2 archive", "BZh = 0;\r\nBZh += 2;\r\n", QStringLiteral("application/x-bzip")}};
}

// Replaces the file with `bytes`; fails the running test if it cannot.
inline void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace vestrel
