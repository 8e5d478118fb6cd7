<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
<context>
    <name>Analysis</name>
    <message>
        <source>Диапазон задаётся как ОТ:ДО:ТОЧЕК (МГц, МГц, число точек): %1</source>
        <translation>Диапазон задаётся как ОТ:ДО:ТОЧЕК (МГц, МГц, число точек): %1</translation>
    </message>
    <message>
        <source>Диапазон должен начинаться выше нуля и не кончаться ниже начала: %1</source>
        <translation>Диапазон должен начинаться выше нуля и не кончаться ниже начала: %1</translation>
    </message>
    <message>
        <source>Число точек диапазона должно быть целым от 1 до %1: %2</source>
        <translation>Число точек диапазона должно быть целым от 1 до %1: %2</translation>
    </message>
    <message>
        <source>Для нескольких точек диапазон должен иметь ширину: %1</source>
        <translation>Для нескольких точек диапазон должен иметь ширину: %1</translation>
    </message>
    <message>
        <source>В выводе nec2c нет результатов расчёта</source>
        <translation>В выводе nec2c нет результатов расчёта</translation>
    </message>
    <message>
        <source>В модели нет проводов: рассчитывать нечего</source>
        <translation>В модели нет проводов: рассчитывать нечего</translation>
    </message>
    <message>
        <source>Рабочая частота должна быть больше нуля</source>
        <translation>Рабочая частота должна быть больше нуля</translation>
    </message>
    <message>
        <source>В модели нет источника: без питания антенну рассчитать нельзя</source>
        <translation>В модели нет источника: без питания антенну рассчитать нельзя</translation>
    </message>
    <message>
        <source>Провод %1 лежит на земле или под ней (с учётом высоты подвеса H = %2 м): такую модель над землёй рассчитать нельзя</source>
        <translation>Провод %1 лежит на земле или под ней (с учётом высоты подвеса H = %2 м): такую модель над землёй рассчитать нельзя</translation>
    </message>
    <message>
        <source>Модель слишком велика для расчёта: %1 сегментов, предел — %2 (время расчёта растёт как куб числа сегментов)</source>
        <translation>Модель слишком велика для расчёта: %1 сегментов, предел — %2 (время расчёта растёт как куб числа сегментов)</translation>
    </message>
    <message>
        <source>идеальная земля, высота %1 м</source>
        <translation>идеальная земля, высота %1 м</translation>
    </message>
    <message>
        <source>реальная земля (ε = %1, σ = %2 См/м), высота %3 м</source>
        <translation>реальная земля (ε = %1, σ = %2 См/м), высота %3 м</translation>
    </message>
    <message>
        <source>свободное пространство</source>
        <translation>свободное пространство</translation>
    </message>
    <message>
        <source>Не удалось запустить nec2c: %1</source>
        <translation>Не удалось запустить nec2c: %1</translation>
    </message>
    <message>
        <source>Не найдена программа расчёта nec2c: установите пакет Debian «nec2c» (sudo apt-get install nec2c)</source>
        <translation>Не найдена программа расчёта nec2c: установите пакет Debian «nec2c» (sudo apt-get install nec2c)</translation>
    </message>
    <message>
        <source>Расчёт отменён</source>
        <translation>Расчёт отменён</translation>
    </message>
    <message>
        <source>Не удалось создать временную папку для расчёта: %1</source>
        <translation>Не удалось создать временную папку для расчёта: %1</translation>
    </message>
    <message>
        <source>nec2c прерван сигналом %1</source>
        <translation>nec2c прерван сигналом %1</translation>
    </message>
    <message>
        <source>Ошибка nec2c</source>
        <translation>Ошибка nec2c</translation>
    </message>
    <message>
        <source>Ошибка nec2c: %1</source>
        <translation>Ошибка nec2c: %1</translation>
    </message>
    <message>
        <source>идеальная земля</source>
        <translation>идеальная земля</translation>
    </message>
    <message>
        <source>плохая земля (εr = %1, σ = %2 См/м)</source>
        <translation>плохая земля (εr = %1, σ = %2 См/м)</translation>
    </message>
    <message>
        <source>средняя земля (εr = %1, σ = %2 См/м)</source>
        <translation>средняя земля (εr = %1, σ = %2 См/м)</translation>
    </message>
    <message>
        <source>хорошая земля (εr = %1, σ = %2 См/м)</source>
        <translation>хорошая земля (εr = %1, σ = %2 См/м)</translation>
    </message>
    <message>
        <source>морская вода (εr = %1, σ = %2 См/м)</source>
        <translation>морская вода (εr = %1, σ = %2 См/м)</translation>
    </message>
    <message>
        <source>пресная вода (εr = %1, σ = %2 См/м)</source>
        <translation>пресная вода (εr = %1, σ = %2 См/м)</translation>
    </message>
    <message>
        <source>Неизвестная земля «%1»; можно указать: %2</source>
        <translation>Неизвестная земля «%1»; можно указать: %2</translation>
    </message>
    <message>
        <source>Высота над землёй должна быть числом метров не меньше нуля: %1</source>
        <translation>Высота над землёй должна быть числом метров не меньше нуля: %1</translation>
    </message>
    <message>
        <source>В модели есть координата, которая не является числом: поднять её нельзя</source>
        <translation>В модели есть координата, которая не является числом: поднять её нельзя</translation>
    </message>
    <message>
        <source>В модели нет проводов: поднимать нечего</source>
        <translation>В модели нет проводов: поднимать нечего</translation>
    </message>
    <message>
        <source>лепесток не спадает на 3 дБ ни к горизонту, ни вверх: ширина не меньше этой</source>
        <translation>лепесток не спадает на 3 дБ ни к горизонту, ни вверх: ширина не меньше этой</translation>
    </message>
    <message>
        <source>лепесток доходит до горизонта, не спадая на 3 дБ: ширина не меньше этой</source>
        <translation>лепесток доходит до горизонта, не спадая на 3 дБ: ширина не меньше этой</translation>
    </message>
    <message>
        <source>лепесток доходит до верха среза, не спадая на 3 дБ: ширина не меньше этой</source>
        <translation>лепесток доходит до верха среза, не спадая на 3 дБ: ширина не меньше этой</translation>
    </message>
    <message>
        <source>Углы места задаются числами градусов через запятую (например, 5,10,15): «%1» не число</source>
        <translation>Углы места задаются числами градусов через запятую (например, 5,10,15): «%1» не число</translation>
    </message>
    <message>
        <source>Угол места должен быть от 0 до 90°: %1</source>
        <translation>Угол места должен быть от 0 до 90°: %1</translation>
    </message>
    <message>
        <source>В выводе nec2c нет полного списка токов источников (источников: %1, списков: %2): взаимные сопротивления прочесть нельзя</source>
        <translation>В выводе nec2c нет полного списка токов источников (источников: %1, списков: %2): взаимные сопротивления прочесть нельзя</translation>
    </message>
    <message>
        <source>Матрица проводимостей источников на частоте %1 МГц вырождена или не читается: взаимные сопротивления найти нельзя</source>
        <translation>Матрица проводимостей источников на частоте %1 МГц вырождена или не читается: взаимные сопротивления найти нельзя</translation>
    </message>
    <message>
        <source>В модели нет источника: файлу Touchstone нечего описывать</source>
        <translation>В модели нет источника: файлу Touchstone нечего описывать</translation>
    </message>
    <message>
        <source>Источников в модели: %1, поэтому файл Touchstone должен иметь расширение %2: %3</source>
        <translation>Источников в модели: %1, поэтому файл Touchstone должен иметь расширение %2: %3</translation>
    </message>
    <message>
        <source>Сопротивление антенны R = %1 Ом, X = %2 Ом согласовать нельзя: активная часть должна быть больше нуля</source>
        <translation>Сопротивление антенны R = %1 Ом, X = %2 Ом согласовать нельзя: активная часть должна быть больше нуля</translation>
    </message>
    <message>
        <source>Волновое сопротивление фидера должно быть больше нуля: %1 Ом</source>
        <translation>Волновое сопротивление фидера должно быть больше нуля: %1 Ом</translation>
    </message>
    <message>
        <source>Частота согласования должна быть больше нуля: %1 МГц</source>
        <translation>Частота согласования должна быть больше нуля: %1 МГц</translation>
    </message>
    <message>
        <source>Частоты диапазона не должны превышать %1 МГц: %2</source>
        <translation>Частоты диапазона не должны превышать %1 МГц: %2</translation>
    </message>
    <message>
        <source>Баланс мощности нарушен: AGT = %1 (норма %2–%3), модель нарушает правила NEC-2, и её цифрам доверять нельзя</source>
        <translation>Баланс мощности нарушен: AGT = %1 (норма %2–%3), модель нарушает правила NEC-2, и её цифрам доверять нельзя</translation>
    </message>
    <message>
        <source>Провод %1 задан не числами: рассчитать его нельзя</source>
        <translation>Провод %1 задан не числами: рассчитать его нельзя</translation>
    </message>
    <message>
        <source>Радиус провода %1 должен быть больше нуля</source>
        <translation>Радиус провода %1 должен быть больше нуля</translation>
    </message>
    <message>
        <source>Провод %1 длиной %2 м короче двух своих радиусов (радиус %3 мм): NEC-2 не может сделать из него даже одного сегмента. Удлините провод до %4 м или уменьшите радиус до %5 мм</source>
        <translation>Провод %1 длиной %2 м короче двух своих радиусов (радиус %3 мм): NEC-2 не может сделать из него даже одного сегмента. Удлините провод до %4 м или уменьшите радиус до %5 мм</translation>
    </message>
    <message>
        <source>Провод %1 слишком толст для длины волны %2 м: его радиус %3 мм больше двадцатой доли волны, а NEC-2 нужны сегменты не короче двух радиусов и не длиннее десятой доли волны. Уменьшите радиус до %4 мм или частоту</source>
        <translation>Провод %1 слишком толст для длины волны %2 м: его радиус %3 мм больше двадцатой доли волны, а NEC-2 нужны сегменты не короче двух радиусов и не длиннее десятой доли волны. Уменьшите радиус до %4 мм или частоту</translation>
    </message>
    <message>
        <source>Провода %1 и %2 лежат друг на друге: NEC-2 не может рассчитать такие провода. Уберите один из них или разведите их</source>
        <translation>Провода %1 и %2 лежат друг на друге: NEC-2 не может рассчитать такие провода. Уберите один из них или разведите их</translation>
    </message>
    <message>
        <source>Провод %1 слишком короток между соединениями с другими проводами: отрезок %2 м короче двух его радиусов (радиус %3 мм), NEC-2 не может сделать из него сегмент. Разведите соединения или уменьшите радиус</source>
        <translation>Провод %1 слишком короток между соединениями с другими проводами: отрезок %2 м короче двух его радиусов (радиус %3 мм), NEC-2 не может сделать из него сегмент. Разведите соединения или уменьшите радиус</translation>
    </message>
    <message>
        <source>Источник или нагрузка в середине провода %1 приходится на место его соединения с другим проводом: NEC-2 ставит их только в середину сегмента. Перенесите соединение дальше чем на %2 м от середины провода</source>
        <translation>Источник или нагрузка в середине провода %1 приходится на место его соединения с другим проводом: NEC-2 ставит их только в середину сегмента. Перенесите соединение дальше чем на %2 м от середины провода</translation>
    </message>
    <message>
        <source>Результат nec2c неполон (%1): расчёт не удался, цифр нет</source>
        <translation>Результат nec2c неполон (%1): расчёт не удался, цифр нет</translation>
    </message>
    <message>
        <source>не все источники</source>
        <translation>не все источники</translation>
    </message>
    <message>
        <source>не все частоты</source>
        <translation>не все частоты</translation>
    </message>
    <message>
        <source>nec2c не выдал результат целиком: расчёт не удался, цифр нет</source>
        <translation>nec2c не выдал результат целиком: расчёт не удался, цифр нет</translation>
    </message>
    <message>
        <source>nec2c не выдал результат целиком: расчёт не удался, цифр нет. Последнее, что он вывел: %1</source>
        <translation>nec2c не выдал результат целиком: расчёт не удался, цифр нет. Последнее, что он вывел: %1</translation>
    </message>
    <message>
        <source>Невозможный результат на частоте %1 МГц: отрицательное входное сопротивление R = %2 Ом (источник %3). Модель нарушает правила NEC-2, её цифры не показываются</source>
        <translation>Невозможный результат на частоте %1 МГц: отрицательное входное сопротивление R = %2 Ом (источник %3). Модель нарушает правила NEC-2, её цифры не показываются</translation>
    </message>
    <message>
        <source>Невозможный результат на частоте %1 МГц: КПД %2 % (он лежит между 0 и 100 %). Модель нарушает правила NEC-2, её цифры не показываются</source>
        <translation>Невозможный результат на частоте %1 МГц: КПД %2 % (он лежит между 0 и 100 %). Модель нарушает правила NEC-2, её цифры не показываются</translation>
    </message>
    <message>
        <source>Невозможный результат на частоте %1 МГц: ни в одном направлении нет излучения (усиление −999.99 дБи). Модель нарушает правила NEC-2, её цифры не показываются</source>
        <translation>Невозможный результат на частоте %1 МГц: ни в одном направлении нет излучения (усиление −999.99 дБи). Модель нарушает правила NEC-2, её цифры не показываются</translation>
    </message>
    <message>
        <source>nec2c перестал отвечать: расчёт прерван, цифр нет</source>
        <translation>nec2c перестал отвечать: расчёт прерван, цифр нет</translation>
    </message>
    <message>
        <source>TMPDIR=%1 — это файл, а не папка</source>
        <translation>TMPDIR=%1 — это файл, а не папка</translation>
    </message>
    <message>
        <source>папка в PATH задана относительно текущей папки</source>
        <translation>папка в PATH задана относительно текущей папки</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>нет права на выполнение</source>
        <translation>нет права на выполнение</translation>
    </message>
    <message>
        <source>Найдена %1, но не запущена: %2</source>
        <translation>Найдена %1, но не запущена: %2</translation>
    </message>
    <message>
        <source>Высота над землёй задаётся только над землёй: укажите и --ground</source>
        <translation>Высота над землёй задаётся только над землёй: укажите и --ground</translation>
    </message>
    <message>
        <source>%1, нижняя точка модели на высоте %2 м</source>
        <translation>%1, нижняя точка модели на высоте %2 м</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Деление на нуль запрещено</source>
        <translation>Деление на нуль запрещено</translation>
    </message>
    <message>
        <source>Неверный аргумент функции</source>
        <translation>Неверный аргумент функции</translation>
    </message>
    <message>
        <source>Слишком большое число</source>
        <translation>Слишком большое число</translation>
    </message>
