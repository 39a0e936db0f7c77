#pragma once

// Writes Game Maker project files as the format's public description lays
// them out, for the reader's tests and benchmarks. Game Maker 8 (800, 810): a
// header, settings, triggers, constants, nine sections of zlib-packed
// resources, includes, extension packages, game information, libraries, room
// order and the tree. Game Maker 6 (600) and 7 (701): a header, settings with
// the constants, nine sections of resources written out field by field,
// includes and extension packages (7 only), game information, libraries, room
// order and the tree; Game Maker 7's file obfuscated as that format does.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include "files/TextCodec.h"

namespace vestrel::testing {

struct WrittenResource {
  int section;  // 0 sounds … 4 scripts … 8 rooms
  QString name;
  QString code;  // scripts only
  // Game Maker 8: anything after the name, such as a picture. Game Maker 6
  // and 7: a sound's or sprite's or background's data, or the code of an
  // object's or time line's actions or of a room's instance.
  QByteArray body;
  bool exists = true;
};

class ProjectWriter {
 public:
  explicit ProjectWriter(int version) : version_(version) {}

  std::vector<std::pair<QString, QString>> constants;
  std::vector<WrittenResource> resources;
  QStringList packages;
  bool with_tree = true;
  // Game Maker 7's obfuscation: the seed of its swap table.
  qint32 seed = 20001;

  QByteArray Write() const {
    if (version_ < 800) return WriteOld();
    QByteArray out;
    Int(out, 1234321);
    Int(out, version_);
    Int(out, 4242);
    out.append(16, '\x11');
    Int(out, version_);
    Block(out, QByteArray(100, 's'));
    Int(out, 800);
    Int(out, 1);
    Block(out, QByteArray("trigger"));
    out.append(8, '\0');
    Int(out, 800);
    Int(out, int(constants.size()));
    for (const auto& [name, value] : constants) {
      String(out, name);
      String(out, value);
    }
    out.append(8, '\0');
    for (int section = 0; section < 9; ++section) {
      Int(out, 800);
      int count = 0;
      for (const WrittenResource& r : resources) count += r.section == section;
      Int(out, count);
      for (const WrittenResource& r : resources) {
        if (r.section != section) continue;
        QByteArray inner;
        Int(inner, r.exists ? 1 : 0);
        if (r.exists) {
          String(inner, r.name);
          inner.append(8, '\0');
          Int(inner, 800);
          if (section == 4) String(inner, r.code);
          inner.append(r.body);
        }
        Block(out, inner);
      }
    }
    Int(out, 100000);
    Int(out, 10000000);
    Int(out, 800);
    Int(out, 0);
    Int(out, 700);
    Int(out, int(packages.size()));
    for (const QString& package : packages) String(out, package);
    if (!with_tree) return out;
    Int(out, 800);
    Block(out, QByteArray("{\\rtf1 info}"));
    Int(out, 500);
    Int(out, 0);
    Int(out, 700);
    Int(out, 0);
    Tree(out, 12);
    return out;
  }

