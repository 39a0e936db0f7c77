<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="Тип 0">
        <source></source>
        <translation>Type 0</translation>
    </message>
    <message id="Тип 1">
        <source></source>
        <translation>Type 1</translation>
    </message>
    <message id="Тип 2">
        <source></source>
        <translation>Type 2</translation>
    </message>
    <message id="Тип 3">
        <source></source>
        <translation>Type 3</translation>
    </message>
    <message id="Тип 4">
        <source></source>
        <translation>Type 4</translation>
    </message>
    <message id="Тип 5">
        <source></source>
        <translation>Type 5</translation>
    </message>
    <message id="Тип 6">
        <source></source>
        <translation>Type 6</translation>
    </message>
    <message id="Тип 7">
        <source></source>
        <translation>Type 7</translation>
    </message>
    <message id="Тип 8">
        <source></source>
        <translation>Type 8</translation>
    </message>
    <message id="Тип 9">
        <source></source>
        <translation>Type 9</translation>
    </message>
    <message id="Тип 10">
        <source></source>
        <translation>Type 10</translation>
    </message>
    <message id="Тип 11">
        <source></source>
        <translation>Type 11</translation>
    </message>
    <message id="Тип 12">
        <source></source>
        <translation>Type 12</translation>
    </message>
    <message id="Тип 13">
        <source></source>
        <translation>Type 13</translation>
    </message>
    <message id="Тип 14">
        <source></source>
        <translation>Type 14</translation>
    </message>
    <message id="Тип 15">
        <source></source>
        <translation>Type 15</translation>
    </message>
    <message id="Эмиттер 0">
        <source></source>
        <translation>Emitter 0</translation>
    </message>
    <message id="Эмиттер 1">
        <source></source>
        <translation>Emitter 1</translation>
    </message>
    <message id="Эмиттер 2">
        <source></source>
        <translation>Emitter 2</translation>
    </message>
    <message id="Эмиттер 3">
        <source></source>
        <translation>Emitter 3</translation>
    </message>
    <message id="Эмиттер 4">
        <source></source>
        <translation>Emitter 4</translation>
    </message>
    <message id="Эмиттер 5">
        <source></source>
        <translation>Emitter 5</translation>
    </message>
    <message id="Эмиттер 6">
        <source></source>
        <translation>Emitter 6</translation>
    </message>
    <message id="Эмиттер 7">
        <source></source>
        <translation>Emitter 7</translation>
    </message>
    <message id="Пиксель">
        <source></source>
        <translation>Pixel</translation>
    </message>
    <message id="Диск">
        <source></source>
        <translation>Disk</translation>
    </message>
    <message id="Квадрат">
        <source></source>
        <translation>Square</translation>
    </message>
    <message id="Линия">
        <source></source>
        <translation>Line</translation>
    </message>
    <message id="Звезда">
        <source></source>
        <translation>Star</translation>
    </message>
    <message id="Круг">
        <source></source>
        <translation>Circle</translation>
    </message>
    <message id="Кольцо">
        <source></source>
        <translation>Ring</translation>
    </message>
    <message id="Сфера">
        <source></source>
        <translation>Sphere</translation>
    </message>
    <message id="Вспышка">
        <source></source>
        <translation>Flare</translation>
    </message>
    <message id="Искра">
        <source></source>
        <translation>Spark</translation>
    </message>
    <message id="Взрыв">
        <source></source>
        <translation>Explosion</translation>
    </message>
    <message id="Облако">
        <source></source>
        <translation>Cloud</translation>
    </message>
    <message id="Дым">
        <source></source>
        <translation>Smoke</translation>
    </message>
    <message id="Снег">
        <source></source>
        <translation>Snow</translation>
    </message>
    <message id="Создать систему частиц">
        <source></source>
        <translation>Create a particle system</translation>
    </message>
    <message id="Глубина: ">
        <source></source>
        <translation>Depth: </translation>
    </message>
    <message id="Уничтожить систему частиц">
        <source></source>
        <translation>Destroy the particle system</translation>
    </message>
    <message id="Убрать все частицы системы">
        <source></source>
        <translation>Clear all particles in the system</translation>
    </message>
    <message id="Создать тип частиц">
        <source></source>
        <translation>Create a type of particle</translation>
    </message>
    <message id="Тип : ">
        <source></source>
        <translation>Type : </translation>
    </message>
    <message id="Фигура : ">
        <source></source>
        <translation>Shape : </translation>
    </message>
    <message id="Спрайт : ">
        <source></source>
        <translation>Sprite : </translation>
    </message>
    <message id="MIN размер : ">
        <source></source>
        <translation>MIN size : </translation>
    </message>
    <message id="MAX размер : ">
        <source></source>
        <translation>MAX size : </translation>
    </message>
    <message id="размер увеличения : ">
        <source></source>
        <translation>Size increase : </translation>
    </message>
    <message id="Задать время жизни частиц">
        <source></source>
        <translation>Set the life span of a particle type</translation>
    </message>
    <message id="Тип :">
        <source></source>
        <translation>Type :</translation>
    </message>
    <message id="MIN жизнь :">
        <source></source>
        <translation>MIN life :</translation>
    </message>
    <message id="MAX жизнь :">
        <source></source>
        <translation>MAX life :</translation>
    </message>
    <message id="Задать скорость и направление частиц">
        <source></source>
        <translation>Set the speed and direction of a particle type</translation>
    </message>
    <message id="Минимальная скорость :">
        <source></source>
        <translation>Minimum speed :</translation>
    </message>
    <message id="MAX скорость :">
        <source></source>
        <translation>MAX speed :</translation>
    </message>
    <message id="MIN направление :">
        <source></source>
        <translation>MIN direction :</translation>
    </message>
    <message id="MAX направление :">
        <source></source>
        <translation>MAX direction :</translation>
    </message>
    <message id="Ускорение :">
        <source></source>
        <translation>Acceleration :</translation>
    </message>
    <message id="Задать гравитацию частиц">
        <source></source>
        <translation>Set the gravity of a particle type</translation>
    </message>
    <message id="Гравитация :">
        <source></source>
        <translation>Gravity :</translation>
    </message>
    <message id="Направление :">
        <source></source>
        <translation>Direction :</translation>
    </message>
    <message id="Задать частицы, рождаемые на каждом шаге и при смерти">
        <source></source>
        <translation>Set the particles created at each step and at death</translation>
    </message>
    <message id="Тип шага :">
        <source></source>
        <translation>Step type :</translation>
    </message>
    <message id="Кол-во шагов :">
        <source></source>
        <translation>Step count :</translation>
    </message>
    <message id="Тип смерти :">
        <source></source>
        <translation>Death type :</translation>
    </message>
    <message id="Кол-во смертей :">
        <source></source>
        <translation>Death count :</translation>
    </message>
    <message id="Задать цвета и прозрачность частиц">
        <source></source>
        <translation>Set the colors and transparency of a particle type</translation>
    </message>
    <message id="Форма :">
        <source></source>
        <translation>Shape :</translation>
    </message>
    <message id="Смешанная">
        <source></source>
        <translation>Mixed</translation>
    </message>
    <message id="Переходящая">
        <source></source>
        <translation>Changing</translation>
    </message>
    <message id="Цвет 1 :">
        <source></source>
        <translation>Color 1 :</translation>
    </message>
    <message id="Цвет 2 :">
        <source></source>
        <translation>Color 2 :</translation>
    </message>
    <message id="Начальная альфа :">
        <source></source>
        <translation>Start alpha :</translation>
    </message>
    <message id="Конечная альфа :">
        <source></source>
        <translation>End alpha :</translation>
    </message>
    <message id="Эмиттер :">
        <source></source>
        <translation>Emitter :</translation>
    </message>
    <message id="Тип частиц :">
        <source></source>
        <translation>Particle type :</translation>
    </message>
    <message id="Количество :">
        <source></source>
        <translation>Number :</translation>
    </message>
    <message id="Создать эмиттер и задать его область">
        <source></source>
        <translation>Create an emitter</translation>
    </message>
    <message id="Эллипс">
        <source></source>
        <translation>Ellipse</translation>
    </message>
    <message id="Алмаз">
        <source></source>
        <translation>Diamond</translation>
    </message>
    <message id="Уничтожить эмиттер">
        <source></source>
        <translation>Destroy an emitter</translation>
    </message>
    <message id="Выбросить частицы из эмиттера разом">
        <source></source>
        <translation>Burst a number of particles from an emitter</translation>
    </message>
    <message id="Испускать частицы из эмиттера непрерывно">
        <source></source>
        <translation>Stream particles from an emitter</translation>
    </message>
    <message id="Проиграть треки компакт-диска">
        <source></source>
        <translation>Play a track from a CD</translation>
    </message>
    <message id="первый трек:">
        <source></source>
        <translation>First track:</translation>
    </message>
    <message id="последний трек:">
        <source></source>
        <translation>Last track:</translation>
    </message>
    <message id="Остановить компакт-диск">
        <source></source>
        <translation>Stop the CD</translation>
    </message>
    <message id="Приостановить компакт-диск">
        <source></source>
        <translation>Pause the CD</translation>
    </message>
    <message id="Продолжить проигрывание компакт-диска">
        <source></source>
        <translation>Resume the CD</translation>
    </message>
    <message id="Если компакт-диск вставлен">
        <source></source>
        <translation>If a CD exists in the drive</translation>
    </message>
    <message id="Если компакт-диск играет">
        <source></source>
        <translation>If the CD is playing</translation>
    </message>
    <message id="Задать спрайт курсора мыши">
        <source></source>
        <translation>Set the mouse cursor</translation>
    </message>
    <message id="Спрайт:">
        <source></source>
        <translation>Sprite:</translation>
    </message>
    <message id="Курсор :">
        <source></source>
        <translation>Cursor :</translation>
    </message>
    <message id="Не показывать">
        <source></source>
        <translation>Don't show</translation>
    </message>
    <message id="Показывать">
        <source></source>
        <translation>Show</translation>
    </message>
    <message id="Открыть веб-адрес">
        <source></source>
        <translation>Open a webpage in a browser</translation>
    </message>
    <message id="Экстра">
        <source></source>
        <translation>Extra</translation>
    </message>
    <message id="Частицы">
        <source></source>
        <translation>Particles</translation>
    </message>
    <message id="Остальное">
        <source></source>
        <translation>Other</translation>
    </message>
</context>
</TS>
