<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name></name>
    <message id="нужно не меньше %n аргументов" numerus="yes">
        <source></source>
        <translation>
            <numerusform>нужно не меньше %n аргумент</numerusform>
            <numerusform>нужно не меньше %n аргумента</numerusform>
            <numerusform>нужно не меньше %n аргументов</numerusform>
        </translation>
    </message>
    <message id="нужно %n аргументов" numerus="yes">
        <source></source>
        <translation>
            <numerusform>нужно %n аргумент</numerusform>
            <numerusform>нужно %n аргумента</numerusform>
            <numerusform>нужно %n аргументов</numerusform>
        </translation>
    </message>
</context>
</TS>
