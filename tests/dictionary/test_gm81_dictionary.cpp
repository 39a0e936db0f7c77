// The Game Maker 8.1 dictionary: its shape, the form of every entry, and
// spot checks of signatures against the manual and the argument counts of
// the Game Maker 8 runtime.

#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "dictionary/DictionaryEntry.h"
#include "dictionary/Gm81Dictionary.h"
#include "tests/support/DictionaryChecks.h"

namespace vestrel {
namespace {

constexpr ExpectedTable kExpectedTables[] = {
    {'a', 25, 18}, {'b', 54, 60}, {'c', 90, 47}, {'d', 335, 96}, {'e', 125, 72}, {'f', 63, 50},
    {'g', 18, 31}, {'h', 14, 52}, {'i', 44, 62}, {'j', 14, 32},  {'k', 17, 28},  {'l', 9, 20},
    {'m', 95, 59}, {'n', 1, 6},   {'o', 24, 43}, {'p', 169, 75}, {'r', 52, 109}, {'s', 164, 89},
    {'t', 57, 52}, {'v', 89, 48}, {'w', 43, 42}, {'x', 3, 9},    {'y', 3, 9},
};

QString Text(std::string_view entry) {
  return QString::fromLatin1(entry.data(), static_cast<qsizetype>(entry.size()));
}

QStringList AllEntries() {
  QStringList entries;
  for (const DictionaryTable& table : Gm81DictionaryTables()) {
    for (const std::string_view entry : table.entries) entries << Text(entry);
  }
  return entries;
}

// What the user types: the entry without parameters, index range or marker.
QString NameOf(QString entry) {
  const qsizetype open = entry.indexOf(QRegularExpression("[([]"));
  if (open >= 0) entry.truncate(open);
  if (entry.endsWith('*') || entry.endsWith('#')) entry.chop(1);
  return entry;
}

}  // namespace

class Gm81DictionaryTest : public QObject {
  Q_OBJECT

 private slots:
  void tablesHaveTheirLettersCountsAndCapacities() {
    VerifyTables(Gm81DictionaryTables(), kExpectedTables, 1508);
  }

  void everyEntryIsWellFormed() {
    // A function's parameters (the optional ones in brackets after the
    // others, then perhaps "..."), or an index range with an optional
    // read-only star, or a plain name with an optional marker.
    const QString name = "[a-z0-9_]+";
    const QString optional = R"(\[)" + name + R"(\])";
    const QString parameters =
        QString(R"((%1(,%1)*(,%2)*|%2(,%2)*)(,\.\.\.)?)").arg(name, optional);
    const QRegularExpression form(
        QString(R"(^[a-z][a-z0-9_]*(\((%1)?\)|\[0\.\.\.?[0-9]+\]\*?|[*#]?)$)").arg(parameters));
    for (const DictionaryTable& table : Gm81DictionaryTables()) {
      qsizetype longest = 0;
      for (const std::string_view entry : table.entries) {
        const QString text = Text(entry);
        const QByteArray where = text.toLatin1();
        QVERIFY2(!text.isEmpty() && text.front() == QLatin1Char(table.letter), where);
        QVERIFY2(text.size() <= table.capacity, where);
        // The one irregular signature kept verbatim: an unnamed first
        // parameter.
        QVERIFY2(form.match(text).hasMatch() || text.startsWith("highscore_show_ext(,"), where);
        longest = std::max(longest, text.size());
      }
      // Each table is laid out exactly for its longest entry.
      QCOMPARE(longest, static_cast<qsizetype>(table.capacity));
    }
  }

  void namesAreUniqueWithinEachTable() {
    for (const DictionaryTable& table : Gm81DictionaryTables()) {
      QHash<QString, int> seen;
      for (const std::string_view entry : table.entries) ++seen[NameOf(Text(entry))];
      for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        // The manual has path_scale both as a variable and as a function.
        const int allowed = it.key() == "path_scale" ? 2 : 1;
        QVERIFY2(it.value() == allowed, it.key().toLatin1());
      }
    }
  }

  void wholeListIsIntact() {
    QCOMPARE(Fingerprint(Gm81DictionaryTables()), std::uint64_t{0xe7a0b7f8c58a90c4u});

    const QStringList all = AllEntries();
    QCOMPARE(all.front(), "argument_relative*");
    QCOMPARE(all.back(), "ystart");
    const auto tables = Gm81DictionaryTables();
    QCOMPARE(Text(tables[3].entries.front()), "degtorad(x)");
    QCOMPARE(Text(tables[3].entries.back()),
             "d3d_model_floor(ind,x1,y1,z1,x2,y2,z2,hrepeat,vrepeat)");
  }

  // The argument lists that Game Maker 8 changed: the image loading and
  // grabbing functions take removeback and smooth, and lost preload.
  void changedSignaturesFollowGameMaker8_data() {
    QTest::addColumn<QString>("entry");
    for (const char* entry : {
             "sprite_add(fname,imgnumb,removeback,smooth,xorig,yorig)",
             "sprite_replace(ind,fname,imgnumb,removeback,smooth,xorig,yorig)",
             "sprite_create_from_screen(x,y,w,h,removeback,smooth,xorig,yorig)",
             "sprite_add_from_screen(ind,x,y,w,h,removeback,smooth)",
             "sprite_create_from_surface(id,x,y,w,h,removeback,smooth,xorig,yorig)",
             "sprite_add_from_surface(ind,id,x,y,w,h,removeback,smooth)",
             "background_add(fname,removeback,smooth)",
             "background_replace(ind,fname,removeback,smooth)",
             "background_create_color(w,h,col)",
             "background_create_gradient(w,h,col1,col2,kind)",
             "background_create_from_screen(x,y,w,h,removeback,smooth)",
             "background_create_from_surface(id,x,y,w,h,removeback,smooth)",
         }) {
      QTest::newRow(entry) << QString::fromLatin1(entry);
    }
  }

