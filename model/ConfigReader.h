#pragma once
// Reads configuration text into a configuration. Never fails: bad lines are dropped, numbers out of range
// take the table default, anything not mentioned keeps its default.
#include "ConfigDevice.h"
#include "Lexems.h"

#include <string>

// Resets `config` to its defaults, reads `text` and completes the file keys with `fileKey`. Returns how many
// command lines were recognised and stored: 0 means nothing in `text` is a configuration of this device (an
// empty file, a picture, a document), which the window accepts as the defaults and the command-line tool refuses.
int ReadConfigText(T_Command_DEVICE& config, const std::string& text, const std::string& fileKey);
// Same, with the program's long-lived lexer and scratch command.
int ReadConfigText(T_Command_DEVICE& config, const std::string& text, const std::string& fileKey, TLexPipe& lexer,
                   T_Command& scratch);

// Parses every command the lexer (already loaded) yields into `config`; returns how many lines were stored.
int ParseCommands(T_Command_DEVICE& config, TLexPipe& lexer, T_Command& scratch);
