#pragma once

#include <QRect>
#include <QWidget>
#include <chrono>

class QVariantAnimation;

namespace vestrel {

// ZoomOutline: a window outline that flies between two rectangles of the screen.
//
// It is the way a desktop shows a window opening out of a corner or closing
// into it: a frame with a caption strip, which never takes the mouse or the
// focus.
class ZoomOutline : public QWidget {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kFlight{250};

  // Whether the window system lets a program place a window anywhere on the
  // screen and cut it to shape; elsewhere (Wayland, say) a flight would show a
  // misplaced or solid block instead of an outline.
  static bool Supported();

  // Starts the flight and returns at once; the outline deletes itself when it
  // lands or when the application quits.
  static ZoomOutline* Fly(const QRect& from, const QRect& to,
                          std::chrono::milliseconds duration = kFlight);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ZoomOutline(const QRect& from, const QRect& to, std::chrono::milliseconds duration);
  void Place(const QRect& rect);

  QVariantAnimation* flight_ = nullptr;
};

}  // namespace vestrel
