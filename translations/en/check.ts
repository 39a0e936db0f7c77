<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="Ошибка: ">
        <source></source>
        <translation>Error: </translation>
    </message>
    <message id="Предупреждение: ">
        <source></source>
        <translation>Warning: </translation>
    </message>
</context>
</TS>
