#pragma once

// Writes Game Maker 8 project files as the format's public description lays
// them out, for the reader's tests and benchmarks: a header, settings,
// triggers, constants, nine sections of zlib-packed resources, includes,
// extension packages, game information, libraries, room order and the tree.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <utility>
#include <vector>

#include "files/TextCodec.h"

namespace vestrel::testing {

struct WrittenResource {
  int section;  // 0 sounds … 4 scripts … 8 rooms
  QString name;
  QString code;     // scripts only
  QByteArray body;  // anything after the name, such as a picture
  bool exists = true;
};

class ProjectWriter {
 public:
  explicit ProjectWriter(int version) : version_(version) {}

  std::vector<std::pair<QString, QString>> constants;
  std::vector<WrittenResource> resources;
  QStringList packages;
  bool with_tree = true;

  QByteArray Write() const {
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
    // The twelve top groups; each section's resources sit in its group,
    // the first of them inside a subgroup "Sub".
    static constexpr int kTreeKinds[] = {2, 3, 6, 8, 7, 9, 12, 1, 4, 10, 11, 13};
    static constexpr int kSectionOfGroup[] = {1, 0, 2, 3, 4, 5, 6, 7, 8, -1, -1, -1};
    for (int g = 0; g < 12; ++g) {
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
    return out;
  }

 private:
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
  static void Block(QByteArray& out, const QByteArray& data) {
    const QByteArray packed = qCompress(data).mid(4);  // without Qt's length
    Int(out, qint32(packed.size()));
    out.append(packed);
  }

  int version_;
};

}  // namespace vestrel::testing
