<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="%1 — функция без параметров">
        <source></source>
        <translation>%1 — function without parameters</translation>
    </message>
    <message id="%1 — функция, параметры: %2">
        <source></source>
        <translation>%1 — function, parameters: %2</translation>
    </message>
    <message id="%1 — переменная">
        <source></source>
        <translation>%1 — variable</translation>
    </message>
    <message id="%1 — переменная только для чтения">
        <source></source>
        <translation>%1 — read-only variable</translation>
    </message>
    <message id="%1 — константа">
        <source></source>
        <translation>%1 — constant</translation>
    </message>
    <message id="%1 — массив, индексы %2">
        <source></source>
        <translation>%1 — array, indices %2</translation>
    </message>
    <message id="%1 — массив только для чтения, индексы %2">
        <source></source>
        <translation>%1 — read-only array, indices %2</translation>
    </message>
    <message id="(без имени)">
        <source></source>
        <translation>(unnamed)</translation>
    </message>
    <message id="любое число аргументов">
        <source></source>
        <translation>any number of arguments</translation>
    </message>
    <message id="%1 и далее любое число аргументов">
        <source></source>
        <translation>%1, then any number of arguments</translation>
    </message>
    <message id="звук игры">
        <source></source>
        <translation>sound of the game</translation>
    </message>
    <message id="спрайт игры">
        <source></source>
        <translation>sprite of the game</translation>
    </message>
    <message id="фон игры">
        <source></source>
        <translation>background of the game</translation>
    </message>
    <message id="путь игры">
        <source></source>
        <translation>path of the game</translation>
    </message>
    <message id="скрипт игры">
        <source></source>
        <translation>script of the game</translation>
    </message>
    <message id="шрифт игры">
        <source></source>
        <translation>font of the game</translation>
    </message>
    <message id="временная линия игры">
        <source></source>
        <translation>time line of the game</translation>
    </message>
    <message id="объект игры">
        <source></source>
        <translation>object of the game</translation>
    </message>
    <message id="комната игры">
        <source></source>
        <translation>room of the game</translation>
    </message>
    <message id="константа игры">
        <source></source>
        <translation>constant of the game</translation>
    </message>
    <message id="функция расширения">
        <source></source>
        <translation>extension function</translation>
    </message>
</context>
</TS>
