<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>Preview</name>
    <message>
        <source>Рисунок модели показывается на страницах антенн</source>
        <translation>Рисунок модели показывается на страницах антенн</translation>
    </message>
    <message>
        <source>Модель из %1 проводов слишком велика для рисунка</source>
        <translation>Модель из %1 проводов слишком велика для рисунка</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>проводов %1 при пределе %2</source>
        <translation>проводов %1 при пределе %2</translation>
    </message>
    <message>
        <source>сегментов %1 при пределе %2</source>
        <translation>сегментов %1 при пределе %2</translation>
    </message>
    <message>
        <source>источников %1 при пределе %2</source>
        <translation>источников %1 при пределе %2</translation>
    </message>
    <message>
        <source>нагрузок %1 при пределе %2</source>
        <translation>нагрузок %1 при пределе %2</translation>
    </message>
    <message>
        <source>Проводов: %1</source>
        <translation>Проводов: %1</translation>
    </message>
    <message>
        <source>Источников: %1</source>
        <translation>Источников: %1</translation>
    </message>
    <message>
        <source>Нагрузок: %1</source>
        <translation>Нагрузок: %1</translation>
    </message>
    <message>
        <source>Общая длина проводов: %1 м</source>
        <translation>Общая длина проводов: %1 м</translation>
    </message>
    <message>
        <source>Габариты (X × Y × Z): %1 × %2 × %3 м</source>
        <translation>Габариты (X × Y × Z): %1 × %2 × %3 м</translation>
    </message>
    <message>
        <source>Габариты в длинах волн: %1 × %2 × %3 λ</source>
        <translation>Габариты в длинах волн: %1 × %2 × %3 λ</translation>
    </message>
    <message>
        <source>Длина волны: %1 м</source>
        <translation>Длина волны: %1 м</translation>
    </message>
    <message>
        <source>Сегментов (оценка): %1</source>
        <translation>Сегментов (оценка): %1</translation>
    </message>
    <message>
        <source>%1: модель укладывается в ограничения</source>
        <translation>%1: модель укладывается в ограничения</translation>
    </message>
    <message>
        <source>%1: превышены ограничения — %2</source>
        <translation>%1: превышены ограничения — %2</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TPreviewPanel</name>
    <message>
        <source>Вписать</source>
        <translation>Вписать</translation>
    </message>
    <message>
        <source>Вписать модель в рисунок (F)</source>
        <translation>Вписать модель в рисунок (F)</translation>
    </message>
    <message>
        <source>Сверху</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>Вид сверху (1)</source>
        <translation>Вид сверху (1)</translation>
    </message>
    <message>
        <source>Спереди</source>
        <translation>Спереди</translation>
    </message>
    <message>
        <source>Вид спереди (2)</source>
        <translation>Вид спереди (2)</translation>
    </message>
    <message>
        <source>Сбоку</source>
        <translation>Сбоку</translation>
    </message>
    <message>
        <source>Вид сбоку (3)</source>
        <translation>Вид сбоку (3)</translation>
    </message>
    <message>
        <source>Изометрия</source>
        <translation>Изометрия</translation>
    </message>
    <message>
        <source>Изометрический вид (4)</source>
        <translation>Изометрический вид (4)</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Сохранить рисунок</translation>
    </message>
    <message>
        <source>Сохранить рисунок в файл PNG</source>
        <translation>Сохранить рисунок в файл PNG</translation>
    </message>
    <message>
        <source>Левая кнопка мыши поворачивает модель, колесо меняет масштаб, средняя кнопка или Shift с левой кнопкой сдвигают рисунок. Клавиши: F — вписать, 1 — сверху, 2 — спереди, 3 — сбоку, 4 — изометрия, стрелки поворачивают, + и − меняют масштаб.</source>
        <translation>Левая кнопка мыши поворачивает модель, колесо меняет масштаб, средняя кнопка или Shift с левой кнопкой сдвигают рисунок. Клавиши: F — вписать, 1 — сверху, 2 — спереди, 3 — сбоку, 4 — изометрия, стрелки поворачивают, + и − меняют масштаб.</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>Рисунок PNG (*.png)</translation>
    </message>
    <message>
        <source>Файл с именем %1 уже существует!
Переписать его?</source>
        <translation>Файл с именем %1 уже существует!
Переписать его?</translation>
    </message>
    <message>
        <source>Невозможно сохранить рисунок %1</source>
        <translation>Невозможно сохранить рисунок %1</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TWirePreview</name>
    <message>
        <source>Источник на проводе %1</source>
        <translation>Источник на проводе %1</translation>
    </message>
    <message>
        <source>Нагрузка на проводе %1</source>
        <translation>Нагрузка на проводе %1</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TZentrelForm</name>
    <message>
        <source>Вы&amp;брать</source>
        <translation>Вы&amp;брать</translation>
    </message>
    <message>
        <source>Выбрать файл модели</source>
        <translation>Выбрать файл модели</translation>
    </message>
    <message>
        <source>&amp;Файл модели</source>
        <translation>&amp;Файл модели</translation>
    </message>
    <message>
        <source>Рисунок</source>
        <translation>Рисунок</translation>
    </message>
    <message>
        <source>Показать или скрыть рисунок модели и ее сводку</source>
        <translation>Показать или скрыть рисунок модели и ее сводку</translation>
    </message>
    <message>
        <source>Расчёт</source>
        <translation>Расчёт</translation>
    </message>
    <message>
        <source>Показать или скрыть расчёт модели программой nec2c (NEC-2)</source>
        <translation>Показать или скрыть расчёт модели программой nec2c (NEC-2)</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Помо&amp;щь</source>
        <translation>Помо&amp;щь</translation>
    </message>
    <message>
        <source>Вызвать файл справки</source>
        <translation>Вызвать файл справки</translation>
    </message>
    <message>
        <source>Со&amp;здать модель</source>
        <translation>Со&amp;здать модель</translation>
    </message>
    <message>
        <source>Сгенерировать файл модели</source>
        <translation>Сгенерировать файл модели</translation>
    </message>
    <message>
        <source>В&amp;ыход</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Выйти из программы</source>
        <translation>Выйти из программы</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Прервать построение или запись модели; прежний файл останется как был</source>
        <translation>Прервать построение или запись модели; прежний файл останется как был</translation>
    </message>
</context>
</TS>