 private:
  QByteArray WriteOld() const {
    const bool gm7 = version_ >= 701;
    QByteArray out;
    Int(out, 1234321);
    Int(out, version_);
    Int(out, 4242);
    out.append(16, '\x11');
    // The settings, every choice a longint.
    Int(out, gm7 ? 702 : 600);
    for (int i = 0; i < (gm7 ? 22 : 20); ++i) Int(out, i % 2);
    Int(out, 2);  // an own loading bar: no back picture, a front one
    Int(out, -1);
    Picture(out, "front");
    Int(out, 1);  // an own picture while loading
    Picture(out, "loading");
    Int(out, 0);
    Int(out, 255);
    Int(out, 1);
    Sized(out, QByteArray(64, 'i'));  // the icon
    for (int i = 0; i < 4; ++i) Int(out, 0);
    String(out, QStringLiteral("Автор"));
    if (gm7)
      String(out, QStringLiteral("100"));
    else
      Int(out, 100);
    Double(out, 39000.5);
    String(out, QStringLiteral("Игра"));
    Int(out, int(constants.size()));
    for (const auto& [name, value] : constants) {
      String(out, name);
      String(out, value);
    }
    if (gm7) {
      for (int i = 0; i < 4; ++i) Int(out, i);
      for (int i = 0; i < 4; ++i) String(out, QStringLiteral("text"));
    } else {
      Int(out, 1);
      String(out, QStringLiteral("readme.txt"));
      for (int i = 0; i < 3; ++i) Int(out, 0);
    }
    for (int section = 0; section < 9; ++section) {
      Int(out, section == 5 ? 540 : 400);
      int count = 0;
      for (const WrittenResource& r : resources) count += r.section == section;
      Int(out, count);
      for (const WrittenResource& r : resources) {
        if (r.section != section) continue;
        Int(out, r.exists ? 1 : 0);
        if (!r.exists) continue;
        String(out, r.name);
        OldResource(out, r);
      }
    }
    Int(out, 100000);
    Int(out, 10000000);
    if (gm7) {
      Int(out, 620);  // one included file, kept in the project
      Int(out, 1);
      Int(out, 620);
      String(out, QStringLiteral("data.txt"));
      String(out, QStringLiteral("C:\\data.txt"));
      Int(out, 1);
      Int(out, 4);
      Int(out, 1);
      Sized(out, "data");
      Int(out, 2);
      String(out, QString());
      for (int i = 0; i < 3; ++i) Int(out, 1);
      Int(out, 700);
      Int(out, int(packages.size()));
      for (const QString& package : packages) String(out, package);
    }
    if (with_tree) {
      Int(out, gm7 ? 620 : 600);  // the game information
      Int(out, 0x180000FF);
      Int(out, 0);
      String(out, QStringLiteral("Game Information"));
      for (int i = 0; i < 8; ++i) Int(out, i);
      String(out, QStringLiteral("{\\rtf1 info}"));
      Int(out, 500);  // one library's code
      Int(out, 1);
      String(out, QStringLiteral("lib = 1;"));
      Int(out, gm7 ? 700 : 540);  // the room order
      Int(out, 2);
      Int(out, 0);
      Int(out, 1);
      Tree(out, gm7 ? 12 : 11);
    }
    return gm7 ? Obfuscate(out) : out;
  }

  void OldResource(QByteArray& out, const WrittenResource& r) const {
    switch (r.section) {
      case 0:  // a sound
        Int(out, 600);
        Int(out, 0);
        String(out, QStringLiteral(".wav"));
        String(out, r.name + QStringLiteral(".wav"));
        Int(out, 1);
        Sized(out, r.body);
        Int(out, 0);
        Double(out, 1.0);
        Double(out, 0.0);
        Int(out, 1);
        break;
      case 1:  // a sprite: size, bounding box, flags, origin, two subimages
        Int(out, 542);
        for (const int value : {32, 32, 0, 31, 31, 0, 1, 0, 1, 0, 1, 16, 16}) Int(out, value);
        Int(out, 2);
        Picture(out, r.body);
        Int(out, -1);
        break;
      case 2:  // a background, a tile set
        Int(out, 543);
        for (const int value : {64, 64, 0, 0, 1, 1, 16, 16, 0, 0, 0, 0}) Int(out, value);
        Int(out, 1);
        Picture(out, r.body);
        break;
      case 3:  // a path of two points
        Int(out, 530);
        for (const int value : {1, 0, 4, -1, 16, 16}) Int(out, value);
        Int(out, 2);
        for (int i = 0; i < 6; ++i) Double(out, i * 10.0);
        break;
      case 4:
        Int(out, 400);
        String(out, r.code);
        break;
      case 5:
        Int(out, 540);
        String(out, QStringLiteral("Arial"));
        for (const int value : {12, 0, 1, 32, 127}) Int(out, value);
        break;
      case 6:  // a time line of one moment
        Int(out, 500);
        Int(out, 1);
        Int(out, 30);
        Actions(out, r.body);
        break;
      case 7:  // an object: a create event, two alarms, the other kinds empty
        Int(out, 430);
        for (const int value : {-1, 0, 1, 0, 0, -100, -1}) Int(out, value);
        Int(out, 10);
        Int(out, 0);
        Actions(out, r.body);
        Int(out, -1);
        Int(out, -1);
        Int(out, 1);
        Actions(out, QByteArray("alarm_1"));
        Int(out, 0);
        Actions(out, QByteArray("alarm_0"));
        Int(out, -1);
        for (int kind = 3; kind <= 10; ++kind) Int(out, -1);
        break;
      case 8:  // a room with one instance and one tile
        Int(out, 541);
        String(out, QStringLiteral("Комната"));
        for (const int value : {640, 480, 16, 16, 0, 30, 0, 0xC0C0C0, 1}) Int(out, value);
        String(out, QStringLiteral("room_code = 1;"));
        Int(out, 8);
        for (int i = 0; i < 8 * 10; ++i) Int(out, i % 3);
        Int(out, 0);
        Int(out, 8);
        for (int i = 0; i < 8 * 14; ++i) Int(out, i % 5);
        Int(out, 1);
        for (const int value : {32, 32, 0, 100001}) Int(out, value);
        Sized(out, r.body);
        Int(out, 0);
        Int(out, 1);
        for (int i = 0; i < 10; ++i) Int(out, i);
        for (int i = 0; i < 14; ++i) Int(out, 1);
        break;
      default:
        break;
    }
  }

