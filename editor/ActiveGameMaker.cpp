#include "editor/ActiveGameMaker.h"

namespace vestrel {

ActiveGameMaker& ActiveGameMaker::Instance() {
  // Never destroyed, so it outlives every listener, the application object
  // included.
  static ActiveGameMaker* const instance = new ActiveGameMaker;
  return *instance;
}

void ActiveGameMaker::SetVersion(GameMakerVersion version) {
  if (version == version_) return;
  version_ = version;
  Q_EMIT Changed(version);
}

}  // namespace vestrel
