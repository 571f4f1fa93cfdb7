#pragma once
// The key dialog as the source of the keys of encrypted files.
#include "DocumentSession.h"

#include <functional>

class TFormDialogSetKeyConfig;

class TKeyDialogSource : public IKeySource {
public:
    // `dialog` gives the key dialog; it is asked for only when a key is needed, so a dialog built on first
    // use is not built for a load that needs no key.
    explicit TKeyDialogSource(std::function<TFormDialogSetKeyConfig&()> dialog) : dialog_(std::move(dialog)) {}
    std::optional<QString> AskKey(TKeyRequest request) override;

private:
    std::function<TFormDialogSetKeyConfig&()> dialog_;
};
