<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="Залить? :">
        <source></source>
        <translation>Filled? :</translation>
    </message>
    <message id="Да">
        <source></source>
        <translation>yes</translation>
    </message>
    <message id="Нет">
        <source></source>
        <translation>no</translation>
    </message>
    <message id="Цвет 1 :">
        <source></source>
        <translation>Color 1 :</translation>
    </message>
    <message id="Цвет 2 :">
        <source></source>
        <translation>Color 2 :</translation>
    </message>
    <message id="Нарисовать спрайт">
        <source></source>
        <translation>Draw a sprite image</translation>
    </message>
    <message id="Спрайт :">
        <source></source>
        <translation>Sprite :</translation>
    </message>
    <message id="Кадр :">
        <source></source>
        <translation>Subimage :</translation>
    </message>
    <message id="Нарисовать фон, один раз или плиткой">
        <source></source>
        <translation>Draw a background image</translation>
    </message>
    <message id="Бэкграунд :">
        <source></source>
        <translation>Background :</translation>
    </message>
    <message id="Плиточный? :">
        <source></source>
        <translation>Tiled? :</translation>
    </message>
    <message id="Нарисовать текст">
        <source></source>
        <translation>Draw a text</translation>
    </message>
    <message id="Текст :">
        <source></source>
        <translation>Text :</translation>
    </message>
    <message id="Нарисовать текст с масштабом и поворотом">
        <source></source>
        <translation>Draw a scaled and rotated text</translation>
    </message>
    <message id="X масштаб :">
        <source></source>
        <translation>X scale :</translation>
    </message>
    <message id="Y масштаб :">
        <source></source>
        <translation>Y scale :</translation>
    </message>
    <message id="Угол :">
        <source></source>
        <translation>Angle :</translation>
    </message>
    <message id="Размер конца :">
        <source></source>
        <translation>Tip size :</translation>
    </message>
    <message id="Нарисовать прямоугольник">
        <source></source>
        <translation>Draw a rectangle</translation>
    </message>
    <message id="Нарисовать прямоугольник с переходом цвета слева направо">
        <source></source>
        <translation>Draw a horizontal gradient</translation>
    </message>
    <message id="Нарисовать прямоугольник с переходом цвета сверху вниз">
        <source></source>
        <translation>Draw a vertical gradient</translation>
    </message>
    <message id="Нарисовать эллипс">
        <source></source>
        <translation>Draw an ellipse</translation>
    </message>
    <message id="Нарисовать эллипс с переходом цвета от центра к краю">
        <source></source>
        <translation>Draw a gradient ellipse</translation>
    </message>
    <message id="Нарисовать линию">
        <source></source>
        <translation>Draw a line</translation>
    </message>
    <message id="Нарисовать стрелку">
        <source></source>
        <translation>Draw an arrow</translation>
    </message>
    <message id="Задать цвет рисования">
        <source></source>
        <translation>Set the color</translation>
    </message>
    <message id="Задать шрифт и выравнивание текста">
        <source></source>
        <translation>Set a font and alignment for drawing text</translation>
    </message>
    <message id="Шрифт :">
        <source></source>
        <translation>Font :</translation>
    </message>
    <message id="Выравнивание :">
        <source></source>
        <translation>Alignment :</translation>
    </message>
    <message id="Лево">
        <source></source>
        <translation>Left</translation>
    </message>
    <message id="Центр">
        <source></source>
        <translation>Center</translation>
    </message>
    <message id="Право">
        <source></source>
        <translation>Right</translation>
    </message>
    <message id="Включить или выключить полный экран">
        <source></source>
        <translation>Change full screen mode</translation>
    </message>
    <message id="Полный экран? :">
        <source></source>
        <translation>Full screen? :</translation>
    </message>
    <message id="Сохранить снимок экрана в файл">
        <source></source>
        <translation>Take a snapshot image of the game</translation>
    </message>
    <message id="Имя файла :">
        <source></source>
        <translation>File name :</translation>
    </message>
    <message id="&quot;скрин.bmp&quot;">
        <source></source>
        <translation>&quot;screenshot.bmp&quot;</translation>
    </message>
    <message id="Создать эффект под или над объектами">
        <source></source>
        <translation>Create an effect</translation>
    </message>
    <message id="Тип :">
        <source></source>
        <translation>Type :</translation>
    </message>
    <message id="Взрыв">
        <source></source>
        <translation>Explosion</translation>
    </message>
    <message id="Кольцо">
        <source></source>
        <translation>Ring</translation>
    </message>
    <message id="Эллипс">
        <source></source>
        <translation>Ellipse</translation>
    </message>
    <message id="Фейерверк">
        <source></source>
        <translation>Firework</translation>
    </message>
    <message id="Дым">
        <source></source>
        <translation>Smoke</translation>
    </message>
    <message id="Восходящий дым">
        <source></source>
        <translation>Smoke up</translation>
    </message>
    <message id="Звезда">
        <source></source>
        <translation>Star</translation>
    </message>
    <message id="Искра">
        <source></source>
        <translation>Spark</translation>
    </message>
    <message id="Вспышка">
        <source></source>
        <translation>Flare</translation>
    </message>
    <message id="Облако">
        <source></source>
        <translation>Cloud</translation>
    </message>
    <message id="Дождь">
        <source></source>
        <translation>Rain</translation>
    </message>
    <message id="Снег">
        <source></source>
        <translation>Snow</translation>
    </message>
    <message id="Размер :">
        <source></source>
        <translation>Size :</translation>
    </message>
    <message id="Маленький">
        <source></source>
        <translation>Small</translation>
    </message>
    <message id="Средний">
        <source></source>
        <translation>Medium</translation>
    </message>
    <message id="Большой">
        <source></source>
        <translation>Large</translation>
    </message>
    <message id="Цвет :">
        <source></source>
        <translation>Color :</translation>
    </message>
    <message id="Расположение :">
        <source></source>
        <translation>Where :</translation>
    </message>
    <message id="Ниже объектов">
        <source></source>
        <translation>Below objects</translation>
    </message>
    <message id="Выше объектов">
        <source></source>
        <translation>Above objects</translation>
    </message>
    <message id="Рисование">
        <source></source>
        <translation>Draw</translation>
    </message>
    <message id="Установки">
        <source></source>
        <translation>Settings</translation>
    </message>
    <message id="Остальное">
        <source></source>
        <translation>Other</translation>
    </message>
</context>
</TS>