</context>
<context>
    <name>CalculatorKeypad</name>
    <message>
        <source>К&amp;опировать</source>
        <translation>К&amp;опировать</translation>
    </message>
    <message>
        <source>Вс&amp;тавить</source>
        <translation>Вс&amp;тавить</translation>
    </message>
    <message>
        <source>Деление</source>
        <translation>Деление</translation>
    </message>
    <message>
        <source>Умножение</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Вычитание</source>
        <translation>Вычитание</translation>
    </message>
    <message>
        <source>Сложение </source>
        <translation>Сложение </translation>
    </message>
    <message>
        <source>Целая часть от деления</source>
        <translation>Целая часть от деления</translation>
    </message>
    <message>
        <source>Остаток от деления</source>
        <translation>Остаток от деления</translation>
    </message>
    <message>
        <source>Округление до ближайшего целого</source>
        <translation>Округление до ближайшего целого</translation>
    </message>
    <message>
        <source>Удалить последний символ</source>
        <translation>Удалить последний символ</translation>
    </message>
    <message>
        <source>Сбросить последний результат</source>
        <translation>Сбросить последний результат</translation>
    </message>
    <message>
        <source>Сбросить все результаты</source>
        <translation>Сбросить все результаты</translation>
    </message>
    <message>
        <source>Обратная функция</source>
        <translation>Обратная функция</translation>
    </message>
    <message>
        <source>Гиперболическая функция</source>
        <translation>Гиперболическая функция</translation>
    </message>
    <message>
        <source>Радианы</source>
        <translation>Радианы</translation>
    </message>
    <message>
        <source>Градусы</source>
        <translation>Градусы</translation>
    </message>
    <message>
        <source>X в степени Y</source>
        <translation>X в степени Y</translation>
    </message>
    <message>
        <source>Научный формат числа</source>
        <translation>Научный формат числа</translation>
    </message>
    <message>
        <source>Факториал числа</source>
        <translation>Факториал числа</translation>
    </message>
    <message>
        <source>Натуральный логарифм</source>
        <translation>Натуральный логарифм</translation>
    </message>
    <message>
        <source>Десятичный логарифм</source>
        <translation>Десятичный логарифм</translation>
    </message>
    <message>
        <source>Число Пи</source>
        <translation>Число Пи</translation>
    </message>
    <message>
        <source>Переключение вида: обычный / инженерный</source>
        <translation>Переключение вида: обычный / инженерный</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Расчёт NEC-2 (nec2c): %1, рабочая частота %2 МГц</source>
        <translation>Расчёт NEC-2 (nec2c): %1, рабочая частота %2 МГц</translation>
    </message>
    <message>
        <source>Сегментов: %1</source>
        <translation>Сегментов: %1</translation>
    </message>
    <message>
        <source>Земля: %1</source>
        <translation>Земля: %1</translation>
    </message>
    <message>
        <source>Опорное сопротивление: %1 Ом</source>
        <translation>Опорное сопротивление: %1 Ом</translation>
    </message>
    <message>
        <source>Частота, МГц</source>
        <translation>Частота, МГц</translation>
    </message>
    <message>
        <source>Источник</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>R, Ом</source>
        <translation>R, Ом</translation>
    </message>
    <message>
        <source>X, Ом</source>
        <translation>X, Ом</translation>
    </message>
    <message>
        <source>КСВ</source>
        <translation>КСВ</translation>
    </message>
    <message>
        <source>На частоте %1 МГц:</source>
        <translation>На частоте %1 МГц:</translation>
    </message>
    <message>
        <source>Это результаты NEC-2; они немного отличаются от собственного метода MMANA, сильнее всего вблизи земли.</source>
        <translation>Это результаты NEC-2; они немного отличаются от собственного метода MMANA, сильнее всего вблизи земли.</translation>
    </message>
    <message>
        <source>После %1 ожидается значение</source>
        <translation>После %1 ожидается значение</translation>
    </message>
    <message>
        <source>Неизвестный аргумент: %1</source>
        <translation>Неизвестный аргумент: %1</translation>
    </message>
    <message>
        <source>После --locale нужно имя локали</source>
        <translation>После --locale нужно имя локали</translation>
    </message>
    <message>
        <source>Неизвестная локаль: %1</source>
        <translation>Неизвестная локаль: %1</translation>
    </message>
    <message>
        <source>Неизвестная клавиша калькулятора: %1</source>
        <translation>Неизвестная клавиша калькулятора: %1</translation>
    </message>
    <message>
        <source>Использование:</source>
        <translation>Использование:</translation>
    </message>
    <message>
        <source>Язык сообщений: --lang ru|en перед командой или после неё (по умолчанию язык системы)</source>
        <translation>Язык сообщений: --lang ru|en перед командой или после неё (по умолчанию язык системы)</translation>
    </message>
    <message>
        <source>Число процессов --jobs должно быть целым от 1 до 64: %1</source>
        <translation>Число процессов --jobs должно быть целым от 1 до 64: %1</translation>
    </message>
    <message>
        <source>Неизвестная команда: %1</source>
        <translation>Неизвестная команда: %1</translation>
    </message>
    <message>
        <source>После --lang ожидается язык: ru или en</source>
        <translation>После --lang ожидается язык: ru или en</translation>
    </message>
    <message>
        <source>Неизвестный язык: %1 (ru или en)</source>
        <translation>Неизвестный язык: %1 (ru или en)</translation>
    </message>
    <message>
        <source>Невозможно записать в стандартный вывод</source>
        <translation>Невозможно записать в стандартный вывод</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл! %1</source>
        <translation>Невозможно сохранить файл! %1</translation>
    </message>
    <message>
        <source>Невозможно записать модель в стандартный вывод</source>
        <translation>Невозможно записать модель в стандартный вывод</translation>
    </message>
    <message>
        <source>Файл модели задан дважды: %1 и %2</source>
        <translation>Файл модели задан дважды: %1 и %2</translation>
    </message>
    <message>
        <source>Пустое имя файла</source>
        <translation>Пустое имя файла</translation>
    </message>
    <message>
        <source>Неизвестный формат: %1 (maa или nec)</source>
        <translation>Неизвестный формат: %1 (maa или nec)</translation>
    </message>
    <message>
        <source>Запись прервана, файл не изменён</source>
        <translation>Запись прервана, файл не изменён</translation>
    </message>
    <message>
        <source>Запись прервана</source>
        <translation>Запись прервана</translation>
    </message>
    <message>
        <source>Значение %1 не прочитано: %2</source>
        <translation>Значение %1 не прочитано: %2</translation>
    </message>
    <message>
        <source>Неизвестная страница: %1</source>
        <translation>Неизвестная страница: %1</translation>
    </message>
    <message>
        <source>Неизвестный параметр: %1</source>
        <translation>Неизвестный параметр: %1</translation>
    </message>
    <message>
        <source>Ожидается NAME=VALUE: %1</source>
        <translation>Ожидается NAME=VALUE: %1</translation>
    </message>
    <message>
        <source>Модель не создана: файл настроек содержит неверные значения</source>
        <translation>Модель не создана: файл настроек содержит неверные значения</translation>
    </message>
    <message>
        <source>Команда pages не принимает аргументов</source>
        <translation>Команда pages не принимает аргументов</translation>
    </message>
    <message>
        <source>Использование: %1</source>
        <translation>Использование: %1</translation>
    </message>
    <message>
        <source>Невозможно прочитать файл настроек: %1</source>
        <translation>Невозможно прочитать файл настроек: %1</translation>
    </message>
    <message>
        <source>Неверный формат файла настроек: %1</source>
        <translation>Неверный формат файла настроек: %1</translation>
    </message>
    <message>
        <source>Параметр %1 не числовое поле, его нельзя менять по диапазону</source>
        <translation>Параметр %1 не числовое поле, его нельзя менять по диапазону</translation>
    </message>
    <message>
        <source>Параметр %1 указан в --vary дважды</source>
        <translation>Параметр %1 указан в --vary дважды</translation>
    </message>
    <message>
        <source>Параметр -o указан дважды</source>
        <translation>Параметр -o указан дважды</translation>
    </message>
    <message>
        <source>--band задаёт полосу расчёта и требует --analyse</source>
        <translation>--band задаёт полосу расчёта и требует --analyse</translation>
    </message>
    <message>
        <source>Не задан ни один --vary</source>
        <translation>Не задан ни один --vary</translation>
    </message>
    <message>
        <source>Не задан шаблон имён файлов -o</source>
        <translation>Не задан шаблон имён файлов -o</translation>
    </message>
    <message>
        <source>Слишком много точек: больше %1</source>
        <translation>Слишком много точек: больше %1</translation>
    </message>
    <message>
        <source>{n} допускается только в имени файла, не в папке: %1</source>
        <translation>{n} допускается только в имени файла, не в папке: %1</translation>
    </message>
    <message>
        <source>В шаблоне %1 нет {n}, а точек %2</source>
        <translation>В шаблоне %1 нет {n}, а точек %2</translation>
    </message>
    <message>
        <source>Шаблон не называет файл: %1</source>
        <translation>Шаблон не называет файл: %1</translation>
    </message>
    <message>
        <source>Невозможно создать папку %1: %2</source>
        <translation>Невозможно создать папку %1: %2</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл! %1: %2</source>
        <translation>Невозможно сохранить файл! %1: %2</translation>
    </message>
    <message>
        <source>Точка %1: %2</source>
        <translation>Точка %1: %2</translation>
    </message>
    <message>
        <source>Прервано</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Точек: %1 (с ошибками), список: %2</source>
        <translation>Точек: %1 (с ошибками), список: %2</translation>
    </message>
    <message>
        <source>Точек: %1, список: %2</source>
        <translation>Точек: %1, список: %2</translation>
    </message>
    <message>
        <source>%1 МГц: %2</source>
        <translation>%1 МГц: %2</translation>
    </message>
    <message>
        <source>Баланс мощности (AGT) над реальной землёй не проверяется: часть мощности поглощает земля</source>
        <translation>Баланс мощности (AGT) над реальной землёй не проверяется: часть мощности поглощает земля</translation>
    </message>
    <message>
        <source>Внимание: %1</source>
        <translation>Внимание: %1</translation>
    </message>
    <message>
        <source>«!» — баланс мощности на этой частоте нарушен: её цифрам доверять нельзя</source>
        <translation>«!» — баланс мощности на этой частоте нарушен: её цифрам доверять нельзя</translation>
    </message>
    <message>
        <source>(вперёд/тыл — против сильнейшего направления тылового сектора %1° по азимуту и %2° по углу места)</source>
        <translation>(вперёд/тыл — против сильнейшего направления тылового сектора %1° по азимуту и %2° по углу места)</translation>
    </message>
    <message>
        <source>--join пишется сразу после sweep и без других параметров: sweep --join DIR</source>
        <translation>--join пишется сразу после sweep и без других параметров: sweep --join DIR</translation>
    </message>
    <message>
        <source>Частей --shard больше, чем точек: %1 &gt; %2</source>
        <translation>Частей --shard больше, чем точек: %1 &gt; %2</translation>
    </message>
    <message>
        <source>Имя файла точки %1 занято списком развёртки: %2</source>
        <translation>Имя файла точки %1 занято списком развёртки: %2</translation>
    </message>
    <message>
        <source>В папке %1 нет частей развёртки (sweep-K-of-M.json)</source>
        <translation>В папке %1 нет частей развёртки (sweep-K-of-M.json)</translation>
    </message>
    <message>
        <source>Нет частей из %1: %2</source>
        <translation>Нет частей из %1: %2</translation>
    </message>
    <message>
        <source>Части из %1 от другой развёртки: %2</source>
        <translation>Части из %1 от другой развёртки: %2</translation>
    </message>
    <message>
        <source>Части из %1 не завершены: %2</source>
        <translation>Части из %1 не завершены: %2</translation>
    </message>
    <message>
        <source>Части не покрывают всех точек развёртки</source>
        <translation>Части не покрывают всех точек развёртки</translation>
    </message>
    <message>
        <source>Колода NEC-2 не записана: %1</source>
        <translation>Колода NEC-2 не записана: %1</translation>
    </message>
    <message>
        <source>Параметр %1 указан дважды</source>
        <translation>Параметр %1 указан дважды</translation>
    </message>
    <message>
        <source>%1 ожидает целое число от 1 до %2, а не «%3»</source>
        <translation>%1 ожидает целое число от 1 до %2, а не «%3»</translation>
    </message>
    <message>
        <source>--z0 ожидает сопротивление больше нуля в омах, а не «%1»</source>
        <translation>--z0 ожидает сопротивление больше нуля в омах, а не «%1»</translation>
    </message>
    <message>
        <source>Ожидается --vary NAME или NAME=FROM:TO, а не «%1»</source>
        <translation>Ожидается --vary NAME или NAME=FROM:TO, а не «%1»</translation>
    </message>
    <message>
        <source>Диапазон %1 выходит за пределы поля: от %2 до %3</source>
        <translation>Диапазон %1 выходит за пределы поля: от %2 до %3</translation>
    </message>
    <message>
        <source>Нужны --vary, --goal и -o</source>
        <translation>Нужны --vary, --goal и -o</translation>
    </message>
    <message>
        <source>Оптимизация: %1 из %2 расчётов, лучшая цель %3</source>
        <translation>Оптимизация: %1 из %2 расчётов, лучшая цель %3</translation>
    </message>
    <message>
        <source>Расчётов: %1, остановлено: %2</source>
        <translation>Расчётов: %1, остановлено: %2</translation>
    </message>
    <message>
        <source>Цель: %1, лучшая модель: %2</source>
        <translation>Цель: %1, лучшая модель: %2</translation>
    </message>
    <message>
        <source>Ни одна рассчитанная модель не годится: лучшей модели нет</source>
        <translation>Ни одна рассчитанная модель не годится: лучшей модели нет</translation>
    </message>
    <message>
        <source>Значение %1 изменено: %2</source>
        <translation>Значение %1 изменено: %2</translation>
    </message>
    <message>
        <source>Развёртка записывает файлы, а не стандартный вывод: -o -</source>
        <translation>Развёртка записывает файлы, а не стандартный вывод: -o -</translation>
    </message>
    <message>
        <source>Файл точки %1 не может быть записан: %2 — не обычный файл</source>
        <translation>Файл точки %1 не может быть записан: %2 — не обычный файл</translation>
    </message>
    <message>
        <source>Угол излучения: %1° над горизонтом, %2 дБи; ширина по −3 дБ: %3°</source>
        <translation>Угол излучения: %1° над горизонтом, %2 дБи; ширина по −3 дБ: %3°</translation>
    </message>
    <message>
        <source>Усиление под углом места %1°: %2 дБи</source>
        <translation>Усиление под углом места %1°: %2 дБи</translation>
    </message>
    <message>
        <source>Усиление, дБи</source>
        <translation>Усиление, дБи</translation>
    </message>
    <message>
        <source>В/Н, дБ</source>
        <translation>В/Н, дБ</translation>
    </message>
    <message>
        <source>В/Т, дБ</source>
        <translation>В/Т, дБ</translation>
    </message>
    <message>
        <source>КПД, %</source>
        <translation>КПД, %</translation>
    </message>
    <message>
        <source>Угол излучения, °</source>
        <translation>Угол излучения, °</translation>
    </message>
    <message>
        <source>Высота над землёй --height — число метров не меньше нуля, а не «%1»</source>
        <translation>Высота над землёй --height — число метров не меньше нуля, а не «%1»</translation>
    </message>
    <message>
        <source>Волновое сопротивление --z0 — число омов больше нуля, а не «%1»</source>
        <translation>Волновое сопротивление --z0 — число омов больше нуля, а не «%1»</translation>
    </message>
    <message>
        <source>КСВ, вариант %1</source>
        <translation>КСВ, вариант %1</translation>
    </message>
    <message>
        <source>КСВ, трансформатор</source>
        <translation>КСВ, трансформатор</translation>
    </message>
    <message>
        <source>Наименьший КСВ в полосе</source>
        <translation>Наименьший КСВ в полосе</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл для сравнения «%1»: %2</source>
        <translation>Не удалось прочитать файл для сравнения «%1»: %2</translation>
    </message>
    <message>
        <source>Файл «%1» — не результат analyse --json: сравнивать не с чем</source>
        <translation>Файл «%1» — не результат analyse --json: сравнивать не с чем</translation>
    </message>
    <message>
        <source>Сравнение с «%1» (его рабочая частота %2 МГц):</source>
        <translation>Сравнение с «%1» (его рабочая частота %2 МГц):</translation>
    </message>
    <message>
        <source>%1: сейчас %2, было %3, разница %4</source>
        <translation>%1: сейчас %2, было %3, разница %4</translation>
    </message>
    <message>
        <source>--ground, --height, --elevation, --touchstone и --z0 относятся к расчёту и требуют --analyse</source>
        <translation>--ground, --height, --elevation, --touchstone и --z0 относятся к расчёту и требуют --analyse</translation>
    </message>
    <message>
        <source>--touchstone записывает полосу и требует --band</source>
        <translation>--touchstone записывает полосу и требует --band</translation>
    </message>
    <message>
        <source>Файлы точек %1 названы как файлы Touchstone, которые --touchstone пишет рядом с ними</source>
        <translation>Файлы точек %1 названы как файлы Touchstone, которые --touchstone пишет рядом с ними</translation>
    </message>
    <message>
        <source>--z0 задаёт опорное сопротивление файлов Touchstone и требует --touchstone</source>
        <translation>--z0 задаёт опорное сопротивление файлов Touchstone и требует --touchstone</translation>
    </message>
    <message>
        <source>Невозможно прочитать файл %1</source>
        <translation>Невозможно прочитать файл %1</translation>
    </message>
    <message>
        <source>--join объединяет сводки частей поиска: с ним нужны только страница, её значения (-s, --settings) и -o, без --vary, --goal, --shard и --log</source>
        <translation>--join объединяет сводки частей поиска: с ним нужны только страница, её значения (-s, --settings) и -o, без --vary, --goal, --shard и --log</translation>
    </message>
    <message>
        <source>Сводки относятся к странице %1, а не к %2</source>
        <translation>Сводки относятся к странице %1, а не к %2</translation>
    </message>
