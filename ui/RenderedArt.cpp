#include "ui/RenderedArt.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace vestrel {
namespace {

const QHash<QString, RenderedPicture>& Index() {
  static const QHash<QString, RenderedPicture> index = [] {
    QHash<QString, RenderedPicture> pictures;
    QFile file(u":/art-index.txt"_s);
    if (!file.open(QIODevice::ReadOnly)) return pictures;
    for (const QByteArray& line : file.readAll().split('\n')) {
      const QList<QByteArray> fields = line.split(' ');
      if (fields.size() < 3) continue;
      RenderedPicture& picture = pictures[u":/"_s + QString::fromUtf8(fields[0])];
      picture.view = QSizeF(fields[1].toDouble(), fields[2].toDouble());
      for (qsizetype i = 3; i < fields.size(); ++i) {
        const QList<QByteArray> wh = fields[i].split('x');
        if (wh.size() == 2) picture.sizes.push_back({wh[0].toInt(), wh[1].toInt()});
      }
    }
    return pictures;
  }();
  return index;
}

}  // namespace

const RenderedPicture* RenderedArt(const QString& path) {
  const auto found = Index().constFind(path);
  return found == Index().constEnd() ? nullptr : &*found;
}

QString RenderedFile(const QString& path, const QSize& pixels) {
  return u"%1@%2x%3.png"_s.arg(path).arg(pixels.width()).arg(pixels.height());
}

QString RenderedFileAt(const QString& path, const QSize& pixels) {
  const RenderedPicture* picture = RenderedArt(path);
  if (!picture || std::find(picture->sizes.begin(), picture->sizes.end(), pixels) ==
                      picture->sizes.end())
    return QString();
  return RenderedFile(path, pixels);
}

}  // namespace vestrel
