<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="функция">
        <source></source>
        <translation>function</translation>
    </message>
    <message id="переменная">
        <source></source>
        <translation>variable</translation>
    </message>
    <message id="только чтение">
        <source></source>
        <translation>read-only</translation>
    </message>
    <message id="константа">
        <source></source>
        <translation>constant</translation>
    </message>
    <message id="массив">
        <source></source>
        <translation>array</translation>
    </message>
    <message id="изображение">
        <source></source>
        <translation>an image</translation>
    </message>
    <message id="звукозапись">
        <source></source>
        <translation>an audio file</translation>
    </message>
    <message id="видеозапись">
        <source></source>
        <translation>a video</translation>
    </message>
    <message id="шрифт">
        <source></source>
        <translation>a font</translation>
    </message>
    <message id="документ для печати">
        <source></source>
        <translation>a printable document</translation>
    </message>
    <message id="программа">
        <source></source>
        <translation>a program</translation>
    </message>
    <message id="архив">
        <source></source>
        <translation>an archive</translation>
    </message>
    <message id="двоичный файл">
        <source></source>
        <translation>a binary file</translation>
    </message>
    <message id="Найти">
        <source></source>
        <translation>Find</translation>
    </message>
    <message id="Далее">
        <source></source>
        <translation>Next</translation>
    </message>
    <message id="Назад">
        <source></source>
        <translation>Previous</translation>
    </message>
    <message id="Закрыть (Esc)">
        <source></source>
        <translation>Close (Esc)</translation>
    </message>
    <message id="Закрыть">
        <source></source>
        <translation>Close</translation>
    </message>
    <message id="Заменить на">
        <source></source>
        <translation>Replace with</translation>
    </message>
    <message id="Заменить">
        <source></source>
        <translation>Replace</translation>
    </message>
    <message id="Заменить все">
        <source></source>
        <translation>Replace All</translation>
    </message>
    <message id="Учитывать регистр">
        <source></source>
        <translation>Match case</translation>
    </message>
    <message id="Слово целиком">
        <source></source>
        <translation>Whole word</translation>
    </message>
    <message id="Не искать внутри имён: «hp» не найдётся в «hp_max»">
        <source></source>
        <translation>Don&apos;t match inside names: “hp” is not found in “hp_max”</translation>
    </message>
    <message id="Регулярное выражение">
        <source></source>
        <translation>Regular expression</translation>
    </message>
    <message id="Искать по шаблону; в замене \1…\9 — найденные группы, \0 — всё найденное">
        <source></source>
        <translation>Search by pattern; in the replacement \1…\9 stand for the captured groups, \0 for the whole match</translation>
    </message>
    <message id="По кругу">
        <source></source>
        <translation>Wrap around</translation>
    </message>
    <message id="Дойдя до конца, искать с начала (и наоборот)">
        <source></source>
        <translation>At the end, continue from the start (and the other way round)</translation>
    </message>
    <message id="Найти далее (%1)">
        <source></source>
        <translation>Find Next (%1)</translation>
    </message>
    <message id="Найти назад (%1)">
        <source></source>
        <translation>Find Previous (%1)</translation>
    </message>
    <message id="Не найдено">
        <source></source>
        <translation>Not found</translation>
    </message>
    <message id="достигнуто начало скрипта">
        <source></source>
        <translation>reached the start of the script</translation>
    </message>
    <message id="достигнут конец скрипта">
        <source></source>
        <translation>reached the end of the script</translation>
    </message>
    <message id="продолжено с конца">
        <source></source>
        <translation>continued from the end</translation>
    </message>
    <message id="продолжено с начала">
        <source></source>
        <translation>continued from the start</translation>
    </message>
    <message id="%1 из %2">
        <source></source>
        <translation>%1 of %2</translation>
    </message>
    <message id="Совпадений: %1">
        <source></source>
        <translation>Matches: %1</translation>
    </message>
    <message id="Перейти к строке">
        <source></source>
        <translation>Go to Line</translation>
    </message>
    <message id="Номер строки (1–%1):">
        <source></source>
        <translation>Line number (1–%1):</translation>
    </message>
    <message id="Перейти">
        <source></source>
        <translation>Go</translation>
    </message>
    <message id="Отмена">
        <source></source>
        <translation>Cancel</translation>
    </message>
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
    <message id="%1 — не читается: %2">
        <source></source>
        <translation>%1 — cannot be read: %2</translation>
    </message>
    <message id="Восстановить несохранённый текст от %1?">
        <source></source>
        <translation>Restore the unsaved text from %1?</translation>
    </message>
    <message id="Позже">
        <source></source>
        <translation>Later</translation>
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
    <message id="Не удалось открыть файл %1.">
        <source></source>
        <translation>Could not open the file %1.</translation>
    </message>
    <message id="Не удалось сохранить файл %1.">
        <source></source>
        <translation>Could not save the file %1.</translation>
    </message>
    <message id="Строка %1 длиннее %2 символов: это не похоже на скрипт, и редактор не сможет с ней работать.">
        <source></source>
        <translation>Line %1 is longer than %2 characters: this does not look like a script, and the editor cannot work with it.</translation>
    </message>
    <message id="Это папка, а не файл.">
        <source></source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message id="Файл слишком велик: %1 МБ. Vestrel открывает файлы до %2 МБ.">
        <source></source>
        <translation>The file is too large: %1 MB. Vestrel opens files of up to %2 MB.</translation>
    </message>
    <message id="Это не текст: по содержимому это %1. Vestrel открывает только текстовые файлы и не станет его перезаписывать.">
        <source></source>
        <translation>This is not text: by its content it is %1. Vestrel opens only text files and will not overwrite it.</translation>
    </message>
    <message id="«%1» ">
        <source></source>
        <translation>“%1” </translation>
    </message>
    <message id="Символ %1(U+%2) в строке %3 нельзя записать в кодировке Windows-1251. Замените или удалите его и сохраните снова.">
        <source></source>
        <translation>The character %1(U+%2) in line %3 cannot be written in the Windows-1251 encoding. Replace or delete it and save again.</translation>
    </message>
    <message id="Файл не записан.">
        <source></source>
        <translation>The file was not written.</translation>
    </message>
    <message id="Загрузка: %p%">
        <source></source>
        <translation>Loading: %p%</translation>
    </message>
    <message id="Ошибка: ">
        <source></source>
        <translation>Error: </translation>
    </message>
    <message id="Предупреждение: ">
        <source></source>
        <translation>Warning: </translation>
    </message>
    <message id="Ошибка в регулярном выражении, символ %1">
        <source></source>
        <translation>Error in the regular expression at character %1</translation>
    </message>
    <message id="Восстановить в другом окне">
        <source></source>
        <translation>Restore in Another Window</translation>
    </message>
    <message id="Не удалось запустить ещё одно окно Vestrel.">
        <source></source>
        <translation>Could not start another Vestrel window.</translation>
    </message>
    <message id="Заменено: %1">
        <source></source>
        <translation>Replaced: %1</translation>
    </message>
    <message id="Vestrel закрылся, не сохранив новый текст.">
        <source></source>
        <translation>Vestrel closed without saving a new text.</translation>
    </message>
    <message id="Vestrel закрылся, не сохранив изменения в «%1».">
        <source></source>
        <translation>Vestrel closed without saving the changes to “%1”.</translation>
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
    <message id="Начните вводить имя функции, переменной или константы">
        <source></source>
        <translation>Start typing the name of a function, variable or constant</translation>
    </message>
</context>
</TS>
