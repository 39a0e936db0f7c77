<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="Перейти к строке">
        <source></source>
        <translation>Go to Line</translation>
    </message>
    <message id="Номер строки (1–%1):">
        <source></source>
        <translation>Line number (1–%1):</translation>
    </message>
    <message id="Перейти">
        <source></source>
        <translation>Go</translation>
    </message>
    <message id="Отмена">
        <source></source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
