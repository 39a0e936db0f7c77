<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name></name>
    <message id="Значение:">
        <source></source>
        <translation>Value:</translation>
    </message>
    <message id="Оператор ">
        <source></source>
        <translation>Operation </translation>
    </message>
    <message id="Значение ">
        <source></source>
        <translation>Value </translation>
    </message>
    <message id="Заголовок ">
        <source></source>
        <translation>Caption </translation>
    </message>
    <message id="Задать количество очков">
        <source></source>
        <translation>Set the score</translation>
    </message>
    <message id="Если очки равны, больше или меньше значения">
        <source></source>
        <translation>If score has a value</translation>
    </message>
    <message id="Нарисовать очки">
        <source></source>
        <translation>Draw the value of score</translation>
    </message>
    <message id="Показать таблицу рекордов">
        <source></source>
        <translation>Show the highscore table</translation>
    </message>
    <message id="Бэкграунд ">
        <source></source>
        <translation>Background </translation>
    </message>
    <message id="Граница ">
        <source></source>
        <translation>Border </translation>
    </message>
    <message id="показывать">
        <source></source>
        <translation>show</translation>
    </message>
    <message id="не показывать">
        <source></source>
        <translation>don&apos;t show</translation>
    </message>
    <message id="Цвет новых ">
        <source></source>
        <translation>New color </translation>
    </message>
    <message id="Цвет остальных ">
        <source></source>
        <translation>Other color </translation>
    </message>
    <message id="Шрифт ">
        <source></source>
        <translation>Font </translation>
    </message>
    <message id="Очистить таблицу рекордов">
        <source></source>
        <translation>Clear the highscore table</translation>
    </message>
    <message id="Задать количество жизней">
        <source></source>
        <translation>Set the number of lives</translation>
    </message>
    <message id="Если жизней столько, больше или меньше">
        <source></source>
        <translation>If lives is a value</translation>
    </message>
    <message id="Нарисовать количество жизней">
        <source></source>
        <translation>Draw the number of lives</translation>
    </message>
    <message id="Нарисовать жизни рядом спрайтов">
        <source></source>
        <translation>Draw the lives as image</translation>
    </message>
    <message id="Имя спрайта ">
        <source></source>
        <translation>Sprite name </translation>
    </message>
    <message id="Промежуток ">
        <source></source>
        <translation>Gap </translation>
    </message>
    <message id="нет">
        <source></source>
        <translation>none</translation>
    </message>
    <message id="Чёрный">
        <source></source>
        <translation>Black</translation>
    </message>
    <message id="Серый">
        <source></source>
        <translation>Gray</translation>
    </message>
    <message id="Серебряный">
        <source></source>
        <translation>Silver</translation>
    </message>
    <message id="Белый">
        <source></source>
        <translation>White</translation>
    </message>
    <message id="Бордовый">
        <source></source>
        <translation>Maroon</translation>
    </message>
    <message id="Зелёный">
        <source></source>
        <translation>Green</translation>
    </message>
    <message id="Оливковый">
        <source></source>
        <translation>Olive</translation>
    </message>
    <message id="Морской">
        <source></source>
        <translation>Navy</translation>
    </message>
    <message id="Фиолетовый">
        <source></source>
        <translation>Purple</translation>
    </message>
    <message id="Зелёно-голубой">
        <source></source>
        <translation>Teal</translation>
    </message>
    <message id="Красный">
        <source></source>
        <translation>Red</translation>
    </message>
    <message id="Лайм">
        <source></source>
        <translation>Lime</translation>
    </message>
    <message id="Жёлтый">
        <source></source>
        <translation>Yellow</translation>
    </message>
    <message id="Синий">
        <source></source>
        <translation>Blue</translation>
    </message>
    <message id="Фуксия">
        <source></source>
        <translation>Fuchsia</translation>
    </message>
    <message id="Голубой">
        <source></source>
        <translation>Aqua</translation>
    </message>
    <message id="Зеленый в красный">
        <source></source>
        <translation>Green to red</translation>
    </message>
    <message id="Белый в чёрный">
        <source></source>
        <translation>White to black</translation>
    </message>
    <message id="Не показывать">
        <source></source>
        <translation>Don't show</translation>
    </message>
    <message id="Показывать">
        <source></source>
        <translation>Show</translation>
    </message>
    <message id="Задать здоровье">
        <source></source>
        <translation>Set the health</translation>
    </message>
    <message id="Если здоровье равно, больше или меньше значения">
        <source></source>
        <translation>If health is a value</translation>
    </message>
    <message id="Нарисовать полоску здоровья">
        <source></source>
        <translation>Draw the health bar</translation>
    </message>
    <message id="Цвет бэкграунда ">
        <source></source>
        <translation>Back color </translation>
    </message>
    <message id="Цвет полоски ">
        <source></source>
        <translation>Bar color </translation>
    </message>
    <message id="Показать очки, жизни и здоровье в заголовке окна">
        <source></source>
        <translation>Set the information in the window caption</translation>
    </message>
    <message id="Очки :">
        <source></source>
        <translation>Score :</translation>
    </message>
    <message id="Заголовок :">
        <source></source>
        <translation>Caption :</translation>
    </message>
    <message id="Очки:">
        <source></source>
        <translation>Score:</translation>
    </message>
    <message id="Жизни :">
        <source></source>
        <translation>Lives :</translation>
    </message>
    <message id="Здоровье :">
        <source></source>
        <translation>Health :</translation>
    </message>
    <message id="Здоровье:">
        <source></source>
        <translation>Health:</translation>
    </message>
    <message id="Очки">
        <source></source>
        <translation>Score</translation>
    </message>
    <message id="Жизни">
        <source></source>
        <translation>Lives</translation>
    </message>
    <message id="Здоровье">
        <source></source>
        <translation>Health</translation>
    </message>
</context>
</TS>
