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
</context>
</TS>