</context>
<context>
    <name>Figures</name>
    <message>
        <source>R, Ом</source>
        <translation>R, Ом</translation>
    </message>
    <message>
        <source>X, Ом</source>
        <translation>X, Ом</translation>
    </message>
    <message>
        <source>КСВ</source>
        <translation>КСВ</translation>
    </message>
    <message>
        <source>Усиление, дБи</source>
        <translation>Усиление, дБи</translation>
    </message>
    <message>
        <source>Усиление: %1 дБи (θ = %2°, φ = %3°)</source>
        <translation>Усиление: %1 дБи (θ = %2°, φ = %3°)</translation>
    </message>
    <message>
        <source>Максимальное усиление: %1 дБи (θ = %2°, φ = %3°; θ от зенита, φ от оси X)</source>
        <translation>Максимальное усиление: %1 дБи (θ = %2°, φ = %3°; θ от зенита, φ от оси X)</translation>
    </message>
    <message>
        <source>Отношение вперёд/назад, дБ</source>
        <translation>Отношение вперёд/назад, дБ</translation>
    </message>
    <message>
        <source>Отношение вперёд/назад: %1 дБ</source>
        <translation>Отношение вперёд/назад: %1 дБ</translation>
    </message>
    <message>
        <source>КПД: %1 %</source>
        <translation>КПД: %1 %</translation>
    </message>
    <message>
        <source>Баланс мощности (AGT): %1</source>
        <translation>Баланс мощности (AGT): %1</translation>
    </message>
    <message>
        <source>Отношение вперёд/тыл, дБ</source>
        <translation>Отношение вперёд/тыл, дБ</translation>
    </message>
    <message>
        <source>Отношение вперёд/тыл: %1 дБ</source>
        <translation>Отношение вперёд/тыл: %1 дБ</translation>
    </message>
    <message>
        <source>Проверка сходимости: вдвое больше сегментов (%1)</source>
        <translation>Проверка сходимости: вдвое больше сегментов (%1)</translation>
    </message>
    <message>
        <source>Z: %1 → %2 Ом (изменение %3 %)</source>
        <translation>Z: %1 → %2 Ом (изменение %3 %)</translation>
    </message>
    <message>
        <source>Усиление: %1 → %2 дБи (изменение %3 дБ)</source>
        <translation>Усиление: %1 → %2 дБи (изменение %3 дБ)</translation>
    </message>
    <message>
        <source>AGT: %1 → %2</source>
        <translation>AGT: %1 → %2</translation>
    </message>
    <message>
        <source>Сходится: Z меняется не больше чем на 5 %, усиление — не больше чем на 0.3 дБ</source>
        <translation>Сходится: Z меняется не больше чем на 5 %, усиление — не больше чем на 0.3 дБ</translation>
    </message>
    <message>
        <source>Не сходится: Z меняется больше чем на 5 % или усиление больше чем на 0.3 дБ; модели нужно больше сегментов</source>
        <translation>Не сходится: Z меняется больше чем на 5 % или усиление больше чем на 0.3 дБ; модели нужно больше сегментов</translation>
    </message>
</context>
<context>
    <name>HelpBook</name>
    <message>
        <source>шт.</source>
        <translation>шт.</translation>
    </message>
    <message>
        <source>λ или м</source>
        <translation>λ или м</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>не ограничено</source>
        <translation>не ограничено</translation>
    </message>
    <message>
        <source>не ограничено, без знака «минус»</source>
        <translation>не ограничено, без знака «минус»</translation>
    </message>
    <message>
        <source>включено или выключено</source>
        <translation>включено или выключено</translation>
    </message>
    <message>
        <source>включено</source>
        <translation>включено</translation>
    </message>
    <message>
        <source>выключено</source>
        <translation>выключено</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>любой текст</source>
        <translation>любой текст</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Обозначение</source>
        <translation>Обозначение</translation>
    </message>
    <message>
        <source>Единица</source>
        <translation>Единица</translation>
    </message>
    <message>
        <source>Допустимые значения</source>
        <translation>Допустимые значения</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Длины с единицей «λ или м» и их пределы указаны в длинах волн, как при включенной опции «Значения параметров в длинах волн». Если опцию выключить, значения и пределы этих полей пересчитываются в метры умножением на длину волны λ = 299,8 / f (f — рабочая частота в МГц).</source>
        <translation>Длины с единицей «λ или м» и их пределы указаны в длинах волн, как при включенной опции «Значения параметров в длинах волн». Если опцию выключить, значения и пределы этих полей пересчитываются в метры умножением на длину волны λ = 299,8 / f (f — рабочая частота в МГц).</translation>
    </message>
</context>
<context>
    <name>Match</name>
    <message>
        <source>Вариант %1: последовательно у антенны %2; КСВ в полосе %3</source>
        <translation>Вариант %1: последовательно у антенны %2; КСВ в полосе %3</translation>
    </message>
    <message>
        <source>Вариант %1: параллельно антенне %2, затем последовательно к фидеру %3; КСВ в полосе %4</source>
        <translation>Вариант %1: параллельно антенне %2, затем последовательно к фидеру %3; КСВ в полосе %4</translation>
    </message>
    <message>
        <source>Вариант %1: последовательно у антенны %3, затем параллельно фидеру %2; КСВ в полосе %4</source>
        <translation>Вариант %1: последовательно у антенны %3, затем параллельно фидеру %2; КСВ в полосе %4</translation>
    </message>
    <message>
        <source>Нет источника: согласовывать нечего</source>
        <translation>Нет источника: согласовывать нечего</translation>
    </message>
    <message>
        <source>катушка %1 нГн</source>
        <translation>катушка %1 нГн</translation>
    </message>
    <message>
        <source>конденсатор %1 пФ</source>
        <translation>конденсатор %1 пФ</translation>
    </message>
    <message>
        <source>Согласование первого источника (Z = %1 Ом на %2 МГц) с фидером %3 Ом:</source>
        <translation>Согласование первого источника (Z = %1 Ом на %2 МГц) с фидером %3 Ом:</translation>
    </message>
    <message>
        <source>Источник уже согласован: цепь не нужна</source>
        <translation>Источник уже согласован: цепь не нужна</translation>
    </message>
    <message>
        <source>Идеальный трансформатор: сопротивления %1 : 1, витки %2 : 1; КСВ без компенсации реактивности %3</source>
        <translation>Идеальный трансформатор: сопротивления %1 : 1, витки %2 : 1; КСВ без компенсации реактивности %3</translation>
    </message>
    <message>
        <source>с компенсацией (последовательно у антенны %1) КСВ в полосе %2</source>
        <translation>с компенсацией (последовательно у антенны %1) КСВ в полосе %2</translation>
    </message>
</context>
<context>
    <name>ModelFile</name>
    <message>
        <source>Неверное значение параметра %1: &quot;%2&quot; (%3)</source>
        <translation>Неверное значение параметра %1: &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <source>ожидается число</source>
        <translation>ожидается число</translation>
    </message>
    <message>
        <source>ожидается целое число</source>
        <translation>ожидается целое число</translation>
    </message>
    <message>
        <source>ожидается 0 или 1</source>
        <translation>ожидается 0 или 1</translation>
    </message>
    <message>
        <source>ожидается номер пункта от 0 до %1</source>
        <translation>ожидается номер пункта от 0 до %1</translation>
    </message>
    <message>
        <source>текст должен быть одной строкой</source>
        <translation>текст должен быть одной строкой</translation>
    </message>
    <message>
        <source>неизвестный вид параметра</source>
        <translation>неизвестный вид параметра</translation>
    </message>
    <message>
        <source>Неизвестный параметр: %1</source>
        <translation>Неизвестный параметр: %1</translation>
    </message>
    <message>
        <source>более чем %1</source>
        <translation>более чем %1</translation>
    </message>
    <message>
        <source>Неизвестная страница: %1</source>
        <translation>Неизвестная страница: %1</translation>
    </message>
    <message>
        <source>Рабочая частота должна быть больше нуля: иначе длина волны не определена</source>
        <translation>Рабочая частота должна быть больше нуля: иначе длина волны не определена</translation>
    </message>
    <message>
        <source>Модель из %1 проводов слишком велика: допускается не более %2 проводов</source>
        <translation>Модель из %1 проводов слишком велика: допускается не более %2 проводов</translation>
    </message>
    <message>
        <source>Значения параметров дают модель с нечисловыми координатами; проверьте частоту и размеры</source>
        <translation>Значения параметров дают модель с нечисловыми координатами; проверьте частоту и размеры</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>файл только для чтения</source>
        <translation>файл только для чтения</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>В названии модели есть символы, которых нет в кодировке windows-1251; в файле они будут записаны как &quot;?&quot;: %1</source>
        <translation>В названии модели есть символы, которых нет в кодировке windows-1251; в файле они будут записаны как &quot;?&quot;: %1</translation>
    </message>
    <message>
        <source>Не задано имя файла модели: укажите имя перед расширением .maa</source>
        <translation>Не задано имя файла модели: укажите имя перед расширением .maa</translation>
    </message>
    <message>
        <source>Модель успешно создана!
Файл: %1</source>
        <translation>Модель успешно создана!
Файл: %1</translation>
    </message>
    <message>
        <source>текст не должен содержать управляющих символов</source>
        <translation>текст не должен содержать управляющих символов</translation>
    </message>
</context>
<context>
    <name>ModelName</name>
    <message>
        <source>м</source>
        <translation>м</translation>
    </message>
    <message>
        <source>БС</source>
        <translation>БС</translation>
    </message>
    <message>
        <source>БЕ</source>
        <translation>БЕ</translation>
    </message>
    <message>
        <source>БИ</source>
        <translation>БИ</translation>
    </message>
    <message>
        <source>ВН</source>
        <translation>ВН</translation>
    </message>
    <message>
        <source>град.</source>
        <translation>град.</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>мм</translation>
    </message>
    <message>
        <source>Ом</source>
        <translation>Ом</translation>
    </message>
    <message>
        <source>МГц</source>
        <translation>МГц</translation>
    </message>
    <message>
        <source>пФ</source>
        <translation>пФ</translation>
    </message>
    <message>
        <source>мГн</source>
        <translation>мГн</translation>
    </message>
