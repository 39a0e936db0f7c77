<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="Начните вводить имя функции, переменной или константы">
        <source></source>
        <translation>Start typing the name of a function, variable or constant</translation>
    </message>
    <message id="команда Vestrel, vestrel@example.org">
        <source></source>
        <translation>the Vestrel team, vestrel@example.org</translation>
    </message>
    <message id="RTF файлы (*.rtf)">
        <source></source>
        <translation>RTF files (*.rtf)</translation>
    </message>
    <message id="TXT файлы (*.txt)">
        <source></source>
        <translation>TXT files (*.txt)</translation>
    </message>
    <message id="Все файлы (*.*) (*.*)">
        <source></source>
        <translation>All files (*.*) (*.*)</translation>
    </message>
    <message id="Остановить загрузку">
        <source></source>
        <translation>Stop loading</translation>
    </message>
    <message id="&amp;Файл">
        <source></source>
        <translation>&amp;File</translation>
    </message>
    <message id="&amp;Новый">
        <source></source>
        <translation>&amp;New</translation>
    </message>
    <message id="&amp;Открыть...">
        <source></source>
        <translation>&amp;Open...</translation>
    </message>
    <message id="&amp;Сохранить">
        <source></source>
        <translation>&amp;Save</translation>
    </message>
    <message id="Сохранить &amp;как...">
        <source></source>
        <translation>Save &amp;As...</translation>
    </message>
    <message id="Ко&amp;дировка">
        <source></source>
        <translation>&amp;Encoding</translation>
    </message>
    <message id="Открыть заново в &amp;Windows-1251">
        <source></source>
        <translation>Reopen in &amp;Windows-1251</translation>
    </message>
    <message id="Открыть заново в &amp;UTF-8">
        <source></source>
        <translation>Reopen in &amp;UTF-8</translation>
    </message>
    <message id="Сохранять в W&amp;indows-1251">
        <source></source>
        <translation>Save in W&amp;indows-1251</translation>
    </message>
    <message id="Сохранять в U&amp;TF-8">
        <source></source>
        <translation>Save in U&amp;TF-8</translation>
    </message>
    <message id="Окончания строк CR LF (&amp;Windows)">
        <source></source>
        <translation>CR LF Line Ends (&amp;Windows)</translation>
    </message>
    <message id="Окончания строк LF (Game Maker 8.2, &amp;Linux)">
        <source></source>
        <translation>LF Line Ends (Game Maker 8.2, &amp;Linux)</translation>
    </message>
    <message id="Окончания строк &amp;CR">
        <source></source>
        <translation>&amp;CR Line Ends</translation>
    </message>
    <message id="&amp;Восстановить...">
        <source></source>
        <translation>&amp;Recover...</translation>
    </message>
    <message id="Недавние &amp;файлы">
        <source></source>
        <translation>Recent &amp;Files</translation>
    </message>
    <message id="В&amp;ыход">
        <source></source>
        <translation>E&amp;xit</translation>
    </message>
    <message id="&amp;Правка">
        <source></source>
        <translation>&amp;Edit</translation>
    </message>
    <message id="&amp;Отменить">
        <source></source>
        <translation>&amp;Undo</translation>
    </message>
    <message id="&amp;Повторить">
        <source></source>
        <translation>&amp;Redo</translation>
    </message>
    <message id="Вы&amp;резать">
        <source></source>
        <translation>Cu&amp;t</translation>
    </message>
    <message id="&amp;Копировать">
        <source></source>
        <translation>&amp;Copy</translation>
    </message>
    <message id="Вст&amp;авить">
        <source></source>
        <translation>&amp;Paste</translation>
    </message>
    <message id="Выделить &amp;всё">
        <source></source>
        <translation>Select &amp;All</translation>
    </message>
    <message id="&amp;Найти...">
        <source></source>
        <translation>&amp;Find...</translation>
    </message>
    <message id="&amp;Заменить...">
        <source></source>
        <translation>R&amp;eplace...</translation>
    </message>
    <message id="Перейти к &amp;строке...">
        <source></source>
        <translation>&amp;Go to Line...</translation>
    </message>
    <message id="Сл&amp;едующая ошибка">
        <source></source>
        <translation>&amp;Next Problem</translation>
    </message>
    <message id="Пре&amp;дыдущая ошибка">
        <source></source>
        <translation>Pre&amp;vious Problem</translation>
    </message>
    <message id="Найти далее">
        <source></source>
        <translation>Find Next</translation>
    </message>
    <message id="Найти назад">
        <source></source>
        <translation>Find Previous</translation>
    </message>
    <message id="Открыть меню">
        <source></source>
        <translation>Open the menu</translation>
    </message>
    <message id="Следующая часть окна">
        <source></source>
        <translation>Next part of the window</translation>
    </message>
    <message id="Предыдущая часть окна">
        <source></source>
        <translation>Previous part of the window</translation>
    </message>
    <message id="&amp;Установки ввода">
        <source></source>
        <translation>&amp;Options</translation>
    </message>
    <message id="&amp;Шрифт">
        <source></source>
        <translation>&amp;Font</translation>
    </message>
    <message id="&amp;Цвет зада">
        <source></source>
        <translation>Background &amp;Color</translation>
    </message>
    <message id="&amp;Перенос по словам">
        <source></source>
        <translation>&amp;Word Wrap</translation>
    </message>
    <message id="&amp;Номера строк">
        <source></source>
        <translation>Line &amp;Numbers</translation>
    </message>
    <message id="Проверять с&amp;интаксис">
        <source></source>
        <translation>Check &amp;Syntax</translation>
    </message>
    <message id="О&amp;тступ табуляцией">
        <source></source>
        <translation>Indent with &amp;Tabs</translation>
    </message>
    <message id="Показывать &amp;заставку">
        <source></source>
        <translation>Show S&amp;plash Screen</translation>
    </message>
    <message id="Ко&amp;дировка новых скриптов">
        <source></source>
        <translation>&amp;Encoding of New Scripts</translation>
    </message>
    <message id="&amp;UTF-8 (Game Maker 8.2)">
        <source></source>
        <translation>&amp;UTF-8 (Game Maker 8.2)</translation>
    </message>
    <message id="&amp;Версия Game Maker">
        <source></source>
        <translation>&amp;Game Maker Version</translation>
    </message>
    <message id="&amp;Язык / Language">
        <source></source>
        <translation>&amp;Language</translation>
    </message>
    <message id="&amp;Как в системе / System">
        <source></source>
        <translation>&amp;System</translation>
    </message>
    <message id="&amp;Русский">
        <source></source>
        <translation>&amp;Русский</translation>
    </message>
    <message id="&amp;Вид">
        <source></source>
        <translation>&amp;View</translation>
    </message>
    <message id="&amp;Палитра">
        <source></source>
        <translation>&amp;Palette</translation>
    </message>
    <message id="&amp;Список подсказок">
        <source></source>
        <translation>&amp;Hint List</translation>
    </message>
    <message id="&amp;Логотип">
        <source></source>
        <translation>&amp;Logo</translation>
    </message>
    <message id="Строка с&amp;остояния">
        <source></source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message id="По&amp;мощь">
        <source></source>
        <translation>&amp;Help</translation>
    </message>
    <message id="&amp;Сочетания клавиш">
        <source></source>
        <translation>&amp;Keyboard Shortcuts</translation>
    </message>
    <message id="&amp;О программе...">
        <source></source>
        <translation>&amp;About...</translation>
    </message>
    <message id="Версия Game Maker: %1">
        <source></source>
        <translation>Game Maker version: %1</translation>
    </message>
    <message id="Esc — отмена">
        <source></source>
        <translation>Esc — cancel</translation>
    </message>
    <message id="&amp;Новый — в другом окне">
        <source></source>
        <translation>&amp;New in Another Window</translation>
    </message>
    <message id="&amp;Открыть в другом окне...">
        <source></source>
        <translation>&amp;Open in Another Window...</translation>
    </message>
    <message id="Недавние &amp;файлы — в другом окне">
        <source></source>
        <translation>Recent &amp;Files in Another Window</translation>
    </message>
    <message id="Не удалось запустить ещё одно окно Vestrel.">
        <source></source>
        <translation>Could not start another Vestrel window.</translation>
    </message>
    <message id="Копии несохранённого текста %1 нет: её уже восстановили или удалили, или она открыта в другом окне Vestrel.">
        <source></source>
        <translation>There is no unsaved-text copy %1: it has been restored or deleted already, or another Vestrel window has it open.</translation>
    </message>
    <message id="Кодировка и окончания строк: %1. Щелчок — другие">
        <source></source>
        <translation>Encoding and line ends: %1. Click for others</translation>
    </message>
    <message id="Кодировка и окончания строк: %1">
        <source></source>
        <translation>Encoding and line ends: %1</translation>
    </message>
    <message id="Не удалось прочитать файл «%1» заново.">
        <source></source>
        <translation>Could not read the file “%1” again.</translation>
    </message>
    <message id="Сохранить в UTF-8">
        <source></source>
        <translation>Save in UTF-8</translation>
    </message>
    <message id="Отмена">
        <source></source>
        <translation>Cancel</translation>
    </message>
    <message id="Файл «%1» ещё загружается; сохранить можно, когда он загрузится.">
        <source></source>
        <translation>The file “%1” is still loading; it can be saved once it has loaded.</translation>
    </message>
    <message id="Открыть...">
        <source></source>
        <translation>Open...</translation>
    </message>
    <message id="Сохранить как...">
        <source></source>
        <translation>Save As...</translation>
    </message>
    <message id="Без имени">
        <source></source>
        <translation>Untitled</translation>
    </message>
    <message id="Имена у курсора (автодополнение)">
        <source></source>
        <translation>Names at the cursor (completion)</translation>
    </message>
    <message id="В списке имён: вставить выбранное имя">
        <source></source>
        <translation>In the list of names: insert the chosen name</translation>
    </message>
    <message id="Сдвинуть выделенные строки вправо, влево">
        <source></source>
        <translation>Move the selected lines right, left</translation>
    </message>
    <message id="Закомментировать или раскомментировать строки">
        <source></source>
        <translation>Comment or uncomment the lines</translation>
    </message>
    <message id="Стрелки, Home, End">
        <source></source>
        <translation>Arrows, Home, End</translation>
    </message>
    <message id="В палитре: другой значок">
        <source></source>
        <translation>In the palette: another icon</translation>
    </message>
    <message id="Enter, Пробел">
        <source></source>
        <translation>Enter, Space</translation>
    </message>
    <message id="В палитре: выполнить действие значка">
        <source></source>
        <translation>In the palette: perform the icon&apos;s action</translation>
    </message>
    <message id="В палитре: другая страница">
        <source></source>
        <translation>In the palette: another page</translation>
    </message>
    <message id="В палитре: вернуться в редактор">
        <source></source>
        <translation>In the palette: back to the editor</translation>
    </message>
    <message id="В списке подсказок: вставить подсказку">
        <source></source>
        <translation>In the hint list: insert the hint</translation>
    </message>
    <message id="Закрыть подсказку к вызову, поиск или список имён">
        <source></source>
        <translation>Close the call tip, the find bar or the list of names</translation>
    </message>
    <message id="Копия для восстановления не записана">
        <source></source>
        <translation>Recovery copy not written</translation>
    </message>
    <message id="Vestrel не может сохранить копию несохранённого текста (%1) и не вернёт его после сбоя. Сохраните текст сами.">
        <source></source>
        <translation>Vestrel cannot keep a copy of the unsaved text (%1) and will not bring it back after a crash. Save the text yourself.</translation>
    </message>
    <message id="О программе...">
        <source></source>
        <translation>About...</translation>
    </message>
    <message id="Редактор скриптов GML.">
        <source></source>
        <translation>A GML script editor.</translation>
    </message>
    <message id="Ошибок нет">
        <source></source>
        <translation>No errors</translation>
    </message>
    <message id="Недавние файлы">
        <source></source>
        <translation>Recent Files</translation>
    </message>
    <message id="(пусто)">
        <source></source>
        <translation>(empty)</translation>
    </message>
    <message id="Файла «%1» больше нет:">
        <source></source>
        <translation>The file “%1” is no longer there:</translation>
    </message>
    <message id="Он убран из списка недавних файлов.">
        <source></source>
        <translation>It has been removed from the list of recent files.</translation>
    </message>
    <message id="Загрузка: %p%">
        <source></source>
        <translation>Loading: %p%</translation>
    </message>
    <message id="Сочетания клавиш">
        <source></source>
        <translation>Keyboard Shortcuts</translation>
    </message>
    <message id="Клавиши">
        <source></source>
        <translation>Keys</translation>
    </message>
    <message id="Действие">
        <source></source>
        <translation>Action</translation>
    </message>
    <message id="Закрыть">
        <source></source>
        <translation>Close</translation>
    </message>
    <message id="Открыть проект игры...">
        <source></source>
        <translation>Open Game Project...</translation>
    </message>
    <message id="Открыть проект &amp;игры...">
        <source></source>
        <translation>Open &amp;Game Project...</translation>
    </message>
    <message id="Открыть другой проект...">
        <source></source>
        <translation>Open Another Project...</translation>
    </message>
    <message id="Закрыть проект">
        <source></source>
        <translation>Close Project</translation>
    </message>
    <message id="Проект: %1">
        <source></source>
        <translation>Project: %1</translation>
    </message>
    <message id="Проект игры: %1. Щелчок — другой проект или никакого">
        <source></source>
        <translation>Game project: %1. Click for another project or none</translation>
    </message>
    <message id="Проект игры: %1">
        <source></source>
        <translation>Game project: %1</translation>
    </message>
    <message id="Проекты Game Maker (*.gm6 *.gmk *.gm81 *.gm82 Global?Game?Settings.xml)">
        <source></source>
        <translation>Game Maker projects (*.gm6 *.gmk *.gm81 *.gm82 Global?Game?Settings.xml)</translation>
    </message>
    <message id="Перейти к скр&amp;ипту">
        <source></source>
        <translation>Go to &amp;Script</translation>
    </message>
    <message id="Перейти к разде&amp;лу...">
        <source></source>
        <translation>Go to Sect&amp;ion...</translation>
    </message>
    <message id="Про&amp;ект">
        <source></source>
        <translation>P&amp;roject</translation>
    </message>
    <message id="В тексте нет строк #define">
        <source></source>
        <translation>The text has no #define lines</translation>
    </message>
    <message id="Ctrl+щелчок">
        <source></source>
        <translation>Ctrl+click</translation>
    </message>
    <message id="По имени скрипта игры: открыть скрипт">
        <source></source>
        <translation>On the name of a game&apos;s script: open the script</translation>
    </message>
    <message id="В панели «Проект»: открыть выбранный скрипт">
        <source></source>
        <translation>In the Project panel: open the chosen script</translation>
    </message>
    <message id="Спрайты">
        <source></source>
        <translation>Sprites</translation>
    </message>
    <message id="Звуки">
        <source></source>
        <translation>Sounds</translation>
    </message>
    <message id="Фоны">
        <source></source>
        <translation>Backgrounds</translation>
    </message>
    <message id="Пути">
        <source></source>
        <translation>Paths</translation>
    </message>
    <message id="Скрипты">
        <source></source>
        <translation>Scripts</translation>
    </message>
    <message id="Шрифты">
        <source></source>
        <translation>Fonts</translation>
    </message>
    <message id="Временные линии">
        <source></source>
        <translation>Time Lines</translation>
    </message>
    <message id="Объекты">
        <source></source>
        <translation>Objects</translation>
    </message>
    <message id="Комнаты">
        <source></source>
        <translation>Rooms</translation>
    </message>
    <message id="Проект">
        <source></source>
        <translation>Project</translation>
    </message>
    <message id="Открыть проект...">
        <source></source>
        <translation>Open Project...</translation>
    </message>
    <message id="Найти в проекте">
        <source></source>
        <translation>Find in project</translation>
    </message>
    <message id="Ресурсы проекта">
        <source></source>
        <translation>Project resources</translation>
    </message>
    <message id="У курсора нет имени скрипта">
        <source></source>
        <translation>There is no script name at the caret</translation>
    </message>
    <message id="«%1» — не скрипт игры">
        <source></source>
        <translation>“%1” is not a script of the game</translation>
    </message>
    <message id="«%1» — не скрипт игры: проект игры не открыт">
        <source></source>
        <translation>“%1” is not a script of the game: no game project is open</translation>
    </message>
    <message id="%1 — проект %2 (только чтение)">
        <source></source>
        <translation>%1 — project %2 (read-only)</translation>
    </message>
    <message id="Раздел (#define)">
        <source></source>
        <translation>Section (#define)</translation>
    </message>
    <message id="Строка %1">
        <source></source>
        <translation>Line %1</translation>
    </message>
    <message id="Папка расширений Game Maker">
        <source></source>
        <translation>Game Maker Extensions Folder</translation>
    </message>
    <message id="Папка &amp;расширений Game Maker...">
        <source></source>
        <translation>Game Maker E&amp;xtensions Folder...</translation>
    </message>
    <message id="Проект игры не открыт. Его открывает скрипт из папки проекта или выбор проекта.">
        <source></source>
        <translation>No game project is open. A script from a project folder opens its project, or choose one.</translation>
    </message>
</context>
</TS>