  // One action holding `code` as its first argument, in its list.
  void Actions(QByteArray& out, const QByteArray& code) const {
    Int(out, 400);
    Int(out, 1);
    Int(out, 440);
    for (const int value : {1, 603, 0, 0, 0, 1, 2}) Int(out, value);
    String(out, QString());
    String(out, QString());
    Int(out, 1);
    Int(out, 8);
    for (int i = 0; i < 8; ++i) Int(out, i == 0 ? 1 : 0);
    Int(out, -1);
    Int(out, 0);
    Int(out, 8);
    Sized(out, code);
    for (int i = 1; i < 8; ++i) String(out, QString());
    Int(out, 0);
  }

  // Game Maker 7's obfuscation: the header as it is, two counts of junk with
  // the seed between the runs, one byte as it is, then each byte plus its
  // place in the file, looked up in the seed's swap table.
  QByteArray Obfuscate(const QByteArray& plain) const {
    std::array<quint8, 256> table;
    for (int i = 0; i < 256; ++i) table[i] = quint8(i);
    const int a = 6 + seed % 250;
    const int b = seed / 250;
    for (int i = 1; i <= 10000; ++i) {
      const int j = 1 + (i * a + b) % 254;
      std::swap(table[j], table[j + 1]);
    }
    QByteArray out = plain.left(8);
    Int(out, 3);
    Int(out, 5);
    for (int i = 0; i < 3; ++i) Int(out, 1000 + i);
    Int(out, seed);
    for (int i = 0; i < 5; ++i) Int(out, 2000 + i);
    out.append(plain.at(8));
    for (qsizetype i = 9; i < plain.size(); ++i)
      out.append(char(table[(quint8(plain[i]) + out.size()) & 255]));
    return out;
  }

  void Tree(QByteArray& out, int roots) const {
    // The top groups (twelve, eleven before Game Maker 7); each section's resources sit in its
    // group, the first of them inside a subgroup "Sub".
    static constexpr int kTreeKinds[] = {2, 3, 6, 8, 7, 9, 12, 1, 4, 10, 11, 13};
    static constexpr int kSectionOfGroup[] = {1, 0, 2, 3, 4, 5, 6, 7, 8, -1, -1, -1};
    for (int g = 0; g < roots; ++g) {
      Int(out, 1);
      Int(out, kTreeKinds[g]);
      Int(out, 0);
      String(out, QStringLiteral("Group%1").arg(g));
      std::vector<const WrittenResource*> in_group;
      for (const WrittenResource& r : resources)
        if (r.exists && r.section == kSectionOfGroup[g]) in_group.push_back(&r);
      Int(out, int(in_group.size()));
      for (std::size_t i = 0; i < in_group.size(); ++i) {
        if (i == 0) {
          Int(out, 2);
          Int(out, kTreeKinds[g]);
          Int(out, 0);
          String(out, QStringLiteral("Sub"));
          Int(out, 1);
        }
        Int(out, 3);
        Int(out, kTreeKinds[g]);
        Int(out, int(i));
        String(out, in_group[i]->name);
        Int(out, 0);
      }
    }
  }

  static void Int(QByteArray& out, qint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
  }
  void String(QByteArray& out, const QString& text) const {
    const QByteArray bytes = version_ >= 810 ? text.toUtf8() : EncodeCp1251(text).value_or("?");
    Int(out, qint32(bytes.size()));
    out.append(bytes);
  }
  static void Double(QByteArray& out, double value) {
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    out.append(bytes, 8);
  }
  static void Sized(QByteArray& out, const QByteArray& data) {
    Int(out, qint32(data.size()));
    out.append(data);
  }
  // A picture as Game Maker 6 and 7 keep one: 10, then its length and bytes.
  static void Picture(QByteArray& out, const QByteArray& data) {
    Int(out, 10);
    Sized(out, data);
  }
  static void Block(QByteArray& out, const QByteArray& data) {
    const QByteArray packed = qCompress(data).mid(4);  // without Qt's length
    Int(out, qint32(packed.size()));
    out.append(packed);
  }

  int version_;
};

}  // namespace vestrel::testing
