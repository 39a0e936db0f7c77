<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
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
</context>
</TS>
