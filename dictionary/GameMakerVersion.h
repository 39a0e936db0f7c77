#pragma once

#include <QObject>

namespace vestrel {

// The Game Maker whose language the editor speaks: its dictionary feeds the
// hint list, the colours of built-in names and the call tips, and a few
// palette actions write different calls for it.
enum class GameMakerVersion {
  Gm7,   // Game Maker 6 and 7: the classic dictionary
  Gm81,  // Game Maker 8.0 and 8.1, and the community's 8.2
};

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
