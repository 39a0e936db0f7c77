<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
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
    <message id="Заменено: %1">
        <source></source>
        <translation>Replaced: %1</translation>
    </message>
    <message id="%1 из %2">
        <source></source>
        <translation>%1 of %2</translation>
    </message>
    <message id="Совпадений: %1">
        <source></source>
        <translation>Matches: %1</translation>
    </message>
    <message id="Ошибка в регулярном выражении, символ %1">
        <source></source>
        <translation>Error in the regular expression at character %1</translation>
    </message>
</context>
</TS>
