#pragma once

#include <functional>

class QWidget;

namespace vestrel {

// Runs `work` once from the event loop, right after `window` has been
// painted for the first time, that is, once it is on screen. Work that the
// window does not need to appear waits for this, so that the window comes up
// sooner. Nothing runs if the window is destroyed first.
void AfterFirstPaint(QWidget* window, std::function<void()> work);

}  // namespace vestrel
