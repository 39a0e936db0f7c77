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
</context>
</TS>