</context>
<context>
    <name>Optimise</name>
    <message>
        <source>КСВ в цели «%1» должен быть не меньше 1</source>
        <translation>КСВ в цели «%1» должен быть не меньше 1</translation>
    </message>
    <message>
        <source>КПД в цели «%1» должен быть больше 0 и не больше 100 %</source>
        <translation>КПД в цели «%1» должен быть больше 0 и не больше 100 %</translation>
    </message>
    <message>
        <source>Угол в цели «%1» должен быть больше 0° и меньше 90°</source>
        <translation>Угол в цели «%1» должен быть больше 0° и меньше 90°</translation>
    </message>
    <message>
        <source>Сопротивление в цели «%1» должно быть больше 0 Ом</source>
        <translation>Сопротивление в цели «%1» должно быть больше 0 Ом</translation>
    </message>
    <message>
        <source>Неизвестная цель «%1». Цели: swr&lt;=X, gain, gain&gt;=X, fb&gt;=X, fr&gt;=X, efficiency&gt;=X, takeoff=E, r=X, x=X, каждая с весом @W по желанию</source>
        <translation>Неизвестная цель «%1». Цели: swr&lt;=X, gain, gain&gt;=X, fb&gt;=X, fr&gt;=X, efficiency&gt;=X, takeoff=E, r=X, x=X, каждая с весом @W по желанию</translation>
    </message>
    <message>
        <source>Неверное число в цели «%1»</source>
        <translation>Неверное число в цели «%1»</translation>
    </message>
    <message>
        <source>Неверный вес в цели «%1»</source>
        <translation>Неверный вес в цели «%1»</translation>
    </message>
    <message>
        <source>Вес в цели «%1» должен быть больше 0</source>
        <translation>Вес в цели «%1» должен быть больше 0</translation>
    </message>
    <message>
        <source>Не задано ни одной цели</source>
        <translation>Не задано ни одной цели</translation>
    </message>
    <message>
        <source>Цели «%1» и «%2» нельзя задать вместе: оставьте одну из них</source>
        <translation>Цели «%1» и «%2» нельзя задать вместе: оставьте одну из них</translation>
    </message>
    <message>
        <source>Цель «%1» имеет смысл только над землёй: задайте землю</source>
        <translation>Цель «%1» имеет смысл только над землёй: задайте землю</translation>
    </message>
    <message>
        <source>КСВ</source>
        <translation>КСВ</translation>
    </message>
    <message>
        <source>усиление</source>
        <translation>усиление</translation>
    </message>
    <message>
        <source>F/B</source>
        <translation>F/B</translation>
    </message>
    <message>
        <source>F/R</source>
        <translation>F/R</translation>
    </message>
    <message>
        <source>КПД</source>
        <translation>КПД</translation>
    </message>
    <message>
        <source>угол излучения</source>
        <translation>угол излучения</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Анализ не удался</source>
        <translation>Анализ не удался</translation>
    </message>
    <message>
        <source>Анализ не дал величины «%1» для цели «%2»</source>
        <translation>Анализ не дал величины «%1» для цели «%2»</translation>
    </message>
    <message>
        <source>AGT = %1, вне %2…%3: модели нельзя верить</source>
        <translation>AGT = %1, вне %2…%3: модели нельзя верить</translation>
    </message>
    <message>
        <source>Число вычислений, запусков и потоков должно быть не меньше 1</source>
        <translation>Число вычислений, запусков и потоков должно быть не меньше 1</translation>
    </message>
    <message>
        <source>Часть %1/%2: нужно 1 ≤ K ≤ M</source>
        <translation>Часть %1/%2: нужно 1 ≤ K ≤ M</translation>
    </message>
    <message>
        <source>Частей (%1) больше, чем запусков поиска (%2): на лишних машинах нечего делать; увеличьте число запусков или вычислений</source>
        <translation>Частей (%1) больше, чем запусков поиска (%2): на лишних машинах нечего делать; увеличьте число запусков или вычислений</translation>
    </message>
    <message>
        <source>Не задано ни одной изменяемой величины</source>
        <translation>Не задано ни одной изменяемой величины</translation>
    </message>
    <message>
        <source>Пустой диапазон величины %1: %2</source>
        <translation>Пустой диапазон величины %1: %2</translation>
    </message>
    <message>
        <source>В диапазоне целой величины %1 меньше двух целых значений: %2</source>
        <translation>В диапазоне целой величины %1 меньше двух целых значений: %2</translation>
    </message>
    <message>
        <source>Величина %1 задана дважды</source>
        <translation>Величина %1 задана дважды</translation>
    </message>
    <message>
        <source>Сводки относятся к разным задачам: другая страница или другие цели</source>
        <translation>Сводки относятся к разным задачам: другая страница или другие цели</translation>
    </message>
    <message>
        <source>Сводки разбиты на разное число частей</source>
        <translation>Сводки разбиты на разное число частей</translation>
    </message>
    <message>
        <source>Нет сводки части %1</source>
        <translation>Нет сводки части %1</translation>
    </message>
    <message>
        <source>Часть %1 дана дважды</source>
        <translation>Часть %1 дана дважды</translation>
    </message>
    <message>
        <source>Среди сводок есть часть вне 1…M</source>
        <translation>Среди сводок есть часть вне 1…M</translation>
    </message>
    <message>
        <source>Нет сводок для объединения</source>
        <translation>Нет сводок для объединения</translation>
    </message>
    <message>
        <source>Это не сводка оптимизации (zentrel-cli optimise --json) или она повреждена</source>
        <translation>Это не сводка оптимизации (zentrel-cli optimise --json) или она повреждена</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>В&amp;ертикальная</source>
        <translation>В&amp;ертикальная</translation>
    </message>
    <message>
        <source>О&amp;тсутствует</source>
        <translation>О&amp;тсутствует</translation>
    </message>
    <message>
        <source>Апериодически&amp;й</source>
        <translation>Апериодически&amp;й</translation>
    </message>
    <message>
        <source>Па&amp;ссивный</source>
        <translation>Па&amp;ссивный</translation>
    </message>
    <message>
        <source>А&amp;ктивный</source>
        <translation>А&amp;ктивный</translation>
    </message>
    <message>
        <source>Ориентация антенны относительно земли</source>
        <translation>Ориентация антенны относительно земли</translation>
    </message>
    <message>
        <source>Задайте способ расположения антенны относительно земли<byte value="xd"/>
и системы координат</source>
        <translation>Задайте способ расположения антенны относительно земли<byte value="xd"/>
и системы координат</translation>
    </message>
    <message>
        <source>Длина &amp;плеча вибратора:</source>
        <translation>Длина &amp;плеча вибратора:</translation>
    </message>
    <message>
        <source>Введите значение длины плеча вибратора|L</source>
        <translation>Введите значение длины плеча вибратора|L</translation>
    </message>
    <message>
        <source>Количество &amp;вибраторов на одном этаже:</source>
        <translation>Количество &amp;вибраторов на одном этаже:</translation>
    </message>
    <message>
        <source>Введите количество вибраторов на одном этаже|N</source>
        <translation>Введите количество вибраторов на одном этаже|N</translation>
    </message>
    <message>
        <source>Расстояние между в&amp;ибраторами на одном этаже:</source>
        <translation>Расстояние между в&amp;ибраторами на одном этаже:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между краями соседних<byte value="xd"/>
диполей, расположенных на одном этаже|Dn</source>
        <translation>Введите значение расстояния между краями соседних<byte value="xd"/>
диполей, расположенных на одном этаже|Dn</translation>
    </message>
    <message>
        <source>&amp;Количество этажей:</source>
        <translation>&amp;Количество этажей:</translation>
    </message>
    <message>
        <source>Введите количество этажей в антенне|M</source>
        <translation>Введите количество этажей в антенне|M</translation>
    </message>
    <message>
        <source>Расстояние между &amp;этажами:</source>
        <translation>Расстояние между &amp;этажами:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между соседними этажами|Dm</source>
        <translation>Введите значение расстояния между соседними этажами|Dm</translation>
    </message>
    <message>
        <source>Тип рефлектора</source>
        <translation>Тип рефлектора</translation>
    </message>
    <message>
        <source>Выберите тип рефлектора|рефлектор</source>
        <translation>Выберите тип рефлектора|рефлектор</translation>
    </message>
    <message>
        <source>&amp;Шаг сетки:</source>
        <translation>&amp;Шаг сетки:</translation>
    </message>
    <message>
        <source>Введите значение шага сетки из проводов,<byte value="xd"/>
имитирующей апериодический рефлектор|h</source>
        <translation>Введите значение шага сетки из проводов,<byte value="xd"/>
имитирующей апериодический рефлектор|h</translation>
    </message>
    <message>
        <source>Превы&amp;шение рефлектором размеров антенны:</source>
        <translation>Превы&amp;шение рефлектором размеров антенны:</translation>
    </message>
    <message>
        <source>Введите значение ширины части рефлектора,<byte value="xd"/>
выступающей за края антенны|dH</source>
        <translation>Введите значение ширины части рефлектора,<byte value="xd"/>
выступающей за края антенны|dH</translation>
    </message>
    <message>
        <source>Фаза излучателей (&amp;градусы):</source>
        <translation>Фаза излучателей (&amp;градусы):</translation>
    </message>
    <message>
        <source>Введите значение фазы излучателей активного рефлектора (в градусах)|dPhi</source>
        <translation>Введите значение фазы излучателей активного рефлектора (в градусах)|dPhi</translation>
    </message>
    <message>
        <source>Рассто&amp;яние до рефлектора:</source>
        <translation>Рассто&amp;яние до рефлектора:</translation>
    </message>
    <message>
        <source>Введите значение расстояния от активного полотна до рефлектора|Dp</source>
        <translation>Введите значение расстояния от активного полотна до рефлектора|Dp</translation>
    </message>
    <message>
        <source>Антенна С&amp;ГД</source>
        <translation>Антенна С&amp;ГД</translation>
    </message>
    <message>
        <source>Число точек сетки аппроксимации &amp;эллипса:</source>
        <translation>Число точек сетки аппроксимации &amp;эллипса:</translation>
    </message>
    <message>
        <source>Введите число точек, используемых для аппроксимации эллипса|N</source>
        <translation>Введите число точек, используемых для аппроксимации эллипса|N</translation>
    </message>
    <message>
        <source>Зазор между &amp;полуромбами (мм):</source>
        <translation>Зазор между &amp;полуромбами (мм):</translation>
    </message>
    <message>
        <source>Введите значение расстояния между полуромбами (в миллиметрах)|Delta</source>
        <translation>Введите значение расстояния между полуромбами (в миллиметрах)|Delta</translation>
    </message>
    <message>
        <source>Введите величину сопротивления нагрузки (в Омах)|R</source>
        <translation>Введите величину сопротивления нагрузки (в Омах)|R</translation>
    </message>
    <message>
        <source>Радиус по &amp;оси X:</source>
        <translation>Радиус по &amp;оси X:</translation>
    </message>
    <message>
        <source>Введите значение радиуса эллипса по оси Ox|Rx</source>
        <translation>Введите значение радиуса эллипса по оси Ox|Rx</translation>
    </message>
    <message>
        <source>Радиус по ос&amp;и Y:</source>
        <translation>Радиус по ос&amp;и Y:</translation>
    </message>
    <message>
        <source>Введите значение радиуса эллипса по оси Oy|Ry</source>
        <translation>Введите значение радиуса эллипса по оси Oy|Ry</translation>
    </message>
    <message>
        <source>Половина &amp;тупого угла вписанного ромба (градусы):</source>
        <translation>Половина &amp;тупого угла вписанного ромба (градусы):</translation>
    </message>
    <message>
        <source>Введите значение половины тупого угла (в градусах) вписанного в эллипс ромба|Phi</source>
        <translation>Введите значение половины тупого угла (в градусах) вписанного в эллипс ромба|Phi</translation>
    </message>
    <message>
        <source>Длина стороны &amp;вписанного ромба:</source>
        <translation>Длина стороны &amp;вписанного ромба:</translation>
    </message>
    <message>
        <source>Введите значение длины стороны вписанного в эллипс ромба|L</source>
        <translation>Введите значение длины стороны вписанного в эллипс ромба|L</translation>
    </message>
    <message>
        <source>&amp;Эллиптическая антенна</source>
        <translation>&amp;Эллиптическая антенна</translation>
    </message>
    <message>
        <source>О&amp;коло рефлектора</source>
        <translation>О&amp;коло рефлектора</translation>
    </message>
    <message>
        <source>В конце спирал&amp;и</source>
        <translation>В конце спирал&amp;и</translation>
    </message>
    <message>
        <source>От&amp;сутствует</source>
        <translation>От&amp;сутствует</translation>
    </message>
    <message>
        <source>&amp;Треугольная решетка</source>
        <translation>&amp;Треугольная решетка</translation>
    </message>
    <message>
        <source>К&amp;вадратная решетка</source>
        <translation>К&amp;вадратная решетка</translation>
    </message>
    <message>
        <source>Количество точек а&amp;ппроксимации витка:</source>
        <translation>Количество точек а&amp;ппроксимации витка:</translation>
    </message>
    <message>
        <source>Введите количество точек аппроксимации витка|Na</source>
        <translation>Введите количество точек аппроксимации витка|Na</translation>
    </message>
    <message>
        <source>Р&amp;адиус спирали:</source>
        <translation>Р&amp;адиус спирали:</translation>
    </message>
    <message>
        <source>Введите значение радиуса витка спирали|R</source>
        <translation>Введите значение радиуса витка спирали|R</translation>
    </message>
    <message>
        <source>Ша&amp;г спирали:</source>
        <translation>Ша&amp;г спирали:</translation>
    </message>
    <message>
        <source>Введите значение шага спирали|S</source>
        <translation>Введите значение шага спирали|S</translation>
    </message>
    <message>
        <source>&amp;Длина витка спирали:</source>
        <translation>&amp;Длина витка спирали:</translation>
    </message>
    <message>
        <source>Введите значение длины витка спирали|L</source>
        <translation>Введите значение длины витка спирали|L</translation>
    </message>
    <message>
        <source>Изме&amp;нять радиус витка</source>
        <translation>Изме&amp;нять радиус витка</translation>
    </message>
    <message>
        <source>Если опция включена, то радиус витка будет изменяться по линейному закону</source>
        <translation>Если опция включена, то радиус витка будет изменяться по линейному закону</translation>
    </message>
    <message>
        <source>Радиус ви&amp;тка в конце спирали:</source>
        <translation>Радиус ви&amp;тка в конце спирали:</translation>
    </message>
    <message>
        <source>Введите значение радиуса витка в конце|R2</source>
        <translation>Введите значение радиуса витка в конце|R2</translation>
    </message>
    <message>
        <source>Изменят&amp;ь шаг спирали</source>
        <translation>Изменят&amp;ь шаг спирали</translation>
    </message>
    <message>
        <source>Если опция включена, то шаг спирали будет изменяться по линейному закону</source>
        <translation>Если опция включена, то шаг спирали будет изменяться по линейному закону</translation>
    </message>
    <message>
        <source>Шаг в кон&amp;це спирали:</source>
        <translation>Шаг в кон&amp;це спирали:</translation>
    </message>
    <message>
        <source>Введите значение шага в конце спирали|S2</source>
        <translation>Введите значение шага в конце спирали|S2</translation>
    </message>
    <message>
        <source>&amp;Количество витков:</source>
        <translation>&amp;Количество витков:</translation>
    </message>
    <message>
        <source>Введите количество витков спирали|N</source>
        <translation>Введите количество витков спирали|N</translation>
    </message>
    <message>
        <source>Введите значение шага сетки из проводов,<byte value="xd"/>
имитирующей сплошной рефлектор|h</source>
        <translation>Введите значение шага сетки из проводов,<byte value="xd"/>
имитирующей сплошной рефлектор|h</translation>
    </message>
    <message>
        <source>Введите значение ширины части рефлектора,<byte value="xd"/>
выступающей за края антенны|dL</source>
        <translation>Введите значение ширины части рефлектора,<byte value="xd"/>
