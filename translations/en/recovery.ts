<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="Без имени">
        <source></source>
        <translation>Untitled</translation>
    </message>
    <message id="Восстановить несохранённый текст">
        <source></source>
        <translation>Recover Unsaved Text</translation>
    </message>
    <message id="Тексты, которые окна Vestrel не успели сохранить (после сбоя или завершения сеанса):">
        <source></source>
        <translation>Texts that Vestrel windows did not manage to save (after a crash or the end of a session):</translation>
    </message>
    <message id="Оставленных копий нет.">
        <source></source>
        <translation>No copies were left behind.</translation>
    </message>
    <message id="Восстановить">
        <source></source>
        <translation>Restore</translation>
    </message>
    <message id="Удалить">
        <source></source>
        <translation>Delete</translation>
    </message>
    <message id="Закрыть">
        <source></source>
        <translation>Close</translation>
    </message>
    <message id="%1 — не читается: %2">
        <source></source>
        <translation>%1 — cannot be read: %2</translation>
    </message>
    <message id="Восстановить в другом окне">
        <source></source>
        <translation>Restore in Another Window</translation>
    </message>
    <message id="Восстановить несохранённый текст от %1?">
        <source></source>
        <translation>Restore the unsaved text from %1?</translation>
    </message>
    <message id="Vestrel закрылся, не сохранив новый текст.">
        <source></source>
        <translation>Vestrel closed without saving a new text.</translation>
    </message>
    <message id="Vestrel закрылся, не сохранив изменения в «%1».">
        <source></source>
        <translation>Vestrel closed without saving the changes to “%1”.</translation>
    </message>
    <message id="Позже">
        <source></source>
        <translation>Later</translation>
    </message>
    <message id="Не удалось запустить ещё одно окно Vestrel.">
        <source></source>
        <translation>Could not start another Vestrel window.</translation>
    </message>
    <message id="файл пуст">
        <source></source>
        <translation>the file is empty</translation>
    </message>
    <message id="это не копия Vestrel">
        <source></source>
        <translation>this is not a Vestrel copy</translation>
    </message>
    <message id="копия оборвана">
        <source></source>
        <translation>the copy is cut short</translation>
    </message>
    <message id="заголовок копии повреждён">
        <source></source>
        <translation>the copy&apos;s header is damaged</translation>
    </message>
    <message id="текст копии повреждён">
        <source></source>
        <translation>the copy&apos;s text is damaged</translation>
    </message>
    <message id="Текст:">
        <source></source>
        <translation>Text:</translation>
    </message>
    <message id="Текст не отличается от файла на диске.">
        <source></source>
        <translation>The text is the same as the file on disk.</translation>
    </message>
    <message id="В копии нет строки %1 файла.">
        <source></source>
        <translation>The copy lacks line %1 of the file.</translation>
    </message>
    <message id="В копии нет строк %1 файла.">
        <source></source>
        <translation>The copy lacks lines %1 of the file.</translation>
    </message>
    <message id="Строка %1:">
        <source></source>
        <translation>Line %1:</translation>
    </message>
    <message id="Строки %1:">
        <source></source>
        <translation>Lines %1:</translation>
    </message>
    <message id="файл слишком велик">
        <source></source>
        <translation>the file is too large</translation>
    </message>
    <message id="не удалось создать папку «%1»">
        <source></source>
        <translation>could not create the folder “%1”</translation>
    </message>
    <message id="не удалось записать в папку «%1»">
        <source></source>
        <translation>could not write to the folder “%1”</translation>
    </message>
</context>
</TS>
