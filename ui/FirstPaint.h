#pragma once

#include <functional>

class QWidget;

namespace vestrel {

// Runs `work` once from the event loop after `window` has been painted for
// the first time, that is, once it is on screen, as soon as the loop has
// nothing else to do. Work that the window does not need to appear waits for
// this, so that the window comes up, and answers, sooner. Nothing runs if
// the window is destroyed first.
void AfterFirstPaint(QWidget* window, std::function<void()> work);

}  // namespace vestrel