выступающей за края антенны|dL</translation>
    </message>
    <message>
        <source>Введите значение расстояния от крайнего активного вибратора до рефлектора|Dp</source>
        <translation>Введите значение расстояния от крайнего активного вибратора до рефлектора|Dp</translation>
    </message>
    <message>
        <source>Способ питания антенны</source>
        <translation>Способ питания антенны</translation>
    </message>
    <message>
        <source>Выберите способ питания спиральной антенны</source>
        <translation>Выберите способ питания спиральной антенны</translation>
    </message>
    <message>
        <source>Антенная решетка</source>
        <translation>Антенная решетка</translation>
    </message>
    <message>
        <source>Выберите тип решетки спиральных антенн</source>
        <translation>Выберите тип решетки спиральных антенн</translation>
    </message>
    <message>
        <source>Расстояние ме&amp;жду элементами:</source>
        <translation>Расстояние ме&amp;жду элементами:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между элементами|D</source>
        <translation>Введите значение расстояния между элементами|D</translation>
    </message>
    <message>
        <source>Количество &amp;элементов:</source>
        <translation>Количество &amp;элементов:</translation>
    </message>
    <message>
        <source>Введите количество элементов, расположенных вдоль стороны решетки|M</source>
        <translation>Введите количество элементов, расположенных вдоль стороны решетки|M</translation>
    </message>
    <message>
        <source>&amp;Спиральная антенна</source>
        <translation>&amp;Спиральная антенна</translation>
    </message>
    <message>
        <source>Пассив&amp;ные</source>
        <translation>Пассив&amp;ные</translation>
    </message>
    <message>
        <source>А&amp;ктивные</source>
        <translation>А&amp;ктивные</translation>
    </message>
    <message>
        <source>Длина &amp;вибратора:</source>
        <translation>Длина &amp;вибратора:</translation>
    </message>
    <message>
        <source>Введите значение длины активного вибратора|La</source>
        <translation>Введите значение длины активного вибратора|La</translation>
    </message>
    <message>
        <source>Использовать петлево&amp;й вибратор</source>
        <translation>Использовать петлево&amp;й вибратор</translation>
    </message>
    <message>
        <source>Если опция установлена, то в качестве активного будет использован петлевой вибратор|с активным петлевым вибратором</source>
        <translation>Если опция установлена, то в качестве активного будет использован петлевой вибратор|с активным петлевым вибратором</translation>
    </message>
    <message>
        <source>Диа&amp;метр петли:</source>
        <translation>Диа&amp;метр петли:</translation>
    </message>
    <message>
        <source>Введите значение диаметра петли|Dl</source>
        <translation>Введите значение диаметра петли|Dl</translation>
    </message>
    <message>
        <source>Кол&amp;ичество точек петли:</source>
        <translation>Кол&amp;ичество точек петли:</translation>
    </message>
    <message>
        <source>Введите количество точек аппроксимации петли вибратора|Nl</source>
        <translation>Введите количество точек аппроксимации петли вибратора|Nl</translation>
    </message>
    <message>
        <source>Тип вибраторов</source>
        <translation>Тип вибраторов</translation>
    </message>
    <message>
        <source>Задайте тип дополнительных вибраторов</source>
        <translation>Задайте тип дополнительных вибраторов</translation>
    </message>
    <message>
        <source>&amp;Количество вибраторов:</source>
        <translation>&amp;Количество вибраторов:</translation>
    </message>
    <message>
        <source>Введите общее количество вибраторов (включая активный)|N</source>
        <translation>Введите общее количество вибраторов (включая активный)|N</translation>
    </message>
    <message>
        <source>Длин&amp;а директоров:</source>
        <translation>Длин&amp;а директоров:</translation>
    </message>
    <message>
        <source>Введите значение длин директоров|Ld</source>
        <translation>Введите значение длин директоров|Ld</translation>
    </message>
    <message>
        <source>Расстояние до первого ди&amp;ректора:</source>
        <translation>Расстояние до первого ди&amp;ректора:</translation>
    </message>
    <message>
        <source>Введите значение расстояния до первого директора|D1</source>
        <translation>Введите значение расстояния до первого директора|D1</translation>
    </message>
    <message>
        <source>Расстояние ме&amp;жду директорами:</source>
        <translation>Расстояние ме&amp;жду директорами:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между директорами|D</source>
        <translation>Введите значение расстояния между директорами|D</translation>
    </message>
    <message>
        <source>Расстояние ме&amp;жду вибраторами:</source>
        <translation>Расстояние ме&amp;жду вибраторами:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между вибраторами|D</source>
        <translation>Введите значение расстояния между вибраторами|D</translation>
    </message>
    <message>
        <source>Набег фазы (&amp;градусы):</source>
        <translation>Набег фазы (&amp;градусы):</translation>
    </message>
    <message>
        <source>Введите значение набега фазы между двумя соседними<byte value="xd"/>
вибраторами (в градусах)|dPhi</source>
        <translation>Введите значение набега фазы между двумя соседними<byte value="xd"/>
вибраторами (в градусах)|dPhi</translation>
    </message>
    <message>
        <source>Рефлек&amp;тор</source>
        <translation>Рефлек&amp;тор</translation>
    </message>
    <message>
        <source>Если эта опция включена, то в состав антенны будет включен рефлектор</source>
        <translation>Если эта опция включена, то в состав антенны будет включен рефлектор</translation>
    </message>
    <message>
        <source>Количество &amp;элементов в рефлекторе:</source>
        <translation>Количество &amp;элементов в рефлекторе:</translation>
    </message>
    <message>
        <source>Введите количество проводов, из которых состоит рефлектор|Mp</source>
        <translation>Введите количество проводов, из которых состоит рефлектор|Mp</translation>
    </message>
    <message>
        <source>Вы&amp;сота рефлектора:</source>
        <translation>Вы&amp;сота рефлектора:</translation>
    </message>
    <message>
        <source>Введите значение высоты рефлектора|Hp</source>
        <translation>Введите значение высоты рефлектора|Hp</translation>
    </message>
    <message>
        <source>&amp;Ширина рефлектора:</source>
        <translation>&amp;Ширина рефлектора:</translation>
    </message>
    <message>
        <source>Введите значение ширины рефлектора|Lp</source>
        <translation>Введите значение ширины рефлектора|Lp</translation>
    </message>
    <message>
        <source>Антенна &quot;&amp;Волновой канал&quot;</source>
        <translation>Антенна &quot;&amp;Волновой канал&quot;</translation>
    </message>
    <message>
        <source>Вычислить длину стороны ромба</source>
        <translation>Вычислить длину стороны ромба</translation>
    </message>
    <message>
        <source>Вычислить угол между плоскостями ромбов</source>
        <translation>Вычислить угол между плоскостями ромбов</translation>
    </message>
    <message>
        <source>Вычислить зазор между полуромбами</source>
        <translation>Вычислить зазор между полуромбами</translation>
    </message>
    <message>
        <source>Вычислить фазу излучателей</source>
        <translation>Вычислить фазу излучателей</translation>
    </message>
    <message>
        <source>Вычислить угол отклонения максимума ДН</source>
        <translation>Вычислить угол отклонения максимума ДН</translation>
    </message>
    <message>
        <source>Вычислить высоту элемента над рефлектором</source>
        <translation>Вычислить высоту элемента над рефлектором</translation>
    </message>
    <message>
        <source>Вычислить высоту подвеса антенны над землей</source>
        <translation>Вычислить высоту подвеса антенны над землей</translation>
    </message>
    <message>
        <source>Вычислить расстояние между соседними вибраторами</source>
        <translation>Вычислить расстояние между соседними вибраторами</translation>
    </message>
    <message>
        <source>Вычислить ширину линии питания</source>
        <translation>Вычислить ширину линии питания</translation>
    </message>
    <message>
        <source>Имя &amp;файла:</source>
        <translation>Имя &amp;файла:</translation>
    </message>
    <message>
        <source>Введите имя файла модели</source>
        <translation>Введите имя файла модели</translation>
    </message>
    <message>
        <source>Рабочая &amp;частота (МГц):</source>
        <translation>Рабочая &amp;частота (МГц):</translation>
    </message>
    <message>
        <source>Введите значение рабочей частоты в мегагерцах</source>
        <translation>Введите значение рабочей частоты в мегагерцах</translation>
    </message>
    <message>
        <source>Ради&amp;ус проводов (мм):</source>
        <translation>Ради&amp;ус проводов (мм):</translation>
    </message>
    <message>
        <source>Задайте величину радиуса проводов антенны (в миллиметрах)</source>
        <translation>Задайте величину радиуса проводов антенны (в миллиметрах)</translation>
    </message>
    <message>
        <source>Значения параметров в &amp;длинах волн</source>
        <translation>Значения параметров в &amp;длинах волн</translation>
    </message>
    <message>
        <source>Если опция включена, то значения параметров, размерность<byte value="xd"/>
которых не указана явно, вводятся в длинах волн по отношению<byte value="xd"/>
к рабочей частоте</source>
        <translation>Если опция включена, то значения параметров, размерность<byte value="xd"/>
которых не указана явно, вводятся в длинах волн по отношению<byte value="xd"/>
к рабочей частоте</translation>
    </message>
    <message>
        <source>&amp;Автоматически генерировать название модели</source>
        <translation>&amp;Автоматически генерировать название модели</translation>
    </message>
    <message>
        <source>Если опция включена, то имя генерируемой модели антенны<byte value="xd"/>
будет создано автоматически на основе типа антенны и<byte value="xd"/>
значений ее параметров</source>
        <translation>Если опция включена, то имя генерируемой модели антенны<byte value="xd"/>
будет создано автоматически на основе типа антенны и<byte value="xd"/>
значений ее параметров</translation>
    </message>
    <message>
        <source>&amp;Название модели:</source>
        <translation>&amp;Название модели:</translation>
    </message>
    <message>
        <source>Введите имя генерируемой модели</source>
        <translation>Введите имя генерируемой модели</translation>
    </message>
    <message>
        <source>Режим ос&amp;евого излучения</source>
        <translation>Режим ос&amp;евого излучения</translation>
    </message>
    <message>
        <source>Режим бо&amp;кового излучения</source>
        <translation>Режим бо&amp;кового излучения</translation>
    </message>
    <message>
        <source>Задат&amp;ь вручную:</source>
        <translation>Задат&amp;ь вручную:</translation>
    </message>
    <message>
        <source>От&amp;сутствуют</source>
        <translation>От&amp;сутствуют</translation>
    </message>
    <message>
        <source>Многок&amp;аскадная ромбическая антенна</source>
        <translation>Многок&amp;аскадная ромбическая антенна</translation>
    </message>
    <message>
        <source>Ромбическая антенна с изло&amp;мом</source>
        <translation>Ромбическая антенна с изло&amp;мом</translation>
    </message>
    <message>
        <source>Половина &amp;тупого угла ромба (градусы):</source>
        <translation>Половина &amp;тупого угла ромба (градусы):</translation>
    </message>
    <message>
        <source>Введите половину тупого угла ромба (в градусах)|Phi</source>
        <translation>Введите половину тупого угла ромба (в градусах)|Phi</translation>
    </message>
    <message>
        <source>Длина стороны ромба</source>
        <translation>Длина стороны ромба</translation>
    </message>
    <message>
        <source>Укажите режим излучения, определяющий способ расчета<byte value="xd"/>
длины стороны ромба, или введите значение длины вручную.</source>
        <translation>Укажите режим излучения, определяющий способ расчета<byte value="xd"/>
длины стороны ромба, или введите значение длины вручную.</translation>
    </message>
    <message>
        <source>Введите количество этажей|N</source>
        <translation>Введите количество этажей|N</translation>
    </message>
    <message>
        <source>Введите значение расстояния между этажами|D</source>
        <translation>Введите значение расстояния между этажами|D</translation>
    </message>
    <message>
        <source>&amp;Дополнительные этажи</source>
        <translation>&amp;Дополнительные этажи</translation>
    </message>
    <message>
        <source>Если опция включена, то в дополнение к каждому основному<byte value="xd"/>
этажу будет создан дополнительный этаж, смещенный<byte value="xd"/>
относительно основного по вертикали и по горизонтали</source>
        <translation>Если опция включена, то в дополнение к каждому основному<byte value="xd"/>
этажу будет создан дополнительный этаж, смещенный<byte value="xd"/>
относительно основного по вертикали и по горизонтали</translation>
    </message>
    <message>
        <source>Горизонтальное сме&amp;щение:</source>
        <translation>Горизонтальное сме&amp;щение:</translation>
    </message>
    <message>
        <source>Введите значение горизонтального смещения|Dy</source>
        <translation>Введите значение горизонтального смещения|Dy</translation>
    </message>
    <message>
        <source>Вертикальное смеще&amp;ние:</source>
        <translation>Вертикальное смеще&amp;ние:</translation>
    </message>
    <message>
        <source>Введите значение вертикального смещения|Dz</source>
        <translation>Введите значение вертикального смещения|Dz</translation>
    </message>
    <message>
        <source>Модификации</source>
        <translation>Модификации</translation>
    </message>
    <message>
        <source>Выберите способ модификации ромбической антенны</source>
        <translation>Выберите способ модификации ромбической антенны</translation>
    </message>
    <message>
        <source>Рассто&amp;яние между каскадами:</source>
        <translation>Рассто&amp;яние между каскадами:</translation>
    </message>
    <message>
        <source>Введите значение длины линии питания между последовательно<byte value="xd"/>
соединенными ромбическими антеннами|Dl</source>
        <translation>Введите значение длины линии питания между последовательно<byte value="xd"/>
соединенными ромбическими антеннами|Dl</translation>
    </message>
    <message>
        <source>Кол&amp;ичество дополнительных каскадов:</source>
        <translation>Кол&amp;ичество дополнительных каскадов:</translation>
    </message>
    <message>
        <source>Введите количество дополнительных ромбических антенн|Nc</source>
        <translation>Введите количество дополнительных ромбических антенн|Nc</translation>
    </message>
    <message>
        <source>Перекре&amp;щивать провода линии питания</source>
        <translation>Перекре&amp;щивать провода линии питания</translation>
    </message>
    <message>
        <source>Если опция включена, то соседние каскады будут соединены с перекрещиванием проводов|с перекрещиванием проводов</source>
        <translation>Если опция включена, то соседние каскады будут соединены с перекрещиванием проводов|с перекрещиванием проводов</translation>
    </message>
    <message>
        <source>Сдв&amp;иг в плоскости ромба:</source>
        <translation>Сдв&amp;иг в плоскости ромба:</translation>
    </message>
    <message>
        <source>Введите значение сдвига V-образных антенн в плоскости ромба|Hy</source>
        <translation>Введите значение сдвига V-образных антенн в плоскости ромба|Hy</translation>
    </message>
    <message>
        <source>Сдвиг плоскосте&amp;й полуромбов:</source>
        <translation>Сдвиг плоскосте&amp;й полуромбов:</translation>
    </message>
    <message>
        <source>Введите значение сдвига плоскостей V-образных антенн|Hz</source>
        <translation>Введите значение сдвига плоскостей V-образных антенн|Hz</translation>
    </message>
    <message>
        <source>Введите значение длины стороны ромба|L</source>
        <translation>Введите значение длины стороны ромба|L</translation>
    </message>
    <message>
        <source>&amp;Ромбическая антенна</source>
        <translation>&amp;Ромбическая антенна</translation>
    </message>
    <message>
        <source>Го&amp;ризонтальная ориентация</source>
        <translation>Го&amp;ризонтальная ориентация</translation>
    </message>
    <message>
        <source>В&amp;ертикальная ориентация</source>
        <translation>В&amp;ертикальная ориентация</translation>
    </message>
    <message>
        <source>Объемная ромбическая антенна с &amp;уголковым рефлектором</source>
        <translation>Объемная ромбическая антенна с &amp;уголковым рефлектором</translation>
    </message>
    <message>
        <source>Ромбичес&amp;кая антенна с уголковым рефлектором</source>
        <translation>Ромбичес&amp;кая антенна с уголковым рефлектором</translation>
    </message>
    <message>
        <source>Ромбическая антенна обратного излучени&amp;я</source>
        <translation>Ромбическая антенна обратного излучени&amp;я</translation>
    </message>
    <message>
        <source>Расcчитать авто&amp;матически</source>
        <translation>Расcчитать авто&amp;матически</translation>
    </message>
    <message>
        <source>Рассчитать автомат&amp;ически</source>
        <translation>Рассчитать автомат&amp;ически</translation>
    </message>
    <message>
        <source>Задать вручну&amp;ю:</source>
        <translation>Задать вручну&amp;ю:</translation>
    </message>
    <message>
        <source>Вариант антенны</source>
        <translation>Вариант антенны</translation>
    </message>
    <message>
        <source>Выберите вариант антенны</source>
        <translation>Выберите вариант антенны</translation>
    </message>
    <message>
        <source>Угол от&amp;клонения максимума ДН от плоскости ромба (&amp;градусы):</source>
        <translation>Угол от&amp;клонения максимума ДН от плоскости ромба (&amp;градусы):</translation>
    </message>
    <message>
        <source>Введите значение угла отклонения максимума диаграммы<byte value="xd"/>