  void changedSignaturesFollowGameMaker8() {
    QFETCH(QString, entry);
    const QStringList all = AllEntries();
    QVERIFY(all.contains(entry));
    // The old argument list is gone: the name occurs once.
    QCOMPARE(all.filter(QRegularExpression("^" + NameOf(entry) + "\\(")).size(), 1);
  }

  void removedNamesAreAbsent() {
    QStringList names;
    for (const QString& entry : AllEntries()) names << NameOf(entry);
    for (const char* removed :
         {"sprite_get_precise", "sprite_get_transparent", "sprite_get_smooth", "sprite_get_preload",
          "sprite_get_bbox_mode", "sprite_set_bbox_mode", "sprite_set_bbox", "sprite_set_precise",
          "background_get_transparent", "background_get_smooth", "background_get_preload",
          "sound_3d_set_distance_factor", "sound_3d_set_rolloff_factor",
          "sound_3d_set_doppler_factor", "sound_3d_set_listener_position",
          "sound_3d_set_listener_velocity", "sound_3d_set_listener_orientation"}) {
      QVERIFY2(!names.contains(removed), removed);
    }
  }

  // Entries checked by hand against the Game Maker 8 manual: additions,
  // renamed parameters and read-only markers.
  void manualEntriesArePresent_data() {
    QTest::addColumn<QString>("entry");
    for (const char* entry : {
             "irandom(x)",
             "random_range(x1,x2)",
             "draw_line_width(x1,y1,x2,y2,w)",
             "draw_set_circle_precision(precision)",
             "draw_line_width_color(x1,y1,x2,y2,w,col1,col2)",
             "sprite_assign(ind,spr)",
             "sprite_collision_mask(ind,sepmasks,bboxmode,bbleft,bbright,bbtop,bbbottom,kind,"
             "tolerance)",
             "background_assign(ind,back)",
             "background_add_background(fname)",
             "background_replace_background(ind,fname)",
             "splash_show_video(fname,loop)",
             "splash_show_text(fname,delay)",
             "splash_show_image(fname,delay)",
             "message_button(spr)",
             "room_first*",
             "room_width*",
             "timeline_running",
             "pt_shape_snow#",
         }) {
      QTest::newRow(entry) << QString::fromLatin1(entry);
    }
  }

  void manualEntriesArePresent() {
    QFETCH(QString, entry);
    QVERIFY(AllEntries().contains(entry));
  }

  // Argument counts read from the Game Maker 8 runtime's function table.
  void parameterCountsMatchTheRuntime_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");  // -1: any number more
    QTest::newRow("no arguments") << "window_center" << 0 << 0;
    QTest::newRow("display_set_all") << "display_set_all" << 4 << 4;
    QTest::newRow("draw_healthbar") << "draw_healthbar" << 11 << 11;
    QTest::newRow("draw_sprite_ext") << "draw_sprite_ext" << 9 << 9;
    QTest::newRow("draw_text_transformed_color") << "draw_text_transformed_color" << 11 << 11;
    QTest::newRow("draw_text_ext_transformed_color")
        << "draw_text_ext_transformed_color" << 13 << 13;
    QTest::newRow("highscore_show_ext") << "highscore_show_ext" << 7 << 7;
    QTest::newRow("show_text") << "show_text" << 4 << 4;
    QTest::newRow("message_input_font") << "message_input_font" << 4 << 4;
    QTest::newRow("export_include_file_location") << "export_include_file_location" << 2 << 2;
    QTest::newRow("splash_set_size") << "splash_set_size" << 2 << 2;
    QTest::newRow("sprite_save") << "sprite_save" << 3 << 3;
    QTest::newRow("sprite_collision_mask") << "sprite_collision_mask" << 9 << 9;
    QTest::newRow("background_create_from_surface") << "background_create_from_surface" << 7 << 7;
    // Extra arguments go on to the code that runs; like every function with
    // an open list, the number of arguments is not checked.
    QTest::newRow("execute_string") << "execute_string" << 0 << -1;
    QTest::newRow("execute_file") << "execute_file" << 0 << -1;
    // Optional: the antialiasing level, the drive.
    QTest::newRow("display_reset") << "display_reset" << 0 << 1;
    QTest::newRow("disk_free") << "disk_free" << 0 << 1;
    QTest::newRow("disk_size") << "disk_size" << 0 << 1;
  }

  void parameterCountsMatchTheRuntime() {
    QFETCH(QString, name);
    QFETCH(int, min);
    QFETCH(int, max);
    const QStringList found = AllEntries().filter(QRegularExpression("^" + name + "\\("));
    QCOMPARE(found.size(), 1);
    const std::string entry = found.front().toStdString();
    const ArgumentRange range = ReadEntry(entry).arguments;
    QCOMPARE(range.min, min);
    QCOMPARE(range.max, max);
  }
};

}  // namespace vestrel

QTEST_GUILESS_MAIN(vestrel::Gm81DictionaryTest)
#include "test_gm81_dictionary.moc"
