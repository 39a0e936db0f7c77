// Renders the program's SVG artwork into PNG files for a build without Qt SVG
// (the Windows one): every picture at the sizes the program shows it at, for
// screens at 100, 125, 150, 200 % and more, so that it stays crisp there. The
// artwork itself stays SVG in the repository; this runs on the build machine.
//
// Usage: render_pictures <resources dir> <out dir>
// Writes, below <out dir>:
//   <path>@<w>x<h>.png   one file a size, <path> as below resources/
//   art-index.txt        a line a picture: "<path> <view w> <view h> <w>x<h>..."
//   pictures.qrc         all of them, for rcc, at ":/<path>@<w>x<h>.png"
//   vestrel.ico          the program icon for the executable, 16 to 256 pixels

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <QtEndian>
#include <cstdio>
#include <vector>

namespace {

// The sizes (in pixels) a picture is drawn at, from where it is shown.
std::vector<QSize> SizesFor(const QString& path, const QSizeF& view) {
  auto scaled = [](QSize base, std::initializer_list<double> scales) {
    std::vector<QSize> sizes;
    for (const double scale : scales) sizes.push_back((QSizeF(base) * scale).toSize());
    return sizes;
  };
  const std::initializer_list<double> kScreens = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0};
  if (path == u"pictures/vestrel.svg") {  // the window icon: its sizes are pixels already
    std::vector<QSize> sizes;
    for (const int side : {16, 20, 24, 32, 40, 48, 64, 96, 128, 256}) sizes.push_back({side, side});
    return sizes;
  }
  // The large pictures up to 200 %; beyond, they are scaled from that.
  const std::initializer_list<double> kLarge = {1.0, 1.25, 1.5, 2.0};
  if (path == u"pictures/splash.svg") return scaled({316, 271}, kLarge);
  if (path.startsWith(u"pictures/background_")) return scaled({292, 434}, kLarge);
  if (path.startsWith(u"pictures/logo_")) return scaled({298, 164}, kLarge);  // the page's width
  if (path.startsWith(u"icons/")) {
    std::vector<QSize> sizes = scaled({24, 24}, kScreens);
    for (const QSize small : scaled({16, 16}, {1.0, 2.0})) sizes.push_back(small);  // 24 is there
    return sizes;
  }
  return scaled(view.toSize(), kLarge);
}

QImage Render(QSvgRenderer& renderer, const QSize& size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

// An ICO file of PNG images (Windows Vista on reads those), largest last.
bool WriteIco(const QString& file, QSvgRenderer& renderer) {
  const int sides[] = {16, 20, 24, 32, 40, 48, 64, 256};
  std::vector<QByteArray> images;
  for (const int side : sides) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!Render(renderer, {side, side}).save(&buffer, "PNG")) return false;
    images.push_back(png);
  }
  QByteArray ico;
  auto put16 = [&ico](quint16 value) { ico.append(reinterpret_cast<const char*>(&value), 2); };
  auto put32 = [&ico](quint32 value) { ico.append(reinterpret_cast<const char*>(&value), 4); };
  put16(qToLittleEndian<quint16>(0));
  put16(qToLittleEndian<quint16>(1));  // an icon
  put16(qToLittleEndian<quint16>(quint16(images.size())));
  quint32 offset = 6 + 16 * quint32(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int side = sides[i];
    ico.append(char(side >= 256 ? 0 : side));  // 0 means 256
    ico.append(char(side >= 256 ? 0 : side));
    ico.append(char(0));  // no palette
    ico.append(char(0));
    put16(qToLittleEndian<quint16>(1));   // planes
    put16(qToLittleEndian<quint16>(32));  // bits a pixel
    put32(qToLittleEndian<quint32>(quint32(images[i].size())));
    put32(qToLittleEndian<quint32>(offset));
    offset += quint32(images[i].size());
  }
  for (const QByteArray& png : images) ico += png;
  QFile out(file);
  return out.open(QIODevice::WriteOnly) && out.write(ico) == ico.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: render_pictures <resources dir> <out dir>\n", stderr);
    return 2;
  }
  const QDir resources(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
  const QDir out(QString::fromLocal8Bit(argv[2]));
  if (!QDir().mkpath(out.path())) return 1;

  QStringList paths;
  QDirIterator it(resources.path(), {QStringLiteral("*.svg")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) paths << resources.relativeFilePath(it.next());
  paths.sort();

  QString index;
  QString qrc = QStringLiteral(
      "<RCC>\n  <qresource prefix=\"/\">\n"
      "    <file>art-index.txt</file>\n");
  for (const QString& path : paths) {
    QSvgRenderer renderer(resources.filePath(path));
    if (!renderer.isValid()) {
      std::fprintf(stderr, "render_pictures: cannot read %s\n", qPrintable(path));
      return 1;
    }
    const QSizeF view = renderer.viewBoxF().size();
    index += QStringLiteral("%1 %2 %3").arg(path).arg(view.width()).arg(view.height());
    for (const QSize& size : SizesFor(path, view)) {
      const QString name =
          QStringLiteral("%1@%2x%3.png").arg(path).arg(size.width()).arg(size.height());
      if (!QDir().mkpath(QFileInfo(out.filePath(name)).path()) ||
          !Render(renderer, size).save(out.filePath(name), "PNG")) {
        std::fprintf(stderr, "render_pictures: cannot write %s\n", qPrintable(name));
        return 1;
      }
      index += QStringLiteral(" %1x%2").arg(size.width()).arg(size.height());
      qrc += QStringLiteral("    <file>%1</file>\n").arg(name);
    }
    index += u'\n';
    if (path == u"pictures/vestrel.svg" &&
        !WriteIco(out.filePath(QStringLiteral("vestrel.ico")), renderer)) {
      std::fputs("render_pictures: cannot write vestrel.ico\n", stderr);
      return 1;
    }
  }
  qrc += QStringLiteral("  </qresource>\n</RCC>\n");
  for (const auto& [name, text] : {std::pair{QStringLiteral("art-index.txt"), index},
                                   std::pair{QStringLiteral("pictures.qrc"), qrc}}) {
    QFile file(out.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) return 1;
  }
  return 0;
}
