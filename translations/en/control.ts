<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="Если позиция свободна">
        <source></source>
        <translation>If a position is collision free</translation>
    </message>
    <message id="Свободно от ">
        <source></source>
        <translation>Free of </translation>
    </message>
    <message id="твёрдых объектов">
        <source></source>
        <translation>solid objects</translation>
    </message>
    <message id="всех объектов">
        <source></source>
        <translation>all objects</translation>
    </message>
    <message id="Если есть столкновение">
        <source></source>
        <translation>If there is a collision at a position</translation>
    </message>
    <message id="Столкновение с :">
        <source></source>
        <translation>Collision with :</translation>
    </message>
    <message id="твёрдыми объектами">
        <source></source>
        <translation>solid objects</translation>
    </message>
    <message id="всеми объектами">
        <source></source>
        <translation>all objects</translation>
    </message>
    <message id="Если в позиции есть объект">
        <source></source>
        <translation>If there is an object at a position</translation>
    </message>
    <message id="Объект ">
        <source></source>
        <translation>Object </translation>
    </message>
    <message id="Сравнить число экземпляров">
        <source></source>
        <translation>If the number of instances is a value</translation>
    </message>
    <message id="Операция ">
        <source></source>
        <translation>Operation </translation>
    </message>
    <message id="Число ">
        <source></source>
        <translation>Number </translation>
    </message>
    <message id="Бросить кубик">
        <source></source>
        <translation>Throw a dice</translation>
    </message>
    <message id="Кол-во сторон ">
        <source></source>
        <translation>Sides </translation>
    </message>
    <message id="Задать игроку вопрос">
        <source></source>
        <translation>If the user answers yes to a question</translation>
    </message>
    <message id="Вопрос ">
        <source></source>
        <translation>Question </translation>
    </message>
    <message id="Если нажата кнопка мыши">
        <source></source>
        <translation>If a mouse button is pressed</translation>
    </message>
    <message id="Кнопка ">
        <source></source>
        <translation>Button </translation>
    </message>
    <message id="никакая">
        <source></source>
        <translation>none</translation>
    </message>
    <message id="левая">
        <source></source>
        <translation>left</translation>
    </message>
    <message id="средняя">
        <source></source>
        <translation>middle</translation>
    </message>
    <message id="правая">
        <source></source>
        <translation>right</translation>
    </message>
    <message id="Если экземпляр стоит по сетке">
        <source></source>
        <translation>If instance is aligned with grid</translation>
    </message>
    <message id="Сетка Х ">
        <source></source>
        <translation>Grid X </translation>
    </message>
    <message id="Сетка Y ">
        <source></source>
        <translation>Grid Y </translation>
    </message>
    <message id="Выполнить событие родителя">
        <source></source>
        <translation>Call the inherited event</translation>
    </message>
    <message id="Выполнить скрипт">
        <source></source>
        <translation>Execute a script</translation>
    </message>
    <message id="Имя скрипта:">
        <source></source>
        <translation>Script name:</translation>
    </message>
    <message id="Аргументы(через &quot;,&quot;):">
        <source></source>
        <translation>Arguments (separated by &quot;,&quot;):</translation>
    </message>
    <message id="Написать комментарий">
        <source></source>
        <translation>Comment</translation>
    </message>
    <message id="Комменты">
        <source></source>
        <translation>Comment</translation>
    </message>
    <message id="Контроллеры">
        <source></source>
        <translation>Control</translation>
    </message>
    <message id="Вопросы">
        <source></source>
        <translation>Questions</translation>
    </message>
    <message id="Остальное">
        <source></source>
        <translation>Other</translation>
    </message>
    <message id="Переменные">
        <source></source>
        <translation>Variables</translation>
    </message>
    <message id="Скрипт">
        <source></source>
        <translation>Script</translation>
    </message>
</context>
</TS>
