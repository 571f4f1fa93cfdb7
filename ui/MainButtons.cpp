/*
 * Builds the main window's caption list and picture list once, on first call, as function-local
 * statics and returns them by reference, so every caller shares the same objects.
 */
#include "MainButtons.h"

#include "ButtonPictures.h"

const QStringList& MainButtonCaptions() {
    static const QStringList captions{QStringLiteral("Открыть"),         QStringLiteral("Печать"),
                                      QStringLiteral("В устройство..."), QStringLiteral("Сохранить"),
                                      QStringLiteral("Связь"),           QStringLiteral("По-умолчанию"),
                                      QStringLiteral("Настройки"),       QStringLiteral("Отменить"),
                                      QStringLiteral("Открыть файл"),    QStringLiteral("Выбрать файл \"в ручную\""),
                                      QStringLiteral("Генерация ключа"), QStringLiteral("Очистка ключа")};
    return captions;
}

const TButtonPictures& MainPictures() {
    // MainButtonPictures runs only on the first call; later calls return the stored list.
    static const TButtonPictures pictures = MainButtonPictures();
    return pictures;
}