направленности от плоскости ромба|Beta</source>
        <translation>Введите значение угла отклонения максимума диаграммы<byte value="xd"/>
направленности от плоскости ромба|Beta</translation>
    </message>
    <message>
        <source>Выберите автоматический способ расчета длины стороны<byte value="xd"/>
ромба или введите ее значение вручную</source>
        <translation>Выберите автоматический способ расчета длины стороны<byte value="xd"/>
ромба или введите ее значение вручную</translation>
    </message>
    <message>
        <source>Высота над рефлектором</source>
        <translation>Высота над рефлектором</translation>
    </message>
    <message>
        <source>Выберите автоматический способ расчета высоты ромба<byte value="xd"/>
над поверхностью рефлектора или введите ее значение вручную</source>
        <translation>Выберите автоматический способ расчета высоты ромба<byte value="xd"/>
над поверхностью рефлектора или введите ее значение вручную</translation>
    </message>
    <message>
        <source>Сме&amp;щение нижнего и верхнего рефлекторов:</source>
        <translation>Сме&amp;щение нижнего и верхнего рефлекторов:</translation>
    </message>
    <message>
        <source>Введите значение смещения верхнего и нижнего<byte value="xd"/>
рефлекторов относительно плоскости ромба|dH</source>
        <translation>Введите значение смещения верхнего и нижнего<byte value="xd"/>
рефлекторов относительно плоскости ромба|dH</translation>
    </message>
    <message>
        <source>Введите значение высоты ромба над поверхностью рефлектора|H</source>
        <translation>Введите значение высоты ромба над поверхностью рефлектора|H</translation>
    </message>
    <message>
        <source>Ромбическая антенна с реф&amp;лектором</source>
        <translation>Ромбическая антенна с реф&amp;лектором</translation>
    </message>
    <message>
        <source>Рассчитать автоматич&amp;ески</source>
        <translation>Рассчитать автоматич&amp;ески</translation>
    </message>
    <message>
        <source>Задать вручную (&amp;градусы):</source>
        <translation>Задать вручную (&amp;градусы):</translation>
    </message>
    <message>
        <source>&amp;Четверть длины стороны ромба</source>
        <translation>&amp;Четверть длины стороны ромба</translation>
    </message>
    <message>
        <source>&amp;Половина длины стороны ромба</source>
        <translation>&amp;Половина длины стороны ромба</translation>
    </message>
    <message>
        <source>Введите значение половины тупого угла ромба (в градусах)|Phi</source>
        <translation>Введите значение половины тупого угла ромба (в градусах)|Phi</translation>
    </message>
    <message>
        <source>Укажите режим излучения, определяющий способ расчета<byte value="xd"/>
длины стороны ромба, или введите значение длины вручную</source>
        <translation>Укажите режим излучения, определяющий способ расчета<byte value="xd"/>
длины стороны ромба, или введите значение длины вручную</translation>
    </message>
    <message>
        <source>Половина угла между плоскостями ромбов</source>
        <translation>Половина угла между плоскостями ромбов</translation>
    </message>
    <message>
        <source>Выберите автоматический режим расчета угла<byte value="xd"/>
между плоскостями ромбов или введите значение<byte value="xd"/>
половины угла вручную</source>
        <translation>Выберите автоматический режим расчета угла<byte value="xd"/>
между плоскостями ромбов или введите значение<byte value="xd"/>
половины угла вручную</translation>
    </message>
    <message>
        <source>&amp;Количество базовых элементов:</source>
        <translation>&amp;Количество базовых элементов:</translation>
    </message>
    <message>
        <source>Введите количество базовых элементов|N</source>
        <translation>Введите количество базовых элементов|N</translation>
    </message>
    <message>
        <source>Расстояние между элементами</source>
        <translation>Расстояние между элементами</translation>
    </message>
    <message>
        <source>Выберите расстояние между базовыми элементами<byte value="xd"/>
или введите его значение вручную</source>
        <translation>Выберите расстояние между базовыми элементами<byte value="xd"/>
или введите его значение вручную</translation>
    </message>
    <message>
        <source>Использовать л&amp;инию питания</source>
        <translation>Использовать л&amp;инию питания</translation>
    </message>
    <message>
        <source>Если опция включена, то в модель будет добавлена<byte value="xd"/>
линия питания|ЛП</source>
        <translation>Если опция включена, то в модель будет добавлена<byte value="xd"/>
линия питания|ЛП</translation>
    </message>
    <message>
        <source>Использовать &amp;модифицированную конструкцию</source>
        <translation>Использовать &amp;модифицированную конструкцию</translation>
    </message>
    <message>
        <source>Если опция включена, то будет построена модель<byte value="xd"/>
полиромбической антенны|ПРА</source>
        <translation>Если опция включена, то будет построена модель<byte value="xd"/>
полиромбической антенны|ПРА</translation>
    </message>
    <message>
        <source>Введите значение половины угла между<byte value="xd"/>
плоскостями ромбов (в градусах)|Beta</source>
        <translation>Введите значение половины угла между<byte value="xd"/>
плоскостями ромбов (в градусах)|Beta</translation>
    </message>
    <message>
        <source>Введите расстояние между базовыми элементами|D</source>
        <translation>Введите расстояние между базовыми элементами|D</translation>
    </message>
    <message>
        <source>Об&amp;ъемная ромбическая антенна</source>
        <translation>Об&amp;ъемная ромбическая антенна</translation>
    </message>
    <message>
        <source>А&amp;ктивное сопротивление (Ом):</source>
        <translation>А&amp;ктивное сопротивление (Ом):</translation>
    </message>
    <message>
        <source>&amp;Емкость (пФ):</source>
        <translation>&amp;Емкость (пФ):</translation>
    </message>
    <message>
        <source>&amp;Индуктивность (мкГн):</source>
        <translation>&amp;Индуктивность (мкГн):</translation>
    </message>
    <message>
        <source>Высо&amp;та подвеса антенны над землей:</source>
        <translation>Высо&amp;та подвеса антенны над землей:</translation>
    </message>
    <message>
        <source>Введите значение высоты подвеса антенны над землей|H</source>
        <translation>Введите значение высоты подвеса антенны над землей|H</translation>
    </message>
    <message>
        <source>Тип согласующей нагрузки</source>
        <translation>Тип согласующей нагрузки</translation>
    </message>
    <message>
        <source>Выберите тип согласующей нагрузки и задайте ее величину</source>
        <translation>Выберите тип согласующей нагрузки и задайте ее величину</translation>
    </message>
    <message>
        <source>Величина активного согласующего сопротивления в Омах|Rсв</source>
        <translation>Величина активного согласующего сопротивления в Омах|Rсв</translation>
    </message>
    <message>
        <source>Величина согласующей емкости в пикофарадах|Cсв</source>
        <translation>Величина согласующей емкости в пикофарадах|Cсв</translation>
    </message>
    <message>
        <source>Величина согласующей индуктивности в микрогенри|Lсв</source>
        <translation>Величина согласующей индуктивности в микрогенри|Lсв</translation>
    </message>
    <message>
        <source>Количе&amp;ство вибраторов в антенне:</source>
        <translation>Количе&amp;ство вибраторов в антенне:</translation>
    </message>
    <message>
        <source>Введите количество вибраторов в антенне|N</source>
        <translation>Введите количество вибраторов в антенне|N</translation>
    </message>
    <message>
        <source>&amp;Длина плеча вибратора:</source>
        <translation>&amp;Длина плеча вибратора:</translation>
    </message>
    <message>
        <source>Введите значение длины плеча вибратора|l</source>
        <translation>Введите значение длины плеча вибратора|l</translation>
    </message>
    <message>
        <source>Расстояние ме&amp;жду соседними вибраторами:</source>
        <translation>Расстояние ме&amp;жду соседними вибраторами:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между соседними вибраторами|l1</source>
        <translation>Введите значение расстояния между соседними вибраторами|l1</translation>
    </message>
    <message>
        <source>&amp;Ширина линии питания (мм):</source>
        <translation>&amp;Ширина линии питания (мм):</translation>
    </message>
    <message>
        <source>Введите значение ширины линии питания (мм)|Delta</source>
        <translation>Введите значение ширины линии питания (мм)|Delta</translation>
    </message>
    <message>
        <source>Сопротивление наг&amp;рузки линии питания (Ом):</source>
        <translation>Сопротивление наг&amp;рузки линии питания (Ом):</translation>
    </message>
    <message>
        <source>Введите значение сопротивления нагрузки линии питания (Ом)|Rн</source>
        <translation>Введите значение сопротивления нагрузки линии питания (Ом)|Rн</translation>
    </message>
    <message>
        <source>Количество &amp;параллельно соединенных антенн:</source>
        <translation>Количество &amp;параллельно соединенных антенн:</translation>
    </message>
    <message>
        <source>Введите количество параллельно соединенных антенн|Mp</source>
        <translation>Введите количество параллельно соединенных антенн|Mp</translation>
    </message>
    <message>
        <source>Расстояние &amp;между параллельно соединенными антеннами:</source>
        <translation>Расстояние &amp;между параллельно соединенными антеннами:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между параллельно соединенными антеннами|Dp</source>
        <translation>Введите значение расстояния между параллельно соединенными антеннами|Dp</translation>
    </message>
    <message>
        <source>Количество последовател&amp;ьно соединенных антенн:</source>
        <translation>Количество последовател&amp;ьно соединенных антенн:</translation>
    </message>
    <message>
        <source>Введите количество последовательно соединенных антенн|Mc</source>
        <translation>Введите количество последовательно соединенных антенн|Mc</translation>
    </message>
    <message>
        <source>Рассто&amp;яние между последовательно соединенными антеннами:</source>
        <translation>Рассто&amp;яние между последовательно соединенными антеннами:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между последовательно соединенными антеннами|Dc</source>
        <translation>Введите значение расстояния между последовательно соединенными антеннами|Dc</translation>
    </message>
    <message>
        <source>Ф&amp;азовый сдвиг между каскадами (градусы):</source>
        <translation>Ф&amp;азовый сдвиг между каскадами (градусы):</translation>
    </message>
    <message>
        <source>Введите значение фазового сдвига (в градусах) между каскадами антенн БС|Delta</source>
        <translation>Введите значение фазового сдвига (в градусах) между каскадами антенн БС|Delta</translation>
    </message>
    <message>
        <source>Антенна бегуще&amp;й волны</source>
        <translation>Антенна бегуще&amp;й волны</translation>
    </message>
    <message>
        <source>Си&amp;нфазная решетка</source>
        <translation>Си&amp;нфазная решетка</translation>
    </message>
    <message>
        <source>Решетка ос&amp;евого излучения</source>
        <translation>Решетка ос&amp;евого излучения</translation>
    </message>
    <message>
        <source>&amp;Количество витков с одной стороны:</source>
        <translation>&amp;Количество витков с одной стороны:</translation>
    </message>
    <message>
        <source>Введите количество витков в половине антенны|K</source>
        <translation>Введите количество витков в половине антенны|K</translation>
    </message>
    <message>
        <source>&amp;Четверть длины витка:</source>
        <translation>&amp;Четверть длины витка:</translation>
    </message>
    <message>
        <source>Введите значение четверти длины витка|L</source>
        <translation>Введите значение четверти длины витка|L</translation>
    </message>
    <message>
        <source>Половина у&amp;гла изгиба (градусы):</source>
        <translation>Половина у&amp;гла изгиба (градусы):</translation>
    </message>
    <message>
        <source>Введите значение половины угла изгиба витка (в градусах)|Phi</source>
        <translation>Введите значение половины угла изгиба витка (в градусах)|Phi</translation>
    </message>
    <message>
        <source>Ши&amp;рина линии питания:</source>
        <translation>Ши&amp;рина линии питания:</translation>
    </message>
    <message>
        <source>Введите значение ширины линии питания<byte value="xd"/>
(зазора между точками подключения линии)|W</source>
        <translation>Введите значение ширины линии питания<byte value="xd"/>
(зазора между точками подключения линии)|W</translation>
    </message>
    <message>
        <source>Введите значение расстояния между плоскостями полувитков|B</source>
        <translation>Введите значение расстояния между плоскостями полувитков|B</translation>
    </message>
    <message>
        <source>Если опция включена, то края антенны будут разомкнуты</source>
        <translation>Если опция включена, то края антенны будут разомкнуты</translation>
    </message>
    <message>
        <source>Удл&amp;иненные края</source>
        <translation>Удл&amp;иненные края</translation>
    </message>
    <message>
        <source>Если опция включена, то края антенны будут удлинены на<byte value="xd"/>
четверть длины витка с каждой из сторон</source>
        <translation>Если опция включена, то края антенны будут удлинены на<byte value="xd"/>
четверть длины витка с каждой из сторон</translation>
    </message>
    <message>
        <source>Рефле&amp;ктор</source>
        <translation>Рефле&amp;ктор</translation>
    </message>
    <message>
        <source>Если опция включена, то параллельно активному полотну<byte value="xd"/>
будет установлен рефлектор</source>
        <translation>Если опция включена, то параллельно активному полотну<byte value="xd"/>
будет установлен рефлектор</translation>
    </message>
    <message>
        <source>Превы&amp;шение экраном размеров антенны:</source>
        <translation>Превы&amp;шение экраном размеров антенны:</translation>
    </message>
    <message>
        <source>Тип решетки</source>
        <translation>Тип решетки</translation>
    </message>
    <message>
        <source>Выберите тип решетки из зигзагообразных антенн</source>
        <translation>Выберите тип решетки из зигзагообразных антенн</translation>
    </message>
    <message>
        <source>Количество &amp;этажей:</source>
        <translation>Количество &amp;этажей:</translation>
    </message>
    <message>
        <source>Введите количество этажей в плоской решетке|M</source>
        <translation>Введите количество этажей в плоской решетке|M</translation>
    </message>
    <message>
        <source>Расстояние ме&amp;жду этажами:</source>
        <translation>Расстояние ме&amp;жду этажами:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между этажами|Dm</source>
        <translation>Введите значение расстояния между этажами|Dm</translation>
    </message>
    <message>
        <source>Количество элемен&amp;тов на этаже:</source>
        <translation>Количество элемен&amp;тов на этаже:</translation>
    </message>
    <message>
        <source>Введите количество элементов на этаже плоской решетки|N</source>
        <translation>Введите количество элементов на этаже плоской решетки|N</translation>
    </message>
    <message>
        <source>Расстояние между элемент&amp;ами на этаже:</source>
        <translation>Расстояние между элемент&amp;ами на этаже:</translation>
    </message>
    <message>
        <source>Введите значение расстояния между элементами на этаже|Dn</source>
        <translation>Введите значение расстояния между элементами на этаже|Dn</translation>
    </message>
    <message>
        <source>Введите количество элементов в решетке осевого излучения|N</source>
        <translation>Введите количество элементов в решетке осевого излучения|N</translation>
    </message>
    <message>
        <source>Введите значение расстояния между элементами решетки|D</source>
        <translation>Введите значение расстояния между элементами решетки|D</translation>
    </message>
    <message>
        <source>Использоват&amp;ь линию питания</source>
        <translation>Использоват&amp;ь линию питания</translation>
    </message>
    <message>
        <source>Если опция включена, то в модель антенны будет добавлена линия питания|ЛП</source>
        <translation>Если опция включена, то в модель антенны будет добавлена линия питания|ЛП</translation>
    </message>
    <message>
        <source>Горизонтальна&amp;я</source>
        <translation>Горизонтальна&amp;я</translation>
    </message>
    <message>
        <source>Величина сопротивлени&amp;я нагрузки (Ом):</source>
        <translation>Величина сопротивлени&amp;я нагрузки (Ом):</translation>
    </message>
    <message>
        <source>Разомкнутые кра&amp;я</source>
        <translation>Разомкнутые кра&amp;я</translation>
    </message>
    <message>
        <source>З&amp;игзагообразная антенна</source>
        <translation>З&amp;игзагообразная антенна</translation>
    </message>
    <message>
        <source>Смещение &amp;плоскостей полувитков:</source>
        <translation>Смещение &amp;плоскостей полувитков:</translation>
    </message>
