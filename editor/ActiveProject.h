#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "dictionary/GameNames.h"

namespace vestrel {

// The game whose scripts are being edited, when one is chosen: its project's
// path, its name and the names it gives (scripts, resources, constants).
// Like the Game Maker version it belongs to the whole program; whatever uses
// the names listens to Changed. The names are shared, never changed in
// place, so a check on a worker keeps the ones it started with.
class ActiveProject : public QObject {
  Q_OBJECT

 public:
  static ActiveProject& Instance();

  bool Chosen() const { return names_ != nullptr; }
  const QString& Path() const { return path_; }
  const QString& Name() const { return name_; }
  // Null without a project.
  std::shared_ptr<const GameNames> Names() const { return names_; }

  void Set(const QString& path, const QString& name, std::shared_ptr<const GameNames> names);
  void Clear();

 Q_SIGNALS:
  void Changed();

 private:
  ActiveProject() = default;

  QString path_;
  QString name_;
  std::shared_ptr<const GameNames> names_;
};

}  // namespace vestrel
