#include "editor/ActiveProject.h"

namespace vestrel {

ActiveProject& ActiveProject::Instance() {
  static ActiveProject instance;
  return instance;
}

void ActiveProject::Set(const QString& path, const QString& name,
                        std::shared_ptr<const GameNames> names) {
  path_ = path;
  name_ = name;
  names_ = std::move(names);
  Q_EMIT Changed();
}

void ActiveProject::Clear() {
  if (!names_ && path_.isEmpty()) return;
  path_.clear();
  name_.clear();
  names_.reset();
  Q_EMIT Changed();
}

}  // namespace vestrel