</context>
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
    <name>SaveTarget</name>
    <message>
        <source>Файл с именем %1 уже существует!
Переписать его?</source>
        <translation>Файл с именем %1 уже существует!
Переписать его?</translation>
    </message>
    <message>
        <source>Не задано имя файла: укажите имя перед расширением .%1</source>
        <translation>Не задано имя файла: укажите имя перед расширением .%1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Значение настроек не прочитано:</source>
        <translation>Значение настроек не прочитано:</translation>
    </message>
    <message>
        <source>Значения настроек не прочитаны (%1):</source>
        <translation>Значения настроек не прочитаны (%1):</translation>
    </message>
    <message>
        <source>… и ещё %1</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>неверный тип значения (ожидается %1)</source>
        <translation>неверный тип значения (ожидается %1)</translation>
    </message>
    <message>
        <source>значение повреждено и не может быть прочитано</source>
        <translation>значение повреждено и не может быть прочитано</translation>
    </message>
    <message>
        <source>текст с запятой должен быть в кавычках: %1</source>
        <translation>текст с запятой должен быть в кавычках: %1</translation>
    </message>
    <message>
        <source>строка</source>
        <translation>строка</translation>
    </message>
    <message>
        <source>8 байт числа с плавающей точкой</source>
        <translation>8 байт числа с плавающей точкой</translation>
    </message>
    <message>
        <source>значение не является числом</source>
        <translation>значение не является числом</translation>
    </message>
    <message>
        <source>целое</source>
        <translation>целое</translation>
    </message>
    <message>
        <source>управляющие символы заменены пробелами</source>
        <translation>управляющие символы заменены пробелами</translation>
    </message>
    <message>
        <source>Значение настроек изменено:</source>
        <translation>Значение настроек изменено:</translation>
    </message>
    <message>
        <source>Значения настроек изменены (%1):</source>
        <translation>Значения настроек изменены (%1):</translation>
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
    <name>Sweep</name>
    <message>
        <source>Ожидается NAME=FROM:TO:POINTS: %1</source>
        <translation>Ожидается NAME=FROM:TO:POINTS: %1</translation>
    </message>
    <message>
        <source>Число точек должно быть от 1 до %1: %2</source>
        <translation>Число точек должно быть от 1 до %1: %2</translation>
    </message>
    <message>
        <source>Ожидается K/M, 1 ≤ K ≤ M: %1</source>
        <translation>Ожидается K/M, 1 ≤ K ≤ M: %1</translation>
    </message>
    <message>
        <source>Не числовое поле: %1</source>
        <translation>Не числовое поле: %1</translation>
    </message>
</context>
<context>
    <name>TZentrelForm</name>
    <message>
        <source>Генератор моделей антенн для программы MMANA</source>
        <translation>Генератор моделей антенн для программы MMANA</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Переводы Qt не найдены: кнопки и диалоги Qt останутся на английском</source>
        <translation>Переводы Qt не найдены: кнопки и диалоги Qt останутся на английском</translation>
    </message>
    <message>
        <source>Неизвестный язык «%1»: --lang принимает ru или en.</source>
        <translation>Неизвестный язык «%1»: --lang принимает ru или en.</translation>
    </message>
    <message>
        <source>Невозможно создать идентификатор приложения!</source>
        <translation>Невозможно создать идентификатор приложения!</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TAboutForm</name>
    <message>
        <source>О программе</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Версия:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Все права защищены.</source>
        <translation>Все права защищены.</translation>
    </message>
    <message>
        <source>Техническая поддержка:</source>
        <translation>Техническая поддержка:</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TAnalysisPanel</name>
    <message>
        <source>Рассчитать</source>
        <translation>Рассчитать</translation>
    </message>
    <message>
        <source>Рассчитать модель программой nec2c (NEC-2) в полосе частот</source>
        <translation>Рассчитать модель программой nec2c (NEC-2) в полосе частот</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Сохранить NEC-2…</source>
        <translation>Сохранить NEC-2…</translation>
    </message>
    <message>
        <source>Сохранить модель как входной файл NEC-2 для nec2c и xnec2c</source>
        <translation>Сохранить модель как входной файл NEC-2 для nec2c и xnec2c</translation>
    </message>
    <message>
        <source>Результаты</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Диаграммы</source>
        <translation>Диаграммы</translation>
    </message>
    <message>
        <source>КСВ в полосе</source>
        <translation>КСВ в полосе</translation>
    </message>
    <message>
        <source>Зависимость от параметра</source>
        <translation>Зависимость от параметра</translation>
    </message>
    <message>
        <source>Расчёт NEC-2</source>
        <translation>Расчёт NEC-2</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>Рисунок PNG (*.png)</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Сохранить рисунок</translation>
    </message>
    <message>
        <source>Файл NEC-2 (*.nec)</source>
        <translation>Файл NEC-2 (*.nec)</translation>
    </message>
    <message>
        <source>Нажмите «Рассчитать», чтобы рассчитать модель программой nec2c.</source>
        <translation>Нажмите «Рассчитать», чтобы рассчитать модель программой nec2c.</translation>
    </message>
    <message>
        <source>Отмена…</source>
        <translation>Отмена…</translation>
    </message>
    <message>
        <source>Расчёт не начат (сегментов в модели: %1).</source>
        <translation>Расчёт не начат (сегментов в модели: %1).</translation>
    </message>
    <message>
        <source>Нет модели для расчёта.</source>
        <translation>Нет модели для расчёта.</translation>
    </message>
    <message>
        <source>Начало полосы выше её конца.</source>
        <translation>Начало полосы выше её конца.</translation>
    </message>
    <message>
        <source>Расчёт… (сегментов: %1, частот: %2)</source>
        <translation>Расчёт… (сегментов: %1, частот: %2)</translation>
    </message>
    <message>
        <source>Расчёт отменён; результатов нет.</source>
        <translation>Расчёт отменён; результатов нет.</translation>
    </message>
    <message>
        <source>Готово: результаты NEC-2 рассчитаны.</source>
        <translation>Готово: результаты NEC-2 рассчитаны.</translation>
    </message>
    <message>
        <source>Модель изменилась: показаны результаты прежней модели. Нажмите «Рассчитать».</source>
        <translation>Модель изменилась: показаны результаты прежней модели. Нажмите «Рассчитать».</translation>
    </message>
    <message>
        <source>Выберите параметр.</source>
        <translation>Выберите параметр.</translation>
    </message>
    <message>
        <source>Начало и конец диапазона совпадают.</source>
        <translation>Начало и конец диапазона совпадают.</translation>
    </message>
    <message>
        <source>Нет значений страницы.</source>
        <translation>Нет значений страницы.</translation>
    </message>
    <message>
        <source>Расчёт… (точек: %1)</source>
        <translation>Расчёт… (точек: %1)</translation>
    </message>
    <message>
        <source>Расчёт отменён (рассчитано точек: %1 из %2).</source>
        <translation>Расчёт отменён (рассчитано точек: %1 из %2).</translation>
    </message>
    <message>
        <source>Готово (точек: %1).</source>
        <translation>Готово (точек: %1).</translation>
    </message>
    <message>
        <source>Не рассчитано точек: %1 из %2. %3</source>
        <translation>Не рассчитано точек: %1 из %2. %3</translation>
    </message>
    <message>
        <source>Сохранить модель как NEC-2</source>
        <translation>Сохранить модель как NEC-2</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл! %1</source>
        <translation>Невозможно сохранить файл! %1</translation>
    </message>
    <message>
        <source>Невозможно сохранить рисунок %1</source>
        <translation>Невозможно сохранить рисунок %1</translation>
    </message>
    <message>
        <source>Проверка сходимости</source>
        <translation>Проверка сходимости</translation>
    </message>
    <message>
        <source>Рассчитать модель ещё раз с вдвое большим числом сегментов и сравнить: сходится, когда Z меняется не больше чем на 5 %, а усиление — не больше чем на 0.3 дБ</source>
        <translation>Рассчитать модель ещё раз с вдвое большим числом сегментов и сравнить: сходится, когда Z меняется не больше чем на 5 %, а усиление — не больше чем на 0.3 дБ</translation>
    </message>
    <message>
        <source>Запомнить</source>
        <translation>Запомнить</translation>
    </message>
    <message>
        <source>Запомнить этот результат и рисовать его рядом со следующими</source>
        <translation>Запомнить этот результат и рисовать его рядом со следующими</translation>
    </message>
    <message>
        <source>Диаграмма Вольперта–Смита</source>
        <translation>Диаграмма Вольперта–Смита</translation>
    </message>
    <message>
        <source>Угол места</source>
        <translation>Угол места</translation>
    </message>
    <message>
        <source>Усиление в полосе</source>
        <translation>Усиление в полосе</translation>
    </message>
    <message>
        <source>Оптимизация</source>
        <translation>Оптимизация</translation>
    </message>
    <message>
        <source>Сегментов в модели: %1. Время расчёта растёт с кубом их числа: расчёт займёт %3 (точек графика: %2). Рассчитать?</source>
        <translation>Сегментов в модели: %1. Время расчёта растёт с кубом их числа: расчёт займёт %3 (точек графика: %2). Рассчитать?</translation>
    </message>
    <message>
        <source>Сегментов в модели: %1. Время расчёта растёт с кубом их числа: расчёт займёт %3 (частот: %2). Рассчитать?</source>
        <translation>Сегментов в модели: %1. Время расчёта растёт с кубом их числа: расчёт займёт %3 (частот: %2). Рассчитать?</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TBandFiguresTab</name>
    <message>
        <source>Усиление, дБи</source>
        <translation>Усиление, дБи</translation>
    </message>
    <message>
        <source>Вперёд/назад, дБ</source>
        <translation>Вперёд/назад, дБ</translation>
    </message>
    <message>
        <source>Вперёд/тыл, дБ</source>
        <translation>Вперёд/тыл, дБ</translation>
    </message>
    <message>
        <source>Угол излучения, °</source>
        <translation>Угол излучения, °</translation>
    </message>
    <message>
        <source>Усиление запомненной, дБи</source>
        <translation>Усиление запомненной, дБи</translation>
    </message>
    <message>
        <source>Частота, МГц</source>
        <translation>Частота, МГц</translation>
    </message>
    <message>
        <source>дБи, дБ</source>
        <translation>дБи, дБ</translation>
    </message>
    <message>
        <source>КПД, %</source>
        <translation>КПД, %</translation>
    </message>
    <message>
        <source>КПД, %; угол места, °</source>
        <translation>КПД, %; угол места, °</translation>
    </message>
    <message>
        <source>Усиление, вперёд/назад, вперёд/тыл, КПД и угол излучения в полосе</source>
        <translation>Усиление, вперёд/назад, вперёд/тыл, КПД и угол излучения в полосе</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TBandTab</name>
    <message>
        <source>КСВ, R и X в полосе частот</source>
        <translation>КСВ, R и X в полосе частот</translation>
    </message>
    <message>
        <source>КСВ</source>
        <translation>КСВ</translation>
    </message>
    <message>
        <source>R, Ом</source>
        <translation>R, Ом</translation>
    </message>
    <message>
        <source>X, Ом</source>
        <translation>X, Ом</translation>
    </message>
    <message>
        <source>Частота, МГц</source>
        <translation>Частота, МГц</translation>
    </message>
    <message>
        <source>R, X, Ом</source>
        <translation>R, X, Ом</translation>
    </message>
    <message>
        <source>КСВ, R и X в полосе частот (источник %1)</source>
        <translation>КСВ, R и X в полосе частот (источник %1)</translation>
    </message>
    <message>
        <source>КСВ запомненной</source>
        <translation>КСВ запомненной</translation>
    </message>
    <message>
        <source>R запомненной, Ом</source>
        <translation>R запомненной, Ом</translation>
    </message>
    <message>
        <source>X запомненной, Ом</source>
        <translation>X запомненной, Ом</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TCalculatorForm</name>
    <message>
        <source>Введите число</source>
        <translation>Введите число</translation>
    </message>
    <message>
        <source>В&amp;вод</source>
        <translation>В&amp;вод</translation>
    </message>
    <message>
        <source>О&amp;тмена</source>
        <translation>О&amp;тмена</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TChartTab</name>
    <message>
        <source>Прежняя модель — %1</source>
        <translation>Прежняя модель — %1</translation>
    </message>
    <message>
        <source>Сохранить рисунок…</source>
        <translation>Сохранить рисунок…</translation>
    </message>
    <message>
        <source>Сохранить график в файл PNG</source>
        <translation>Сохранить график в файл PNG</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TElevationChart</name>
    <message>
        <source>Диаграмма в вертикальной плоскости</source>
        <translation>Диаграмма в вертикальной плоскости</translation>
    </message>
    <message>
        <source>Угол места, °</source>
        <translation>Угол места, °</translation>
    </message>
    <message>
        <source>Усиление, дБи</source>
        <translation>Усиление, дБи</translation>
    </message>
    <message>
        <source>Угол излучения %1°, %2 дБи, ширина %3°</source>
        <translation>Угол излучения %1°, %2 дБи, ширина %3°</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TElevationTab</name>
    <message>
        <source>Разрез по углу места строится над землёй: выберите землю и высоту.</source>
        <translation>Разрез по углу места строится над землёй: выберите землю и высоту.</translation>
    </message>
    <message>
        <source>Текущая модель</source>
        <translation>Текущая модель</translation>
    </message>
    <message>
        <source>Запомненная</source>
        <translation>Запомненная</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TGroundChoice</name>
    <message>
        <source>как в модели</source>
        <translation>как в модели</translation>
    </message>
    <message>
        <source>Земля, над которой рассчитывается модель; файл модели не меняется</source>
        <translation>Земля, над которой рассчитывается модель; файл модели не меняется</translation>
    </message>
    <message>
        <source> м</source>
        <translation> м</translation>
    </message>
    <message>
        <source>Высота нижней точки модели над землёй</source>
        <translation>Высота нижней точки модели над землёй</translation>
    </message>
    <message>
        <source>Земля:</source>
        <translation>Земля:</translation>
    </message>
    <message>
        <source>Высота:</source>
        <translation>Высота:</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::THelpWindow</name>
    <message>
        <source>&amp;Содержание</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>&amp;Назад</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Вперед</source>
        <translation>&amp;Вперед</translation>
    </message>
    <message>
        <source>Справка — %1</source>
        <translation>Справка — %1</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TLanguageBox</name>
    <message>
        <source>Язык программы; новый язык действует со следующего запуска</source>
        <translation>Язык программы; новый язык действует со следующего запуска</translation>
    </message>
    <message>
        <source>Невозможно сохранить выбор языка в файле %1.</source>
        <translation>Невозможно сохранить выбор языка в файле %1.</translation>
    </message>
    <message>
        <source>Новый язык будет включён при следующем запуске программы.</source>
        <translation>Новый язык будет включён при следующем запуске программы.</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TModelTextView</name>
    <message>
        <source>Копировать</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Выделить всё</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Текст для поиска</source>
        <translation>Текст для поиска</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Найти далее (F3)</source>
        <translation>Найти далее (F3)</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Найти назад (Shift+F3)</source>
        <translation>Найти назад (Shift+F3)</translation>
    </message>
    <message>
        <source>Учитывать регистр</source>
        <translation>Учитывать регистр</translation>
    </message>
    <message>
        <source>Закрыть (Esc)</source>
        <translation>Закрыть (Esc)</translation>
    </message>
    <message>
        <source>Не найдено</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Поиск продолжен с начала</source>
        <translation>Поиск продолжен с начала</translation>
    </message>
    <message>
        <source>Поиск продолжен с конца</source>
        <translation>Поиск продолжен с конца</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TOptimiseTab</name>
    <message>
        <source>Параметр</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>От</source>
        <translation>От</translation>
    </message>
    <message>
        <source>До</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Отметьте поля, которые меняет поиск, и их диапазоны (по умолчанию пределы поля)</source>
        <translation>Отметьте поля, которые меняет поиск, и их диапазоны (по умолчанию пределы поля)</translation>
    </message>
    <message>
        <source>Цели через «;», как в zentrel-cli optimise: swr&lt;=X, gain, gain&gt;=X, fb&gt;=X, fr&gt;=X, efficiency&gt;=X, takeoff=E, r=X, x=X; вес — @W</source>
        <translation>Цели через «;», как в zentrel-cli optimise: swr&lt;=X, gain, gain&gt;=X, fb&gt;=X, fr&gt;=X, efficiency&gt;=X, takeoff=E, r=X, x=X; вес — @W</translation>
    </message>
    <message>
        <source>Цели:</source>
        <translation>Цели:</translation>
    </message>
    <message>
        <source>как у модели</source>
        <translation>как у модели</translation>
    </message>
    <message>
        <source>Z₀ для КСВ, Ом:</source>
        <translation>Z₀ для КСВ, Ом:</translation>
    </message>
    <message>
        <source>наибольшее усиление</source>
        <translation>наибольшее усиление</translation>
    </message>
    <message>
        <source>Усиление под углом места, °:</source>
        <translation>Усиление под углом места, °:</translation>
    </message>
    <message>
        <source>Расчётов не более:</source>
        <translation>Расчётов не более:</translation>
    </message>
    <message>
        <source>Начать</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Стоп</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Записать лучшие значения в поля страницы</source>
        <translation>Записать лучшие значения в поля страницы</translation>
    </message>
    <message>
        <source>Лучшая цель</source>
        <translation>Лучшая цель</translation>
    </message>
    <message>
        <source>Расчёты</source>
        <translation>Расчёты</translation>
    </message>
    <message>
        <source>Цель (0 — все цели достигнуты)</source>
        <translation>Цель (0 — все цели достигнуты)</translation>
    </message>
    <message>
        <source>Диапазон поля «%1» — не числа.</source>
        <translation>Диапазон поля «%1» — не числа.</translation>
    </message>
    <message>
        <source>Диапазон поля «%1» выходит за его пределы: от %2 до %3.</source>
        <translation>Диапазон поля «%1» выходит за его пределы: от %2 до %3.</translation>
    </message>
    <message>
        <source>Отметьте хотя бы одно поле, которое меняет поиск.</source>
        <translation>Отметьте хотя бы одно поле, которое меняет поиск.</translation>
    </message>
    <message>
        <source>Z₀ — сопротивление больше нуля в омах.</source>
        <translation>Z₀ — сопротивление больше нуля в омах.</translation>
    </message>
    <message>
        <source>Угол места — число от 0 до 90°.</source>
        <translation>Угол места — число от 0 до 90°.</translation>
    </message>
    <message>
        <source>Нет модели для расчёта.</source>
        <translation>Нет модели для расчёта.</translation>
    </message>
    <message>
        <source>Поиск… (расчётов не более %1)</source>
        <translation>Поиск… (расчётов не более %1)</translation>
    </message>
    <message>
        <source>Поиск: %1 из %2 расчётов</source>
        <translation>Поиск: %1 из %2 расчётов</translation>
    </message>
    <message>
        <source>Лучшая цель: %1</source>
        <translation>Лучшая цель: %1</translation>
    </message>
    <message>
        <source>поиск сошёлся</source>
        <translation>поиск сошёлся</translation>
    </message>
    <message>
        <source>расчёты исчерпаны</source>
        <translation>расчёты исчерпаны</translation>
    </message>
    <message>
        <source>остановлено</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>Готово: расчётов %1, %2.</source>
        <translation>Готово: расчётов %1, %2.</translation>
    </message>
    <message>
        <source>Ни одна рассчитанная модель не годится: лучшей модели нет.</source>
        <translation>Ни одна рассчитанная модель не годится: лучшей модели нет.</translation>
    </message>
    <message>
        <source>Остановка: дожидаемся идущих расчётов…</source>
        <translation>Остановка: дожидаемся идущих расчётов…</translation>
    </message>
    <message>
        <source>Лучшие значения записаны в поля страницы.</source>
        <translation>Лучшие значения записаны в поля страницы.</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TParameterPlot</name>
    <message>
        <source>Построить</source>
        <translation>Построить</translation>
    </message>
    <message>
        <source>Рассчитать модель для каждого значения параметра и построить график</source>
        <translation>Рассчитать модель для каждого значения параметра и построить график</translation>
    </message>
    <message>
        <source>Щелчок по точке графика ставит её значение в поле страницы.</source>
        <translation>Щелчок по точке графика ставит её значение в поле страницы.</translation>
    </message>
    <message>
        <source>Зависимость от параметра (NEC-2)</source>
        <translation>Зависимость от параметра (NEC-2)</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>от</source>
        <translation>от</translation>
    </message>
    <message>
        <source>до</source>
        <translation>до</translation>
    </message>
    <message>
        <source>точек</source>
        <translation>точек</translation>
    </message>
    <message>
        <source>Значения</source>
        <translation>Значения</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>%1 от параметра «%2» (NEC-2)</source>
        <translation>%1 от параметра «%2» (NEC-2)</translation>
    </message>
    <message>
        <source>Прежняя модель — %1</source>
        <translation>Прежняя модель — %1</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TPatternTab</name>
    <message>
        <source>Горизонтальная диаграмма, дБи</source>
        <translation>Горизонтальная диаграмма, дБи</translation>
    </message>
    <message>
        <source>Вертикальная диаграмма, дБи</source>
        <translation>Вертикальная диаграмма, дБи</translation>
    </message>
    <message>
        <source>Горизонтальная (θ = %1°), дБи</source>
        <translation>Горизонтальная (θ = %1°), дБи</translation>
    </message>
    <message>
        <source>Вертикальная (φ = %1°), дБи</source>
        <translation>Вертикальная (φ = %1°), дБи</translation>
    </message>
    <message>
        <source>Текущая модель</source>
        <translation>Текущая модель</translation>
    </message>
    <message>
        <source>Запомненная</source>
        <translation>Запомненная</translation>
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
        <source>Невозможно сохранить рисунок %1</source>
        <translation>Невозможно сохранить рисунок %1</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TRecentFiles</name>
    <message>
        <source>Файл не найден</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>(файл не найден)</source>
        <translation>(файл не найден)</translation>
    </message>
    <message>
        <source>Список недавних файлов пуст</source>
        <translation>Список недавних файлов пуст</translation>
    </message>
    <message>
        <source>Очистить список</source>
        <translation>Очистить список</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TResultsTab</name>
    <message>
        <source>&lt;b&gt;Результаты NEC-2 (nec2c)&lt;/b&gt;</source>
        <translation>&lt;b&gt;Результаты NEC-2 (nec2c)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Модель рассчитана методом NEC-2 (программа nec2c), а не собственным методом MMANA: результаты немного отличаются от MMANA, сильнее всего у земли.</source>
        <translation>Модель рассчитана методом NEC-2 (программа nec2c), а не собственным методом MMANA: результаты немного отличаются от MMANA, сильнее всего у земли.</translation>
    </message>
    <message>
        <source>Полоса, МГц: от</source>
        <translation>Полоса, МГц: от</translation>
    </message>
    <message>
        <source>до</source>
        <translation>до</translation>
    </message>
    <message>
        <source>точек</source>
        <translation>точек</translation>
    </message>
    <message>
        <source>Полоса ±5 % от рабочей частоты, 21 точка</source>
        <translation>Полоса ±5 % от рабочей частоты, 21 точка</translation>
    </message>
    <message>
        <source>Частота %1 МГц; сегментов: %2; %3</source>
        <translation>Частота %1 МГц; сегментов: %2; %3</translation>
    </message>
    <message>
        <source>Источник %1: Z = %2 Ом, КСВ %3 (к %4 Ом)</source>
        <translation>Источник %1: Z = %2 Ом, КСВ %3 (к %4 Ом)</translation>
    </message>
    <message>
        <source>Прежняя модель (результаты устарели):
