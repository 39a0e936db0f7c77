#pragma once

#include <QStringList>
#include <functional>

namespace vestrel {

// Starts another Vestrel with `arguments`, as a process of its own that
// outlives this one: the program waiting for this process, Game Maker, is not
// held by it, and it shares none of this process's standard streams. Its
// window comes up without the splash screen, a step beside where windows
// open. Returns whether it started.
bool StartAnotherVestrel(const QStringList& arguments);

// Tests record the arguments instead; pass an empty function to restore.
void SetAnotherVestrelForTesting(std::function<bool(const QStringList&)> starter);

}  // namespace vestrel
