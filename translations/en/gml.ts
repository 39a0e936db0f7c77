<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="нужно от %1 до %2 аргументов">
        <source></source>
        <translation>needs %1 to %2 arguments</translation>
    </message>
    <message id="Ожидается символ «]»">
        <source></source>
        <translation>Expected “]”</translation>
    </message>
    <message id="Ожидается символ «)»">
        <source></source>
        <translation>Expected “)”</translation>
    </message>
    <message id="Ожидается «,» или «)»">
        <source></source>
        <translation>Expected “,” or “)”</translation>
    </message>
    <message id="Неожиданный конец скрипта">
        <source></source>
        <translation>Unexpected end of script</translation>
    </message>
    <message id="Лишняя «%1»? Здесь закрыта скобка «%2» из строки %3">
        <source></source>
        <translation>Extra “%1”? This closes the bracket “%2” from line %3</translation>
    </message>
    <message id="Неожиданное число в выражении">
        <source></source>
        <translation>Unexpected number in expression</translation>
    </message>
    <message id="Неожиданное число">
        <source></source>
        <translation>Unexpected number</translation>
    </message>
    <message id="Неожиданная строка в выражении">
        <source></source>
        <translation>Unexpected string in expression</translation>
    </message>
    <message id="Неожиданная строка">
        <source></source>
        <translation>Unexpected string</translation>
    </message>
    <message id="Неожиданное слово «%1» в выражении">
        <source></source>
        <translation>Unexpected word “%1” in expression</translation>
    </message>
    <message id="Неожиданное слово «%1»">
        <source></source>
        <translation>Unexpected word “%1”</translation>
    </message>
    <message id="Неожиданный символ «%1» в выражении">
        <source></source>
        <translation>Unexpected symbol “%1” in expression</translation>
    </message>
    <message id="Неожиданный символ «%1»">
        <source></source>
        <translation>Unexpected symbol “%1”</translation>
    </message>
    <message id="Блок «%1» не закрыт">
        <source></source>
        <translation>Block “%1” is not closed</translation>
    </message>
    <message id="Скобка «%1» не закрыта">
        <source></source>
        <translation>Bracket “%1” is not closed</translation>
    </message>
    <message id="Строка не закрыта">
        <source></source>
        <translation>Unclosed string</translation>
    </message>
    <message id="Комментарий не закрыт">
        <source></source>
        <translation>Unclosed comment</translation>
    </message>
    <message id="Слишком глубокая вложенность">
        <source></source>
        <translation>Nesting too deep</translation>
    </message>
    <message id="Неожиданный символ «}»: блок не открыт">
        <source></source>
        <translation>Unexpected symbol “}”: no block is open</translation>
    </message>
    <message id="Ожидается until">
        <source></source>
        <translation>Keyword until expected</translation>
    </message>
    <message id="Ожидается имя переменной">
        <source></source>
        <translation>Variable name expected</translation>
    </message>
    <message id="Ожидается символ «(»">
        <source></source>
        <translation>Expected “(”</translation>
    </message>
    <message id="Ожидается символ «{»">
        <source></source>
        <translation>Expected “{”</translation>
    </message>
    <message id="Ожидается символ «:»">
        <source></source>
        <translation>Expected “:”</translation>
    </message>
    <message id="Неожиданный символ «%1»: var и globalvar не задают значение">
        <source></source>
        <translation>Unexpected symbol “%1”: var and globalvar cannot set a value</translation>
    </message>
    <message id="Ожидается оператор присваивания">
        <source></source>
        <translation>Assignment operator expected</translation>
    </message>
    <message id="Переменная %1 только для чтения: присваивание не действует">
        <source></source>
        <translation>Variable %1 is read-only: the assignment has no effect</translation>
    </message>
    <message id="%1 — константа: присвоить ей значение нельзя">
        <source></source>
        <translation>%1 is a constant: it cannot be assigned a value</translation>
    </message>
    <message id="Больше двух индексов массива">
        <source></source>
        <translation>More than two array indices</translation>
    </message>
    <message id="Больше %1 аргументов">
        <source></source>
        <translation>More than %1 arguments</translation>
    </message>
    <message id="%1: %2, дано %3">
        <source></source>
        <translation>%1: %2, %3 given</translation>
    </message>
    <message id="%1 есть только в Game Maker 8 — выбрана версия 7">
        <source></source>
        <translation>%1 exists only in Game Maker 8 — version 7 is chosen</translation>
    </message>
    <message id="%1 есть только в Game Maker 7 — выбрана версия 8.1">
        <source></source>
        <translation>%1 exists only in Game Maker 7 — version 8.1 is chosen</translation>
    </message>
    <message id="Неизвестная функция %1 — может быть, %2?">
        <source></source>
        <translation>Unknown function %1 — did you mean %2?</translation>
    </message>
    <message id="Предупреждений: %1">
        <source></source>
        <translation>Warnings: %1</translation>
    </message>
    <message id="Ошибок: %1">
        <source></source>
        <translation>Errors: %1</translation>
    </message>
    <message id="Ошибок: %1, предупреждений: %2">
        <source></source>
        <translation>Errors: %1, warnings: %2</translation>
    </message>
    <message id="%1 — строка %2: %3">
        <source></source>
        <translation>%1 — line %2: %3</translation>
    </message>
    <message id="нужно не меньше %n аргументов" numerus="yes">
        <source></source>
        <translation>
            <numerusform>needs at least %n argument</numerusform>
            <numerusform>needs at least %n arguments</numerusform>
        </translation>
    </message>
    <message id="нужно %n аргументов" numerus="yes">
        <source></source>
        <translation>
            <numerusform>needs %n argument</numerusform>
            <numerusform>needs %n arguments</numerusform>
        </translation>
    </message>
    <message id="Неизвестная функция или скрипт: %1">
        <source></source>
        <translation>Unknown function or script: %1</translation>
    </message>
    <message id="Неизвестная функция или скрипт: %1 — если она из расширения, Vestrel её не знает: функций расширений %2 он не нашёл">
        <source></source>
        <translation>Unknown function or script: %1 — if it comes from an extension, Vestrel does not know it: it found no function list for the extensions %2</translation>
    </message>
    <message id="%1 — имя ресурса игры: присвоить ему значение нельзя">
        <source></source>
        <translation>%1 is the name of a resource of the game: it cannot be assigned a value</translation>
    </message>
</context>
</TS>
