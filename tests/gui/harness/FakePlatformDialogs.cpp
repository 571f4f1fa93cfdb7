#include "FakePlatformDialogs.h"

namespace {

template <class T> T TakeFirst(QList<T>& queue, T none) {
    return queue.isEmpty() ? none : queue.takeFirst();
}

} // namespace

TFakePlatformDialogs::TFakePlatformDialogs() {
    SetPlatformDialogs(this);
}

TFakePlatformDialogs::~TFakePlatformDialogs() {
    SetPlatformDialogs(nullptr);
}

std::optional<QString> TFakePlatformDialogs::OpenFileName(QWidget*, const TFileDialogRequest& request) {
    asked_.append({TAsked::OpenFile, request, QString()});
    return TakeFirst<std::optional<QString>>(fileNames_, std::nullopt);
}

std::optional<QString> TFakePlatformDialogs::SaveFileName(QWidget*, const TFileDialogRequest& request) {
    asked_.append({TAsked::SaveFile, request, QString()});
    return TakeFirst<std::optional<QString>>(fileNames_, std::nullopt);
}

bool TFakePlatformDialogs::SetUpPrinter(QWidget*, QPrinter&) {
    asked_.append({TAsked::Print, {}, QString()});
    return TakeFirst(printAnswers_, false);
}

std::optional<QString> TFakePlatformDialogs::ChooseRemovableDrive(QWidget*) {
    asked_.append({TAsked::Drive, {}, QString()});
    return TakeFirst<std::optional<QString>>(drives_, std::nullopt);
}

std::optional<QString> TFakePlatformDialogs::ChooseFolder(QWidget*, const QString& start) {
    asked_.append({TAsked::Folder, {}, start});
    return TakeFirst<std::optional<QString>>(folders_, std::nullopt);
}
