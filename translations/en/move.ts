<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="Твёрдые объекты">
        <source></source>
        <translation>solid objects</translation>
    </message>
    <message id="Все объекты">
        <source></source>
        <translation>all objects</translation>
    </message>
    <message id="Обратить вертикальную скорость">
        <source></source>
        <translation>Reverse vertical direction</translation>
    </message>
    <message id="Обратить горизонтальную скорость">
        <source></source>
        <translation>Reverse horizontal direction</translation>
    </message>
    <message id="Задать направление и скорость">
        <source></source>
        <translation>Set direction and speed of motion</translation>
    </message>
    <message id="Направление:">
        <source></source>
        <translation>Direction:</translation>
    </message>
    <message id="Скорость:">
        <source></source>
        <translation>Speed:</translation>
    </message>
    <message id="Двигаться к точке">
        <source></source>
        <translation>Move towards a point</translation>
    </message>
    <message id="Задать трение">
        <source></source>
        <translation>Set the friction</translation>
    </message>
    <message id="Трение:">
        <source></source>
        <translation>Friction:</translation>
    </message>
    <message id="Задать гравитацию и её направление">
        <source></source>
        <translation>Set the gravity and its direction</translation>
    </message>
    <message id="Гравитация:">
        <source></source>
        <translation>Gravity:</translation>
    </message>
    <message id="Задать горизонтальную скорость">
        <source></source>
        <translation>Set the horizontal speed</translation>
    </message>
    <message id="Задать вертикальную скорость">
        <source></source>
        <translation>Set the vertical speed</translation>
    </message>
    <message id="Прыгнуть на начальную позицию">
        <source></source>
        <translation>Jump to the start position</translation>
    </message>
    <message id="Прыгнуть в позицию">
        <source></source>
        <translation>Jump to a given position</translation>
    </message>
    <message id="Прыгнуть в случайную позицию">
        <source></source>
        <translation>Jump to a random position</translation>
    </message>
    <message id="промежуток X:">
        <source></source>
        <translation>Range X:</translation>
    </message>
    <message id="промежуток Y:">
        <source></source>
        <translation>Range Y:</translation>
    </message>
    <message id="Двигаться до касания">
        <source></source>
        <translation>Move to contact position</translation>
    </message>
    <message id="Обходить:">
        <source></source>
        <translation>Avoid:</translation>
    </message>
    <message id="Расстояние:">
        <source></source>
        <translation>Distance:</translation>
    </message>
    <message id="Отскочить от объектов">
        <source></source>
        <translation>Bounce against objects</translation>
    </message>
    <message id="Обработка столкновений">
        <source></source>
        <translation>against</translation>
    </message>
    <message id="С твёрдыми объектами">
        <source></source>
        <translation>solid objects</translation>
    </message>
    <message id="Со всеми объектами">
        <source></source>
        <translation>all objects</translation>
    </message>
    <message id="Точная?:">
        <source></source>
        <translation>Precise?:</translation>
    </message>
    <message id="Неточная">
        <source></source>
        <translation>not precisely</translation>
    </message>
    <message id="Точная">
        <source></source>
        <translation>precisely</translation>
    </message>
    <message id="Выровнять по сетке">
        <source></source>
        <translation>Align to a grid</translation>
    </message>
    <message id="Сетка X:">
        <source></source>
        <translation>Snap hor:</translation>
    </message>
    <message id="Сетка Y:">
        <source></source>
        <translation>Snap vert:</translation>
    </message>
    <message id="Перенести через край комнаты">
        <source></source>
        <translation>Wrap when moving outside the room</translation>
    </message>
    <message id="Направление">
        <source></source>
        <translation>direction</translation>
    </message>
    <message id="Горизонтально">
        <source></source>
        <translation>horizontal</translation>
    </message>
    <message id="Вертикально">
        <source></source>
        <translation>vertical</translation>
    </message>
    <message id="В обоих направлениях">
        <source></source>
        <translation>in both directions</translation>
    </message>
    <message id="Заступ:">
        <source></source>
        <translation>Margin:</translation>
    </message>
    <message id="Начать движение по пути">
        <source></source>
        <translation>Set a path for the instance</translation>
    </message>
    <message id="Действие в конце пути:">
        <source></source>
        <translation>At end:</translation>
    </message>
    <message id="Остановиться">
        <source></source>
        <translation>stop</translation>
    </message>
    <message id="Продолжать с начала">
        <source></source>
        <translation>continue from start</translation>
    </message>
    <message id="Продолжать с конца">
        <source></source>
        <translation>continue from here</translation>
    </message>
    <message id="Разворот">
        <source></source>
        <translation>reverse</translation>
    </message>
    <message id="Путь:">
        <source></source>
        <translation>Path:</translation>
    </message>
    <message id="Закончить движение по пути">
        <source></source>
        <translation>End the path</translation>
    </message>
    <message id="Задать позицию на пути">
        <source></source>
        <translation>Set the position on the path</translation>
    </message>
    <message id="Позиция(0-1):">
        <source></source>
        <translation>Position (0-1):</translation>
    </message>
    <message id="Задать скорость на пути">
        <source></source>
        <translation>Set the speed for the path</translation>
    </message>
    <message id="Шагнуть к точке по прямой">
        <source></source>
        <translation>Perform a step towards a point</translation>
    </message>
    <message id="Останавливаться на:">
        <source></source>
        <translation>Stop at:</translation>
    </message>
    <message id="Твёрдых объектах">
        <source></source>
        <translation>solid objects</translation>
    </message>
    <message id="Всех объектах">
        <source></source>
        <translation>all objects</translation>
    </message>
    <message id="Шагнуть к точке в обход препятствий">
        <source></source>
        <translation>Step towards a point avoiding objects</translation>
    </message>
    <message id="Движение">
        <source></source>
        <translation>Move</translation>
    </message>
    <message id="Прыжок">
        <source></source>
        <translation>Jump</translation>
    </message>
    <message id="Пути">
        <source></source>
        <translation>Paths</translation>
    </message>
    <message id="Планированное">
        <source></source>
        <translation>Planned</translation>
    </message>
    <message id="движение">
        <source></source>
        <translation>motion</translation>
    </message>
</context>
</TS>
