/*
 * Keeps the installed dialogs in a function-local static; PlatformDialogs returns them when set,
 * otherwise a lazily built system instance.
 */
#include "PlatformDialogs.h"

#include "SystemDialogs.h"

namespace {

IPlatformDialogs*& Installed() {
    static IPlatformDialogs* installed = nullptr;
    return installed;
}

} // namespace

IPlatformDialogs& PlatformDialogs() {
    static TSystemDialogs system;
    return Installed() ? *Installed() : system;
}

void SetPlatformDialogs(IPlatformDialogs* dialogs) {
    Installed() = dialogs;
}
