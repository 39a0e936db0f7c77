<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="Создать экземпляр объекта">
        <source></source>
        <translation>Create an instance of an object</translation>
    </message>
    <message id="Имя объекта">
        <source></source>
        <translation>object name</translation>
    </message>
    <message id="Создать один из четырёх объектов наугад">
        <source></source>
        <translation>Create an instance of one of four objects at random</translation>
    </message>
    <message id="Объект №1">
        <source></source>
        <translation>object 1</translation>
    </message>
    <message id="Объект №2">
        <source></source>
        <translation>object 2</translation>
    </message>
    <message id="Объект №3">
        <source></source>
        <translation>object 3</translation>
    </message>
    <message id="Объект №4">
        <source></source>
        <translation>object 4</translation>
    </message>
    <message id="Создать движущийся экземпляр">
        <source></source>
        <translation>Create a moving instance</translation>
    </message>
    <message id="Объект">
        <source></source>
        <translation>object</translation>
    </message>
    <message id="Скорость">
        <source></source>
        <translation>speed</translation>
    </message>
    <message id="Направление">
        <source></source>
        <translation>direction</translation>
    </message>
    <message id="Превратить в другой объект">
        <source></source>
        <translation>Change the instance into another object</translation>
    </message>
    <message id="Поменять на объект :">
        <source></source>
        <translation>Change into :</translation>
    </message>
    <message id="Выполнять события:">
        <source></source>
        <translation>Perform events:</translation>
    </message>
    <message id="Нет">
        <source></source>
        <translation>no</translation>
    </message>
    <message id="Да">
        <source></source>
        <translation>yes</translation>
    </message>
    <message id="Уничтожить экземпляр">
        <source></source>
        <translation>Destroy the instance</translation>
    </message>
    <message id="Уничтожить экземпляры в точке">
        <source></source>
        <translation>Destroy instances at a position</translation>
    </message>
    <message id="Задать спрайт, кадр и скорость анимации">
        <source></source>
        <translation>Set the sprite, subimage and animation speed</translation>
    </message>
    <message id="Спрайт ">
        <source></source>
        <translation>sprite </translation>
    </message>
    <message id="Кадр ">
        <source></source>
        <translation>subimage </translation>
    </message>
    <message id="Скорость ">
        <source></source>
        <translation>speed </translation>
    </message>
    <message id="Отразить, перевернуть, растянуть и повернуть спрайт">
        <source></source>
        <translation>Mirror, flip, scale and rotate the sprite</translation>
    </message>
    <message id="Действие ">
        <source></source>
        <translation>mirror </translation>
    </message>
    <message id="Не отражать">
        <source></source>
        <translation>no mirroring</translation>
    </message>
    <message id="Отразить">
        <source></source>
        <translation>mirror horizontal</translation>
    </message>
    <message id="Перевернуть">
        <source></source>
        <translation>flip vertical</translation>
    </message>
    <message id="Отразить и перевернуть">
        <source></source>
        <translation>mirror and flip</translation>
    </message>
    <message id="X масштаб ">
        <source></source>
        <translation>xscale </translation>
    </message>
    <message id="Y масштаб ">
        <source></source>
        <translation>yscale </translation>
    </message>
    <message id="Угол ">
        <source></source>
        <translation>angle </translation>
    </message>
    <message id="Задать цвет и прозрачность спрайта">
        <source></source>
        <translation>Set the color and alpha of the sprite</translation>
    </message>
    <message id="Цвет ">
        <source></source>
        <translation>color </translation>
    </message>
    <message id="Прозрачность ">
        <source></source>
        <translation>alpha </translation>
    </message>
    <message id="Проиграть звук один раз или по кругу">
        <source></source>
        <translation>Play a sound once or looped</translation>
    </message>
    <message id="Повторять? ">
        <source></source>
        <translation>loop? </translation>
    </message>
    <message id="Имя звука ">
        <source></source>
        <translation>sound name </translation>
    </message>
    <message id="Остановить звук">
        <source></source>
        <translation>Stop a sound</translation>
    </message>
    <message id="Звук ">
        <source></source>
        <translation>sound </translation>
    </message>
    <message id="Если звук играет">
        <source></source>
        <translation>If a sound is playing</translation>
    </message>
    <message id="Перейти в предыдущую комнату">
        <source></source>
        <translation>Go to previous room</translation>
    </message>
    <message id="Перейти в следующую комнату">
        <source></source>
        <translation>Go to next room</translation>
    </message>
    <message id="Начать комнату заново">
        <source></source>
        <translation>Restart the current room</translation>
    </message>
    <message id="Перейти в комнату">
        <source></source>
        <translation>Go to a different room</translation>
    </message>
    <message id="Комната ">
        <source></source>
        <translation>room </translation>
    </message>
    <message id="Если есть предыдущая комната">
        <source></source>
        <translation>If previous room exists</translation>
    </message>
    <message id="Если есть следующая комната">
        <source></source>
        <translation>If next room exists</translation>
    </message>
    <message id="Завести будильник">
        <source></source>
        <translation>Set an alarm clock</translation>
    </message>
    <message id="№ таймера">
        <source></source>
        <translation>alarm no.</translation>
    </message>
    <message id="Интервал">
        <source></source>
        <translation>number of steps</translation>
    </message>
    <message id="Приостановить игру">
        <source></source>
        <translation>Sleep a number of milliseconds</translation>
    </message>
    <message id="Интервал(миллисек.)">
        <source></source>
        <translation>interval (milliseconds)</translation>
    </message>
    <message id="Задать таймлайн и позицию в нём">
        <source></source>
        <translation>Set a time line and its position</translation>
    </message>
    <message id="Таймлайн :">
        <source></source>
        <translation>Time line :</translation>
    </message>
    <message id="Позиция :">
        <source></source>
        <translation>Position :</translation>
    </message>
    <message id="Задать позицию в таймлайне">
        <source></source>
        <translation>Set the time line position</translation>
    </message>
    <message id="Показать сообщение">
        <source></source>
        <translation>Display a message</translation>
    </message>
    <message id="Сообщение">
        <source></source>
        <translation>message</translation>
    </message>
    <message id="Показать информацию об игре">
        <source></source>
        <translation>Show the game information</translation>
    </message>
    <message id="Показать видео">
        <source></source>
        <translation>Show a video</translation>
    </message>
    <message id="Режим:">
        <source></source>
        <translation>Mode:</translation>
    </message>
    <message id="В окне">
        <source></source>
        <translation>windowed</translation>
    </message>
    <message id="На весь экран">
        <source></source>
        <translation>full screen</translation>
    </message>
    <message id="Повтор:">
        <source></source>
        <translation>Loop:</translation>
    </message>
    <message id="Не повторять">
        <source></source>
        <translation>don&apos;t loop</translation>
    </message>
    <message id="Повторять">
        <source></source>
        <translation>loop</translation>
    </message>
    <message id="Имя файла ">
        <source></source>
        <translation>file name </translation>
    </message>
    <message id="Перезапустить игру">
        <source></source>
        <translation>Restart the game</translation>
    </message>
    <message id="Завершить игру">
        <source></source>
        <translation>End the game</translation>
    </message>
    <message id="Сохранить игру">
        <source></source>
        <translation>Save the game</translation>
    </message>
    <message id="Имя файла">
        <source></source>
        <translation>file name</translation>
    </message>
    <message id="Загрузить игру">
        <source></source>
        <translation>Load the game</translation>
    </message>
    <message id="Заменить спрайт из файла">
        <source></source>
        <translation>Replace a sprite from a file</translation>
    </message>
    <message id="Изображения ">
        <source></source>
        <translation>images </translation>
    </message>
    <message id="Заменить звук из файла">
        <source></source>
        <translation>Replace a sound from a file</translation>
    </message>
    <message id="Заменить фон из файла">
        <source></source>
        <translation>Replace a background from a file</translation>
    </message>
    <message id="Бэкграунд :">
        <source></source>
        <translation>Background :</translation>
    </message>
    <message id="Имя файла :">
        <source></source>
        <translation>File name :</translation>
    </message>
    <message id="Убрать фон ">
        <source></source>
        <translation>remove background </translation>
    </message>
    <message id="Сгладить ">
        <source></source>
        <translation>smooth </translation>
    </message>
    <message id="Главные">
        <source></source>
        <translation>Main</translation>
    </message>
    <message id="Объекты">
        <source></source>
        <translation>Objects</translation>
    </message>
    <message id="Спрайт">
        <source></source>
        <translation>Sprite</translation>
    </message>
    <message id="Звуки">
        <source></source>
        <translation>Sounds</translation>
    </message>
    <message id="Комнаты">
        <source></source>
        <translation>Rooms</translation>
    </message>
    <message id="Синхронизация">
        <source></source>
        <translation>Timing</translation>
    </message>
    <message id="Информация">
        <source></source>
        <translation>Info</translation>
    </message>
    <message id="Игра">
        <source></source>
        <translation>Game</translation>
    </message>
    <message id="Ресурсы">
        <source></source>
        <translation>Resources</translation>
    </message>
</context>
</TS>
