#pragma once

#include <QString>
#include <QWidget>

namespace vestrel {

// SvgPicture: a picture drawn from an SVG resource, crisp at any size and pixel ratio.
class SvgPicture : public QWidget {
  Q_OBJECT

 public:
  enum class Fit {
    kStretch,     // fills the widget
    kKeepAspect,  // as large as fits, centred, proportions kept
  };

  SvgPicture(const QString& path, Fit fit, QWidget* parent = nullptr);

  const QString& Path() const { return path_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString path_;
  Fit fit_;
  bool painted_ = false;
};

}  // namespace vestrel
