#include "actions/SvgArt.h"

#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>

namespace vestrel {
namespace {

// One renderer per picture, parsed once and kept for the program's life.
QSvgRenderer& Renderer(const QString& path) {
  static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
  auto& renderer = renderers[path];
  if (!renderer) renderer = std::make_shared<QSvgRenderer>(path);
  return *renderer;
}

class SvgIconEngine : public QIconEngine {
 public:
  explicit SvgIconEngine(QString path) : path_(std::move(path)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    if (mode == QIcon::Disabled) painter->setOpacity(painter->opacity() * 0.4);
    Renderer(path_).render(painter, QRectF(rect));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    QPixmap pixmap(size * scale);
    pixmap.fill(Qt::transparent);
    {
      QPainter painter(&pixmap);
      paint(&painter, QRect(QPoint(0, 0), pixmap.size()), mode, state);
    }
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QIconEngine* clone() const override { return new SvgIconEngine(path_); }
  QString key() const override { return QStringLiteral("vestrel-svg"); }
  bool isNull() override { return !Renderer(path_).isValid(); }

 private:
  QString path_;
};

}  // namespace

QIcon SvgIcon(const QString& path) { return QIcon(new SvgIconEngine(path)); }

void PaintSvg(QPainter& painter, const QString& path, const QRectF& target) {
  Renderer(path).render(&painter, target);
}

}  // namespace vestrel
