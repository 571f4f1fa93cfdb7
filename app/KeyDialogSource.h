#pragma once
// The key dialog as the source of the keys of encrypted files.
#include "DocumentSession.h"

class TFormDialogSetKeyConfig;

class TKeyDialogSource : public IKeySource {
public:
    explicit TKeyDialogSource(TFormDialogSetKeyConfig& dialog) : dialog_(dialog) {}
    std::optional<QString> AskKey(TKeyRequest request) override;

private:
    TFormDialogSetKeyConfig& dialog_;
};
