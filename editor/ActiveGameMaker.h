#pragma once

#include <QObject>

#include "dictionary/GameMakerVersion.h"

namespace vestrel {

// The one active version of the program. It starts as Game Maker 7; the user
// switches it from the menu. A switch takes effect at once: whatever shows
// something from the dictionary listens to Changed and refreshes itself, and
// whatever asks afterwards gets the new version.
class ActiveGameMaker : public QObject {
  Q_OBJECT

 public:
  static ActiveGameMaker& Instance();

  GameMakerVersion Version() const { return version_; }
  // Emits Changed only when the version really changes, after the switch.
  void SetVersion(GameMakerVersion version);

 Q_SIGNALS:
  void Changed(GameMakerVersion version);

 private:
  ActiveGameMaker() = default;

  GameMakerVersion version_ = GameMakerVersion::Gm7;
};

// The version the readers of the dictionary follow unless told another one.
inline GameMakerVersion ActiveVersion() { return ActiveGameMaker::Instance().Version(); }

}  // namespace vestrel
