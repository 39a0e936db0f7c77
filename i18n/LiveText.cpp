#include "i18n/LiveText.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QVariant>
#include <QWidget>

#include "i18n/Tr.h"

namespace vestrel {
namespace {

constexpr char kPrefix[] = "_vestrel_ru_";

QByteArray KeptName(const char* property) { return QByteArray(kPrefix) + property; }

void Retranslate(QObject* object) {
  for (const QByteArray& name : object->dynamicPropertyNames()) {
    if (!name.startsWith(kPrefix)) continue;
    const QByteArray property = name.mid(int(sizeof(kPrefix)) - 1);
    object->setProperty(property.constData(), Shown(object->property(name.constData()).toString()));
  }
}

}  // namespace

void SetShown(QObject* object, const char* property, const QString& russian) {
  object->setProperty(KeptName(property).constData(), russian);
  object->setProperty(property, Shown(russian));
}

QString KeptText(const QObject* object, const char* property) {
  return object->property(KeptName(property).constData()).toString();
}

void RetranslateAll() {
  for (QWidget* widget : QApplication::allWidgets()) {
    Retranslate(widget);
    // Actions belong to widgets; each is reached once, through its owner.
    for (QAction* action : widget->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
      Retranslate(action);
  }
}

}  // namespace vestrel
