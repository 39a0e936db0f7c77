<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="Файл проекта «%1» повреждён или обрезан: Vestrel не смог его прочитать.">
        <source></source>
        <translation>The project file “%1” is damaged or cut short: Vestrel could not read it.</translation>
    </message>
    <message id="«%1» — не файл проекта Game Maker.">
        <source></source>
        <translation>“%1” is not a Game Maker project file.</translation>
    </message>
    <message id="Нет файла проекта «%1».">
        <source></source>
        <translation>There is no project file “%1”.</translation>
    </message>
    <message id="Не удалось открыть проект «%1»: %2">
        <source></source>
        <translation>Could not open the project “%1”: %2</translation>
    </message>
    <message id="Файл проекта «%1» сохранён более новой версией Game Maker (формат %2): Vestrel читает файлы проектов Game Maker 6, 7, 8.0 и 8.1 и папки Game Maker 8.2.">
        <source></source>
        <translation>The project file “%1” was saved by a newer Game Maker (format %2): Vestrel reads Game Maker 6, 7, 8.0 and 8.1 project files and Game Maker 8.2 project folders.</translation>
    </message>
    <message id="Файл проекта «%1» сохранён старой версией Game Maker (формат %2): Vestrel читает файлы проектов Game Maker 6, 7, 8.0 и 8.1; откройте проект в Game Maker 6 или новее и сохраните его.">
        <source></source>
        <translation>The project file “%1” was saved by an old Game Maker (format %2): Vestrel reads Game Maker 6, 7, 8.0 and 8.1 project files; open the project in Game Maker 6 or newer and save it.</translation>
    </message>
    <message id="В папке «%1» нет проекта Game Maker: ни файла .gm82, ни «Global Game Settings.xml».">
        <source></source>
        <translation>The folder “%1” holds no Game Maker project: neither a .gm82 file nor “Global Game Settings.xml”.</translation>
    </message>
    <message id="В папке «%1» нет проекта Game Maker.">
        <source></source>
        <translation>The folder “%1” holds no Game Maker project.</translation>
    </message>
</context>
</TS>
