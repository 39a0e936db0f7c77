// Reading a game's project for its names: a Game Maker 8.1 project file, a
// Game Maker 7 one (obfuscated, every resource walked field by field), a
// Game Maker 8.2 project folder and a split project folder, each with 5,000
// resources (sprites with their pictures, sounds, objects, rooms and 1,000
// scripts of real code from the shared corpus), read and their names worked
// out (the scripts' signatures too) as Vestrel does on its worker. Prints the
// median of several reads in milliseconds. Target: under 500 ms each.
// Usage: bench_project [corpus folder] (default: ../shared/corpus from the
// project's root).

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "project/FolderProject.h"
#include "tests/support/ProjectWriter.h"

using namespace Qt::StringLiterals;

namespace {

double MedianMs(const QString& path, int runs, std::size_t* names) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    timer.start();
    // Ready means read and its names worked out, scripts' signatures too,
    // as the window's worker does.
    const vestrel::ProjectRead read = vestrel::ReadProject(path);
    const vestrel::GameNames game = vestrel::NamesOf(read.project, QString());
    times.push_back(double(timer.nsecsElapsed()) / 1e6);
    if (!read.ok) std::printf("not read: %s\n", qPrintable(read.error));
    *names = std::size_t(game.resources.size());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  using namespace vestrel;
  QCoreApplication app(argc, argv);
  const QString folder =
      argc > 1 ? QString::fromLocal8Bit(argv[1])
               : QFileInfo(QString::fromUtf8(__FILE__)).dir().filePath(u"../../shared/corpus"_s);
  QStringList code;
  for (const QString& file : QDir(folder).entryList({u"*.gml"_s}, QDir::Files)) {
    QFile in(QDir(folder).filePath(file));
    if (in.open(QIODevice::ReadOnly)) code << QString::fromUtf8(in.readAll());
  }
  if (code.isEmpty()) code << u"x = 1;"_s;

  // Pictures that pack as real ones do: noise with runs.
  QRandomGenerator random(5);
  QByteArray picture(32 * 32 * 4, '\0');
  for (qsizetype i = 0; i < picture.size(); ++i)
    picture[i] = char(i % 7 == 0 ? random.bounded(256) : 0x40);

  testing::ProjectWriter writer(810);
  const int sections[] = {1, 1, 0, 2, 4, 7, 7, 8, 6, 3};  // sprites twice, objects twice
  for (int i = 0; i < 5000; ++i) {
    const int section = sections[i % 10];
    writer.resources.push_back({section, u"res_%1"_s.arg(i),
                                section == 4 ? code[i % code.size()] : QString(),
                                section == 1 || section == 2 ? picture : QByteArray(64, 'r')});
  }
  for (int i = 0; i < 200; ++i) writer.constants.push_back({u"C_%1"_s.arg(i), QString::number(i)});

  QTemporaryDir dir;
  const QString file = dir.filePath(u"Game.gm81"_s);
  {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(writer.Write()) < 0) return 1;
  }
  const QString gm7_file = dir.filePath(u"Game.gmk"_s);
  {
    testing::ProjectWriter gm7(701);
    gm7.resources = writer.resources;
    gm7.constants = writer.constants;
    QFile out(gm7_file);
    if (!out.open(QIODevice::WriteOnly) || out.write(gm7.Write()) < 0) return 1;
  }
  // The same game as a Game Maker 8.2 folder.
  const QString root = dir.filePath(u"folder"_s);
  static const char* const kFolders[] = {"sounds", "sprites",   "backgrounds", "paths", "scripts",
                                         "fonts",  "timelines", "objects",     "rooms"};
  QDir().mkpath(root + u"/settings"_s);
  QFile(root + u"/Game.gm82"_s).open(QIODevice::WriteOnly);
  for (int section = 0; section < 9; ++section) {
    const QString kind = root + u"/"_s + QString::fromLatin1(kFolders[section]);
    QDir().mkpath(kind);
    QFile index(kind + u"/index.yyd"_s);
    if (!index.open(QIODevice::WriteOnly)) return 1;
    for (const testing::WrittenResource& r : writer.resources) {
      if (r.section != section) continue;
      index.write(r.name.toUtf8() + "\n");
      if (section != 4) continue;
      QFile script(kind + u"/"_s + r.name + u".gml"_s);
      if (script.open(QIODevice::WriteOnly)) script.write(r.code.toUtf8());
    }
  }

  // And as a split folder: each kind's resource list, scripts beside it.
  const QString split = dir.filePath(u"split"_s);
  static const char* const kSplitFolders[] = {"Sounds", "Sprites",    "Backgrounds",
                                              "Paths",  "Scripts",    "Fonts",
                                              "Time Lines", "Objects", "Rooms"};
  QDir().mkpath(split);
  QFile(split + u"/Global Game Settings.xml"_s).open(QIODevice::WriteOnly);
  for (int section = 0; section < 9; ++section) {
    const QString kind = split + u"/"_s + QString::fromLatin1(kSplitFolders[section]);
    QDir().mkpath(kind);
    QByteArray list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resources>\n";
    for (const testing::WrittenResource& r : writer.resources) {
      if (r.section != section) continue;
      list += "  <resource name=\"" + r.name.toUtf8() + "\" type=\"RESOURCE\"/>\n";
      if (section != 4) continue;
      QFile script(kind + u"/"_s + r.name + u".gml"_s);
      if (script.open(QIODevice::WriteOnly)) script.write(r.code.toUtf8());
    }
    QFile out(kind + u"/_resources.list.xml"_s);
    if (!out.open(QIODevice::WriteOnly) || out.write(list + "</resources>\n") < 0) return 1;
  }

  std::size_t names = 0;
  const double binary = MedianMs(file, 7, &names);
  std::printf("Game Maker 8.1 file, %zu names, %.1f MB: %.1f ms (target < 500 ms)\n", names,
              double(QFileInfo(file).size()) / 1e6, binary);
  const double gm7_ms = MedianMs(gm7_file, 7, &names);
  std::printf("Game Maker 7 file, %zu names, %.1f MB: %.1f ms (target < 500 ms)\n", names,
              double(QFileInfo(gm7_file).size()) / 1e6, gm7_ms);
  const double folder_ms = MedianMs(root, 7, &names);
  std::printf("Game Maker 8.2 folder, %zu names: %.1f ms (target < 500 ms)\n", names, folder_ms);
  const double split_ms = MedianMs(split, 7, &names);
  std::printf("Split project folder, %zu names: %.1f ms (target < 500 ms)\n", names, split_ms);
  return 0;
}