%1</source>
        <translation>Прежняя модель (результаты устарели):
%1</translation>
    </message>
    <message>
        <source>Внимание: %1</source>
        <translation>Внимание: %1</translation>
    </message>
    <message>
        <source>Баланс мощности нарушен на частотах полосы, МГц: %1</source>
        <translation>Баланс мощности нарушен на частотах полосы, МГц: %1</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TRunEstimate</name>
    <message>
        <source>около %1 с</source>
        <translation>около %1 с</translation>
    </message>
    <message>
        <source>около %1 мин</source>
        <translation>около %1 мин</translation>
    </message>
    <message>
        <source>около %1 ч</source>
        <translation>около %1 ч</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TSmithChart</name>
    <message>
        <source>%1 МГц</source>
        <translation>%1 МГц</translation>
    </message>
    <message>
        <source>рабочая частота</source>
        <translation>рабочая частота</translation>
    </message>
    <message>
        <source>Z0 = %1 Ом</source>
        <translation>Z0 = %1 Ом</translation>
    </message>
</context>
<context>
    <name>zentrel::widgets::TSmithTab</name>
    <message>
        <source>Текущая модель</source>
        <translation>Текущая модель</translation>
    </message>
    <message>
        <source>Запомненная</source>
        <translation>Запомненная</translation>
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
        <source>Выберите страницу антенны: рассчитывается модель активной страницы</source>
        <translation>Выберите страницу антенны: рассчитывается модель активной страницы</translation>
    </message>
    <message>
        <source>Сохранить настройки программы в реестре Windows?</source>
        <translation>Сохранить настройки программы в реестре Windows?</translation>
    </message>
    <message>
        <source>Сохранить настройки программы?</source>
        <translation>Сохранить настройки программы?</translation>
    </message>
    <message>
        <source>Невозможно прочитать файл %1</source>
        <translation>Невозможно прочитать файл %1</translation>
    </message>
    <message>
        <source>Файл %1 слишком велик: показано только его начало (%2 байт), и сохранить этот текст нельзя.</source>
        <translation>Файл %1 слишком велик: показано только его начало (%2 байт), и сохранить этот текст нельзя.</translation>
    </message>
    <message>
        <source>Значение настроек %1 не прочитано: %2</source>
        <translation>Значение настроек %1 не прочитано: %2</translation>
    </message>
    <message>
        <source>Построение модели…</source>
        <translation>Построение модели…</translation>
    </message>
    <message>
        <source>Модель превышает ограничения %1: %2.
Сохранить её?</source>
        <translation>Модель превышает ограничения %1: %2.
Сохранить её?</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл!
На странице показано только начало файла.</source>
        <translation>Невозможно сохранить файл!
На странице показано только начало файла.</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл!
%1</source>
        <translation>Невозможно сохранить файл!
%1</translation>
    </message>
    <message>
        <source>Невозможно сохранить файл!</source>
        <translation>Невозможно сохранить файл!</translation>
    </message>
    <message>
        <source>Запись файла…</source>
        <translation>Запись файла…</translation>
    </message>
    <message>
        <source>Выбрать файл модели антенны</source>
        <translation>Выбрать файл модели антенны</translation>
    </message>
    <message>
        <source>Файл моделей MMANA (*.maa)</source>
        <translation>Файл моделей MMANA (*.maa)</translation>
    </message>
    <message>
        <source>файл не записан</source>
        <translation>файл не записан</translation>
    </message>
    <message>
        <source>ошибка формата</source>
        <translation>ошибка формата</translation>
    </message>
    <message>
        <source>Невозможно сохранить настройки программы!
%1</source>
        <translation>Невозможно сохранить настройки программы!
%1</translation>
    </message>
    <message>
        <source>Вы&amp;брать</source>
        <translation>Вы&amp;брать</translation>
    </message>
    <message>
        <source>Выбрать файл модели</source>
        <translation>Выбрать файл модели</translation>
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
    <message>
        <source>Файл &amp;модели</source>
        <translation>Файл &amp;модели</translation>
    </message>
    <message>
        <source>Допустимые значения: от %1 до %2</source>
        <translation>Допустимые значения: от %1 до %2</translation>
    </message>
    <message>
        <source>Значение исправлено: %1 → %2 (пределы %3…%4)</source>
        <translation>Значение исправлено: %1 → %2 (пределы %3…%4)</translation>
    </message>
    <message>
        <source>Выбор страницы «%1»</source>
        <translation>Выбор страницы «%1»</translation>
    </message>
    <message>
        <source>Изменение «%1»</source>
        <translation>Изменение «%1»</translation>
    </message>
    <message>
        <source>Файл %1 не найден; он убран из списка недавних файлов.</source>
        <translation>Файл %1 не найден; он убран из списка недавних файлов.</translation>
    </message>
    <message>
        <source>Недавние файлы моделей (Alt+Вниз в поле имени файла)</source>
        <translation>Недавние файлы моделей (Alt+Вниз в поле имени файла)</translation>
    </message>
    <message>
        <source>Недавние файлы моделей</source>
        <translation>Недавние файлы моделей</translation>
    </message>
    <message>
        <source>Значение с графика</source>
        <translation>Значение с графика</translation>
    </message>
    <message>
        <source>Значения оптимизации</source>
        <translation>Значения оптимизации</translation>
    </message>
</context>
</TS>
