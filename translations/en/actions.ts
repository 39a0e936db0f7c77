<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="Будет вставлено:">
        <source></source>
        <translation>Will be inserted:</translation>
    </message>
    <message id="Будет вставлено">
        <source></source>
        <translation>Will be inserted</translation>
    </message>
    <message id="AaBbCc АаБбВв">
        <source></source>
        <translation>AaBbCc XxYyZz</translation>
    </message>
    <message id="Выбрать цвет...">
        <source></source>
        <translation>Choose a color...</translation>
    </message>
    <message id="Выбрать цвет">
        <source></source>
        <translation>Choose a color</translation>
    </message>
    <message id="Выбрать шрифт...">
        <source></source>
        <translation>Choose a font...</translation>
    </message>
    <message id="Выбрать шрифт">
        <source></source>
        <translation>Choose a font</translation>
    </message>
    <message id="НЕ">
        <source></source>
        <translation>NOT</translation>
    </message>
    <message id="ОТНОСИТЕЛЬНО">
        <source></source>
        <translation>RELATIVE</translation>
    </message>
    <message id="ОК">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="Ок">
        <source></source>
        <translation>OK</translation>
    </message>
    <message id="Отмена">
        <source></source>
        <translation>Cancel</translation>
    </message>
    <message id="Ошибка: %1">
        <source></source>
        <translation>Error: %1</translation>
    </message>
    <message id="Предупреждение: %1">
        <source></source>
        <translation>Warning: %1</translation>
    </message>
    <message id="Ошибка в строке %1: %2">
        <source></source>
        <translation>Error in line %1: %2</translation>
    </message>
    <message id="Предупреждение в строке %1: %2">
        <source></source>
        <translation>Warning in line %1: %2</translation>
    </message>
    <message id="Создать новый скрипт">
        <source></source>
        <translation>Define a new script</translation>
    </message>
    <message id="Имя скрипта">
        <source></source>
        <translation>Script name</translation>
    </message>
    <message id="Если выражение истинно">
        <source></source>
        <translation>If an expression is true</translation>
    </message>
    <message id="Выражение">
        <source></source>
        <translation>Expression</translation>
    </message>
    <message id="Начало блока">
        <source></source>
        <translation>Start of a block</translation>
    </message>
    <message id="Конец блока">
        <source></source>
        <translation>End of a block</translation>
    </message>
    <message id="Иначе">
        <source></source>
        <translation>Else</translation>
    </message>
    <message id="Задать значение переменной">
        <source></source>
        <translation>Set the value of a variable</translation>
    </message>
    <message id="Выражение:">
        <source></source>
        <translation>Expression:</translation>
    </message>
    <message id="Значение:">
        <source></source>
        <translation>Value:</translation>
    </message>
    <message id="Нарисовать значение выражения">
        <source></source>
        <translation>Draw the value of an expression</translation>
    </message>
    <message id="Если переменная имеет значение">
        <source></source>
        <translation>If a variable has a value</translation>
    </message>
    <message id="Повторить блок">
        <source></source>
        <translation>Repeat a block</translation>
    </message>
    <message id="Сколько раз?:">
        <source></source>
        <translation>How many times?:</translation>
    </message>
    <message id="Выйти из скрипта">
        <source></source>
        <translation>Exit the script</translation>
    </message>
    <message id="Скрипт">
        <source></source>
        <translation>Script</translation>
    </message>
</context>
</TS>
