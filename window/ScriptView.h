#pragma once

#include <QDialog>
#include <memory>

#include "dictionary/GameNames.h"
#include "project/GameProject.h"

namespace vestrel {

class CodeEditor;

// A script of a project file, which has no file of its own to open: its code
// in a window of its own, read-only and in GML colours, titled
// "scr_jump — проект Game (только чтение)". Esc closes it.
class ScriptView : public QDialog {
  Q_OBJECT

 public:
  ScriptView(const GameScript& script, const QString& project_name,
             const std::shared_ptr<const GameNames>& names, const QFont& font,
             QWidget* parent = nullptr);

  CodeEditor* Editor() const { return editor_; }
  QString ScriptName() const { return name_; }

 private:
  CodeEditor* editor_;
  QString name_;
};

}  // namespace vestrel
