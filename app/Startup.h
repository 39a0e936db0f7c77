#pragma once

namespace vestrel {

// The program's whole run: start-up sequence, event loop, shut-down.
int RunApplication(int argc, char** argv);

}  // namespace vestrel
