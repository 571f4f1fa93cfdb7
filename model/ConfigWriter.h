#pragma once
// Writes a configuration as the lines of config.ini: every group and instance, in table order.
#include "ConfigDevice.h"

#include <string>
#include <vector>

constexpr size_t kLineWidth = 45;

// The filled line one instance is written as; empty when its group has no code.
std::string InstanceLine(const T_Command_DEVICE& config, int group, int position);
void WriteConfigText(const T_Command_DEVICE& config, std::vector<std::string>& lines);
// One instance in the generic format, before filling; empty for groups without a code.
std::string CommandLine(const T_Command_DEVICE& config, int group, int position);
// Appends blanks up to 45 characters.
std::string FillLine(std::string line);

// The bytes of a file holding `lines`: each line followed by CR LF.
std::string JoinFileLines(const std::vector<std::string>& lines);
// The exact bytes the device gets for `config`.
std::string ConfigFileBytes(const T_Command_DEVICE& config);
