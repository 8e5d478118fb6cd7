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
        <source>Не удалось записать входной файл nec2c во временную папку</source>
        <translation>Не удалось записать входной файл nec2c во временную папку</translation>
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
        <source>Усиление: %1 дБи (θ = %2°, φ = %3°)</source>
        <translation>Усиление: %1 дБи (θ = %2°, φ = %3°)</translation>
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
        <source>Усиление, дБи</source>
        <translation>Усиление, дБи</translation>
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
        <source>Отношение вперёд/назад, дБ</source>
        <translation>Отношение вперёд/назад, дБ</translation>
    </message>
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
        <source>Файл %1 уже существует. Заменить его?</source>
        <translation>Файл %1 уже существует. Заменить его?</translation>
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
        <source>Сохранить рисунок…</source>
        <translation>Сохранить рисунок…</translation>
    </message>
    <message>
        <source>Сохранить график в файл PNG</source>
        <translation>Сохранить график в файл PNG</translation>
    </message>
    <message>
        <source>Горизонтальная диаграмма, дБи</source>
        <translation>Горизонтальная диаграмма, дБи</translation>
    </message>
    <message>
        <source>Вертикальная диаграмма, дБи</source>
        <translation>Вертикальная диаграмма, дБи</translation>
    </message>
    <message>
        <source>КСВ, R и X в полосе частот</source>
        <translation>КСВ, R и X в полосе частот</translation>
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
        <source>Параметр</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>от</source>
        <translation>от</translation>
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
        <source>Отмена…</source>
        <translation>Отмена…</translation>
    </message>
    <message>
        <source>Сегментов в модели: %1. Время расчёта растёт с кубом их числа, и расчёт займёт много времени (точек графика: %2). Рассчитать?</source>
        <translation>Сегментов в модели: %1. Время расчёта растёт с кубом их числа, и расчёт займёт много времени (точек графика: %2). Рассчитать?</translation>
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
        <source>Сегментов в модели: %1. Время расчёта растёт с кубом их числа, и расчёт займёт много времени (частот: %2). Рассчитать?</source>
        <translation>Сегментов в модели: %1. Время расчёта растёт с кубом их числа, и расчёт займёт много времени (частот: %2). Рассчитать?</translation>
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
        <source>Частота %1 МГц; сегментов: %2; %3</source>
        <translation>Частота %1 МГц; сегментов: %2; %3</translation>
    </message>
    <message>
        <source>Источник %1: Z = %2 Ом, КСВ %3 (к %4 Ом)</source>
        <translation>Источник %1: Z = %2 Ом, КСВ %3 (к %4 Ом)</translation>
    </message>
    <message>
        <source>Максимальное усиление: %1 дБи (θ = %2°, φ = %3°; θ от зенита, φ от оси X)</source>
        <translation>Максимальное усиление: %1 дБи (θ = %2°, φ = %3°; θ от зенита, φ от оси X)</translation>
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
        <source>Горизонтальная (θ = %1°), дБи</source>
        <translation>Горизонтальная (θ = %1°), дБи</translation>
    </message>
    <message>
        <source>Вертикальная (φ = %1°), дБи</source>
        <translation>Вертикальная (φ = %1°), дБи</translation>
    </message>
    <message>
        <source>КСВ, R и X в полосе частот (источник %1)</source>
        <translation>КСВ, R и X в полосе частот (источник %1)</translation>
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
        <source>Прежняя модель — %1</source>
        <translation>Прежняя модель — %1</translation>
    </message>
    <message>
        <source>Прежняя модель (результаты устарели):
%1</source>
        <translation>Прежняя модель (результаты устарели):
%1</translation>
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
        <source>%1 от параметра «%2» (NEC-2)</source>
        <translation>%1 от параметра «%2» (NEC-2)</translation>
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
    <name>zentrel::widgets::TZentrelForm</name>
    <message>
        <source>Выберите страницу антенны: рассчитывается модель активной страницы</source>
        <translation>Выберите страницу антенны: рассчитывается модель активной страницы</translation>
    </message>
    <message>
        <source>Файл %1 уже существует. Заменить?</source>
        <translation>Файл %1 уже существует. Заменить?</translation>
    </message>
</context>
</TS>
