<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="Сохранить изменения в «%1»?">
        <source></source>
        <translation>Save changes to “%1”?</translation>
    </message>
    <message id="Если не сохранить, изменения будут потеряны.">
        <source></source>
        <translation>Your changes will be lost if you don&apos;t save them.</translation>
    </message>
    <message id="Сохранить">
        <source></source>
        <translation>Save</translation>
    </message>
    <message id="Не сохранять">
        <source></source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message id="Отмена">
        <source></source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
