<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="Автор программы:">
        <source></source>
        <translation>Author:</translation>
    </message>
    <message id="команда Vestrel">
        <source></source>
        <translation>the Vestrel team</translation>
    </message>
    <message id="Спасибо за помощь:">
        <source></source>
        <translation>With thanks to:</translation>
    </message>
    <message id="Анне, Борису, Вере, Глебу">
        <source></source>
        <translation>Anna, Boris, Vera and Gleb</translation>
    </message>
    <message id="О программе...">
        <source></source>
        <translation>About...</translation>
    </message>
    <message id="Новые версии программы вы всегда найдёте на сайте:">
        <source></source>
        <translation>You can always find new versions of the program at:</translation>
    </message>
    <message id="%1:%2:%3: ошибка: %4">
        <source></source>
        <translation>%1:%2:%3: error: %4</translation>
    </message>
    <message id="%1:%2:%3: предупреждение: %4">
        <source></source>
        <translation>%1:%2:%3: warning: %4</translation>
    </message>
    <message id="Vestrel — редактор скриптов GML для Game Maker.">
        <source></source>
        <translation>Vestrel — a GML script editor for Game Maker.</translation>
    </message>
    <message id="Проверка скриптов без окон:">
        <source></source>
        <translation>Checking scripts without opening a window:</translation>
    </message>
    <message id="Показать эту справку.">
        <source></source>
        <translation>Show this help.</translation>
    </message>
    <message id="Показать название и версию программы.">
        <source></source>
        <translation>Show the program's name and version.</translation>
    </message>
    <message id="Запуститься без заставки, сразу с главным окном.">
        <source></source>
        <translation>Start without the splash screen, going straight to the main window.</translation>
    </message>
    <message id="Не открывая окон, проверить синтаксис скриптов (одного или нескольких) и вывести каждую ошибку и каждое предупреждение строкой &quot;файл:строка:столбец: ошибка: текст&quot; (или &quot;предупреждение: текст&quot;). Код выхода: 0 — ошибок нет, 1 — есть ошибки, 2 — какой-то файл не удалось прочитать.">
        <source></source>
        <translation>Check the syntax of one or more scripts without opening any window, and print each error and each warning as a line &quot;file:line:column: error: text&quot; (or &quot;warning: text&quot;). Exit status: 0 — no errors, 1 — errors found, 2 — a file could not be read.</translation>
    </message>
    <message id="Для --check: язык какого Game Maker проверять, 7 или 8.1. Без --gm — версия, выбранная в программе (Установки ввода → Версия Game Maker).">
        <source></source>
        <translation>For --check: which Game Maker's language to check against, 7 or 8.1. Without --gm, the version chosen in the program (Options → Game Maker Version).</translation>
    </message>
    <message id="Открыть скрипт как любой другой файл: при закрытии окна он не записывается обратно.">
        <source></source>
        <translation>Open a script as any other file: it is not written back when the window closes.</translation>
    </message>
    <message id="Скрипт, который открыть. Когда окно закрывается, текст записывается обратно в этот файл. С --check — скрипты, которые проверить. Имя, которое начинается с &quot;-&quot;, ставится после &quot;--&quot;.">
        <source></source>
        <translation>The script to open. When the window closes, the text is written back to this file. With --check, the scripts to check. A name that begins with &quot;-&quot; goes after &quot;--&quot;.</translation>
    </message>
    <message id="--open открывает скрипт, который не записывается обратно; скрипт для записи обратно с ним не указывается.">
        <source></source>
        <translation>--open opens a script that is not written back; a script to write back cannot be given with it.</translation>
    </message>
    <message id="--gm задаёт версию Game Maker только для --check.">
        <source></source>
        <translation>--gm sets the Game Maker version for --check only.</translation>
    </message>
    <message id="Неизвестная версия Game Maker &quot;%1&quot;: после --gm ставится 7 или 8.1.">
        <source></source>
        <translation>Unknown Game Maker version &quot;%1&quot;: --gm takes 7 or 8.1.</translation>
    </message>
    <message id="Для --check не указан ни один файл.">
        <source></source>
        <translation>No file given to --check.</translation>
    </message>
    <message id="Идёт загрузка…">
        <source></source>
        <translation>Loading…</translation>
    </message>
    <message id="Идёт загрузка %1…">
        <source></source>
        <translation>Loading %1…</translation>
    </message>
    <message id="списка функций">
        <source></source>
        <translation>the function list</translation>
    </message>
    <message id="кнопок">
        <source></source>
        <translation>buttons</translation>
    </message>
    <message id="Автор программы: команда Vestrel">
        <source></source>
        <translation>Author: the Vestrel team</translation>
    </message>
    <message id="--project задаёт проект игры только для --check.">
        <source></source>
        <translation>--project names a game&apos;s project only for --check.</translation>
    </message>
    <message id="Для --check: проект игры (файл .gm6, .gmk, .gm81 или проект Game Maker 8.2), чьи скрипты, ресурсы и константы знать; вызов того, чего нет ни в игре, ни в Game Maker, — ошибка.">
        <source></source>
        <translation>With --check: the game&apos;s project (a .gm6, .gmk or .gm81 file, or a Game Maker 8.2 project) whose scripts, resources and constants to know; a call of what neither the game nor Game Maker has is an error.</translation>
    </message>
    <message id="Нет папки расширений «%1».">
        <source></source>
        <translation>There is no extensions folder “%1”.</translation>
    </message>
    <message id="Для --check с --project: папка расширений Game Maker (extensions), где искать описания (.ged) пакетов расширений, которые использует игра; их функции и константы тогда известны, и число аргументов их функций проверяется.">
        <source></source>
        <translation>With --check and --project: Game Maker's extensions folder, where to look for the descriptions (.ged) of the extension packages the game uses; their functions and constants are then known, and the number of arguments of their functions is checked.</translation>
    </message>
    <message id="--extensions задаёт папку расширений только для --check с --project.">
        <source></source>
        <translation>--extensions names an extensions folder only for --check with --project.</translation>
    </message>
</context>
</TS>
